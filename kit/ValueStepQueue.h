#pragma once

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
// event comes it runs rounds: each asks for every repaint its steps armed
// before any of them reports, so a handler that opens a box finds all those
// controls painted under it, then runs the steps in the order their windows
// paint them. What handlers arm in a round (a handler that sets another
// control, or its own) runs in the next round of the same event, up to a
// limit that stops a cycle of handlers from spinning; past it, a control
// reports from its paint.
//
// Qt delivers what is posted during a pass of posted events after
// everything that was queued when the pass began, a window's pending repaint
// included. So the round's event would come after a repaint already waiting
// when the input came, and the calls the handlers queue (a text view adjusts
// its scroll bars that way) after the repaint the round asked for: each
// would cost a second update. The window's pending repaint is therefore
// posted again behind the round when input arms a step, and behind what the
// handlers queued once they are done: the window still repaints once, with
// all of it.
class ValueStepQueue : public QObject
{
    Q_OBJECT

public:
    static ValueStepQueue &Instance();

    // `step` waits for the next round. Input that arms a step may come while
    // its window's repaint is already waiting, perhaps in the pass of posted
    // events under way, which Qt would deliver first: `aheadOfRepaint` moves
    // that repaint behind the round.
    void Add(ValueStep *step, bool aheadOfRepaint);

    // How many rounds one event runs before the rest waits for the paint.
    static constexpr int kMaxRounds = 16;

protected:
    void customEvent(QEvent *event) override;

private:
    ValueStepQueue();

    void post();
    void runRounds();
    // The steps waiting now, sorted by window and then in paint order.
    QList<QPointer<ValueStep>> takeRound();

    QList<QPointer<ValueStep>> m_steps;
    bool m_posted = false;
};
