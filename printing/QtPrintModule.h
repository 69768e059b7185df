#pragma once

#include "shell/PrintModule.h"

#include <QObject>

// The printing module: the default printer read through Qt's print support.
class QtPrintModule : public QObject, public PrintModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVANE_PRINT_MODULE_IID)
    Q_INTERFACES(PrintModule)

public:
    std::unique_ptr<PrinterSetup> ForDefaultPrinter() override;
};
