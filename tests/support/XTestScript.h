#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAbstractScrollArea;
class QLineEdit;
class XTestInput;

// A user's moves as a script of real X input, for a child that drives the
// real program under a virtual display. The steps run one after another from
// the event loop, so the program handles the input of each before the next;
// a drag's or a modal dialog's own event loop runs them too. What the user
// would see is reported to the parent as lines (XvfbChild::say).
class XTestScript
{
public:
    explicit XTestScript(XTestInput &input);

    // A step that runs after its pause and, when it returns false, is tried
    // again a little later (for five seconds at most) before the script goes on.
    void then(int pauseMs, std::function<bool()> step);
    // A click where `place` says (on the screen), asked as the step runs.
    void click(int pauseMs, std::function<QPoint()> place);
    // A click into the view and Ctrl+A, then a wait for its selection.
    void selectAll(QAbstractScrollArea *view);
    // Reports SELECTED:<characters>, presses on the selection 5 pixels inside
    // the view's left edge, drags out of the view two pixels every 30 ms to
    // 20 pixels outside and releases; a second later, long enough for a drag
    // left running to start again from the view, reports GRABFREE:1 when
    // another client can grab the pointer, else GRABFREE:0.
    void dragSelectionOut(QAbstractScrollArea *view);
    // A click into the field, Ctrl+A and the digit, a wait for the field to
    // hold just that digit, then FIELD:<its text>.
    void typeDigit(QLineEdit *field, char digit);
    // Ctrl+Q.
    void quit();

    // Runs the steps added so far.
    void start();

private:
    struct Step
    {
        int pauseMs = 0;
        std::function<bool()> run;
    };

    static void runFrom(const std::shared_ptr<std::vector<Step>> &steps, std::size_t index, int tries = 0);

    XTestInput &m_input;
    std::shared_ptr<std::vector<Step>> m_steps = std::make_shared<std::vector<Step>>();
};
