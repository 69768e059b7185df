#pragma once

#include "platform/UiBackend.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// A desktop stand-in for tests: it records every message, beep and opened
// address, answers from a script (or with the first button), and installs
// itself for its own lifetime so no test can block on a modal box. An open
// that fails is told back from the event loop, as the desktop's opener
// does, and never after the stand-in is gone.
class RecordingUi : public UiBackend
{
public:
    struct Box {
        QString text;
        int code = 0;
        QString title;
        // The window the box was given as its parent.
        QWidget *parent = nullptr;
    };

    RecordingUi();
    ~RecordingUi() override;
    RecordingUi(const RecordingUi &) = delete;
    RecordingUi &operator=(const RecordingUi &) = delete;

    int messageBox(const QString &text, int code, const QString &title, QWidget *parent) override;
    ThreeButtonChoice threeButtonQuestion(const ThreeButtonQuestion &question) override;
    void beep() override { ++beeps; }
    void openUrl(const QUrl &url, const OpenFailed &failed) override;

    QList<Box> boxes;
    QList<ThreeButtonQuestion> questions;
    QList<QUrl> urls;
    int beeps = 0;

    // Answers handed out in order; when empty a box answers with its first button
    // (OK or Yes) and the three-button question with its action.
    QList<int> scriptedAnswers;
    QList<ThreeButtonChoice> scriptedChoices;
    // Runs inside each box, as a user's reaction would (may be empty).
    std::function<void(const Box &)> onBox;
    // How every open ends: taken when empty.
    std::optional<OpenFailure> openFailure;
    // When set, opens are handed on to it (a real desktop's opener) and it
    // tells their failures; openFailure is not used then.
    std::function<void(const QUrl &, const OpenFailed &)> opener;

private:
    // The context of the failures still to be told, which die with it.
    QObject m_answers;
};
