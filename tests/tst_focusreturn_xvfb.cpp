// The keyboard after a dialog or box closes, under a window manager
// (openbox) on a virtual X display.
//
// A question answered with a key: a dialog asks through the
// program's own message box, the box is answered with Escape pressed as a
// user presses it, and the dialog then closes in the same turn, as the update
// check does when told not to wait on. The window the dialog was opened from
// must be the active one afterwards and take the next key, a real Tab. On a
// busy machine openbox, handed both closings at once, now and then gave the
// keyboard to no window, and the keys went nowhere. The keyboard counts as
// back once the X server sends keys to that window: Qt names a window active
// as soon as the program has asked the window manager for it, and a key
// typed before the window manager has done so goes wherever the keyboard
// still is.
//
// Another program taken up right after: a dialog or a message box closes
// with Escape, and 150 ms later the user clicks into the window of another
// X client. That client keeps the keyboard: two seconds on it still has it,
// and no window of the program was made active again meanwhile.
#include "kit/OpenerWindow.h"
#include "kit/UiService.h"
#include "support/ModalDialogs.h"
#include "support/XvfbChild.h"
#ifdef QUORVANE_HAVE_XTEST
#include "support/XTestInput.h"

#include <xcb/xcb.h>

#include <cstdlib>
#endif

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

namespace {

constexpr const char *kChildArgument = "--answer-and-close";
constexpr const char *kChildAloneArgument = "--answer-and-close-alone";
constexpr const char *kClickAwayArgument = "--close-and-click-away";
constexpr const char *kOtherClientArgument = "--other-client";
// Each round takes a fraction of a second when all goes well.
constexpr int kRounds = 40;
// Each takes a little over the two seconds it watches.
constexpr int kClickAwayRounds = 20;
// How long after the closing the user clicks into the other program, and
// how long that program must keep the keyboard: the program took it back at
// about half a second.
constexpr int kUserClicksAfterMs = 150;
constexpr int kKeptForMs = 2000;
// Waits for the window manager's answers; they only end a wait that has
// already gone wrong, so they hold on a busy machine.
constexpr int kAnswerMs = 20000;

#ifdef QUORVANE_HAVE_XTEST

constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kEscape = 0xff1b;

// Waits until `window` has the keyboard, in Qt's view and the X server's;
// whether it came.
bool takesKeyboard(QWidget &window)
{
    return QTest::qWaitFor(
        [&window] { return QApplication::activeWindow() == &window && XTestInput::hasServerFocus(window); },
        kAnswerMs);
}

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

    const bool back = takesKeyboard(window);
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

// The other X client: a plain window that says where it stands and
// whenever it takes or loses the keyboard. It ends when its input closes.
int runOtherClient(int argc, char **argv)
{
    QApplication application(argc, argv);
    class OtherWindow : public QWidget
    {
    protected:
        bool event(QEvent *event) override
        {
            if (event->type() == QEvent::ActivationChange)
                XvfbChild::say(QStringLiteral("OTHER-ACTIVE %1").arg(isActiveWindow() ? 1 : 0));
            else if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
                sayWhere();
            return QWidget::event(event);
        }

    private:
        void sayWhere()
        {
            const QPoint centre = mapToGlobal(rect().center());
            XvfbChild::say(QStringLiteral("OTHER-AT %1 %2").arg(centre.x()).arg(centre.y()));
        }
    } window;
    window.setWindowTitle(QStringLiteral("Other program"));
    window.setGeometry(800, 450, 400, 300);
    window.show();
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&input] {
        char byte = 0;
        if (::read(0, &byte, 1) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return application.exec();
}

// What the program hears of the other client.
struct OtherClient
{
    QProcess process;
    QPoint centre;
    bool active = false;
    // How often it has lost the keyboard so far.
    int losses = 0;

    bool start()
    {
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [this] {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                const QStringList fields = line.split(u' ');
                if (fields.value(0) == QLatin1String("OTHER-AT") && fields.size() == 3)
                    centre = QPoint(fields.at(1).toInt(), fields.at(2).toInt());
                else if (fields.value(0) == QLatin1String("OTHER-ACTIVE")) {
                    active = fields.value(1) == QLatin1String("1");
                    if (!active)
                        ++losses;
                }
            }
        });
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {QLatin1String(kOtherClientArgument)});
        return process.waitForStarted(kAnswerMs);
    }
    ~OtherClient()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.closeWriteChannel();
        if (!process.waitForFinished(kAnswerMs)) {
            process.kill();
            process.waitForFinished(kAnswerMs);
        }
    }
};

