// The real program on a Wayland desktop: weston, its output a window of a
// virtual X display, and the program on Qt's wayland platform with the
// protocol log of WAYLAND_DEBUG=client. The program opens the date dialog,
// a year choice, a bounds warning, the preferences and the about box; the
// log must show each of them sent as the child of the window it was opened
// from (xdg_toplevel.set_parent), every window named by the desktop entry's
// name (set_app_id), and real keys (XTest on the virtual display, through
// weston) Down, Down, Return in the self-sizing popup opening nothing. The
// main window at start is also the same picture as on X11 on that display.
#include "shell/App.h"
#include "shell/MainMenuBar.h"
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "kit/TPUMenu.h"
#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/InstanceRegistry.h"
#include "support/ModalDialogs.h"
#include "support/WindowSettle.h"
#include "support/XvfbChild.h"
#ifdef QUORVANE_HAVE_XTEST
#include "support/XTestInput.h"
#endif

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr const char *kWaylandChild = "--walk-on-wayland";
constexpr const char *kX11Child = "--picture-on-x11";
const QString kSocket = QStringLiteral("quorvane-wayland");
// At most this share of the main window's pixels may differ between the two platforms.
constexpr double kPictureTolerance = 0.001;

// A line of the child's own among the protocol log, both on its error
// output, so the log's requests fall between the steps that made them.
void step(const char *name)
{
    std::fprintf(stderr, "QUORVANE-STEP %s\n", name);
    std::fflush(stderr);
}

// The main window once it is shown, has taken its place and has drawn;
// with `focused`, once it also has the keyboard (X11 without a window
// manager gives none).
void whenMainWindowSettled(bool focused, const std::function<void(MW &)> &then)
{
    XvfbChild::whenReady(
        [focused] {
            MW &window = MW::Instance();
            return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed()
                && (!focused || QGuiApplication::focusWindow() == window.windowHandle());
        },
        [then] {
            // The fitting that follows the first showing is queued: it runs first.
            settle(MW::Instance());
            then(MW::Instance());
        },
        200);
}

void savePicture(MW &window, const QString &path)
{
    const bool saved = window.grab().toImage().save(path, "PNG");
    XvfbChild::say(QStringLiteral("PICTURE:%1").arg(saved ? 1 : 0));
}

// Straight out: the popup's row may count as a change, whose question would wait.
void quit()
{
    QCoreApplication::exit(0);
}

#ifdef QUORVANE_HAVE_XTEST
// The list opened, then Down, Down, Return from the X keyboard, which weston
// hands to the window with its keyboard focus: the popup's. With the list
// closed, Return is the main window's and rightly opens the date dialog.
void pressInThePopup(MW &window, const std::function<void()> &then)
{
    static XTestInput input;
    TPUMenu *popup = window.TPUMenu1;
    popup->setFocus(Qt::OtherFocusReason);
    // Keys go to the X window under the pointer: weston's output, whose
    // corner shows weston's own background, not a control.
    input.moveTo(QPoint(1435, 895));
    popup->showPopup();
    XvfbChild::whenReady(
        [popup] {
            const QWidget *rows = popup->view()->window();
            return rows->isVisible() && rows->windowHandle() && rows->windowHandle()->isExposed();
        },
        [popup, then] {
            // Qt's wayland plugin may make the open list a window of its own:
            // only what comes after it counts as opened by the keys.
            step("popup-keys");
            constexpr std::uint32_t kDown = 0xff54;
            constexpr std::uint32_t kReturn = 0xff0d;
            int at = 300;
            for (const std::uint32_t key : {kDown, kDown, kReturn}) {
                QTimer::singleShot(at, qApp, [key] { input.tapKey(key); });
                at += 400;
            }
            // Return closes the list; whatever the keys opened has opened
            // once the main window has handled what they asked.
            QTimer::singleShot(at, qApp, [popup, then] {
                XvfbChild::whenReady(
                    [popup] { return !popup->view()->isVisible(); },
                    [popup, then] {
                        settle(MW::Instance());
                        XvfbChild::say(QStringLiteral("POPUP-CHOSE:%1:%2")
                                           .arg(popup->currentIndex())
                                           .arg(popup->view()->isVisible() ? 1 : 0));
                        then();
                    },
                    600);
            });
        },
        200);
}
#else
void pressInThePopup(MW &, const std::function<void()> &then)
{
    XvfbChild::say(QStringLiteral("NO-XTEST"));
    then();
}
#endif

