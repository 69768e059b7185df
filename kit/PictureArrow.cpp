#include "kit/PictureArrow.h"

#include "kit/KitAccessible.h"
#include "kit/KitPictureState.h"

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
    m_opened = true;
    show(m_resting);
}

QSize PictureArrow::pairSize(const QWidget *first, const QWidget *second)
{
    const QRect both = first->geometry().united(second->geometry());
    return QRect(QPoint(0, 0), both.bottomRight()).size();
}

// The resting picture is taken when the arrow first shows, not when it is
// made: a pair that is never shown reads no picture.
void PictureArrow::showEvent(QShowEvent *event)
{
    if (!m_opened)
        Open();
    QWidget::showEvent(event);
}

void PictureArrow::show(PictureAccessor accessor)
{
    m_backdrop = accessor();
    update();
}

void PictureArrow::paintEvent(QPaintEvent *)
{
    if (!m_backdrop)
        return;
    QPainter painter(this);
    // Disabled, the arrow is greyed as the style greys Qt's own, and the
    // mouse over it highlights nothing that could be pressed.
    const QPixmap *picture = isEnabled() ? m_backdrop : m_resting();
    if (picture)
        KitPictureState::draw(painter, this, 0, 0, *picture);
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
