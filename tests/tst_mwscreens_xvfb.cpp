// The real program on a virtual X display of two RandR monitors of different
// sizes side by side, a small one of 600x420 and a large one of 1300x900,
// under a window manager (openbox). Started with the large monitor first,
// the main window opens there at a fresh start's size. Started with the
// small one first, it opens fitted to the small one; moved onto the large
// one it takes the fresh start's size there, and moved back it fits the
// small one again.
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "support/DisplayPlace.h"
#include "support/MainWindowChecks.h"
#include "support/XvfbChild.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace {

constexpr const char *kChildArgument = "--two-monitors";
constexpr const char *kLargeFirst = "large-first";
constexpr const char *kSmallFirst = "small-first";

// Room for both monitors side by side.
constexpr const char *kDisplay = "1900x900x24";

struct Monitor
{
    const char *name;
    QRect place;
};

const Monitor kSmall{"SMALL", QRect(0, 0, 600, 420)};
const Monitor kLarge{"LARGE", QRect(600, 0, 1300, 900)};

// Defines `monitor` on the display, at 96 dots an inch; the one marked first
// is the primary monitor, the first screen Qt counts. The large one takes
// the display's one output, so no monitor of the whole display remains.
bool setMonitor(const Monitor &monitor, bool first)
{
    const auto millimetres = [](int pixels) { return qRound(pixels * 25.4 / 96.0); };
    const QRect r = monitor.place;
    const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                 .arg(r.width())
                                 .arg(millimetres(r.width()))
                                 .arg(r.height())
                                 .arg(millimetres(r.height()))
                                 .arg(r.x())
                                 .arg(r.y());
    const QString name = (first ? QStringLiteral("*") : QString()) + QLatin1String(monitor.name);
    const QString output = &monitor == &kLarge ? QStringLiteral("screen") : QStringLiteral("none");
    QProcess xrandr;
    xrandr.start(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), name, geometry, output});
    return xrandr.waitForFinished(30000) && xrandr.exitStatus() == QProcess::NormalExit && xrandr.exitCode() == 0;
}

QScreen *screenNamed(const Monitor &monitor)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(monitor.name))
            return screen;
    }
    return nullptr;
}

// Tells the parent where the main window stands: the screen, the client
// area's size and the frame as the window manager drew it.
void report(const QString &label)
{
    MW &window = MW::Instance();
    const QScreen *screen = window.windowHandle()->screen();
    const QRect frame = window.frameGeometry();
    XvfbChild::say(QStringLiteral("STAND:%1:%2:%3x%4:%5,%6,%7,%8")
                       .arg(label, screen ? screen->name() : QString())
                       .arg(window.width())
                       .arg(window.height())
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height()));
}

// Waits until the main window stands on `monitor`'s screen as the program
// asked (fitted, framed, and held so by the display), then reports it.
void whenOn(const Monitor &monitor, const QString &label, const std::function<void()> &then)
{
    XvfbChild::whenReady(
        [&monitor] {
            MW &window = MW::Instance();
            return window.windowHandle() && window.windowHandle()->screen() == screenNamed(monitor)
                   && standsAsAsked(&window);
        },
        [label, then] {
            report(label);
            then();
        },
        1200);
}

// Moves the main window onto `monitor`, to where a user would drag it: its
// frame at the monitor's top, its middle over the monitor's, where Qt counts
// the window on that monitor however much of it overhangs.
void moveOnto(const Monitor &monitor, const QString &label, const std::function<void()> &then)
{
    MW &window = MW::Instance();
    const QSize frame = window.frameGeometry().size();
    window.move(monitor.place.center().x() - frame.width() / 2, monitor.place.top());
    whenOn(monitor, label, then);
}

int runChild(int argc, char **argv, bool largeFirst)
{
    const qint64 manager = XvfbChild::startWindowManager();
    if (manager == 0) {
        XvfbChild::say(QStringLiteral("ERROR:the window manager did not start"));
        return 1;
    }
    // The window manager holds the display from here on: the server keeps
    // the monitors, which it would forget when its last client left.
    if (!setMonitor(kSmall, !largeFirst) || !setMonitor(kLarge, largeFirst)) {
        XvfbChild::say(QStringLiteral("ERROR:xrandr did not set the monitors"));
        XvfbChild::stopWindowManager(manager);
        return 1;
    }
    const int code = Startup::Run(argc, argv, [largeFirst] {
        XvfbChild::whenReady([] { return MainWindowChecks::logText().contains(QStringLiteral("SliderV2 = ")); },
                             [largeFirst] {
            if (!screenNamed(kSmall) || !screenNamed(kLarge)) {
                XvfbChild::say(QStringLiteral("ERROR:%1 screens").arg(QGuiApplication::screens().size()));
                QCoreApplication::exit(1);
                return;
            }
            if (largeFirst) {
                whenOn(kLarge, QStringLiteral("FRESH"), [] { QCoreApplication::exit(0); });
                return;
            }
            whenOn(kSmall, QStringLiteral("OPENED"), [] {
                moveOnto(kLarge, QStringLiteral("MOVED"), [] {
                    moveOnto(kSmall, QStringLiteral("BACK"), [] { QCoreApplication::exit(0); });
                });
            });
        });
        // A run that goes astray still tells where the window stood.
        QTimer::singleShot(110000, qApp, [] { report(QStringLiteral("LAST")); });
        XvfbChild::endAfter(120000);
    });
    XvfbChild::stopWindowManager(manager);
    return code;
}