// The windows opened one inside the other, each closed by the step after it.
void openTheWindows()
{
    MW &window = MW::Instance();
    DlgDate &date = DlgDate::Instance();
    ModalDialogs::whenShown(date, [&date] {
        DlgAskDate &ask = DlgAskDate::Instance();
        ModalDialogs::whenShown(ask, [&ask] {
            step("warning");
            ModalDialogs::whenMessageBoxShown(qApp, [](QMessageBox *) {});
            QLineEdit *field = ask.YearMonthChoice()->EditNumC()->EF();
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("1903"));
            ask.PBOk()->click();
            ask.reject();
        });
        step("year");
        date.STYear_MouseDown();
        date.reject();
    });
    step("date");
    window.PBGetDate->click();

    PrefsDlg &prefs = PrefsDlg::Instance();
    ModalDialogs::whenShown(prefs, [&prefs] { prefs.reject(); });
    step("prefs");
    MainMenuBar::Instance().findChild<QAction *>(QStringLiteral("AidePreferences"))->trigger();

    AboutDlg &about = AboutDlg::Instance();
    ModalDialogs::whenShown(about, [&about] { about.reject(); });
    step("about");
    MainMenuBar::Instance().findChild<QAction *>(QStringLiteral("AideApropos"))->trigger();
    step("dialogs-end");
}

// The popup last: a Return that opened a window there would leave it over
// the windows the other steps open.
int runOnWayland(int argc, char **argv, const QString &picture)
{
    return Startup::Run(argc, argv, [picture] {
        XvfbChild::endAfter(45000);
        whenMainWindowSettled(true, [picture](MW &window) {
            XvfbChild::say(QStringLiteral("PLATFORM:") + QGuiApplication::platformName());
            savePicture(window, picture);
            openTheWindows();
            // The keyboard back on the main window, as weston gives it once its dialogs are gone.
            whenMainWindowSettled(true, [](MW &mainWindow) {
                step("popup");
                pressInThePopup(mainWindow, [] {
                    DlgDate *date = existingInstance<DlgDate>();
                    const bool opened = date && date->isVisible();
                    XvfbChild::say(QStringLiteral("DATE-DIALOG-AFTER-POPUP:%1").arg(opened ? 1 : 0));
                    step("popup-end");
                    if (opened)
                        date->reject();
                    quit();
                });
            });
        });
    });
}

int runOnX11(int argc, char **argv, const QString &picture)
{
    return Startup::Run(argc, argv, [picture] {
        XvfbChild::endAfter(30000);
        whenMainWindowSettled(false, [picture](MW &window) {
            savePicture(window, picture);
            quit();
        });
    });
}

// What the protocol log says of each xdg_toplevel the program made, in order.
struct Toplevel {
    QString id;
    QString step;
    QString parent;
    QString appId;
};

QList<Toplevel> toplevelsIn(const QString &log)
{
    static const QRegularExpression made(QStringLiteral(R"(-> xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))"));
    static const QRegularExpression request(
        QStringLiteral("-> xdg_toplevel@(\\d+)\\.(set_parent|set_app_id)\\((?:xdg_toplevel@(\\d+)|\"([^\"]*)\"|nil)\\)"));
    static const QRegularExpression stepLine(QStringLiteral(R"(^QUORVANE-STEP (\S+))"));
    QList<Toplevel> toplevels;
    QString current = QStringLiteral("start");
    const QStringList lines = log.split(u'\n');
    for (const QString &line : lines) {
        if (const auto m = stepLine.match(line); m.hasMatch()) {
            current = m.captured(1);
            continue;
        }
        if (const auto m = made.match(line); m.hasMatch()) {
            toplevels.append({m.captured(1), current, QString(), QString()});
            continue;
        }
        const auto m = request.match(line);
        if (!m.hasMatch())
            continue;
        // Ids are reused once a window is gone: the newest with the id is meant.
        for (qsizetype i = toplevels.size() - 1; i >= 0; --i) {
            Toplevel &toplevel = toplevels[i];
            if (toplevel.id != m.captured(1))
                continue;
            if (m.captured(2) == QLatin1String("set_parent"))
                toplevel.parent = m.captured(3);
            else
                toplevel.appId = m.captured(4);
            break;
        }
    }
    return toplevels;
}

