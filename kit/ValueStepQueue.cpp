#include "kit/ValueStepQueue.h"

#include "kit/ValueStep.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

const QEvent::Type kRunSteps = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kRepaintDelivered = static_cast<QEvent::Type>(QEvent::registerEventType());

// Posted right behind a window's repaint, at the same priority, so that it
// arrives once the repaint has been delivered.
class RepaintMarker : public QEvent
{
public:
    explicit RepaintMarker(QWidget *window)
        : QEvent(kRepaintDelivered)
        , window(window)
    {
    }
    const QPointer<QWidget> window;
};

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

void ValueStepQueue::Add(ValueStep *step)
{
    m_steps.append(step);
    post();
}

void ValueStepQueue::HoldRepaint(QWidget *window)
{
    // A window not shown yet (controls set up before their window opens) has
    // no repaint to hold.
    if (!window->isVisible())
        return;
    WindowRepaint &repaint = repaintOf(window);
    if (repaint.markerWaiting) {
        repaint.inputSinceMarker = true;
        return;
    }
    if (std::exchange(repaint.held, true))
        return;
    QCoreApplication::removePostedEvents(window, QEvent::UpdateRequest);
    // The run that gives it back; a step already waiting in a round under
    // way (a box is open) would not post one.
    post();
}

ValueStepQueue::WindowRepaint &ValueStepQueue::repaintOf(QWidget *window)
{
    for (WindowRepaint &repaint : m_repaints) {
        if (repaint.window == window)
            return repaint;
    }
    m_repaints.append({window});
    return m_repaints.last();
}

void ValueStepQueue::giveBackRepaints()
{
    for (WindowRepaint &repaint : m_repaints) {
        if (!std::exchange(repaint.held, false) || !repaint.window)
            continue;
        // Qt keeps one repaint request per window; this one takes the place
        // of the one held, so the window still repaints exactly once.
        QCoreApplication::removePostedEvents(repaint.window, QEvent::UpdateRequest);
        QCoreApplication::postEvent(repaint.window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        postMarker(repaint);
    }
    forgetSettledRepaints();
}

void ValueStepQueue::postMarker(WindowRepaint &repaint)
{
    repaint.markerWaiting = true;
    repaint.inputSinceMarker = false;
    QCoreApplication::postEvent(this, new RepaintMarker(repaint.window), Qt::LowEventPriority);
}

void ValueStepQueue::markerDelivered(QWidget *window)
{
    for (WindowRepaint &repaint : m_repaints) {
        if (repaint.window != window || !repaint.markerWaiting)
            continue;
        repaint.markerWaiting = false;
        // Input came while the repaint waited: the stream may go on, and
        // holding the next repaint could starve the window. The next marker
        // that sees no input ends it.
        if (repaint.inputSinceMarker)
            postMarker(repaint);
    }
    forgetSettledRepaints();
}

void ValueStepQueue::forgetSettledRepaints()
{
    m_repaints.removeIf([](const WindowRepaint &repaint) {
        return !repaint.window || (!repaint.held && !repaint.markerWaiting);
    });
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
    else if (event->type() == kRepaintDelivered)
        markerDelivered(static_cast<RepaintMarker *>(event)->window);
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
    for (int round = 0; round < kMaxRounds && !m_steps.isEmpty(); ++round) {
        // Before any handler runs: what was held comes after all they post.
        giveBackRepaints();
        const QList<QPointer<ValueStep>> steps = takeRound();
        // A handler may delete any control or window, or move a control.
        for (const QPointer<ValueStep> &step : steps) {
            if (step)
                step->run();
        }
    }
    giveBackRepaints();
    // What is left was armed by handlers that keep setting each other: its
    // repaint was asked when it was armed, and the paint takes its value and
    // reports it afterwards. Reports a paint left (a handler grabbed a
    // control) still come from the next event.
    const QList<QPointer<ValueStep>> left = std::exchange(m_steps, {});
    for (const QPointer<ValueStep> &step : left) {
        if (step && step->leaveQueue())
            m_steps.append(step);
    }
    if (!m_steps.isEmpty())
        post();
}
