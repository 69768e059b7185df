// The real program on a virtual X display with a window manager (openbox),
// its desktop font given through qt6ct, the platform theme of a desktop
// without its own Qt integration. Started at 9 points, the font is set to 14
// points in qt6ct's file while the program runs, as qt6ct's own dialog saves
// it: the main window then shows what a fresh start at 14 points shows, and
// set back to 9 points, its first picture again, the log's colours included.
// A second run does the same with the about box open and a slider set by the
// mouse first: the box is a fresh opening's at 14 points, its panel mint
// throughout, back at 9 points its first picture, and the slider keeps the
// value the mouse gave it, reporting nothing more.
#include "dialogs/AboutDlg.h"
#include "kit/CSliderV.h"
#include "kit/KitCanvas.h"
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "support/Qt6ctRun.h"
#include "support/XvfbChild.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <functional>

#include <signal.h>
#include <sys/types.h>

namespace {

constexpr const char *kLiveArgument = "--live-font-change";
constexpr const char *kFreshArgument = "--fresh-start";
constexpr const char *kLiveAboutArgument = "--live-about";
constexpr const char *kFreshAboutArgument = "--fresh-about";

QString configFor(int points)
{
    return Qt6ctRun::appearance(QStringLiteral("/usr/share/qt6ct/colors/airy.conf"))
           + QStringLiteral("[Fonts]\ngeneral=\"DejaVu Sans,%1,-1,5,50,0,0,0,0,0\"\n"
                            "fixed=\"DejaVu Sans Mono,%1,-1,5,50,0,0,0,0,0\"\n")
                 .arg(points);
}

// Saved as qt6ct's dialog saves it: a new file put in the old one's place.
bool saveConfig(int points)
{
    QSaveFile file(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qt6ct/qt6ct.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(configFor(points).toUtf8());
    return file.commit();
}

QString logText()
{
    return MW::Instance().TextArea1->toPlainText();
}

// The window's picture, saved beside the test's other files.
void savePicture(const QString &path, const QString &name)
{
    MW &window = MW::Instance();
    const QImage picture = window.grab().toImage();
    picture.save(path);
    // The log draws its background on its viewport.
    const QPalette log = window.TextArea1->viewport()->palette();
    XvfbChild::say(QStringLiteral("%1 FONT:%2").arg(name).arg(QApplication::font().pointSizeF()));
    XvfbChild::say(QStringLiteral("%1 SIZE:%2x%3").arg(name).arg(window.width()).arg(window.height()));
    XvfbChild::say(QStringLiteral("%1 LOG:%2 %3")
                       .arg(name, log.color(QPalette::Base).name(), log.color(QPalette::Text).name()));
}

// Waits until the program runs at `points` and its window holds still.
void whenAt(double points, const std::function<void()> &then)
{
    XvfbChild::whenReady([points] { return QApplication::font().pointSizeF() == points; }, [then] {
        // The window manager answers the window's new size; the window then
        // places its controls and paints.
        QSize last;
        for (int round = 0; round < 30; ++round) {
            QTest::qWait(100);
            if (round > 5 && MW::Instance().size() == last)
                break;
            last = MW::Instance().size();
        }
        then();
    });
}

// The about box's picture and the colour of its panel.
void saveAboutPicture(const QString &path, const QString &name)
{
    AboutDlg &about = AboutDlg::Instance();
    const QImage picture = about.grab().toImage();
    picture.save(path);
    // In the panel's left margin, where no text ever is.
    const QWidget *viewport = about.EFAbout->viewport();
    const QPoint panel = viewport->mapTo(&about, QPoint(1, viewport->height() / 2));
    XvfbChild::say(QStringLiteral("%1 ABOUTSIZE:%2x%3").arg(name).arg(about.width()).arg(about.height()));
    XvfbChild::say(QStringLiteral("%1 PANEL:%2").arg(name, picture.pixelColor(panel * picture.devicePixelRatio()).name()));
}

// The window manager, for as long as the program runs; started before the
// program's application exists, so that its windows open managed.
qint64 startWindowManager()
{
    qint64 pid = 0;
    if (!QProcess::startDetached(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, QString(), &pid))
        return 0;
    QThread::msleep(1000);
    return pid;
}

int runChild(int argc, char **argv, bool live, const QString &folder)
{
    const qint64 manager = startWindowManager();
    if (manager == 0) {
        XvfbChild::say(QStringLiteral("ERROR:the window manager did not start"));
        return 1;
    }
    const int code = Startup::Run(argc, argv, [live, folder] {
        XvfbChild::whenReady([] { return logText().contains(QStringLiteral("SliderV2 = ")); }, [live, folder] {
            whenAt(QApplication::font().pointSizeF(), [live, folder] {
                if (!live) {
                    savePicture(folder + QStringLiteral("/fresh.png"), QStringLiteral("FRESH"));
                    QCoreApplication::exit(0);
                    return;
                }
                savePicture(folder + QStringLiteral("/first.png"), QStringLiteral("FIRST"));
                XvfbChild::say(QStringLiteral("SAVED:%1").arg(saveConfig(14) ? "yes" : "no"));
                whenAt(14, [folder] {
                    savePicture(folder + QStringLiteral("/live.png"), QStringLiteral("LIVE"));
                    saveConfig(9);
                    whenAt(9, [folder] {
                        savePicture(folder + QStringLiteral("/back.png"), QStringLiteral("BACK"));
                        QCoreApplication::exit(0);
                    });
                });
            });
        });
        XvfbChild::endAfter(60000);
    });
    ::kill(pid_t(manager), SIGTERM);
    return code;
}

// The slider SliderV1, set by a press on its track and a drag, as a user does.
void setSliderByMouse()
{
    KitCanvas *track = MW::Instance().CSliderV1->Cnvs();
    const QPoint from(track->width() / 2, track->height() / 3);
    const QPoint to(from.x(), from.y() + track->height() / 7);
    QTest::mousePress(track, Qt::LeftButton, {}, from);
    QTest::mouseMove(track, to);
    QTest::mouseRelease(track, Qt::LeftButton, {}, to);
}

void saySlider(const QString &name)
{
    XvfbChild::say(QStringLiteral("%1 SLIDER:%2").arg(name).arg(MW::Instance().CSliderV1->GetValue()));
    XvfbChild::say(QStringLiteral("%1 LOGLINES:%2").arg(name).arg(MW::Instance().TextArea1->blockCount()));
}

// The about box opened over the main window, at 9 points then 14 and back
// (live), or at the font the program started with (fresh).
int runAboutChild(int argc, char **argv, bool live, const QString &folder)
{
    const qint64 manager = startWindowManager();
    if (manager == 0) {
        XvfbChild::say(QStringLiteral("ERROR:the window manager did not start"));
        return 1;
    }
    const int code = Startup::Run(argc, argv, [live, folder] {
        XvfbChild::whenReady([] { return logText().contains(QStringLiteral("SliderV2 = ")); }, [live, folder] {
            if (live)
                setSliderByMouse();
            AboutDlg::Instance().open();
            XvfbChild::whenReady([] { return AboutDlg::Instance().isActiveWindow(); }, [live, folder] {
                whenAt(QApplication::font().pointSizeF(), [live, folder] {
                    if (!live) {
                        saveAboutPicture(folder + QStringLiteral("/about-fresh.png"), QStringLiteral("FRESH"));
                        QCoreApplication::exit(0);
                        return;
                    }
                    saveAboutPicture(folder + QStringLiteral("/about-first.png"), QStringLiteral("FIRST"));
                    saySlider(QStringLiteral("FIRST"));
                    saveConfig(14);
                    whenAt(14, [folder] {
                        saveAboutPicture(folder + QStringLiteral("/about-live.png"), QStringLiteral("LIVE"));
                        saySlider(QStringLiteral("LIVE"));
                        saveConfig(9);
                        whenAt(9, [folder] {
                            saveAboutPicture(folder + QStringLiteral("/about-back.png"), QStringLiteral("BACK"));
                            saySlider(QStringLiteral("BACK"));
                            QCoreApplication::exit(0);
                        });
                    });
                });
            });
        });
        XvfbChild::endAfter(60000);
    });
    ::kill(pid_t(manager), SIGTERM);
    return code;
}

// The number of pixels in which two pictures differ; -1 when their sizes do.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column)
            differing += x.pixel(column, row) != y.pixel(column, row);
    }
    return differing;
}

} // namespace

class TestLiveChangeXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString missing = Qt6ctRun::missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("openbox is not installed");
    }

    void desktopFontChangedWhileRunning()
    {
        QTemporaryDir live;
        QTemporaryDir fresh;
        const XvfbChild::Result run = Qt6ctRun::runSelf(live.path(), configFor(9),
                                                        {QLatin1String(kLiveArgument), live.path()}, 120000);
        QVERIFY2(run.finished, "the program did not end");
        QVERIFY2(!run.output.contains(QStringLiteral("TIMEOUT")), qPrintable(run.output + run.errors));
        QCOMPARE(run.exitCode, 0);
        const XvfbChild::Result start = Qt6ctRun::runSelf(fresh.path(), configFor(14),
                                                          {QLatin1String(kFreshArgument), fresh.path()}, 120000);
        QVERIFY2(start.finished, "the fresh start did not end");
        QCOMPARE(start.exitCode, 0);

        const QStringList lines = (run.output + start.output).split(u'\n');
        const auto value = [&lines](const QString &key) { return Qt6ctRun::valueOf(lines, key); };
        // The font reached the program, first at start, then while it ran.
        QCOMPARE(value(QStringLiteral("FIRST FONT:")).toDouble(), 9.0);
        QCOMPARE(value(QStringLiteral("LIVE FONT:")).toDouble(), 14.0);
        QCOMPARE(value(QStringLiteral("FRESH FONT:")).toDouble(), 14.0);
        QCOMPARE(value(QStringLiteral("BACK FONT:")).toDouble(), 9.0);
        QCOMPARE(value(QStringLiteral("LIVE SIZE:")), value(QStringLiteral("FRESH SIZE:")));
        QCOMPARE(value(QStringLiteral("BACK SIZE:")), value(QStringLiteral("FIRST SIZE:")));
        // The log keeps its white on dark green.
        for (const char *name : {"FIRST", "LIVE", "BACK", "FRESH"})
            QCOMPARE(value(QLatin1String(name) + QStringLiteral(" LOG:")), QStringLiteral("#0f3f00 #ffffff"));

        const QImage first(live.path() + QStringLiteral("/first.png"));
        const QImage changed(live.path() + QStringLiteral("/live.png"));
        const QImage back(live.path() + QStringLiteral("/back.png"));
        const QImage started(fresh.path() + QStringLiteral("/fresh.png"));
        QCOMPARE(differingPixels(changed, started), 0);
        QCOMPARE(differingPixels(back, first), 0);
    }

    // The about box open and a slider set by the mouse while the font goes
    // to 14 points and back. The slider's fix is in the kit's slider base.
    void aboutBoxAndSetSliderFollowChange()
    {
        QTemporaryDir live;
        QTemporaryDir fresh;
        const XvfbChild::Result run = Qt6ctRun::runSelf(
            live.path(), configFor(9), {QLatin1String(kLiveAboutArgument), live.path()}, 120000);
        QVERIFY2(run.finished, "the program did not end");
        QVERIFY2(!run.output.contains(QStringLiteral("TIMEOUT")), qPrintable(run.output + run.errors));
        QCOMPARE(run.exitCode, 0);
        const XvfbChild::Result start = Qt6ctRun::runSelf(
            fresh.path(), configFor(14), {QLatin1String(kFreshAboutArgument), fresh.path()}, 120000);
        QVERIFY2(start.finished, "the fresh start did not end");
        QCOMPARE(start.exitCode, 0);

        const QStringList lines = (run.output + start.output).split(u'\n');
        const auto value = [&lines](const QString &key) { return Qt6ctRun::valueOf(lines, key); };
        // The panel is mint at either font, changed or fresh.
        for (const char *name : {"FIRST", "LIVE", "BACK", "FRESH"})
            QCOMPARE(value(QLatin1String(name) + QStringLiteral(" PANEL:")), QStringLiteral("#cbfcea"));
        QCOMPARE(value(QStringLiteral("LIVE ABOUTSIZE:")), value(QStringLiteral("FRESH ABOUTSIZE:")));
        QCOMPARE(value(QStringLiteral("BACK ABOUTSIZE:")), value(QStringLiteral("FIRST ABOUTSIZE:")));
        const QImage first(live.path() + QStringLiteral("/about-first.png"));
        const QImage changed(live.path() + QStringLiteral("/about-live.png"));
        const QImage back(live.path() + QStringLiteral("/about-back.png"));
        const QImage started(fresh.path() + QStringLiteral("/about-fresh.png"));
        QCOMPARE(differingPixels(changed, started), 0);
        QCOMPARE(differingPixels(back, first), 0);

        // The value the mouse gave stays, and no change is reported.
        const QString set = value(QStringLiteral("FIRST SLIDER:"));
        QVERIFY(!set.isEmpty());
        QVERIFY2(set != QStringLiteral("200"), "the mouse did not move the slider");
        QCOMPARE(value(QStringLiteral("LIVE SLIDER:")), set);
        QCOMPARE(value(QStringLiteral("BACK SLIDER:")), set);
        QCOMPARE(value(QStringLiteral("LIVE LOGLINES:")), value(QStringLiteral("FIRST LOGLINES:")));
        QCOMPARE(value(QStringLiteral("BACK LOGLINES:")), value(QStringLiteral("FIRST LOGLINES:")));
    }
};

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], kLiveArgument) == 0)
        return runChild(argc, argv, true, QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && qstrcmp(argv[1], kFreshArgument) == 0)
        return runChild(argc, argv, false, QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && qstrcmp(argv[1], kLiveAboutArgument) == 0)
        return runAboutChild(argc, argv, true, QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && qstrcmp(argv[1], kFreshAboutArgument) == 0)
        return runAboutChild(argc, argv, false, QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestLiveChangeXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livechange_xvfb.moc"