// The one window made in `step`, or null.
const Toplevel *madeIn(const QList<Toplevel> &toplevels, const QString &step)
{
    const Toplevel *found = nullptr;
    for (const Toplevel &toplevel : toplevels) {
        if (toplevel.step != step)
            continue;
        if (found)
            return nullptr;
        found = &toplevel;
    }
    return found;
}

// The windows as the log made them, for a failure's message.
QString described(const QList<Toplevel> &toplevels)
{
    QStringList lines;
    for (const Toplevel &toplevel : toplevels) {
        lines << QStringLiteral("%1 made at %2, child of %3, app id %4")
                     .arg(toplevel.id, toplevel.step, toplevel.parent.isEmpty() ? QStringLiteral("none") : toplevel.parent,
                          toplevel.appId);
    }
    return lines.join(u'\n');
}

QString waylandPlugin()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
}

} // namespace

class TestWaylandXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *tool : {"xvfb-run", "weston"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        if (!QFileInfo::exists(waylandPlugin()))
            QSKIP("Qt's wayland platform plugin (qt6-wayland) is not installed");
    }

    void dialogsAreChildrenOfTheirWindowsAndThePictureIsX11s()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString runtime = dir.path() + QStringLiteral("/runtime");
        const QString waylandPicture = dir.path() + QStringLiteral("/wayland.png");
        const QString x11Picture = dir.path() + QStringLiteral("/x11.png");
        const QString log = dir.path() + QStringLiteral("/wayland.log");
        const QString self = QCoreApplication::applicationFilePath();
        // weston on the virtual display, its output a window as large as the
        // display; the program on it, then on X11 itself on the same display.
        const QString script = QStringLiteral(
            "weston --backend=x11-backend.so --use-pixman --socket=\"$1\" --width=1440 --height=900 "
            "--idle-time=0 --no-config >\"$2/weston.log\" 2>&1 & weston=$!; "
            "for i in $(seq 1 200); do [ -S \"$XDG_RUNTIME_DIR/$1\" ] && break; sleep 0.05; done; "
            "WAYLAND_DISPLAY=\"$1\" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client XDG_CONFIG_HOME=\"$2/wayland-config\" "
            "\"$3\" %1 \"$4\" 2>\"$5\"; echo \"WAYLAND-EXIT:$?\"; "
            "kill $weston; wait $weston 2>/dev/null; "
            "XDG_CONFIG_HOME=\"$2/x11-config\" \"$3\" %2 \"$6\"; echo \"X11-EXIT:$?\"")
                                   .arg(QLatin1String(kWaylandChild), QLatin1String(kX11Child));
        const XvfbChild::Result run = XvfbChild::run(
            dir.path(),
            {QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), kSocket, dir.path(), self,
             waylandPicture, log, x11Picture},
            120000);
        QVERIFY2(run.finished, "the sessions did not end");
        const QString &output = run.output;
        QFile logFile(log);
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        const QString protocol = QString::fromUtf8(logFile.readAll());
        const QString context = output + run.errors;
        QVERIFY2(output.contains(QStringLiteral("PLATFORM:wayland")), qPrintable(context + protocol.right(3000)));
        QVERIFY2(output.contains(QStringLiteral("WAYLAND-EXIT:0")), qPrintable(context + protocol.right(3000)));
        QVERIFY2(output.contains(QStringLiteral("X11-EXIT:0")), qPrintable(context));
        QVERIFY2(!output.contains(QStringLiteral("TIMEOUT")), qPrintable(context));

        // The main window at start: the same picture as on X11. Told first,
        // as a figure, whatever else fails.
        const QImage wayland(waylandPicture);
        const QImage x11(x11Picture);
        QVERIFY(!wayland.isNull() && !x11.isNull());
        QCOMPARE(wayland.size(), x11.size());
        const QImage a = wayland.convertToFormat(QImage::Format_ARGB32);
        const QImage b = x11.convertToFormat(QImage::Format_ARGB32);
        qint64 differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
        const qint64 all = qint64(a.width()) * a.height();
        qInfo("%lld of the main window's %lld pixels differ between Wayland and X11", differing, all);

        const QList<Toplevel> toplevels = toplevelsIn(protocol);
        QVERIFY2(!toplevels.isEmpty(), qPrintable(protocol.right(3000)));
        // The desktop finds the program's launcher and icon by this name.
        for (const Toplevel &toplevel : toplevels)
            QCOMPARE(toplevel.appId, QStringLiteral(QUORVANE_APP_ID));

        const Toplevel &main = toplevels.first();
        QCOMPARE(main.step, QStringLiteral("start"));
        QVERIFY(main.parent.isEmpty());
        // X11 names the window's class by the application's name (WM_CLASS
        // "quorvane", "Quorvane"): the entry says so for the window managers
        // that match by class.
        QFile entry(QStringLiteral(QUORVANE_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList entryLines = QString::fromUtf8(entry.readAll()).split(u'\n');
        QVERIFY(entryLines.contains(QStringLiteral("StartupWMClass=") + QLatin1String(App::ProductName)));
        // Each window opened is the child of the window it was opened from.
        const struct {
            const char *step;
            const char *openedFrom;
        } windows[] = {{"date", "start"}, {"year", "date"}, {"warning", "year"}, {"prefs", "start"}, {"about", "start"}};
        for (const auto &expected : windows) {
            const QString name = QLatin1String(expected.step);
            const Toplevel *opened = madeIn(toplevels, name);
            QVERIFY2(opened, qPrintable(QStringLiteral("no window, or more than one, at the step ") + name + u'\n'
                                        + described(toplevels)));
            const Toplevel *from = madeIn(toplevels, QLatin1String(expected.openedFrom));
            QVERIFY(from);
            QVERIFY2(opened->parent == from->id,
                     qPrintable(QStringLiteral("%1: parent %2, not %3 (%4)")
                                    .arg(name, opened->parent.isEmpty() ? QStringLiteral("none") : opened->parent,
                                         from->id, QLatin1String(expected.openedFrom))));
        }

        // Return chose a row of the popup and did nothing else.
        QVERIFY2(!output.contains(QStringLiteral("NO-XTEST")), "no XTest: the popup's keys were not pressed");
        QVERIFY2(output.contains(QStringLiteral("DATE-DIALOG-AFTER-POPUP:")), qPrintable(context));
        // The keys went to the open list: the third row chosen and the list closed.
        QVERIFY2(output.contains(QStringLiteral("POPUP-CHOSE:2:0")), qPrintable(context));
        const bool openedByKeys = std::any_of(toplevels.cbegin(), toplevels.cend(), [](const Toplevel &toplevel) {
            return toplevel.step == QStringLiteral("popup-keys");
        });
        QVERIFY2(!openedByKeys && output.contains(QStringLiteral("DATE-DIALOG-AFTER-POPUP:0")),
                 qPrintable(QStringLiteral("Return in the popup opened a window\n") + described(toplevels)));

        QVERIFY2(differing <= qint64(all * kPictureTolerance),
                 qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(all)));

    }
};

int main(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], kWaylandChild) == 0)
            return runOnWayland(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
        if (qstrcmp(argv[i], kX11Child) == 0)
            return runOnX11(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
    }
    QApplication application(argc, argv);
    TestWaylandXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland_xvfb.moc"
