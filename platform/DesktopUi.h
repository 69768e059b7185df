#pragma once

#include "kit/KitExport.h"
#include "platform/UiBackend.h"

// The real desktop: QMessageBox, QApplication::beep and QDesktopServices.
class QUORVANE_KIT_EXPORT DesktopUi : public UiBackend
{
public:
    int messageBox(const QString &text, int code, const QString &title) override;
    ThreeButtonChoice threeButtonQuestion(const ThreeButtonQuestion &question) override;
    void beep() override;
    bool openUrl(const QUrl &url) override;

    // A box's text as a reader is given it: all its lines as one.
    static QString wholeText(const QString &text);
};
