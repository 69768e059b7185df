#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class StepBeforePaint;
class QWidget;

// The controls of one window whose value steps wait for its next repaint.
//
// The queue lives as a child of the window and posts itself one event when
// its first control is armed. Qt posts a window's repaint with a lower
// priority than ordinary events, so the event loop delivers this one first
// (were it ever the other way round, the paint would run the steps itself):
// what the value handlers change directly is painted in that repaint, and
// what they post or queue is delivered by the event loop afterwards, in the
// order they posted it. The steps run in the order the window paints its
// controls, so their reports come in that order too. Nothing of the window's
// own event handling runs here, so a handler may delete a control, the
// window, or move a control elsewhere.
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
