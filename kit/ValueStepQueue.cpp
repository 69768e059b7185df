#include "kit/ValueStepQueue.h"

#include "kit/ValueStep.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

const QEvent::Type kRunSteps = static_cast<QEvent::Type>(QEvent::registerEventType());

// Where a widget stands in its window's paint order: the index of each of its
// ancestors, and its own, among their siblings. Qt paints a widget before its
// children and siblings from the first to the last child, so sorting these
// paths sorts the widgets in the order they paint.
QList<qsizetype> paintPath(const QWidget *widget)
{
    QList<qsizetype> path;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        path.prepend(w->parent()->children().indexOf(w));
    return path;
}

// Moves the window's pending repaint behind everything posted so far. Qt asks
// for a window's repaint with one posted update request; the one posted here
// takes its place, so the window still repaints exactly once.
void repaintAfterPosted(QWidget *window)
{
    QCoreApplication::removePostedEvents(window, QEvent::UpdateRequest);
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

} // namespace

ValueStepQueue::ValueStepQueue()
    : QObject(QCoreApplication::instance())
{
}

ValueStepQueue &ValueStepQueue::Instance()
{
    // A child of the application, so it goes with it; made anew should a
    // test start another.
    static QPointer<ValueStepQueue> queue;
    if (!queue)
        queue = new ValueStepQueue;
    return *queue;
}

void ValueStepQueue::Add(ValueStep *step, bool aheadOfRepaint)
{
    m_steps.append(step);
    post();
    if (aheadOfRepaint)
        repaintAfterPosted(step->canvas()->window());
}

void ValueStepQueue::post()
{
    if (std::exchange(m_posted, true))
        return;
    QCoreApplication::postEvent(this, new QEvent(kRunSteps));
}

void ValueStepQueue::customEvent(QEvent *event)
{
    if (event->type() == kRunSteps)
        runRounds();
}

QList<QPointer<ValueStep>> ValueStepQueue::takeRound()
{
    struct Entry
    {
        qsizetype window;
        QList<qsizetype> path;
        QPointer<ValueStep> step;
    };
    QList<const QWidget *> windows;
    QList<Entry> entries;
    for (const QPointer<ValueStep> &step : std::exchange(m_steps, {})) {
        if (!step)
            continue;
        const QWidget *window = step->canvas()->window();
        if (!windows.contains(window))
            windows.append(window);
        entries.append({windows.indexOf(window), paintPath(step->canvas()), step});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.window != b.window ? a.window < b.window : a.path < b.path;
    });
    QList<QPointer<ValueStep>> round;
    round.reserve(entries.size());
    for (const Entry &entry : std::as_const(entries))
        round.append(entry.step);
    return round;
}

void ValueStepQueue::runRounds()
{
    m_posted = false;
    QList<QPointer<QWidget>> windows;
    for (int round = 0; round < kMaxRounds && !m_steps.isEmpty(); ++round) {
        const QList<QPointer<ValueStep>> steps = takeRound();
        for (const QPointer<ValueStep> &step : steps) {
            step->askRepaints();
            QWidget *window = step->canvas()->window();
            if (!windows.contains(window))
                windows.append(window);
        }
        // A handler may delete any control or window, or move a control.
        for (const QPointer<ValueStep> &step : steps) {
            if (step)
                step->run();
        }
    }
    // What is left was armed by handlers that keep setting each other: it
    // waits for the paint, which takes its value and reports it afterwards.
    // A report a paint left (a handler grabbed a control) still comes from
    // the next event.
    const QList<QPointer<ValueStep>> left = std::exchange(m_steps, {});
    for (const QPointer<ValueStep> &step : left) {
        if (!step)
            continue;
        if (step->hasReportDue())
            m_steps.append(step);
        else
            step->leaveToPaint();
    }
    if (!m_steps.isEmpty())
        post();
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        if (window)
            repaintAfterPosted(window);
    }
}
