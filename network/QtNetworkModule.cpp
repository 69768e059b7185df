/*
 * Answers the network module's questions through Qt: a new page fetch, the system's interfaces
 * with their main address, and whether the system is connected. An interface is listed only when
 * it is valid, up and not loopback, and only when it has an address to be known by. Connection
 * asks Qt's reachability backend first and falls back to whether any listed interface exists.
 */
#include "network/QtNetworkModule.h"

#include "network/QtPageFetch.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

namespace {

bool usable(const QNetworkInterface &iface)
{
    const auto flags = iface.flags();
    return iface.isValid() && !(flags & QNetworkInterface::IsLoopBack) && (flags & QNetworkInterface::IsUp);
}

// The address an interface is known by: its first IPv4 address, else its
// first global IPv6 one; std::nullopt when it has none.
std::optional<QNetworkAddressEntry> mainAddress(const QNetworkInterface &iface)
{
    const QList<QNetworkAddressEntry> entries = iface.addressEntries();
    for (const QNetworkAddressEntry &entry : entries) {
        const QHostAddress ip = entry.ip();
        // Null, loopback and any-address entries are skipped, so an interface holding only those
        // falls through to the IPv6 search.
        if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback() && !ip.isNull()
            && ip != QHostAddress::AnyIPv4)
            return entry;
    }
    for (const QNetworkAddressEntry &entry : entries) {
        const QHostAddress ip = entry.ip();
        // A non-global IPv6 address, such as a link-local one, is not one an interface is known
        // by.
        if (ip.protocol() == QAbstractSocket::IPv6Protocol && ip.isGlobal())
            return entry;
    }
    return std::nullopt;
}

QList<NetworkInfo::Interface> systemInterfaces()
{
    QList<NetworkInfo::Interface> result;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        if (!usable(iface))
            continue;
        const auto entry = mainAddress(iface);
        if (!entry)
            continue;
        NetworkInfo::Interface found;
        found.IPAddress = entry->ip().toString();
        found.MACAddress = iface.hardwareAddress();
        found.SubnetMask = entry->netmask().toString();
        result.append(found);
    }
    return result;
}

bool systemConnected()
{
    // With no backend that reports reachability, or one that answers Unknown, the interface list
    // decides instead.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const QNetworkInformation *info = QNetworkInformation::instance();
        switch (info->reachability()) {
        case QNetworkInformation::Reachability::Online:
        // Site reachability counts as connected; Local, the local network only, does not.
        case QNetworkInformation::Reachability::Site:
            return true;
        case QNetworkInformation::Reachability::Disconnected:
        case QNetworkInformation::Reachability::Local:
            return false;
        case QNetworkInformation::Reachability::Unknown:
            break;
        }
    }
    return !systemInterfaces().isEmpty();
}

} // namespace

std::unique_ptr<PageFetch> QtNetworkModule::NewPageFetch()
{
    return std::make_unique<QtPageFetch>();
}

QList<NetworkInfo::Interface> QtNetworkModule::Interfaces()
{
    return systemInterfaces();
}

bool QtNetworkModule::IsConnected()
{
    return systemConnected();
}
