/*
 * Wraps one high-resolution QPrinter, built from the system's default printer or as a PDF writer,
 * and reports its geometry in device pixels. The paper rectangle gives the whole sheet and the
 * page rectangle the printable area inside the margins. Orientation changes and the page set-up
 * dialog act on that same printer, so later size queries return the new values.
 */
#include "printing/QtPrinterSetup.h"

#include <QPageSetupDialog>
#include <QPrinterInfo>

QtPrinterSetup::QtPrinterSetup(const QPrinterInfo &info)
    : m_printer(info, QPrinter::HighResolution)
{
}

QtPrinterSetup::QtPrinterSetup()
    : m_printer(QPrinter::HighResolution)
{
    m_printer.setOutputFormat(QPrinter::PdfFormat);
}

std::unique_ptr<PrinterSetup> QtPrinterSetup::ForPdfOutput()
{
    return std::unique_ptr<PrinterSetup>(new QtPrinterSetup());
}

std::unique_ptr<PrinterSetup> QtPrinterSetup::ForDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    std::unique_ptr<QtPrinterSetup> setup(new QtPrinterSetup(info));
    // A printer that Qt reports as invalid, or that has no resolution, counts as no default
    // printer.
    if (!setup->m_printer.isValid() || setup->m_printer.resolution() <= 0)
        return nullptr;
    return setup;
}

int QtPrinterSetup::PageTop() const
{
    const QRectF paper = m_printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = m_printer.pageRect(QPrinter::DevicePixel);
    // Qt puts the paper rectangle at the origin and the page rectangle inside it, so a 100-pixel
    // top margin gives -100 here. PageLeft works the same way.
    return qRound(paper.top() - page.top());
}

int QtPrinterSetup::PageLeft() const
{
    const QRectF paper = m_printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = m_printer.pageRect(QPrinter::DevicePixel);
    return qRound(paper.left() - page.left());
}

int QtPrinterSetup::PageHeight() const
{
    return qRound(m_printer.paperRect(QPrinter::DevicePixel).height());
}

int QtPrinterSetup::PageWidth() const
{
    return qRound(m_printer.paperRect(QPrinter::DevicePixel).width());
}

int QtPrinterSetup::Height() const
{
    return qRound(m_printer.pageRect(QPrinter::DevicePixel).height());
}

int QtPrinterSetup::Width() const
{
    return qRound(m_printer.pageRect(QPrinter::DevicePixel).width());
}

int QtPrinterSetup::HorizontalResolution() const
{
    return m_printer.resolution();
}

// QPrinter has one resolution for both axes.
int QtPrinterSetup::VerticalResolution() const
{
    return m_printer.resolution();
}

bool QtPrinterSetup::Landscape() const
{
    return m_printer.pageLayout().orientation() == QPageLayout::Landscape;
}

void QtPrinterSetup::SetLandscape(bool landscape)
{
    m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrinterSetup::PageSetupDialog(QWidget *parent)
{
    QPageSetupDialog dialog(&m_printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
