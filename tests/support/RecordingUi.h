#pragma once

#include "platform/UiBackend.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>

// A desktop stand-in for tests: it records every message, beep and opened
// address, answers from a script (or with the first button), and installs
// itself for its own lifetime so no test can block on a modal box.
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
    bool openUrl(const QUrl &url) override;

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
    bool openUrlResult = true;
};
