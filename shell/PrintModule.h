#pragma once

#include "shell/PrinterSetup.h"

#include <QtPlugin>

#include <memory>

// What the printing module (loaded at first use) offers the application.
class PrintModule
{
public:
    virtual ~PrintModule() = default;
    // Nullptr when the system has no default printer or it cannot be used.
    virtual std::unique_ptr<PrinterSetup> ForDefaultPrinter() = 0;

    // The module, loaded at the first call; nullptr when it is missing.
    static PrintModule *Loaded();
};

#define QUORVANE_PRINT_MODULE_IID "org.quorvane.PrintModule/1"
Q_DECLARE_INTERFACE(PrintModule, QUORVANE_PRINT_MODULE_IID)
