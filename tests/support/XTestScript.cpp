/*
 * Builds a script of real X input steps and runs them one at a time from the event loop. Each
 * helper appends closures to a shared step list. start() hands that list to runFrom, which runs
 * each step on a single-shot timer after its pause; when a step returns false, runFrom tries it
 * again before going on. The closures capture this and the widgets, so the script, its XTestInput
 * and those widgets must outlive the run. Each pending timer holds the shared pointer, which keeps
 * the step list alive.
 */
#include "XTestScript.h"

#include "XTestInput.h"
#include "XvfbChild.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace {

// The selection of a plain or rich text view; none for anything else.
QTextCursor cursorOf(const QAbstractScrollArea *view)
{
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(view))
        return plain->textCursor();
    if (const auto *rich = qobject_cast<const QTextEdit *>(view))
        return rich->textCursor();
    return QTextCursor();
}

} // namespace

XTestScript::XTestScript(XTestInput &input)
    : m_input(input)
{
}

void XTestScript::then(int pauseMs, std::function<bool()> step)
{
    m_steps->push_back({pauseMs, std::move(step)});
}

void XTestScript::click(int pauseMs, std::function<QPoint()> place)
{
    then(pauseMs, [this, place] {
        m_input.moveTo(place());
        m_input.pressButton();
        m_input.releaseButton();
        return true;
    });
}

void XTestScript::selectAll(QAbstractScrollArea *view)
{
    click(200, [view] { return view->viewport()->mapToGlobal(view->viewport()->rect().center()); });
    then(200, [this] { return m_input.tapKey('a', XTestInput::kControlL); });
    then(0, [view] { return cursorOf(view).hasSelection(); });
}

void XTestScript::dragSelectionOut(QAbstractScrollArea *view)
{
    // The press point is computed only when the first step runs, once the view is laid out, and
    // this pointer shares it with the later move steps.
    const auto pressAt = std::make_shared<QPoint>();
    then(200, [this, view, pressAt] {
        XvfbChild::say(QStringLiteral("SELECTED:%1").arg(cursorOf(view).selectedText().size()));
        *pressAt = view->viewport()->mapToGlobal(QPoint(5, view->viewport()->height() / 2));
        m_input.moveTo(*pressAt);
        return true;
    });
    then(100, [this] {
        m_input.pressButton();
        return true;
    });
    // From 5 pixels inside the edge to 20 pixels outside it.
    for (int dx = 2; dx <= 26; dx += 2) {
        // Thirteen moves, dx = 2, 4, … 26, each one 30 ms after the last, all taken from the same
        // press point.
        then(30, [this, pressAt, dx] {
            m_input.moveTo(*pressAt - QPoint(dx, 0));
            return true;
        });
    }
    then(30, [this] {
        m_input.releaseButton();
        return true;
    });
    then(1000, [this] {
        XvfbChild::say(QStringLiteral("GRABFREE:%1").arg(m_input.canGrabPointer() ? 1 : 0));
        return true;
    });
}

void XTestScript::typeDigit(QLineEdit *field, char digit)
{
    click(0, [field] { return field->mapToGlobal(field->rect().center()); });
    // Ctrl+A selects the old text so that the digit replaces it. If either key has no keycode, the
    // step returns false and is retried.
    then(300, [this, digit] { return m_input.tapKey('a', XTestInput::kControlL) && m_input.tapKey(digit); });
    then(0, [field, digit] { return field->text() == QString(QLatin1Char(digit)); });
    then(0, [field] {
        XvfbChild::say(QStringLiteral("FIELD:") + field->text());
        return true;
    });
}

void XTestScript::quit()
{
    then(0, [this] { return m_input.tapKey('q', XTestInput::kControlL); });
}

void XTestScript::start()
{
    runFrom(m_steps, 0);
}

void XTestScript::runFrom(const std::shared_ptr<std::vector<Step>> &steps, std::size_t index, int tries)
{
    if (index >= steps->size())
        return;
    // A retry waits 50 ms instead of the step's pause. After 100 retries (about five seconds) the
    // next step runs even though this one never held, and it starts again with tries at 0.
    QTimer::singleShot(tries == 0 ? (*steps)[index].pauseMs : 50, qApp, [steps, index, tries] {
        if ((*steps)[index].run() || tries >= 100)
            runFrom(steps, index + 1);
        else
            runFrom(steps, index, tries + 1);
    });
}
