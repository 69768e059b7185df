/*
 * A widget that paints its backdrop picture, if one is set, at its top-left, then emits Paint with
 * the same painter for drawing over it.
 */
#include "showcase/Canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void Canvas::SetBackdrop(const QPixmap &picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (!m_backdrop.isNull())
        g.drawPixmap(0, 0, m_backdrop);
    emit Paint(g);
}
