#include "shell/PrinterSetup.h"

#include "shell/QtPrinterSetup.h"

namespace {

PrinterSetup::Factory &factoryOverride()
{
    static PrinterSetup::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<PrinterSetup> PrinterSetup::Create()
{
    if (factoryOverride())
        return factoryOverride()();
    return QtPrinterSetup::ForDefaultPrinter();
}

void PrinterSetup::setFactoryForTests(Factory factory)
{
    factoryOverride() = std::move(factory);
}
