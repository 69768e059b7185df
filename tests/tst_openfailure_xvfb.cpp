// The help asked for with F1 under a window manager (openbox) on a virtual X
// display, where the desktop's opener (a stand-in xdg-open, first on the
// PATH) fails: the program says so in a box, then offers the copy on the web,
// whose opening fails too and is said as well. Each box is answered with a
// real Escape; the main window then takes the keys again, and a second F1
// runs the opener again. Run with the desktop's own Qt settings through
// qt6ct, and without them.
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "support/FakeOpener.h"
#include "support/Qt6ctRun.h"
#include "support/XvfbChild.h"
#ifdef QUORVANE_HAVE_XTEST
#include "support/XTestInput.h"
#endif

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

constexpr const char *kChildArgument = "--help-fails";
// Waits for the window manager and the opener; they only end a wait that
// has already gone wrong, so they hold on a busy machine.
constexpr int kAnswerMs = 20000;

#ifdef QUORVANE_HAVE_XTEST

constexpr std::uint32_t kF1 = 0xffbe;
constexpr std::uint32_t kEscape = 0xff1b;

struct Walk {
    XTestInput input;
    FakeOpener *opener = nullptr;
    QPointer<QMessageBox> answered;
    int boxes = 0;
};

// Every box the program shows is answered with Escape once it has the keyboard.
void answerBoxes(Walk &walk)
{
    auto *watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, qApp, [&walk] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == walk.answered || QApplication::activeWindow() != box)
            return;
        walk.answered = box;
        ++walk.boxes;
        XvfbChild::say(QStringLiteral("BOX %1").arg(box->text().simplified()));
        walk.input.tapKey(kEscape);
    });
    watch->start(50);
}

bool mainWindowHasKeyboard()
{
    MW &window = MW::Instance();
    return window.isVisible() && QApplication::activeWindow() == &window && !QApplication::activeModalWidget()
           && XTestInput::hasServerFocus(window);
}

void walkThrough(Walk &walk)
{
    XvfbChild::say(QStringLiteral("FIRST-READY %1").arg(QTest::qWaitFor(mainWindowHasKeyboard, kAnswerMs)));
    answerBoxes(walk);
    walk.input.tapKey(kF1);
    const bool told = QTest::qWaitFor([&walk] { return walk.boxes >= 2 && walk.opener->heard().size() >= 2; },
                                      kAnswerMs);
    XvfbChild::say(QStringLiteral("TOLD %1 boxes:%2 runs:%3").arg(told).arg(walk.boxes).arg(walk.opener->heard().size()));
    const bool back = QTest::qWaitFor(mainWindowHasKeyboard, kAnswerMs);
    XvfbChild::say(QStringLiteral("BACK %1 active:%2")
                       .arg(back)
                       .arg(QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                         : "none"));
    const qsizetype runs = walk.opener->heard().size();
    walk.input.tapKey(kF1);
    const bool again = QTest::qWaitFor([&walk, runs] { return walk.opener->heard().size() > runs; }, kAnswerMs);
    XvfbChild::say(QStringLiteral("AGAIN %1").arg(again));
    XvfbChild::say(QStringLiteral("LAST %1").arg(QTest::qWaitFor([&walk] { return walk.boxes >= 4; }, kAnswerMs)));
    QCoreApplication::exit(0);
}

int runChild(int argc, char **argv)
{
    return XvfbChild::underWindowManager([&] {
        FakeOpener opener(QStringLiteral("exit 4"));
        opener.release();
        std::unique_ptr<Walk> walk;
        return Startup::Run(argc, argv, [&] {
            XvfbChild::endAfter(120000);
            walk = std::make_unique<Walk>();
            walk->opener = &opener;
            QTimer::singleShot(0, qApp, [&walk] { walkThrough(*walk); });
        });
    });
}

#endif // QUORVANE_HAVE_XTEST

} // namespace

class TestOpenFailureXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef QUORVANE_HAVE_XTEST
        QSKIP("libxcb-xtest is not installed");
#endif
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("openbox is not installed");
    }

    void failedHelpIsToldAndKeysComeBack_data()
    {
        QTest::addColumn<bool>("qt6ct");
        QTest::newRow("desktop's Qt settings") << true;
        QTest::newRow("Qt's own") << false;
    }
    void failedHelpIsToldAndKeysComeBack()
    {
        QFETCH(bool, qt6ct);
        QTemporaryDir folder;
        XvfbChild::Result run;
        if (qt6ct) {
            if (const QString why = Qt6ctRun::missing(); !why.isEmpty())
                QSKIP(qPrintable(why));
            run = Qt6ctRun::runSelf(folder.path(), Qt6ctRun::appearance(Qt6ctRun::darkerScheme()),
                                    {QLatin1String(kChildArgument)}, 180000);
        } else {
            run = XvfbChild::runSelf(folder.path(), {QLatin1String(kChildArgument)}, 180000);
        }
        const QString said = run.output + run.errors.right(4000);
        QVERIFY2(run.finished, qPrintable(said));
        QVERIFY2(run.exitCode == 0, qPrintable(said));
        QVERIFY2(run.output.contains(QLatin1String("FIRST-READY 1")), qPrintable(said));
        QVERIFY2(run.output.contains(QLatin1String("TOLD 1")), qPrintable(said));
        QVERIFY2(run.output.contains(QLatin1String("BACK 1")), qPrintable(said));
        QVERIFY2(run.output.contains(QLatin1String("AGAIN 1")), qPrintable(said));
    }
};

int main(int argc, char *argv[])
{
#ifdef QUORVANE_HAVE_XTEST
    if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0)
        return runChild(argc, argv);
#endif
    QCoreApplication application(argc, argv);
    TestOpenFailureXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_openfailure_xvfb.moc"
