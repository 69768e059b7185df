/*
 * Hands the plugin's default-printer request to QtPrinterSetup, unchanged.
 */
#include "printing/QtPrintModule.h"

#include "printing/QtPrinterSetup.h"

std::unique_ptr<PrinterSetup> QtPrintModule::ForDefaultPrinter()
{
    return QtPrinterSetup::ForDefaultPrinter();
}
