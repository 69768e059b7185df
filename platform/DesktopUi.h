#pragma once

#include "kit/KitExport.h"
#include "platform/UiBackend.h"

// The real desktop: QMessageBox, QApplication::beep, and xdg-open (or
// QDesktopServices where there is none) for addresses and documents.
class QUORVANE_KIT_EXPORT DesktopUi : public UiBackend
{
public:
    // How long an opener that is still running is waited for before the
    // address counts as taken: failures come back well within it.
    static constexpr int kOpenerAnswerMs = 2000;

    int messageBox(const QString &text, int code, const QString &title, QWidget *parent) override;
    ThreeButtonChoice threeButtonQuestion(const ThreeButtonQuestion &question) override;
    void beep() override;
    bool openUrl(const QUrl &url) override;

    // A box's text as a reader is given it: all its lines as one.
    static QString wholeText(const QString &text);
};
