#pragma once

#include "dialogs/PageFetch.h"
#include "shell/NetworkInfo.h"

#include <QtPlugin>

#include <memory>

// What the network module (loaded at first use) offers the application.
class NetworkModule
{
public:
    virtual ~NetworkModule() = default;
    virtual std::unique_ptr<PageFetch> NewPageFetch() = 0;
    // The system's interfaces and connection, as NetworkInfo describes them.
    virtual QList<NetworkInfo::Interface> Interfaces() = 0;
    virtual bool IsConnected() = 0;

    // The module, loaded at the first call; nullptr when it is missing.
    static NetworkModule *Loaded();
};

#define QUORVANE_NETWORK_MODULE_IID "org.quorvane.NetworkModule/1"
Q_DECLARE_INTERFACE(NetworkModule, QUORVANE_NETWORK_MODULE_IID)
