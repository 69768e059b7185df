#pragma once

#include "shell/PrinterSetup.h"

#include <QPrinter>

// The page set-up of a real printer, read through QPrinter.
class QtPrinterSetup : public PrinterSetup
{
public:
    // Nullptr when the system has no default printer or it cannot be used.
    static std::unique_ptr<PrinterSetup> ForDefaultPrinter();
    // A printer that writes PDF files: it needs no print system, and its page
    // set-up turns its rectangles with the orientation as a real printer's does.
    static std::unique_ptr<PrinterSetup> ForPdfOutput();

    int PageTop() const override;
    int PageLeft() const override;
    int PageHeight() const override;
    int PageWidth() const override;
    int Height() const override;
    int Width() const override;
    int HorizontalResolution() const override;
    int VerticalResolution() const override;
    bool Landscape() const override;
    void SetLandscape(bool landscape) override;
    bool PageSetupDialog(QWidget *parent) override;

private:
    explicit QtPrinterSetup(const class QPrinterInfo &info);
    QtPrinterSetup();

    QPrinter m_printer;
};
