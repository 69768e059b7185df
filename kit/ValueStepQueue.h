#pragma once

#include "kit/KitExport.h"

#include <QList>
#include <QObject>
#include <QPointer>

class ValueStep;
class QWidget;

// Where the picture controls' value steps wait for the event loop: one queue
// for the user-interface thread, so that nothing of it lives or dies with a
// window a handler may delete.
//
// It posts itself one ordinary event when its first step arrives. When the
// event comes it runs rounds, each in the order the windows paint the
// controls. What handlers arm in a round (a handler that sets another
// control, or its own) runs in the next round of the same event, up to a
// limit that stops a cycle of handlers from spinning; past it, a control
// reports from its paint, which Arm has already asked for.
//
// The window's repaint and the round. Qt asks for a window's repaint with one
// low-priority posted event, and delivers what is posted during a pass of
// posted events after everything that was waiting when the pass began. A
// repaint waiting when input comes could therefore be delivered before the
// round, or before what the round's handlers queue (a text view adjusts its
// scroll bars that way): each would cost a second update. So input holds its
// window's waiting repaint, and the next run of rounds gives it back before
// any handler runs: posted then, at low priority, it comes after all that
// the handlers post, and a box a handler opens still finds it. The window
// repaints once, with all of it.
//
// The promises about the window's repaint:
//  1. A held repaint is given back by the next run of rounds, which input
//     always posts: it is held back by that run and one pass, never lost.
//  2. A repaint given back is not held again before it has been delivered
//     (a marker posted right behind it tells when). Input that comes in the
//     meantime belongs to a stream of values (a timer, a queued call, a held
//     key); while a stream lasts nothing is held, and the window repaints
//     on every pass, showing the value of the round before at the latest.
class QUORVANE_KIT_EXPORT ValueStepQueue : public QObject
{
    Q_OBJECT

public:
    static ValueStepQueue &Instance();

    // `step` waits for the next round.
    void Add(ValueStep *step);
    // Input armed a step of `window`: its waiting repaint is held until the
    // next run of rounds begins, unless a stream of values is under way.
    void HoldRepaint(QWidget *window);

    // How many rounds one event runs before the rest waits for the paint.
    static constexpr int kMaxRounds = 16;

protected:
    void customEvent(QEvent *event) override;

private:
    // What the queue does with one window's repaint.
    struct WindowRepaint
    {
        QPointer<QWidget> window;
        // Taken out of Qt's posted events; the next run gives it back.
        bool held = false;
        // Given back, with a marker right behind it that is not delivered yet.
        bool markerWaiting = false;
        // Input came while the marker waited: a stream is under way.
        bool inputSinceMarker = false;
    };

    ValueStepQueue();

    void post();
    void runRounds();
    // The steps waiting now, sorted by window and then in paint order.
    QList<QPointer<ValueStep>> takeRound();
    WindowRepaint &repaintOf(QWidget *window);
    void giveBackRepaints();
    void postMarker(WindowRepaint &repaint);
    void markerDelivered(QWidget *window);
    // Drops the windows whose repaint is neither held nor waiting.
    void forgetSettledRepaints();

    QList<QPointer<ValueStep>> m_steps;
    QList<WindowRepaint> m_repaints;
    bool m_posted = false;
};
