#pragma once

#include <QObject>
#include <QPointer>

// The one instance of each window class: created hidden at first use, never
// closed, and destroyed by this registry (newest first) before QApplication
// goes away, since no widget may outlive it.
class InstanceRegistry
{
public:
    static void adopt(QObject *instance);
    static void destroyAll();
};

// Returns T's single instance, creating it at first use. Creation ends with
// T's opening step (Event_Open) when T has one, after the instance is already
// reachable, so that code run while it opens finds this same instance.
template <class T>
T &singleInstance()
{
    static QPointer<T> instance;
    if (!instance) {
        T *created = new T;
        instance = created;
        InstanceRegistry::adopt(created);
        if constexpr (requires { created->Event_Open(); })
            created->Event_Open();
    }
    return *instance;
}
