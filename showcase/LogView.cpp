#include "showcase/LogView.h"

#include "kit/KitFocusRing.h"

#include <QPainter>

LogView::LogView(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

void LogView::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    KitFocusRing::draw(painter, this, viewport()->rect(), QPalette::Base);
}

void LogView::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void LogView::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

void LogView::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    // A scroll moves the pixels already drawn, the ring with them: it is
    // drawn again at the edges.
    if (hasFocus())
        viewport()->update();
}
