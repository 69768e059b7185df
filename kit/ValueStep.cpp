#include "kit/ValueStep.h"

#include "kit/ValueStepQueue.h"

#include <QPointer>
#include <QWidget>

#include <utility>

ValueStep::ValueStep(QWidget *canvas, std::function<std::optional<double>()> take, std::function<void(double)> report)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_take(std::move(take))
    , m_report(std::move(report))
{
    // Made now, so that a paint never has to create it.
    ValueStepQueue::Instance();
}

void ValueStep::Arm(QWidget *part)
{
    part->update();
    m_armed = true;
    ValueStepQueue &queue = ValueStepQueue::Instance();
    if (!std::exchange(m_queued, true))
        queue.Add(this);
    queue.HoldRepaint(m_canvas->window());
}

void ValueStep::TakeInPaint()
{
    m_hasPainted = true;
    m_armed = false;
    if (const std::optional<double> value = m_take()) {
        m_owed.append(*value);
        if (!std::exchange(m_queued, true))
            ValueStepQueue::Instance().Add(this);
    }
}

void ValueStep::run()
{
    m_queued = false;
    // The report function is copied: a handler may delete the control, and
    // this object with it, while it runs. A handler that paints the control
    // again adds to what is owed, and that is reported here too.
    const QPointer<ValueStep> self(this);
    const std::function<void(double)> report = m_report;
    while (!m_owed.isEmpty()) {
        report(m_owed.takeFirst());
        if (!self)
            return;
    }
    if (!m_armed || !m_hasPainted || !willBePainted())
        return;
    m_armed = false;
    if (const std::optional<double> value = m_take())
        report(*value);
}

bool ValueStep::leaveQueue()
{
    if (!m_owed.isEmpty())
        return true;
    m_queued = false;
    return false;
}

bool ValueStep::willBePainted() const
{
    // Qt paints neither a hidden widget, nor one outside its window's visible
    // area, nor anything of a window that is not on screen. A window shown
    // through a graphics view (or rendered by hand) is painted only when
    // something else decides to, which nothing here can foresee.
    const QWidget *window = m_canvas->window();
    return m_canvas->isVisible() && m_canvas->updatesEnabled() && window->testAttribute(Qt::WA_Mapped)
           && !window->testAttribute(Qt::WA_DontShowOnScreen) && !window->graphicsProxyWidget()
           && !m_canvas->visibleRegion().isEmpty();
}
