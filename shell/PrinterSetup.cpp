#include "shell/PrinterSetup.h"

#include "shell/PrintModule.h"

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
    // Without its module the program has no printer, as on a system without one.
    if (PrintModule *module = PrintModule::Loaded())
        return module->ForDefaultPrinter();
    return nullptr;
}

void PrinterSetup::setFactoryForTests(Factory factory)
{
    factoryOverride() = std::move(factory);
}
