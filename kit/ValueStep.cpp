#include "kit/ValueStep.h"

#include "kit/ValueStepQueue.h"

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
    if (!m_parts.contains(part))
        m_parts.append(part);
    m_armed = true;
    enqueue(true);
}

void ValueStep::TakeInPaint()
{
    m_hasPainted = true;
    m_armed = false;
    if (const std::optional<double> value = m_take()) {
        m_due = value;
        enqueue(false);
    }
}

void ValueStep::enqueue(bool aheadOfRepaint)
{
    if (std::exchange(m_queued, true))
        return;
    ValueStepQueue::Instance().Add(this, aheadOfRepaint);
}

void ValueStep::askRepaints()
{
    for (const QPointer<QWidget> &part : std::exchange(m_parts, {})) {
        if (part)
            part->update();
    }
}

void ValueStep::run()
{
    m_queued = false;
    // The report function is copied: a handler may delete the control, and
    // this object with it, while it runs.
    const QPointer<ValueStep> self(this);
    const std::function<void(double)> report = m_report;
    if (const std::optional<double> due = std::exchange(m_due, std::nullopt)) {
        report(*due);
        if (!self)
            return;
    }
    if (!m_armed || !m_hasPainted || !willBePainted())
        return;
    m_armed = false;
    if (const std::optional<double> value = m_take())
        report(*value);
}

void ValueStep::leaveToPaint()
{
    m_queued = false;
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
