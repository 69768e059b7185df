#include "platform/TextDragBlocker.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace {

// The plain and the rich text view offer the same cursor calls without a
// common base that has them.
template <typename View>
void placeCursorAt(View *view, const QPoint &inViewport)
{
    if (!view->textCursor().hasSelection())
        return;
    // Setting the cursor scrolls it into view, and the press must still land
    // on the text that was under the mouse.
    QScrollBar *across = view->horizontalScrollBar();
    QScrollBar *down = view->verticalScrollBar();
    const int x = across->value();
    const int y = down->value();
    view->setTextCursor(view->cursorForPosition(inViewport));
    across->setValue(x);
    down->setValue(y);
}

} // namespace

void TextDragBlocker::install(QPlainTextEdit *view)
{
    new TextDragBlocker(view);
}

void TextDragBlocker::install(QTextEdit *view)
{
    new TextDragBlocker(view);
}

TextDragBlocker::TextDragBlocker(QAbstractScrollArea *view)
    : QObject(view)
{
    // Filters run last installed first, so this one sees a press before the
    // view's own handling of its viewport does.
    view->viewport()->installEventFilter(this);
}

bool TextDragBlocker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<const QMouseEvent *>(event);
        // Qt arms its drag for a left press on the selection unless exactly
        // Shift is held, which extends the selection instead. Such a press
        // finds the cursor already under the mouse with nothing selected, so
        // it starts a new selection as a press anywhere else does.
        if (press->button() == Qt::LeftButton && press->modifiers() != Qt::ShiftModifier)
            dropSelectionAt(press->position().toPoint());
    }
    return QObject::eventFilter(watched, event);
}

void TextDragBlocker::dropSelectionAt(const QPoint &inViewport)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(parent()))
        placeCursorAt(plain, inViewport);
    else if (auto *rich = qobject_cast<QTextEdit *>(parent()))
        placeCursorAt(rich, inViewport);
}
