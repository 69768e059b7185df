/*
 * Answers the network questions from a test override when one is set, and otherwise from the
 * loaded network module. When that module is missing, the answers are an empty list and false.
 */
#include "shell/NetworkInfo.h"

#include "shell/NetworkModule.h"

namespace NetworkInfo {

namespace {

std::optional<QList<Interface>> g_interfaces;
// An empty optional means no override; a stored false still overrides.
std::optional<bool> g_connected;

} // namespace

QList<Interface> Interfaces()
{
    if (g_interfaces)
        return *g_interfaces;
    // Without its network module the program sees no network at all.
    NetworkModule *module = NetworkModule::Loaded();
    return module ? module->Interfaces() : QList<Interface>();
}

bool IsConnected()
{
    if (g_connected)
        return *g_connected;
    NetworkModule *module = NetworkModule::Loaded();
    return module && module->IsConnected();
}

void setInterfacesForTests(std::optional<QList<Interface>> interfaces)
{
    g_interfaces = std::move(interfaces);
}

void setConnectedForTests(std::optional<bool> connected)
{
    g_connected = connected;
}

} // namespace NetworkInfo
