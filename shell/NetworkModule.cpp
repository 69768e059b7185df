/*
 * Loads the network plugin by name and casts its root object to NetworkModule.
 */
#include "shell/NetworkModule.h"

#include "shell/OwnModule.h"

NetworkModule *NetworkModule::Loaded()
{
    return qobject_cast<NetworkModule *>(OwnModule::Load(QStringLiteral("quorvane_network")));
}
