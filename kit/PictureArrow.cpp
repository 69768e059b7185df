#include "kit/PictureArrow.h"

#include "kit/KitAccessible.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

PictureArrow::PictureArrow(QWidget *parent, const char *name, const QRect &geometry, PictureAccessor resting,
                           PictureAccessor highlighted)
    : QWidget(parent)
    , m_resting(resting)
    , m_highlighted(highlighted)
{
    KitAccessible::install();
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
}

void PictureArrow::Open()
{
    show(m_resting);
}

void PictureArrow::show(PictureAccessor accessor)
{
    m_backdrop = accessor();
    update();
}

void PictureArrow::paintEvent(QPaintEvent *)
{
    if (m_backdrop) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, *m_backdrop);
    }
}

void PictureArrow::enterEvent(QEnterEvent *)
{
    show(m_highlighted);
}

void PictureArrow::leaveEvent(QEvent *)
{
    show(m_resting);
}

void PictureArrow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    emit Pressed(at.x(), at.y());
}

// The second press of a double click is a press of its own.
void PictureArrow::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}
