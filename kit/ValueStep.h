#pragma once

#include "kit/KitExport.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

// The value step of one picture control (a slider, a knob): it takes the
// value the control shows and reports it when it is new, and it never reports
// inside a paint.
//
// The value is what the thumb or the knob shows, so the control computes it
// while it paints. The owner's handler of the report must not run there: a
// handler that deletes the control, closes the window or opens a box would
// pull the widget out from under Qt's painting, and what it changes could only
// be painted in a second update. So every report comes from the event loop,
// through the ValueStepQueue, on one of two roads:
//  - Input (a press, a drag, a key, SetValue) arms the step. The queue runs
//    it before the window repaints and, when the control will surely be
//    painted in that repaint, takes and reports the value just before: what
//    the handler changes is painted in the same update as the control.
//  - A paint that finds a value no step reported (the first painting, a
//    grab, a control shown again, one whose painting cannot be foreseen)
//    draws it, and its report follows from the event loop after the paint.
//
// The promises it keeps, whatever order input, paints and handlers come in:
//  1. No report runs inside a paint: reports are made only from the queue's
//     event.
//  2. Every value a paint shows that differs from the last one taken is owed
//     one report; owed reports are made once each, oldest first, after their
//     paints, so two paints before the event loop runs owe two reports.
//  3. An armed control is repainted: Arm asks Qt for the repaint at once,
//     and Qt keeps that request whatever happens before the round runs (the
//     round limit, a box a handler opens, the control armed again).
//  4. A value is reported ahead of its paint only when that paint is sure to
//     come, and it is the value the paint will show unless a handler sets
//     the control again first; then the new value is reported as the next.
//  5. Nothing is reported before the control's first painting, and nothing
//     for a control that is not painted.
class QUORVANE_KIT_EXPORT ValueStep : public QObject
{
    Q_OBJECT

public:
    // `canvas` is the widget whose paint shows the value. `take` computes the
    // value shown now and, when it differs from the last one taken, keeps it
    // as the last one and returns it; `report` raises the control's
    // ValueChanged with it.
    ValueStep(QWidget *canvas, std::function<std::optional<double>()> take, std::function<void(double)> report);

    // Input may have changed the value: `part` (the control or its canvas)
    // repaints, and the step waits for the queue's next round.
    void Arm(QWidget *part);
    // The control's paint takes the value it is about to draw.
    void TakeInPaint();

private:
    friend class ValueStepQueue;

    QWidget *canvas() const { return m_canvas; }
    // A round of the queue: the reports paints left, then the step ahead of
    // the paint that input asked for. The control, and this object with it,
    // may be gone when it returns.
    void run();
    // Leaves the queue after its last round; true when reports are still
    // owed, which the next event must make.
    bool leaveQueue();
    // Whether the canvas is sure to be painted in its window's next repaint.
    bool willBePainted() const;

    QWidget *m_canvas;
    std::function<std::optional<double>()> m_take;
    std::function<void(double)> m_report;
    // Values paints showed and no report has told yet, oldest first.
    QList<double> m_owed;
    // Input may have changed the value since it was last taken.
    bool m_armed = false;
    // Waits in the queue for a round.
    bool m_queued = false;
    bool m_hasPainted = false;
};
