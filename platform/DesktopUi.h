#pragma once

#include "kit/KitExport.h"
#include "platform/UiBackend.h"

#include <QElapsedTimer>
#include <QList>

#include <optional>

// The real desktop: QMessageBox, QApplication::beep, and xdg-open (or
// QDesktopServices where there is none) for addresses and documents.
class QUORVANE_KIT_EXPORT DesktopUi : public UiBackend
{
public:
    // xdg-open answers a failure well within this time; one still running
    // after it runs the viewer in the foreground, so the address is showing
    // and how it ends later is no news. The same address asked for again
    // within this time is taken as the same request, not opened twice.
    static constexpr int kOpenerAnswerMs = 2000;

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

private:
    // True when `url` was handed over within the answer time; else it is
    // noted as handed over now.
    bool askedLately(const QUrl &url);

    struct Asked {
        QUrl url;
        QElapsedTimer since;
    };
    QList<Asked> m_asked;
};
