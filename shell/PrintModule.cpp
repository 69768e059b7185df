/*
 * Loads the printing plugin by name and casts its root object to PrintModule.
 */
#include "shell/PrintModule.h"

#include "shell/OwnModule.h"

PrintModule *PrintModule::Loaded()
{
    return qobject_cast<PrintModule *>(OwnModule::Load(QStringLiteral("quorvane_printing")));
}
