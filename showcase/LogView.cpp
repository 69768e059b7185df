#include "showcase/LogView.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>

LogView::LogView(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

void LogView::mousePressEvent(QMouseEvent *event)
{
    // Qt arms its drag for a left press on the selection unless exactly Shift
    // is held, which extends the selection instead. Such a press here finds
    // the cursor already under the mouse with nothing selected, so it starts
    // a new selection as a press anywhere else does.
    if (event->button() == Qt::LeftButton && event->modifiers() != Qt::ShiftModifier && textCursor().hasSelection()) {
        // Setting the cursor scrolls it into view, and the press must still
        // land on the text that was under the mouse.
        QScrollBar *across = horizontalScrollBar();
        QScrollBar *down = verticalScrollBar();
        const int x = across->value();
        const int y = down->value();
        setTextCursor(cursorForPosition(event->position().toPoint()));
        across->setValue(x);
        down->setValue(y);
    }
    QPlainTextEdit::mousePressEvent(event);
}
