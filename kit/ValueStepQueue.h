#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class StepBeforePaint;
class QWidget;

// The controls of one window whose value steps wait for its next repaint.
//
// The queue lives as a child of the window and posts itself one event when
// its first control is armed. Qt posts a window's repaint as a low-priority
// event, so this event, and every call the value handlers queue in their
// turn, is delivered before it, in the order it was posted, and all of it is
// painted in that one repaint. The steps run in the order the window paints
// its controls, so their reports come in that order too.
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
