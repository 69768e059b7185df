// The slider half of the benchmark: one process builds either Quorvane's real
// main window (through the program's own start-up) or the reference window,
// fills the log with 0, 1,000, 10,000 and 100,000 lines in turn and drags the
// first horizontal slider with real mouse events, one move at a time. For each
// log size it prints "lines microseconds", the median cost of one move: the
// mouse event, the new value, the repaint, one log line and the scroll to it,
// until no event is left.
#include "ReferenceWindow.h"

#include "kit/CSliderH.h"
#include "kit/KitCanvas.h"
#include "platform/InstanceRegistry.h"
#include "shell/Startup.h"
#include "showcase/MW.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kLogSizes[] = {0, 1000, 10000, 100000};
constexpr int kWarmUpMoves = 5;
// The log of the window being dragged.
QPlainTextEdit *g_log = nullptr;

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void fillLog(QPlainTextEdit *log, int lines)
{
    QString text;
    text.reserve(lines * 20);
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += QStringLiteral("SliderH1 = %1.0").arg(500 + i % 1000);
    }
    log->setPlainText(text);
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
    settle();
}

// Both sliders change their value on every 3-pixel move (Quorvane's by 4 a
// pixel, the reference's by about 3.5 over the same range and width), so each
// move costs one value, one repaint and one log line in both; a move that logs
// nothing would make its window look cheaper than it is, so the measured
// moves are checked.
void checkOneLinePerMove(const QPlainTextEdit *log, int linesBefore, int moves)
{
    const int logged = log->document()->blockCount() - linesBefore;
    if (logged != moves)
        std::fprintf(stderr, "warning: %d moves logged %d lines; the figures compare unlike work\n", moves, logged);
}

// Median microseconds of one move, dragging from `start` to the right and back.
double dragMoves(QWindow *window, QPoint start, int span, int moves)
{
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    settle();
    int linesBefore = 0;
    std::vector<double> costs;
    int offset = 0;
    int step = 3;
    QElapsedTimer clock;
    for (int i = 0; i < kWarmUpMoves + moves; ++i) {
        if (offset + step > span || offset + step < 0)
            step = -step;
        offset += step;
        if (i == kWarmUpMoves)
            linesBefore = g_log->document()->blockCount();
        clock.start();
        QTest::mouseMove(window, start + QPoint(offset, 0));
        settle();
        const double micro = clock.nsecsElapsed() / 1000.0;
        if (i >= kWarmUpMoves)
            costs.push_back(micro);
    }
    checkOneLinePerMove(g_log, linesBefore, moves);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(offset, 0));
    settle();
    std::sort(costs.begin(), costs.end());
    return costs.empty() ? 0.0 : costs[costs.size() / 2];
}

QPoint handleCentre(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

int runQuorvane(int moves)
{
    Startup::OpenApplication();
    MW &window = MW::Instance();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    KitCanvas *canvas = window.CSliderH1->Cnvs();
    const QPoint start = canvas->mapTo(&window, QPoint(20, canvas->height() / 2));
    g_log = window.TextArea1;
    for (int lines : kLogSizes) {
        fillLog(window.TextArea1, lines);
        std::printf("%d %.2f\n", lines, dragMoves(window.windowHandle(), start, canvas->width() - 40, moves));
        std::fflush(stdout);
    }
    return 0;
}

int runReference(int moves)
{
    ReferenceWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QSlider *slider = window.SliderH1;
    slider->setValue(slider->minimum());
    settle();
    const QPoint start = slider->mapTo(&window, handleCentre(slider));
    g_log = window.Log;
    for (int lines : kLogSizes) {
        fillLog(window.Log, lines);
        slider->setValue(slider->minimum());
        settle();
        std::printf("%d %.2f\n", lines, dragMoves(window.windowHandle(), start, slider->width() - 40, moves));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || (std::strcmp(argv[1], "quorvane") != 0 && std::strcmp(argv[1], "reference") != 0)) {
        std::fprintf(stderr, "usage: %s quorvane|reference MOVES\n", argv[0]);
        return 2;
    }
    const bool quorvane = std::strcmp(argv[1], "quorvane") == 0;
    const int moves = std::max(1, std::atoi(argv[2]));
    int one = 1;
    char *qtArgs[] = {argv[0], nullptr};
    QApplication application(one, qtArgs);
    QApplication::setQuitOnLastWindowClosed(false);
    const int code = quorvane ? runQuorvane(moves) : runReference(moves);
    // Quorvane's windows must go before QApplication does.
    InstanceRegistry::destroyAll();
    return code;
}
