// The real program on a virtual X display: the log as the X server shows it
// equals a fresh paint of the log after each thing a user does that writes
// into it, scrolls it or lays it out again: the window opening, a sideways
// scroll, a slider dragged through its range, a knob's arrow held, a switch
// of language, a resize of the window, a scroll to the top and back to the
// bottom. Only a real window system shows this: the offscreen platform keeps
// no server copy of the window that a scroll could leave stale.
#include "kit/CSliderV.h"
#include "kit/KitCanvas.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/UpDownArrows.h"
#include "shell/MainMenuBar.h"
#include "shell/Startup.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "support/XvfbChild.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>


namespace {

constexpr const char *kChildArgument = "--compare-log";

// How many pixels of the log differ between the screen and a fresh paint;
// -1 when the two pictures do not even have the same size.
int pixelsOffScreen(QPlainTextEdit *log)
{
    QWidget *viewport = log->viewport();
    const QImage fresh = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = viewport->mapToGlobal(QPoint(0, 0));
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, at.x(), at.y(), viewport->width(), viewport->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != fresh.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x)
            differing += fresh.pixel(x, y) != shown.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

// Lets what was asked for reach the screen, then tells how the log compares
// and whether the step did what it was meant to (scrolled, wrote lines).
void compare(const QString &step, bool didIt)
{
    QTest::qWait(300);
    XvfbChild::say(QStringLiteral("STEP:%1,%2,%3").arg(step).arg(pixelsOffScreen(MW::Instance().TextArea1)).arg(didIt ? 1 : 0));
}

void runSteps()
{
    MW &window = MW::Instance();
    QPlainTextEdit *log = window.TextArea1;
    compare(QStringLiteral("opened"), log->verticalScrollBar()->value() > 0);

    // One click on the horizontal scroll bar, right of its handle.
    QScrollBar *sideways = log->horizontalScrollBar();
    const int before = sideways->value();
    QTest::mouseClick(sideways, Qt::LeftButton, {}, QPoint(sideways->width() - sideways->height() - 3, sideways->height() / 2));
    compare(QStringLiteral("scrolled sideways"), sideways->value() != before);

    // The vertical slider's thumb dragged from the top of its track to the bottom.
    const int linesBefore = log->document()->blockCount();
    KitCanvas *track = window.CSliderV1->Cnvs();
    const QPoint top(track->width() / 2, 10);
    QTest::mouseMove(track, top);
    QTest::mousePress(track, Qt::LeftButton, {}, top);
    for (int y = 10; y <= track->height() - 10; y += 6) {
        QTest::mouseMove(track, QPoint(top.x(), y));
        QTest::qWait(15);
    }
    QTest::mouseRelease(track, Qt::LeftButton, {}, QPoint(top.x(), track->height() - 10));
    compare(QStringLiteral("slider dragged"), log->document()->blockCount() >= linesBefore + 10);

    // The knob's up arrow pressed and held: one step, and nothing more while held.
    const QString knobLines = log->toPlainText();
    QToolButton *up = window.RoundButton2->findChild<UpDownArrows *>(QStringLiteral("UDRot"))->upArrow();
    QTest::mousePress(up, Qt::LeftButton);
    QTest::qWait(600);
    QTest::mouseRelease(up, Qt::LeftButton);
    compare(QStringLiteral("knob arrow held"),
            log->toPlainText().count(QStringLiteral("RoundButton2 = ")) == knobLines.count(QStringLiteral("RoundButton2 = ")) + 1);

    // French: the window's texts change and the column is laid out again.
    const QString titleBefore = window.windowTitle() + window.STEditTitle->ST()->text();
    ZizavBasic::Langage = 1;
    ZizavBasic::SetLangage();
    compare(QStringLiteral("language switched"), window.windowTitle() + window.STEditTitle->ST()->text() != titleBefore);

    const QSize sizeBefore = window.size();
    window.resize(sizeBefore - QSize(120, 90));
    compare(QStringLiteral("window resized"), window.size() != sizeBefore);

    QScrollBar *lines = log->verticalScrollBar();
    lines->triggerAction(QAbstractSlider::SliderToMinimum);
    compare(QStringLiteral("scrolled to the top"), lines->value() == 0);
    lines->triggerAction(QAbstractSlider::SliderToMaximum);
    compare(QStringLiteral("scrolled back to the bottom"), lines->value() == lines->maximum() && lines->maximum() > 0);

    if (QAction *quit = MainMenuBar::Instance().findChild<QAction *>(QStringLiteral("FileQuit")))
        quit->trigger();
}

int runChild(int argc, char **argv)
{
    return Startup::Run(argc, argv, [] {
        XvfbChild::whenReady([] { return MW::Instance().TextArea1->toPlainText().contains(QStringLiteral("SliderV2 = ")); },
                  [] { QTimer::singleShot(0, qApp, runSteps); });
        XvfbChild::endAfter(60000);
    });
}

} // namespace

class TestLogScreenXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("xvfb-run is not installed");
    }

    void theLogOnScreenIsAFreshPaint()
    {
        QTemporaryDir dir;
        const XvfbChild::Result run = XvfbChild::runSelf(dir.path(), {QLatin1String(kChildArgument)}, 90000);
        QVERIFY2(run.finished, "the program did not end");
        QVERIFY2(!run.output.contains(QStringLiteral("TIMEOUT")), qPrintable(run.output + run.errors));
        QCOMPARE(run.exitCode, 0);

        QStringList steps;
        for (const QString &line : run.output.split(u'\n')) {
            if (!line.startsWith(QStringLiteral("STEP:")))
                continue;
            const QStringList f = line.mid(5).split(u',');
            QCOMPARE(f.size(), 3);
            steps.append(f[0]);
            QVERIFY2(f[2] == QLatin1String("1"), qPrintable(f[0] + QStringLiteral(": the step did not happen")));
            QVERIFY2(f[1] == QLatin1String("0"), qPrintable(f[0] + QStringLiteral(": pixels off screen: ") + f[1]));
        }
        QCOMPARE(steps, QStringList({QStringLiteral("opened"), QStringLiteral("scrolled sideways"), QStringLiteral("slider dragged"),
                                     QStringLiteral("knob arrow held"), QStringLiteral("language switched"),
                                     QStringLiteral("window resized"), QStringLiteral("scrolled to the top"),
                                     QStringLiteral("scrolled back to the bottom")}));
    }
};

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], kChildArgument) == 0)
            return runChild(argc, argv);
    }
    QApplication application(argc, argv);
    TestLogScreenXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logscreen_xvfb.moc"
