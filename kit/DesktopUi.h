#pragma once

#include "kit/KitExport.h"
#include "platform/UiBackend.h"

#include <QSet>
#include <QUrl>

#include <memory>
#include <optional>

// The real desktop: QMessageBox, QApplication::beep, and xdg-open (or
// QDesktopServices where there is none) for addresses and documents.
class QUORVANE_KIT_EXPORT DesktopUi : public UiBackend
{
public:
    int messageBox(const QString &text, int code, const QString &title, QWidget *parent) override;
    ThreeButtonChoice threeButtonQuestion(const ThreeButtonQuestion &question) override;
    void beep() override;
    void openUrl(const QUrl &url, const OpenFailed &failed) override;

    // What xdg-open's end says of the address: nothing for success (0),
    // Missing for a document that is not there (2), NoProgram when nothing
    // for its kind was found (3), Failed for anything else (1, a bad call;
    // 4, the program found failed; a crash).
    static std::optional<OpenFailure> failureForExit(int exitCode, bool crashed);

    // A box's text as a reader is given it: all its lines as one.
    static QString wholeText(const QString &text);

    // Whether the opener started for `url` still runs: until it ends, the
    // same address asked for again is the same request.
    bool isOpening(const QUrl &url) const;

private:
    // The addresses whose opener still runs.
    std::shared_ptr<QSet<QUrl>> m_opening = std::make_shared<QSet<QUrl>>();
};
