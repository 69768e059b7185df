// The keyboard after a question is answered with a key, under a window
// manager (openbox) on a virtual X display: a dialog asks through the
// program's own message box, the box is answered with Escape pressed as a
// user presses it, and the dialog then closes in the same turn, as the update
// check does when told not to wait on. The window the dialog was opened from
// must be the active one afterwards and take the next key, a real Tab. On a
// busy machine openbox left no window active in about one round in forty
// (the keys went nowhere); asking for the main window's activation before
// openbox had answered the closing lost the next key in one round in
// fifteen, though the main window was active.
#include "kit/OpenerWindow.h"
#include "kit/UiService.h"
#include "support/ModalDialogs.h"
#include "support/XvfbChild.h"
#ifdef QUORVANE_HAVE_XTEST
#include "support/XTestInput.h"
#endif

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

constexpr const char *kChildArgument = "--answer-and-close";
// Each round takes a fraction of a second when all goes well.
constexpr int kRounds = 40;
// Waits for the window manager's answers; they only end a wait that has
// already gone wrong, so they hold on a busy machine.
constexpr int kAnswerMs = 20000;

#ifdef QUORVANE_HAVE_XTEST

constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kEscape = 0xff1b;

QString activeName()
{
    const QWidget *active = QApplication::activeWindow();
    return active ? active->objectName() : QStringLiteral("none");
}

// One round: the dialog opened from `window`, its question answered with
// Escape, the dialog closed. Says where the keyboard went.
void answerAndClose(QWidget &window, XTestInput &input, int round)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dialog"));
    dialog.setWindowTitle(QStringLiteral("Dialog"));
    auto *layout = new QHBoxLayout(&dialog);
    layout->addWidget(new QPushButton(QStringLiteral("Abort"), &dialog));
    OpenerWindow::adopt(&dialog, &window);
    bool boxHadKeyboard = false;
    QTimer::singleShot(0, &dialog, [&] {
        ModalDialogs::whenMessageBoxShown(&dialog, [&](QMessageBox *box) {
            box->setObjectName(QStringLiteral("box"));
            boxHadKeyboard = QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, kAnswerMs);
            if (boxHadKeyboard) {
                input.tapKey(kEscape);
                // Only a wait: a box left open is closed by the helper, and
                // the round then tells where the keyboard went all the same.
                [[maybe_unused]] const bool answered =
                    QTest::qWaitFor([box] { return !box->isVisible(); }, kAnswerMs);
            }
        });
        UiService::MsgBox(QStringLiteral("Go on waiting?"), UiService::kWarningYesNo, QStringLiteral("Question"),
                          &dialog);
        dialog.hide();
    });
    dialog.exec();

    const bool back = QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, kAnswerMs);
    const QWidget *before = window.focusWidget();
    input.tapKey(kTab);
    const bool keyTaken = QTest::qWaitFor([&window, before] { return window.focusWidget() != before; }, kAnswerMs);
    XvfbChild::say(QStringLiteral("ROUND %1 box:%2 back:%3 key:%4 active:%5")
                       .arg(round)
                       .arg(boxHadKeyboard)
                       .arg(back)
                       .arg(keyTaken)
                       .arg(activeName()));
}

int runChild(int argc, char **argv)
{
    const qint64 manager = XvfbChild::startWindowManager();
    if (manager == 0) {
        XvfbChild::say(QStringLiteral("ERROR the window manager did not start"));
        return 1;
    }
    int code = 0;
    {
        QApplication application(argc, argv);
        XTestInput input;
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        window.setWindowTitle(QStringLiteral("Window"));
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(new QPushButton(QStringLiteral("First"), &window));
        layout->addWidget(new QPushButton(QStringLiteral("Second"), &window));
        window.show();
        if (!input.isOpen()) {
            XvfbChild::say(QStringLiteral("ERROR the display has no XTEST"));
            code = 1;
        } else if (!QTest::qWaitForWindowActive(&window, kAnswerMs)) {
            XvfbChild::say(QStringLiteral("ERROR the window never became active"));
            code = 1;
        } else {
            for (int round = 0; round < kRounds; ++round)
                answerAndClose(window, input, round);
        }
    }
    XvfbChild::stopWindowManager(manager);
    return code;
}

#endif // QUORVANE_HAVE_XTEST

} // namespace

class TestFocusReturnXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef QUORVANE_HAVE_XTEST
        QSKIP("libxcb-xtest is not installed");
#endif
        for (const char *tool : {"xvfb-run", "openbox", "xprop"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
    }

    void keyboardBackAfterAnswerClosesTheOpener()
    {
        QTemporaryDir folder;
        const XvfbChild::Result run = XvfbChild::runSelf(folder.path(), {QLatin1String(kChildArgument)}, 240000);
        QVERIFY2(run.finished, "the child did not end");
        QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors.right(4000)));
        int rounds = 0;
        QStringList lost;
        for (const QString &line : run.output.split(u'\n')) {
            if (!line.startsWith(QLatin1String("ROUND ")))
                continue;
            ++rounds;
            QVERIFY2(line.contains(QLatin1String(" box:1")), qPrintable(QStringLiteral("the box never had the keyboard: ") + line));
            if (!line.contains(QLatin1String(" back:1 key:1")))
                lost << line;
        }
        QCOMPARE(rounds, kRounds);
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("the keyboard went nowhere in %1 of %2 rounds:\n")
                                                .arg(lost.size())
                                                .arg(rounds)
                                            + lost.join(u'\n')));
    }
};

int main(int argc, char *argv[])
{
#ifdef QUORVANE_HAVE_XTEST
    if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0)
        return runChild(argc, argv);
#endif
    QCoreApplication application(argc, argv);
    TestFocusReturnXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_focusreturn_xvfb.moc"
