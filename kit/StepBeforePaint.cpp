#include "kit/StepBeforePaint.h"

#include "kit/KitCanvas.h"
#include "kit/ValueStepQueue.h"

#include <QWidget>

#include <utility>

StepBeforePaint::StepBeforePaint(KitCanvas *canvas, std::function<bool()> ready, std::function<void()> step)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_ready(std::move(ready))
    , m_step(std::move(step))
{
    // Connected after the control's own paint handler, so this runs once the
    // paint has run the step.
    connect(canvas, &KitCanvas::Paint, this, &StepBeforePaint::canvasPainted);
}

void StepBeforePaint::Arm(QWidget *part)
{
    // Nothing is reported before the control's first painting; once stepped
    // ahead, the coming paint reports what changes after that.
    if (!m_hasPainted || m_state == State::SteppedAhead) {
        part->update();
        return;
    }
    if (!m_parts.contains(part))
        m_parts.append(part);
    QWidget *window = m_canvas->window();
    if (m_state == State::Queued && m_queue && m_queue->window() == window)
        return;
    // Not queued yet, or queued by a window it has left since.
    m_state = State::Queued;
    m_queue = ValueStepQueue::Of(window);
    m_queue->Add(this);
}

bool StepBeforePaint::willBePainted(const QWidget *window) const
{
    // Qt paints neither a hidden widget, nor one outside its window's visible
    // area, nor anything of a window that is not on screen.
    return m_canvas->window() == window && m_canvas->isVisible() && m_canvas->updatesEnabled()
           && window->testAttribute(Qt::WA_Mapped) && !m_canvas->visibleRegion().isEmpty();
}

void StepBeforePaint::stepAhead(const ValueStepQueue *queue)
{
    // An entry left in the queue of a window the control has left.
    if (queue != m_queue || m_state != State::Queued)
        return;
    m_state = State::SteppedAhead;
    for (const QPointer<QWidget> &part : std::exchange(m_parts, {})) {
        if (part)
            part->update();
    }
    if (!m_ready() || !willBePainted(queue->window())) {
        // The paint, whenever it comes, runs the step itself.
        m_state = State::Idle;
        return;
    }
    // A handler may delete the control, and this object with it, while the
    // step runs: nothing of it is touched afterwards.
    const std::function<void()> step = m_step;
    step();
}

void StepBeforePaint::canvasPainted()
{
    if (m_ready())
        m_hasPainted = true;
    if (m_state == State::SteppedAhead)
        m_state = State::Idle;
}
