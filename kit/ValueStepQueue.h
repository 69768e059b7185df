#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class StepBeforePaint;
class QWidget;

// The controls of one window whose value steps wait for its next repaint.
//
// The queue lives as a child of the window and posts itself one event when
// its first control is armed. When the event comes, each control asks for its
// repaint and runs its step, in the order the window paints its controls, so
// their reports come in that order too. Qt delivers a window's repaint after
// the ordinary events posted before it, so what the value handlers post or
// queue is delivered first, in the order they posted it, and all of it is
// painted in that one repaint (were it ever the other way round, a second
// update would follow, no more). Nothing of the window's own event handling
// runs here, so a handler may delete a control or the window, or move a
// control elsewhere.
class ValueStepQueue : public QObject
{
    Q_OBJECT

public:
    // The queue of `window`, made on first use.
    static ValueStepQueue *Of(QWidget *window);

    QWidget *window() const;
    // `step` waits for the window's next repaint.
    void Add(StepBeforePaint *step);

protected:
    void customEvent(QEvent *event) override;

private:
    explicit ValueStepQueue(QWidget *window);

    void runSteps();

    QList<QPointer<StepBeforePaint>> m_steps;
    bool m_posted = false;
};
