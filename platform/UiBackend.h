#pragma once

#include "kit/KitExport.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// What the program asks of the desktop: modal messages, the beep, and handing
// addresses or documents to the system. The application talks to the real
// desktop; tests install a backend that records and answers without blocking.
class QUORVANE_KIT_EXPORT UiBackend
{
public:
    enum class ThreeButtonChoice { Action, Alternate, Cancel };

    struct ThreeButtonQuestion {
        QString message;
        QString explanation;
        QString actionCaption;
        QString alternateCaption;
        QString cancelCaption;
        int iconCode = 1; // 0 note, 1 caution, 2 stop, 3 question
        // The window the question blocks, its parent.
        QWidget *parent = nullptr;
    };

    // Why nothing took an address: no program for its kind, a document that
    // is not there, or a program that was found and could not open it.
    enum class OpenFailure { NoProgram, Missing, Failed };
    using OpenFailed = std::function<void(OpenFailure)>;

    virtual ~UiBackend() = default;

    // A modal box; `code` combines buttons (code & 7) and icon (code & 0x70).
    // Returns the answer code: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
    // `parent` is the window the box blocks (null before there is one).
    virtual int messageBox(const QString &text, int code, const QString &title, QWidget *parent) = 0;
    virtual ThreeButtonChoice threeButtonQuestion(const ThreeButtonQuestion &question) = 0;
    virtual void beep() = 0;
    // Hands `url` to the system's opener and returns at once, as a desktop
    // opener reports through its own job: when nothing took it, `failed`
    // (which may be empty) is called later, once, from the event loop.
    virtual void openUrl(const QUrl &url, const OpenFailed &failed) = 0;
};