void clickAt(XTestInput &input, const QPoint &onScreen)
{
    input.moveTo(onScreen);
    input.pressButton();
    input.releaseButton();
}

// The user clicks into `window`; whether it took the keyboard. An openbox
// only just started does not always give it to the first window it frames.
bool clickInto(QWidget &window, XTestInput &input)
{
    clickAt(input, window.mapToGlobal(window.rect().center()));
    return takesKeyboard(window);
}

bool activate(QWidget &window)
{
    window.activateWindow();
    return takesKeyboard(window);
}

// One round: the window made active with a click, a dialog or a message box
// opened from it and closed with Escape, then a click into the other client
// 150 ms later. Says whether the other client took the keyboard and kept it.
void closeAndClickAway(QWidget &window, XTestInput &input, OtherClient &other, int round)
{
    const bool box = round % 2 == 1;
    clickAt(input, window.mapToGlobal(window.rect().center()));
    const bool ready = QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, kAnswerMs);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Dialog"));
    auto *layout = new QHBoxLayout(&dialog);
    layout->addWidget(new QPushButton(QStringLiteral("Close"), &dialog));
    OpenerWindow::adopt(&dialog, &window);
    bool closedWithKey = false;
    const auto closeWhenActive = [&](QWidget *shown) {
        if (QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }, kAnswerMs)) {
            input.tapKey(kEscape);
            closedWithKey = QTest::qWaitFor([shown] { return !shown->isVisible(); }, kAnswerMs);
        }
    };
    if (box) {
        ModalDialogs::whenMessageBoxShown(&window, closeWhenActive);
        UiService::MsgBox(QStringLiteral("Done."), 0, QStringLiteral("Note"), &window);
    } else {
        QTimer::singleShot(0, &dialog, [&] { closeWhenActive(&dialog); });
        dialog.exec();
    }

    // The user's own pace, not a wait for the program.
    QTest::qWait(kUserClicksAfterMs);
    clickAt(input, other.centre);
    const bool otherTook = QTest::qWaitFor([&other] { return other.active; }, kAnswerMs);
    const int lossesBefore = other.losses;
    // The time the user gives it, by which the program had taken it back.
    QTest::qWait(kKeptForMs);
    const bool tookBack = other.losses != lossesBefore;
    XvfbChild::say(QStringLiteral("CLICKAWAY %1 %2 ready:%3 closed:%4 took:%5 kept:%6 back:%7")
                       .arg(round)
                       .arg(box ? QStringLiteral("box") : QStringLiteral("dialog"))
                       .arg(ready)
                       .arg(closedWithKey)
                       .arg(otherTook)
                       .arg(other.active)
                       .arg(tookBack));
}

int runClickAwayChild(int argc, char **argv)
{
    return XvfbChild::underWindowManager([&] {
        int code = 0;
        QApplication application(argc, argv);
        XTestInput input;
        OtherClient other;
        QWidget window;
        window.setWindowTitle(QStringLiteral("Window"));
        window.setGeometry(40, 60, 400, 300);
        window.show();
        if (!input.isOpen()) {
            XvfbChild::say(QStringLiteral("ERROR the display has no XTEST"));
            code = 1;
        } else if (!other.start()
                   || !QTest::qWaitFor([&other] { return !other.centre.isNull(); }, kAnswerMs)) {
            XvfbChild::say(QStringLiteral("ERROR the other client did not show"));
            code = 1;
        } else if (!QTest::qWaitForWindowExposed(&window, kAnswerMs)) {
            XvfbChild::say(QStringLiteral("ERROR the window was never shown"));
            code = 1;
        } else {
            for (int round = 0; round < kClickAwayRounds; ++round)
                closeAndClickAway(window, input, other, round);
        }
        return code;
    });
}

