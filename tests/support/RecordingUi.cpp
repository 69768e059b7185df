/*
 * Records each call of the desktop interface in a public list before answering it, so a test can
 * check what was asked and in what order. Answers come from the scripted lists first and otherwise
 * from fixed defaults; opens go to the supplied opener or fail later through the event loop.
 */
#include "support/RecordingUi.h"

#include "kit/UiService.h"
#include "kit/UiService_p.h"

RecordingUi::RecordingUi()
{
    UiService::setBackend(this);
}

RecordingUi::~RecordingUi()
{
    UiService::setBackend(nullptr);
}

int RecordingUi::messageBox(const QString &text, int code, const QString &title, QWidget *parent)
{
    const Box box{text, code, title, parent};
    boxes.append(box);
    if (onBox)
        onBox(box);
    if (!scriptedAnswers.isEmpty())
        return scriptedAnswers.takeFirst();
    // Only the low three bits choose the default answer, so higher flag bits never change it: a
    // code of 0x24 gives 0x24 & 7 = 4 and so YesPressed.
    switch (code & 7) {
    case 2: return UiService::AbortPressed;
    case 3:
    case 4: return UiService::YesPressed;
    case 5: return UiService::RetryPressed;
    default: return UiService::OKPressed;
    }
}

UiBackend::ThreeButtonChoice RecordingUi::threeButtonQuestion(const ThreeButtonQuestion &question)
{
    questions.append(question);
    if (!scriptedChoices.isEmpty())
        return scriptedChoices.takeFirst();
    return ThreeButtonChoice::Action;
}

void RecordingUi::openUrl(const QUrl &url, const OpenFailed &failed)
{
    urls.append(url);
    if (opener) {
        opener(url, failed);
        return;
    }
    if (!openFailure || !failed)
        return;
    QMetaObject::invokeMethod(
        &m_answers, [failed, failure = *openFailure] { failed(failure); }, Qt::QueuedConnection);
}
