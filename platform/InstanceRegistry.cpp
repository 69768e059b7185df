/*
 * Keeps every adopted instance in one list and deletes them newest first when QApplication runs
 * its post routines; the first adopt call registers that cleanup, once.
 */
#include "platform/InstanceRegistry.h"

#include <QCoreApplication>
#include <QList>

namespace {

QList<QPointer<QObject>> &instances()
{
    static QList<QPointer<QObject>> list;
    return list;
}

} // namespace

void InstanceRegistry::adopt(QObject *instance)
{
    static bool cleanupRegistered = false;
    if (!cleanupRegistered) {
        // Also covers test programs, whose QApplication ends without our main().
        qAddPostRoutine(&InstanceRegistry::destroyAll);
        cleanupRegistered = true;
    }
    instances().append(instance);
}

void InstanceRegistry::destroyAll()
{
    auto &list = instances();
    while (!list.isEmpty()) {
        // A QPointer to an instance already destroyed reads null, and deleting null does nothing.
        QPointer<QObject> last = list.takeLast();
        delete last.data();
    }
}