struct Stand
{
    QString screen;
    QString size;
    QRect frame;
};

// The child's report of `label`; an empty screen name when it has none.
Stand standOf(const QString &output, const QString &label)
{
    const QString prefix = QStringLiteral("STAND:") + label + u':';
    for (const QString &line : output.split(u'\n')) {
        if (!line.startsWith(prefix))
            continue;
        const QStringList fields = line.mid(prefix.size()).split(u':');
        if (fields.size() != 3)
            break;
        const QStringList frame = fields[2].split(u',');
        if (frame.size() != 4)
            break;
        return {fields[0], fields[1], QRect(frame[0].toInt(), frame[1].toInt(), frame[2].toInt(), frame[3].toInt())};
    }
    return {};
}

// Whether the frame fits inside `monitor`, as a window fitted to it does.
bool fits(const Stand &stand, const Monitor &monitor)
{
    return stand.frame.width() <= monitor.place.width() && stand.frame.height() <= monitor.place.height();
}

// This program run again on the display of two monitors, `first` (kLargeFirst
// or kSmallFirst) telling which one is the primary.
XvfbChild::Result runWithFirst(const QString &folder, const char *first)
{
    return XvfbChild::runSelf(folder, {QLatin1String(kChildArgument), QLatin1String(first)}, 150000,
                              QStringLiteral("C.UTF-8"), QLatin1String(kDisplay));
}

QString failureOf(const XvfbChild::Result &run)
{
    if (!run.finished)
        return QStringLiteral("the program did not end");
    if (run.output.contains(QStringLiteral("TIMEOUT")) || run.exitCode != 0)
        return QStringLiteral("the program ended with %1: %2%3").arg(run.exitCode).arg(run.output, run.errors);
    return {};
}

} // namespace

class TestMWScreensXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("xvfb-run is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty())
            QSKIP("xrandr is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("openbox is not installed");
    }

    void fitsTheMonitorItStandsOn()
    {
        QTemporaryDir freshDir;
        const XvfbChild::Result fresh = runWithFirst(freshDir.path(), kLargeFirst);
        QVERIFY2(failureOf(fresh).isEmpty(), qPrintable(failureOf(fresh)));
        const Stand onLarge = standOf(fresh.output, QStringLiteral("FRESH"));
        QCOMPARE(onLarge.screen, QLatin1String(kLarge.name));
        QVERIFY2(kLarge.place.contains(onLarge.frame), qPrintable(fresh.output));

        QTemporaryDir movedDir;
        const XvfbChild::Result moved = runWithFirst(movedDir.path(), kSmallFirst);
        QVERIFY2(failureOf(moved).isEmpty(), qPrintable(failureOf(moved)));
        const Stand opened = standOf(moved.output, QStringLiteral("OPENED"));
        QCOMPARE(opened.screen, QLatin1String(kSmall.name));
        QVERIFY2(fits(opened, kSmall), qPrintable(moved.output));
        QVERIFY2(opened.size != onLarge.size, qPrintable(opened.size));

        const Stand carried = standOf(moved.output, QStringLiteral("MOVED"));
        QCOMPARE(carried.screen, QLatin1String(kLarge.name));
        QCOMPARE(carried.size, onLarge.size);

        const Stand back = standOf(moved.output, QStringLiteral("BACK"));
        QCOMPARE(back.screen, QLatin1String(kSmall.name));
        QVERIFY2(fits(back, kSmall), qPrintable(moved.output));
        QCOMPARE(back.size, opened.size);
    }
};

int main(int argc, char *argv[])
{
    if (argc > 2 && qstrcmp(argv[1], kChildArgument) == 0)
        return runChild(argc, argv, qstrcmp(argv[2], kLargeFirst) == 0);
    QApplication application(argc, argv);
    TestMWScreensXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mwscreens_xvfb.moc"
