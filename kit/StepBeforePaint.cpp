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

void StepBeforePaint::Arm()
{
    // Nothing is reported before the control's first painting; once stepped
    // ahead, the coming paint reports what changes after that.
    if (!m_hasPainted || m_waiting)
        return;
    QWidget *window = m_canvas->window();
    if (!m_queue || m_queue->window() != window)
        m_queue = ValueStepQueue::Of(window);
    m_waiting = true;
    m_queue->Add(this);
}

bool StepBeforePaint::willBePainted(const QWidget *window) const
{
    // Qt paints neither a hidden widget, nor one outside its window's visible
    // area, nor anything of a window that is not on screen.
    return m_canvas->window() == window && m_canvas->isVisible() && m_canvas->updatesEnabled()
           && window->testAttribute(Qt::WA_Mapped) && !m_canvas->visibleRegion().isEmpty();
}

void StepBeforePaint::stepAhead(const QWidget *window)
{
    if (!m_ready() || !willBePainted(window)) {
        // The paint, whenever it comes, runs the step itself.
        m_waiting = false;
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
    m_waiting = false;
}
