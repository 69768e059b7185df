#pragma once

#include "kit/KitExport.h"

#include <QObject>
#include <QPointer>

// The one instance of each window class: created hidden at first use, never
// closed, and destroyed by this registry (newest first) before QApplication
// goes away, since no widget may outlive it.
class QUORVANE_KIT_EXPORT InstanceRegistry
{
public:
    static void adopt(QObject *instance);
    static void destroyAll();
};

// Where T's single instance is kept, shared by the two look-ups below.
template <class T>
QPointer<T> &instanceSlot()
{
    static QPointer<T> instance;
    return instance;
}

// Returns T's single instance, creating it at first use. Creation ends with
// T's opening step (Event_Open) when T has one, after the instance is already
// reachable, so that code run while it opens finds this same instance.
template <class T>
T &singleInstance()
{
    QPointer<T> &instance = instanceSlot<T>();
    if (!instance) {
        T *created = new T;
        instance = created;
        InstanceRegistry::adopt(created);
        if constexpr (requires { created->Event_Open(); })
            created->Event_Open();
    }
    return *instance;
}

// T's single instance if it has been created, else null: for code that only
// brings an existing window up to date, since a window created later takes
// the state in force then.
template <class T>
T *existingInstance()
{
    return instanceSlot<T>().data();
}
