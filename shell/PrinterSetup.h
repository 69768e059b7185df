#pragma once

#include <functional>
#include <memory>

class QWidget;

// The page set-up of the default printer: paper and printable sizes in printer
// dots, resolutions, orientation, and the platform's page set-up dialog.
// Created through Create(), which gives nullptr when no printer can be read;
// tests install their own factory so that no real printer or dialog is used.
class PrinterSetup
{
public:
    virtual ~PrinterSetup() = default;

    // The page rectangle's offset from the printable area (zero or negative).
    virtual int PageTop() const = 0;
    virtual int PageLeft() const = 0;
    virtual int PageHeight() const = 0;
    virtual int PageWidth() const = 0;
    // The printable area.
    virtual int Height() const = 0;
    virtual int Width() const = 0;
    virtual int HorizontalResolution() const = 0;
    virtual int VerticalResolution() const = 0;
    virtual bool Landscape() const = 0;
    virtual void SetLandscape(bool landscape) = 0;
    // Shows the platform's page set-up dialog over `parent`, the window it
    // blocks; true when the user accepts it.
    virtual bool PageSetupDialog(QWidget *parent) = 0;

    using Factory = std::function<std::unique_ptr<PrinterSetup>()>;
    static std::unique_ptr<PrinterSetup> Create();
    // An empty factory puts back the real printer.
    static void setFactoryForTests(Factory factory);
};
