#include "kit/DesktopUi.h"

#include "kit/OpenerWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QMessageBox::Icon iconFor(int code)
{
    switch (code & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QList<QMessageBox::StandardButton> buttons;
    QList<int> answers;
};

ButtonSet buttonsFor(int code)
{
    switch (code & 7) {
    case 1: return {{QMessageBox::Ok, QMessageBox::Cancel}, {1, 2}};
    case 2: return {{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}, {3, 4, 5}};
    case 3: return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, {6, 7, 2}};
    case 4: return {{QMessageBox::Yes, QMessageBox::No}, {6, 7}};
    case 5: return {{QMessageBox::Retry, QMessageBox::Cancel}, {4, 2}};
    default: return {{QMessageBox::Ok}, {1}};
    }
}

// A reader tells a box's texts as the box opens, each as one utterance, and
// a line break inside a text can end what it says of it there: the question
// after an address, or the second sentence of a message, went unheard. Each
// text of the box is named by all its lines as one, so it is heard whole;
// the screen keeps its lines.
void nameTextsWhole(QMessageBox &box)
{
    const QList<QLabel *> labels = box.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!label->text().isEmpty())
            label->setAccessibleName(DesktopUi::wholeText(label->text()));
    }
}

} // namespace

QString DesktopUi::wholeText(const QString &text)
{
    return text.simplified();
}

int DesktopUi::messageBox(const QString &text, int code, const QString &title, QWidget *parent)
{
    QMessageBox box(iconFor(code), title, text, QMessageBox::NoButton, parent);
    OpenerWindow::watch(&box);
    box.setTextFormat(Qt::PlainText);
    const ButtonSet set = buttonsFor(code);
    QMessageBox::StandardButtons buttons;
    for (const auto b : set.buttons)
        buttons |= b;
    box.setStandardButtons(buttons);
    // 256 and 512 pick the second or third button as the default, as the codes always did.
    const int defaultIndex = (code & 512) ? 2 : (code & 256) ? 1 : 0;
    if (defaultIndex < set.buttons.size())
        box.setDefaultButton(set.buttons.at(defaultIndex));
    nameTextsWhole(box);
    const auto clicked = QMessageBox::StandardButton(box.exec());
    const qsizetype i = set.buttons.indexOf(clicked);
    if (i >= 0)
        return set.answers.at(i);
    // Escape or the close box: the cancelling answer where there is one.
    if (set.answers.contains(2))
        return 2;
    if (set.answers.contains(7))
        return 7;
    return set.answers.constFirst();
}

UiBackend::ThreeButtonChoice DesktopUi::threeButtonQuestion(const ThreeButtonQuestion &question)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Question};
    QMessageBox box(question.parent);
    OpenerWindow::watch(&box);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(icons[qBound(0, question.iconCode, 3)]);
    box.setText(question.message);
    box.setInformativeText(question.explanation);
    QPushButton *action = box.addButton(question.actionCaption, QMessageBox::AcceptRole);
    QPushButton *alternate = box.addButton(question.alternateCaption, QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(question.cancelCaption, QMessageBox::RejectRole);
    box.setDefaultButton(action);
    box.setEscapeButton(cancel);
    nameTextsWhole(box);
    box.exec();
    if (box.clickedButton() == action)
        return ThreeButtonChoice::Action;
    if (box.clickedButton() == alternate)
        return ThreeButtonChoice::Alternate;
    return ThreeButtonChoice::Cancel;
}

void DesktopUi::beep()
{
    QApplication::beep();
}

std::optional<UiBackend::OpenFailure> DesktopUi::failureForExit(int exitCode, bool crashed)
{
    if (crashed)
        return OpenFailure::Failed;
    switch (exitCode) {
    case 0: return std::nullopt;
    case 2: return OpenFailure::Missing;
    case 3: return OpenFailure::NoProgram;
    default: return OpenFailure::Failed;
    }
}

bool DesktopUi::isOpening(const QUrl &url) const
{
    return m_opening->contains(url);
}

void DesktopUi::openUrl(const QUrl &url, const OpenFailed &failed)
{
    // Asked again while the opener it started still runs, it is the same
    // wish: it neither opens the address again nor says twice that it failed.
    if (isOpening(url))
        return;
    const auto tell = [failed](OpenFailure failure) {
        if (failed)
            failed(failure);
    };
    // QDesktopServices reports only that an opener started, so where
    // xdg-open is there it is run itself: its exit status says whether
    // something took the address. Nothing waits for it; its end is handled
    // when it comes, however late.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) {
            // Told from the event loop, as xdg-open's answer would be.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [tell] { tell(OpenFailure::NoProgram); }, Qt::QueuedConnection);
        }
        return;
    }
    const QString argument = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    // Not owned by the call: it lives on while a viewer runs through it and
    // deletes itself once that ends (destroying it would end the viewer).
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({argument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    m_opening->insert(url);
    // An opener may outlive the object that started it.
    const auto ended = [opening = std::weak_ptr(m_opening), url, process] {
        process->deleteLater();
        if (const auto running = opening.lock())
            running->remove(url);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [ended, tell](int exitCode, QProcess::ExitStatus status) {
                         ended();
                         if (const auto failure = failureForExit(exitCode, status == QProcess::CrashExit))
                             tell(*failure);
                     });
    // Queued: a start that fails at once is still told after the call.
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [ended, tell](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            ended();
            tell(OpenFailure::Failed);
        },
        Qt::QueuedConnection);
    process->start();
}
