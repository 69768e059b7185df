#include "shell/OwnModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QPluginLoader>

namespace OwnModule {

namespace {

QString g_folder;
// What each name gave: a module that failed once is not looked for again.
QHash<QString, QObject *> g_loaded;

} // namespace

QObject *Load(const QString &name)
{
    const auto found = g_loaded.constFind(name);
    if (found != g_loaded.constEnd())
        return *found;
    const QString folder = g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
    QPluginLoader loader(folder + QLatin1Char('/') + name);
    QObject *root = loader.instance();
    if (!root)
        qWarning("The module %s could not be loaded: %s", qPrintable(name), qPrintable(loader.errorString()));
    g_loaded.insert(name, root);
    return root;
}

void setFolderForTests(const QString &folder)
{
    g_folder = folder;
    g_loaded.clear();
}

} // namespace OwnModule
