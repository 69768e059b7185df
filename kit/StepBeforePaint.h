#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class KitCanvas;
class QWidget;
class ValueStepQueue;

// Runs a picture control's value step from the event loop just before its
// window repaints, once the control has asked for a repaint that may show a
// new value.
//
// The controls compute and report their value as part of painting. A handler
// of the report usually changes another widget (a log gains a line); asked
// from inside a paint, Qt can only paint that change in a second screen
// update, so every move of a slider would cost two repaints and two flushes,
// and the log would show its line a frame after the thumb. Stepped just
// before the repaint, what the handlers change is painted in the same update.
//
// The control's own repaint is asked for when its step runs, not when the
// input arrives: Qt delivers the calls that the handlers queue (a text view
// adjusts its scroll bars that way) before a repaint asked for after them,
// so those are painted in the same update too.
//
// The step runs ahead only for a control that will be painted: it has painted
// before, it is shown, its window is on screen and some of it lies in the
// window's visible area. It runs ahead at most once between two paints of
// the canvas. The canvas's paint still runs the step, and the step reports a
// value only once: a paint that no request announced (the window's first
// exposure, a grab) reports as before.
class StepBeforePaint : public QObject
{
    Q_OBJECT

public:
    // `canvas` is the widget whose paint runs the control's value step;
    // `ready` tells whether that paint would run it (the control is
    // configured), `step` is the step itself.
    StepBeforePaint(KitCanvas *canvas, std::function<bool()> ready, std::function<void()> step);

    // The control asks for a repaint of `part` (itself or its canvas) that
    // may show a new value.
    void Arm(QWidget *part);

private:
    friend class ValueStepQueue;

    enum class State { Idle, Queued, SteppedAhead };

    // Whether the canvas will be painted in the next repaint of `window`.
    bool willBePainted(const QWidget *window) const;
    // Asks for the repaints the control armed, then runs the step if the
    // canvas will be painted by the window of `queue`. The control, this
    // object and the window may all be gone when it returns.
    void stepAhead(const ValueStepQueue *queue);
    void canvasPainted();

    KitCanvas *m_canvas;
    std::function<bool()> m_ready;
    std::function<void()> m_step;
    // The queue this control waits in, if any.
    QPointer<ValueStepQueue> m_queue;
    QList<QPointer<QWidget>> m_parts;
    // The canvas has painted while the control could report.
    bool m_hasPainted = false;
    State m_state = State::Idle;
};
