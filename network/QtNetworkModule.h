#pragma once

#include "shell/NetworkModule.h"

#include <QObject>

// The network module: web pages through Qt's network access, and the
// system's interfaces and connection.
class QtNetworkModule : public QObject, public NetworkModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVANE_NETWORK_MODULE_IID)
    Q_INTERFACES(NetworkModule)

public:
    std::unique_ptr<PageFetch> NewPageFetch() override;
    QList<NetworkInfo::Interface> Interfaces() override;
    bool IsConnected() override;
};
