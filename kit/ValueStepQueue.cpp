#include "kit/ValueStepQueue.h"

#include "kit/StepBeforePaint.h"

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
QList<qsizetype> paintPath(const QObject *widget, const QObject *window)
{
    QList<qsizetype> path;
    for (const QObject *w = widget; w && w != window; w = w->parent()) {
        const QObject *parent = w->parent();
        path.prepend(parent ? parent->children().indexOf(w) : 0);
    }
    return path;
}

} // namespace

ValueStepQueue::ValueStepQueue(QWidget *window)
    : QObject(window)
{
}

ValueStepQueue *ValueStepQueue::Of(QWidget *window)
{
    if (auto *queue = window->findChild<ValueStepQueue *>(QString(), Qt::FindDirectChildrenOnly))
        return queue;
    return new ValueStepQueue(window);
}

QWidget *ValueStepQueue::window() const
{
    return static_cast<QWidget *>(parent());
}

void ValueStepQueue::Add(StepBeforePaint *step)
{
    m_steps.append(step);
    if (m_posted)
        return;
    m_posted = true;
    QCoreApplication::postEvent(this, new QEvent(kRunSteps));
}

void ValueStepQueue::customEvent(QEvent *event)
{
    if (event->type() == kRunSteps)
        runSteps();
}

void ValueStepQueue::runSteps()
{
    m_posted = false;
    // Steps armed by the handlers below join a queue of their own, posted
    // anew, which still comes before the repaint.
    const QList<QPointer<StepBeforePaint>> steps = std::exchange(m_steps, {});
    QWidget *window = this->window();
    QList<std::pair<QList<qsizetype>, QPointer<StepBeforePaint>>> ordered;
    ordered.reserve(steps.size());
    for (const QPointer<StepBeforePaint> &step : steps) {
        if (step)
            ordered.append({paintPath(step->parent(), window), step});
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    // A handler may delete any control, this window and so this queue, or
    // move a control to another window.
    const QPointer<ValueStepQueue> self(this);
    for (const auto &entry : std::as_const(ordered)) {
        if (!self)
            return;
        if (StepBeforePaint *step = entry.second)
            step->stepAhead(this);
    }
}
