#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class ValueStepQueue;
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
//  - Input (a press, a drag, a key, SetValue) arms the step. The queue asks
//    for the repaint and, when the control will surely be painted in it,
//    takes and reports the value just before: what the handler changes is
//    painted in the same update as the control.
//  - A paint that finds a value no step reported (the first painting, a
//    grab, a control shown again, one whose painting cannot be foreseen)
//    draws it, and its report follows from the event loop right after.
class ValueStep : public QObject
{
    Q_OBJECT

public:
    // `canvas` is the widget whose paint shows the value. `take` computes the
    // value shown now and, when it differs from the last one reported, keeps
    // it as the last one and returns it; `report` raises the control's
    // ValueChanged with it.
    ValueStep(QWidget *canvas, std::function<std::optional<double>()> take, std::function<void(double)> report);

    // The control asks `part` (itself or its canvas) to repaint for a value
    // that may be new.
    void Arm(QWidget *part);
    // The control's paint takes the value it is about to draw.
    void TakeInPaint();

private:
    friend class ValueStepQueue;

    QWidget *canvas() const { return m_canvas; }
    // Waits in the queue for the next round, unless already waiting there;
    // input has the round come before the window's waiting repaint.
    void enqueue(bool aheadOfRepaint);
    void askRepaints();
    // A round of the queue: the report a paint left, then the step ahead of
    // the paint that input asked for. The control, and this object with it,
    // may be gone when it returns.
    void run();
    // The round limit was reached: an armed value waits for the paint.
    void leaveToPaint();
    bool hasReportDue() const { return m_due.has_value(); }
    // Whether the canvas is sure to be painted in its window's next repaint.
    bool willBePainted() const;

    QWidget *m_canvas;
    std::function<std::optional<double>()> m_take;
    std::function<void(double)> m_report;
    QList<QPointer<QWidget>> m_parts;
    // A value taken by a paint and not reported yet.
    std::optional<double> m_due;
    // Input may have changed the value since it was last taken.
    bool m_armed = false;
    bool m_queued = false;
    // Nothing is reported ahead of the control's first painting.
    bool m_hasPainted = false;
};
