// The real program on a virtual X display with a window manager (openbox),
// its desktop font given through qt6ct, the platform theme of a desktop
// without its own Qt integration. Started at 9 points, the font is set to 14
// points in qt6ct's file while the program runs, as qt6ct's own dialog saves
// it: the main window then shows what a fresh start at 14 points shows, and
// set back to 9 points, its first picture again, the log's colours included.
// A second run does the same with the about box open and a slider set by the
// mouse first: the box is a fresh opening's at 14 points, its panel mint
// throughout, back at 9 points its first picture, and the slider keeps the
// value the mouse gave it, reporting nothing more. The update check's
// time-out question and its offer of a newer version, open through the same
// change, are fresh openings' at 14 points and their first pictures back at 9,
// in their places on the screen too. And with the date dialog or the time-out
// question open through rounds of 14, 18 and 9 points, the main window ends
// each round at a fresh start's size.
#include "dates/DlgDate.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "kit/CSliderV.h"
#include "kit/KitCanvas.h"
#include "shell/NetworkInfo.h"
#include "shell/Startup.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "support/LoopbackSite.h"
#include "support/Qt6ctRun.h"
#include "support/UpdateChecks.h"
#include "support/DisplayPlace.h"
#include "support/WindowSettle.h"
#include "support/XvfbChild.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr const char *kLiveArgument = "--live-font-change";
constexpr const char *kFreshArgument = "--fresh-start";
constexpr const char *kLiveAboutArgument = "--live-about";
constexpr const char *kFreshAboutArgument = "--fresh-about";
constexpr const char *kLiveUpdateArgument = "--live-update";
constexpr const char *kFreshUpdateArgument = "--fresh-update";
constexpr const char *kFontsInARowArgument = "--fonts-in-a-row";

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

// The address of a site on loopback that takes requests and never answers,
// or nothing when no port could be had.
QString silentSite(QTcpServer &server)
{
    if (!server.listen(QHostAddress::LocalHost))
        return {};
    return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
}

