#include "kit/KitCanvas.h"

#include "platform/TextFunctions.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

KitCanvas::KitCanvas(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Cnvs"));
}

void KitCanvas::paintEvent(QPaintEvent *)
{
    emit Paint();
}

void KitCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    emit MouseDown(Fw::toInt32(event->position().x()), Fw::toInt32(event->position().y()));
}

// The second press of a double click is a press like any other.
void KitCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void KitCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    emit MouseDrag(Fw::toInt32(event->position().x()), Fw::toInt32(event->position().y()));
}

void KitCanvas::enterEvent(QEnterEvent *)
{
    emit MouseEnter();
}

void KitCanvas::leaveEvent(QEvent *)
{
    emit MouseExit();
}

namespace KitOutline {

void draw(QWidget *control, const QColor &colour, qint32 margin)
{
    QPainter painter(control);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = std::max(0, margin);
    painter.drawRoundedRect(QRectF(0, 0, control->width() - 1, control->height() - 1), radius, radius);
}

} // namespace KitOutline
