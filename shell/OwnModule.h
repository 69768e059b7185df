#pragma once

#include <QString>

class QObject;

// The program's own modules: the parts that need a large library (the network,
// the printers) are built as plugins beside the executable and loaded the
// first time they are used, so that start-up does not load those libraries.
namespace OwnModule {

// The module's root object, loaded once for the run from the executable's own
// folder (never from a path the environment names); nullptr when the module is
// missing or cannot be loaded, which is said once on the error output.
QObject *Load(const QString &name);

// Tests look for the modules in another folder (an empty one: every module is
// missing); an empty text goes back to the executable's folder. Modules that
// were loaded stay loaded, but are no longer handed out.
void setFolderForTests(const QString &folder);

} // namespace OwnModule
