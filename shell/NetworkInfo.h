#pragma once

#include <QList>
#include <QString>

#include <optional>

// What the system tells of its network: the interfaces that carry an address
// and whether it is connected. Tests fix both, so nothing depends on the
// machine's network.
namespace NetworkInfo {

struct Interface {
    QString IPAddress;
    QString MACAddress;
    QString SubnetMask;
};

// The interfaces in the system's order, leaving out loopback interfaces and
// those without an address; an interface's IPv4 address is preferred.
QList<Interface> Interfaces();

// Whether the system reports a network connection: the platform's
// reachability where it can tell, else whether an interface other than
// loopback is up and has an address.
bool IsConnected();

// Tests fix the answers; std::nullopt goes back to the system.
void setInterfacesForTests(std::optional<QList<Interface>> interfaces);
void setConnectedForTests(std::optional<bool> connected);

} // namespace NetworkInfo
