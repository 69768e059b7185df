#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Runs a picture control's value step when its window starts the repaint in
// which the control's canvas paints, just before that paint.
//
// The controls compute and report their value as part of painting. A handler
// of the report usually changes another widget (a log gains a line); asked
// from inside a paint, Qt can only paint that change in a second screen
// update, so every move of a slider would cost two repaints and two flushes,
// and the log would show its line a frame after the thumb. Run at the start
// of the repaint, the step's effects are painted in the same update.
//
// The canvas's paint still runs the step, and the step reports a value only
// once: a paint that no window repaint announced (a grab, a render, the
// window's first exposure) reports exactly as before.
class StepBeforePaint : public QObject
{
    Q_OBJECT

public:
    // `step` is the control's value step, with the conditions under which its
    // paint would run it, and tells whether it reported a value; `canvas` is
    // the widget whose paint runs it.
    StepBeforePaint(QWidget *canvas, std::function<bool()> step);

    // The control has asked for a repaint that may show a new value.
    void Arm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_canvas;
    std::function<bool()> m_step;
    // The window whose repaints are watched: the canvas's window when it was
    // last armed.
    QPointer<QWidget> m_window;
    bool m_armed = false;
};