// Why a run of the program ended badly, or nothing when it ended well.
QString failureOf(const XvfbChild::Result &run)
{
    if (!run.finished)
        return QStringLiteral("the program did not end");
    if (run.output.contains(QStringLiteral("TIMEOUT")))
        return run.output + run.errors;
    if (run.exitCode != 0)
        return QStringLiteral("the program ended with %1: %2%3").arg(run.exitCode).arg(run.output, run.errors);
    return {};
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

// Waits until the program runs at `points` and `window` (found anew each
// time, as a box may come and go) stands as the program asked.
void whenSettled(const std::function<QWidget *()> &window, double points, const std::function<void()> &then)
{
    XvfbChild::whenReady([points] { return QApplication::font().pointSizeF() == points; }, [window, then] {
        // On a busy machine the window manager's answer comes late.
        XvfbChild::whenReady([window] { return standsAsAsked(window()); }, then, 1200);
    }, 1200);
}

// Waits until the program runs at `points` and its main window holds still.
void whenAt(double points, const std::function<void()> &then)
{
    whenSettled([]() -> QWidget * { return &MW::Instance(); }, points, then);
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

int runChild(int argc, char **argv, bool live, const QString &folder)
{
    const qint64 manager = XvfbChild::startWindowManager();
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
    XvfbChild::stopWindowManager(manager);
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
    const qint64 manager = XvfbChild::startWindowManager();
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
    XvfbChild::stopWindowManager(manager);
    return code;
}

// The window of the update check that asks the user something: "question",
// the desktop's message box the check asks when the site keeps silent; or
// "offer", the check's own dialog offering a newer version. Null while it is
// not up.
QWidget *updateWindow(const QString &which)
{
    if (which == QLatin1String("question")) {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        return box && box->isVisible() ? box : nullptr;
    }
    UpdateDlg &dialog = UpdateDlg::Instance();
    return dialog.isVisible() && dialog.PBNo->isVisible() ? &dialog : nullptr;
}

QAbstractButton *noButton(QWidget *window)
{
    if (auto *box = qobject_cast<QMessageBox *>(window))
        return box->button(QMessageBox::No);
    return static_cast<UpdateDlg *>(window)->PBNo;
}

// The asking window's picture, and where its No button is in it.
void saveUpdatePicture(const QString &which, const QString &folder, const QString &name)
{
    QWidget *window = updateWindow(which);
    if (!window) {
        XvfbChild::say(QStringLiteral("%1 BOXSIZE:none").arg(name));
        return;
    }
    window->grab().toImage().save(QStringLiteral("%1/%2-%3.png").arg(folder, which, name.toLower()));
    const QAbstractButton *no = noButton(window);
    const QRect place(no->mapTo(window, QPoint(0, 0)), no->size());
    XvfbChild::say(QStringLiteral("%1 FONT:%2").arg(name).arg(QApplication::font().pointSizeF()));
    // Where its frame stands on the screen, as a user sees it.
    const QPoint frame = framePlace(window).value_or(QPoint(-1, -1));
    XvfbChild::say(QStringLiteral("%1 PLACE:%2,%3").arg(name).arg(frame.x()).arg(frame.y()));
    XvfbChild::say(QStringLiteral("%1 NOLIT:%2").arg(name).arg(no->underMouse() ? "yes" : "no"));
    XvfbChild::say(QStringLiteral("%1 BOXSIZE:%2x%3").arg(name).arg(window->width()).arg(window->height()));
    XvfbChild::say(QStringLiteral("%1 NO:%2,%3,%4,%5")
                       .arg(name)
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height()));
}

// Checks for updates once the main window stands framed where it stays, as
// a user can only check then (the dialog opens over it), and reads the asking
// window through the change.
void checkAndFollow(const QString &which, bool live, const QString &folder, const QString &root)
{
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    if (which == QLatin1String("question")) {
        // The test's own listener, the same for both runs: the
        // address the question shows is the same.
        ZizavBasic::setSiteRootForTests(root);
    } else {
        auto *site = new LoopbackSite;
        site->setParent(qApp);
        ZizavBasic::setSiteRootForTests(site->root());
        site->setPage(QUrl(UpdateModule::DescriptionAddress()).path(),
                      LoopbackSite::htmlPage(UpdateChecks::newerVersion().toUtf8()));
    }
    ZizavBasic::SetLangage();
    NetworkInfo::setConnectedForTests(true);
    QTimer::singleShot(0, qApp, [] { UpdateModule::CheckUpdate(true); });
    // The question comes after the wait's sixteen ticks, hurried once the
    // dialog stands framed: the box opens centred over it, and over a dialog
    // the window manager has not framed yet it stands a title bar off, as a
    // box a user waits sixteen seconds for never does.
    XvfbChild::whenReady(
        [] {
            const UpdateDlg &dialog = UpdateDlg::Instance();
            return framePlace(&dialog).has_value();
        },
        [] { UpdateDlg::Instance().TimerUpdate->setInterval(20); }, 400);
    const auto window = [which] { return updateWindow(which); };
    XvfbChild::whenReady(
        [window] {
            const QWidget *shown = window();
            return shown && shown->isActiveWindow();
        },
        [which, window, live, folder] {
            whenSettled(window, QApplication::font().pointSizeF(), [which, window, live, folder] {
                if (!live) {
                    saveUpdatePicture(which, folder, QStringLiteral("FRESH"));
                    QCoreApplication::exit(0);
                    return;
                }
                saveUpdatePicture(which, folder, QStringLiteral("FIRST"));
                saveConfig(14);
                whenSettled(window, 14, [which, window, folder] {
                    saveUpdatePicture(which, folder, QStringLiteral("LIVE"));
                    saveConfig(9);
                    whenSettled(window, 9, [which, folder] {
                        saveUpdatePicture(which, folder, QStringLiteral("BACK"));
                        QCoreApplication::exit(0);
                    });
                });
            });
        },
        200);
}

// The update check against a site on this machine, its asking window open
// at 9 points then 14 and back (live), or at the font the program started
// with (fresh).
int runUpdateChild(int argc, char **argv, const QString &which, bool live, const QString &folder, const QString &root)
{
    const qint64 manager = XvfbChild::startWindowManager();
    if (manager == 0) {
        XvfbChild::say(QStringLiteral("ERROR:the window manager did not start"));
        return 1;
    }
    const int code = Startup::Run(argc, argv, [which, live, folder, root] {
        XvfbChild::whenReady([] { return logText().contains(QStringLiteral("SliderV2 = ")); }, [which, live, folder, root] {
            whenAt(QApplication::font().pointSizeF(), [which, live, folder, root] { checkAndFollow(which, live, folder, root); });
        });
        XvfbChild::endAfter(60000);
    });
    XvfbChild::stopWindowManager(manager);
    return code;
}

// Where a change of the desktop font reached the program.
void whenFontIs(double points, const std::function<void()> &then)
{
    // qt6ct takes a new file a few seconds after it was written.
    XvfbChild::whenReady([points] { return QApplication::font().pointSizeF() == points; }, then, 300);
}

QString sizeOf(const QWidget &window)
{
    return QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
}

// A modal window open over the main window ("date", the date dialog, or
// "question", the update check's time-out question) while the font goes to
// 14, 18 and back to 9 points, each written `gapMs` after the last one
// reached the program, `rounds` times over: the main window's size at each
// font, and once the modal window is closed.
int runFontsInARowChild(int argc, char **argv, const QString &modal, int gapMs, int rounds, const QString &root)
{
    const qint64 manager = XvfbChild::startWindowManager();
    if (manager == 0) {
        XvfbChild::say(QStringLiteral("ERROR:the window manager did not start"));
        return 1;
    }
    const int code = Startup::Run(argc, argv, [=] {
        XvfbChild::whenReady([] { return logText().contains(QStringLiteral("SliderV2 = ")); }, [=] {
            whenAt(9, [=] {
                XvfbChild::say(QStringLiteral("FIRST SIZE:") + sizeOf(MW::Instance()));
                const auto modalWindow = [modal]() -> QWidget * {
                    if (modal == QLatin1String("question"))
                        return updateWindow(modal);
                    DlgDate &date = DlgDate::Instance();
                    return date.isVisible() ? &date : nullptr;
                };
                // Opened as the program opens them, from the event loop.
                if (modal == QLatin1String("question")) {
                    ZizavBasic::setSiteRootForTests(root);
                    ZizavBasic::SetLangage();
                    NetworkInfo::setConnectedForTests(true);
                    UpdateDlg::Instance().TimerUpdate->setInterval(20);
                    QTimer::singleShot(0, qApp, [] { UpdateModule::CheckUpdate(true); });
                } else {
                    QTimer::singleShot(0, MW::Instance().PBGetDate, &QPushButton::click);
                }
                const auto opened = [modalWindow] {
                    const QWidget *shown = modalWindow();
                    return shown && shown->isActiveWindow();
                };
                XvfbChild::whenReady(opened, [=] {
                    auto round = std::make_shared<std::function<void(int)>>();
                    const auto step = [gapMs](double points, const QString &name, const std::function<void()> &next) {
                        QTest::qWait(gapMs);
                        saveConfig(int(points));
                        whenFontIs(points, [points, name, next] {
                            if (points == 9) {
                                next();
                                return;
                            }
                            whenAt(points, [name, next] {
                                XvfbChild::say(QStringLiteral("%1 SIZE:%2").arg(name, sizeOf(MW::Instance())));
                                next();
                            });
                        });
                    };
                    *round = [=](int done) {
                        if (done == rounds) {
                            if (QWidget *shown = QApplication::activeModalWidget())
                                shown->close();
                            whenAt(9, [] {
                                XvfbChild::say(QStringLiteral("CLOSED SIZE:") + sizeOf(MW::Instance()));
                                QCoreApplication::exit(0);
                            });
                            return;
                        }
                        const QString name = QStringLiteral("ROUND %1").arg(done);
                        step(14, name + QStringLiteral(" AT 14"), [=] {
                            step(18, name + QStringLiteral(" AT 18"), [=] {
                                step(9, name, [=] {
                                    whenAt(9, [=] {
                                        XvfbChild::say(QStringLiteral("%1 SIZE:%2").arg(name, sizeOf(MW::Instance())));
                                        (*round)(done + 1);
                                    });
                                });
                            });
                        });
                    };
                    (*round)(0);
                }, 200);
            });
        });
        XvfbChild::endAfter(150000);
    });
    XvfbChild::stopWindowManager(manager);
    return code;
}

// The number of pixels in which two pictures differ, within `region` when
// one is given; -1 when their sizes do.
int differingPixels(const QImage &a, const QImage &b, QRect region = {})
{
    if (a.size() != b.size() || a.isNull())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (region.isNull())
        region = x.rect();
    region &= x.rect();
    int differing = 0;
    for (int row = region.top(); row <= region.bottom(); ++row) {
        for (int column = region.left(); column <= region.right(); ++column)
            differing += x.pixel(column, row) != y.pixel(column, row);
    }
    return differing;
}

QRect rectFrom(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return {};
    return QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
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
        QVERIFY2(failureOf(run).isEmpty(), qPrintable(failureOf(run)));
        const XvfbChild::Result start = Qt6ctRun::runSelf(fresh.path(), configFor(14),
                                                          {QLatin1String(kFreshArgument), fresh.path()}, 120000);
        QVERIFY2(failureOf(start).isEmpty(), qPrintable(failureOf(start)));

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
        QVERIFY2(failureOf(run).isEmpty(), qPrintable(failureOf(run)));
        const XvfbChild::Result start = Qt6ctRun::runSelf(
            fresh.path(), configFor(14), {QLatin1String(kFreshAboutArgument), fresh.path()}, 120000);
        QVERIFY2(failureOf(start).isEmpty(), qPrintable(failureOf(start)));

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

    // The update check's asking windows open while the font goes to 14
    // points and back: each is a fresh opening's at 14 points, in its picture
    // and its place on the screen, and back at 9 its first. The virtual
    // display's pointer rests in a corner no window reaches: which button is
    // lit under a pointer that stood still while a window grew and moved is
    // the window system's and Qt's, as for any dialog.
    void updateQuestionFollowsChange_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("time-out question") << QStringLiteral("question");
        QTest::newRow("newer version offer") << QStringLiteral("offer");
    }

    void updateQuestionFollowsChange()
    {
        QFETCH(QString, which);
        // A site that takes the request and never answers, for the question;
        // the offer's site runs in the program itself.
        QTcpServer silent;
        const QString root = silentSite(silent);
        QVERIFY(!root.isEmpty());
        QTemporaryDir live;
        QTemporaryDir fresh;
        const XvfbChild::Result run = Qt6ctRun::runSelf(
            live.path(), configFor(9), {QLatin1String(kLiveUpdateArgument), which, live.path(), root}, 120000);
        QVERIFY2(failureOf(run).isEmpty(), qPrintable(failureOf(run)));
        const XvfbChild::Result start = Qt6ctRun::runSelf(
            fresh.path(), configFor(14), {QLatin1String(kFreshUpdateArgument), which, fresh.path(), root}, 120000);
        QVERIFY2(failureOf(start).isEmpty(), qPrintable(failureOf(start)));

        const QStringList lines = (run.output + start.output).split(u'\n');
        const auto value = [&lines](const QString &key) { return Qt6ctRun::valueOf(lines, key); };
        QCOMPARE(value(QStringLiteral("FIRST FONT:")).toDouble(), 9.0);
        QCOMPARE(value(QStringLiteral("LIVE FONT:")).toDouble(), 14.0);
        QCOMPARE(value(QStringLiteral("FRESH FONT:")).toDouble(), 14.0);
        QCOMPARE(value(QStringLiteral("BACK FONT:")).toDouble(), 9.0);
        QCOMPARE(value(QStringLiteral("LIVE BOXSIZE:")), value(QStringLiteral("FRESH BOXSIZE:")));
        QCOMPARE(value(QStringLiteral("BACK BOXSIZE:")), value(QStringLiteral("FIRST BOXSIZE:")));
        QCOMPARE(value(QStringLiteral("LIVE NO:")), value(QStringLiteral("FRESH NO:")));
        QCOMPARE(value(QStringLiteral("BACK NO:")), value(QStringLiteral("FIRST NO:")));
        QCOMPARE(value(QStringLiteral("LIVE PLACE:")), value(QStringLiteral("FRESH PLACE:")));
        QCOMPARE(value(QStringLiteral("BACK PLACE:")), value(QStringLiteral("FIRST PLACE:")));
        QCOMPARE(value(QStringLiteral("LIVE NOLIT:")), value(QStringLiteral("FRESH NOLIT:")));
        QCOMPARE(value(QStringLiteral("BACK NOLIT:")), value(QStringLiteral("FIRST NOLIT:")));

        const auto picture = [which](const QTemporaryDir &folder, const char *name) {
            return QImage(QStringLiteral("%1/%2-%3.png").arg(folder.path(), which, QLatin1String(name)));
        };
        const QImage first = picture(live, "first");
        const QImage changed = picture(live, "live");
        const QImage back = picture(live, "back");
        const QImage started = picture(fresh, "fresh");
        // The No button on its own first, so that a failure says where.
        const QRect noAt14 = rectFrom(value(QStringLiteral("FRESH NO:")));
        const QRect noAt9 = rectFrom(value(QStringLiteral("FIRST NO:")));
        QCOMPARE(differingPixels(changed, started, noAt14), 0);
        QCOMPARE(differingPixels(back, first, noAt9), 0);
        QCOMPARE(differingPixels(changed, started), 0);
        QCOMPARE(differingPixels(back, first), 0);
    }

    // A modal window open over the main window while the desktop font goes
    // to 14, 18 and back to 9 points, each change soon after the last one
    // took effect, a few times over: the main window each time ends at its
    // first size, a fresh start's at 9 points, and keeps it once the modal
    // window closes.
    void mainWindowEndsAtFreshSizeAfterFontsInARow_data()
    {
        QTest::addColumn<QString>("modal");
        QTest::newRow("date dialog") << QStringLiteral("date");
        QTest::newRow("update question") << QStringLiteral("question");
    }

    void mainWindowEndsAtFreshSizeAfterFontsInARow()
    {
        QFETCH(QString, modal);
        QTcpServer silent;
        const QString root = silentSite(silent);
        QVERIFY(!root.isEmpty());
        QTemporaryDir folder;
        constexpr int kRounds = 3;
        // Soon enough that the window manager may still be answering the
        // last fitting as the next change comes.
        constexpr int kGapMs = 300;
        const XvfbChild::Result run = Qt6ctRun::runSelf(
            folder.path(), configFor(9),
            {QLatin1String(kFontsInARowArgument), modal, QString::number(kGapMs), QString::number(kRounds), root}, 180000);
        QVERIFY2(failureOf(run).isEmpty(), qPrintable(failureOf(run)));
        const QStringList lines = run.output.split(u'\n');
        const auto value = [&lines](const QString &key) { return Qt6ctRun::valueOf(lines, key); };
        const QString first = value(QStringLiteral("FIRST SIZE:"));
        QVERIFY(!first.isEmpty());
        for (int round = 0; round < kRounds; ++round) {
            const QString name = QStringLiteral("ROUND %1").arg(round);
            // Each font took effect: the window grew with it.
            const QString at14 = value(name + QStringLiteral(" AT 14 SIZE:"));
            const QString at18 = value(name + QStringLiteral(" AT 18 SIZE:"));
            QVERIFY2(!at14.isEmpty() && at14 != first, qPrintable(name + QStringLiteral(" at 14: ") + at14));
            QVERIFY2(!at18.isEmpty() && at18 != at14, qPrintable(name + QStringLiteral(" at 18: ") + at18));
            QCOMPARE(value(name + QStringLiteral(" SIZE:")), first);
        }
        QCOMPARE(value(QStringLiteral("CLOSED SIZE:")), first);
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
    if (argc > 4 && qstrcmp(argv[1], kLiveUpdateArgument) == 0)
        return runUpdateChild(argc, argv, QString::fromLocal8Bit(argv[2]), true, QString::fromLocal8Bit(argv[3]),
                              QString::fromLocal8Bit(argv[4]));
    if (argc > 4 && qstrcmp(argv[1], kFreshUpdateArgument) == 0)
        return runUpdateChild(argc, argv, QString::fromLocal8Bit(argv[2]), false, QString::fromLocal8Bit(argv[3]),
                              QString::fromLocal8Bit(argv[4]));
    if (argc > 5 && qstrcmp(argv[1], kFontsInARowArgument) == 0)
        return runFontsInARowChild(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                                   QByteArray(argv[4]).toInt(), QString::fromLocal8Bit(argv[5]));
    QApplication app(argc, argv);
    TestLiveChangeXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livechange_xvfb.moc"
