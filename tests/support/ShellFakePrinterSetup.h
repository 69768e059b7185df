#pragma once

#include "shell/PrinterSetup.h"

#include <memory>

// A printer for tests: fixed portrait page values that turn with the
// orientation, an answer for the page set-up dialog, and a record of what the
// program did with it.
class ShellFakePrinterSetup : public PrinterSetup
{
public:
    struct Values {
        int pageTop = -50;
        int pageLeft = -40;
        int pageHeight = 3508;
        int pageWidth = 2480;
        int height = 3408;
        int width = 2400;
        int horizontalResolution = 300;
        int verticalResolution = 300;
        bool landscape = false;
        bool acceptDialog = true;
        // What the user sets in the dialog before accepting it.
        bool landscapeChosenInDialog = false;
    };

    struct Record {
        int dialogsShown = 0;
        int created = 0;
        bool lastLandscapeSet = false;
        // The window the last dialog was given as its parent.
        QWidget *lastDialogParent = nullptr;
    };

    explicit ShellFakePrinterSetup(Values values, std::shared_ptr<Record> record);

    int PageTop() const override { return m_values.pageTop; }
    int PageLeft() const override { return m_values.pageLeft; }
    // As Qt's page and paper rectangles do, the sizes follow the orientation:
    // the values above are the portrait ones.
    int PageHeight() const override { return m_values.landscape ? m_values.pageWidth : m_values.pageHeight; }
    int PageWidth() const override { return m_values.landscape ? m_values.pageHeight : m_values.pageWidth; }
    int Height() const override { return m_values.landscape ? m_values.width : m_values.height; }
    int Width() const override { return m_values.landscape ? m_values.height : m_values.width; }
    int HorizontalResolution() const override { return m_values.horizontalResolution; }
    int VerticalResolution() const override { return m_values.verticalResolution; }
    bool Landscape() const override { return m_values.landscape; }
    void SetLandscape(bool landscape) override;
    bool PageSetupDialog(QWidget *parent) override;

    // Installs a factory that gives printers with these values for the
    // fixture's lifetime; returns the shared record.
    static std::shared_ptr<Record> install(const Values &values);
    // Installs a factory that finds no printer.
    static void installNone();
    static void uninstall();

private:
    Values m_values;
    std::shared_ptr<Record> m_record;
};