// With no window manager the user cannot click a window active: the
// program asks for it itself.
int runChild(int argc, char **argv, bool withWindowManager)
{
    const auto run = [&] {
        int code = 0;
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
        } else if (!QTest::qWaitForWindowExposed(&window, kAnswerMs)) {
            XvfbChild::say(QStringLiteral("ERROR the window was never shown"));
            code = 1;
        } else if (withWindowManager ? !clickInto(window, input) : !activate(window)) {
            XvfbChild::say(QStringLiteral("ERROR the window never became active"));
            code = 1;
        } else {
            for (int round = 0; round < kRounds; ++round)
                answerAndClose(window, input, round);
        }
        return code;
    };
    return withWindowManager ? XvfbChild::underWindowManager(run) : run();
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

    void keyboardBackAfterAnswerClosesTheOpener_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::newRow("openbox") << QByteArray(kChildArgument);
        QTest::newRow("no window manager") << QByteArray(kChildAloneArgument);
    }

    void keyboardBackAfterAnswerClosesTheOpener()
    {
        QFETCH(QByteArray, argument);
        QStringList rounds;
        runRounds(argument.constData(), QLatin1String("ROUND "), rounds);
        QCOMPARE(rounds.size(), kRounds);
        for (const QString &line : std::as_const(rounds))
            QVERIFY2(line.contains(QLatin1String(" box:1")), qPrintable(QStringLiteral("the box never had the keyboard: ") + line));
        const QStringList lost = roundsWithout(rounds, QLatin1String(" back:1 key:1"));
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("the keyboard went nowhere in %1 of %2 rounds:\n")
                                                .arg(lost.size())
                                                .arg(rounds.size())
                                            + lost.join(u'\n')));
    }

    void otherProgramKeepsTheKeyboard()
    {
        QStringList rounds;
        runRounds(kClickAwayArgument, QLatin1String("CLICKAWAY "), rounds);
        QCOMPARE(rounds.size(), kClickAwayRounds);
        for (const QString &line : std::as_const(rounds))
            QVERIFY2(line.contains(QLatin1String(" ready:1 closed:1 took:1")),
                     qPrintable(QStringLiteral("a round did not go as the user went: ") + line));
        const QStringList takenBack = roundsWithout(rounds, QLatin1String(" kept:1 back:0"));
        QVERIFY2(takenBack.isEmpty(),
                 qPrintable(QStringLiteral("the program took the keyboard back in %1 of %2 rounds:\n")
                                .arg(takenBack.size())
                                .arg(rounds.size())
                            + takenBack.join(u'\n')));
    }

private:
    // Runs the child with `argument` on a virtual display; the lines it
    // said of its rounds.
    static void runRounds(const char *argument, QLatin1String prefix, QStringList &rounds)
    {
        QTemporaryDir folder;
        const XvfbChild::Result run = XvfbChild::runSelf(folder.path(), {QLatin1String(argument)}, 240000);
        QVERIFY2(run.finished, qPrintable(QStringLiteral("the child did not end:\n") + run.output.right(4000)));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors.right(4000)));
        const QStringList lines = run.output.split(u'\n');
        for (const QString &line : lines) {
            if (line.startsWith(prefix))
                rounds << line;
        }
    }

    static QStringList roundsWithout(const QStringList &rounds, QLatin1String good)
    {
        QStringList bad;
        for (const QString &line : rounds) {
            if (!line.contains(good))
                bad << line;
        }
        return bad;
    }
};

int main(int argc, char *argv[])
{
#ifdef QUORVANE_HAVE_XTEST
    if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0)
        return runChild(argc, argv, true);
    if (argc > 1 && qstrcmp(argv[1], kChildAloneArgument) == 0)
        return runChild(argc, argv, false);
    if (argc > 1 && qstrcmp(argv[1], kClickAwayArgument) == 0)
        return runClickAwayChild(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kOtherClientArgument) == 0)
        return runOtherClient(argc, argv);
#endif
    QCoreApplication application(argc, argv);
    TestFocusReturnXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_focusreturn_xvfb.moc"
