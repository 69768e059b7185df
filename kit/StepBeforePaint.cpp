#include "kit/StepBeforePaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

StepBeforePaint::StepBeforePaint(QWidget *canvas, std::function<bool()> step)
    : QObject(canvas)
    , m_canvas(canvas)
    , m_step(std::move(step))
{
}

void StepBeforePaint::Arm()
{
    m_armed = true;
    QWidget *window = m_canvas->window();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_window->installEventFilter(this);
}

bool StepBeforePaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest || watched != m_window || !m_armed)
        return false;
    m_armed = false;
    // Qt drops the repaint of a window that is not on screen, and a hidden
    // canvas is not painted: the step then waits for the paint that will come.
    if (!m_canvas->isVisible() || !m_canvas->updatesEnabled() || !m_window->testAttribute(Qt::WA_Mapped))
        return false;
    if (!m_step())
        return false;
    // Qt's own widgets finish some changes through queued calls (a text edit
    // shows or hides its scroll bars that way); delivered now, what the
    // report's handlers changed is painted in this same update too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return false;
}
