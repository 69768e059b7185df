/*
 * Each fake printer keeps its own copy of the values and writes what the program did into a record
 * it shares with the test, so the test can still read it after the printer is gone. install puts a
 * factory into PrinterSetup that builds a new printer on each call and counts it in
 * record->created.
 */
#include "ShellFakePrinterSetup.h"

ShellFakePrinterSetup::ShellFakePrinterSetup(Values values, std::shared_ptr<Record> record)
    : m_values(values)
    , m_record(std::move(record))
{
}

void ShellFakePrinterSetup::SetLandscape(bool landscape)
{
    m_values.landscape = landscape;
    m_record->lastLandscapeSet = landscape;
}

bool ShellFakePrinterSetup::PageSetupDialog(QWidget *parent)
{
    ++m_record->dialogsShown;
    m_record->lastDialogParent = parent;
    // A refused dialog leaves the orientation as it was.
    if (m_values.acceptDialog)
        m_values.landscape = m_values.landscapeChosenInDialog;
    return m_values.acceptDialog;
}

std::shared_ptr<ShellFakePrinterSetup::Record> ShellFakePrinterSetup::install(const Values &values)
{
    auto record = std::make_shared<Record>();
    PrinterSetup::setFactoryForTests([values, record]() -> std::unique_ptr<PrinterSetup> {
        ++record->created;
        return std::make_unique<ShellFakePrinterSetup>(values, record);
    });
    return record;
}

void ShellFakePrinterSetup::installNone()
{
    PrinterSetup::setFactoryForTests([]() -> std::unique_ptr<PrinterSetup> { return nullptr; });
}

void ShellFakePrinterSetup::uninstall()
{
    PrinterSetup::setFactoryForTests({});
}
