#include "kit/ArrowLR.h"

#include "shell/Pictures.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

QWidget *makeArrow(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *arrow = new QWidget(parent);
    arrow->setObjectName(QLatin1String(name));
    arrow->setGeometry(geometry);
    arrow->setFocusPolicy(Qt::NoFocus);
    return arrow;
}

} // namespace

ArrowLR::ArrowLR(QWidget *parent)
    : QWidget(parent)
{
    resize(31, 12);
    setFocusPolicy(Qt::NoFocus);
    m_LeftArrow = makeArrow(this, "LeftArrow", QRect(0, 0, 15, 12));
    m_RightArrow = makeArrow(this, "RightArrow", QRect(16, 0, 15, 12));
    m_LeftArrow->installEventFilter(this);
    m_RightArrow->installEventFilter(this);
}

void ArrowLR::Event_Open()
{
    LeftArrow_Open();
    RightArrow_Open();
}

const QPixmap *ArrowLR::Backdrop(const QWidget *arrow) const
{
    if (arrow == m_LeftArrow)
        return m_leftBackdrop;
    if (arrow == m_RightArrow)
        return m_rightBackdrop;
    return nullptr;
}

bool ArrowLR::eventFilter(QObject *watched, QEvent *event)
{
    const bool left = watched == m_LeftArrow;
    if (!left && watched != m_RightArrow)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Paint:
        if (const QPixmap *picture = Backdrop(static_cast<QWidget *>(watched))) {
            QPainter painter(static_cast<QWidget *>(watched));
            painter.drawPixmap(0, 0, *picture);
        }
        return true;
    case QEvent::Enter:
        left ? LeftArrow_MouseEnter() : RightArrow_MouseEnter();
        return false;
    case QEvent::Leave:
        left ? LeftArrow_MouseExit() : RightArrow_MouseExit();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A double click is a second press and counts as one.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint at = mouse->position().toPoint();
        left ? LeftArrow_MouseDown(at.x(), at.y()) : RightArrow_MouseDown(at.x(), at.y());
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void ArrowLR::LeftArrow_MouseExit()
{
    m_leftBackdrop = Pictures::ArrowLeftG15x12();
    m_LeftArrow->update();
}

void ArrowLR::LeftArrow_MouseEnter()
{
    m_leftBackdrop = Pictures::ArrowLeftN15x12();
    m_LeftArrow->update();
}

void ArrowLR::LeftArrow_MouseDown(qint32 X, qint32 Y)
{
    // Raised once per press: the press is not followed, so holding the button repeats nothing.
    emit LeftPressed(X, Y);
}

void ArrowLR::LeftArrow_Open()
{
    m_leftBackdrop = Pictures::ArrowLeftG15x12();
    m_LeftArrow->update();
}

void ArrowLR::RightArrow_MouseExit()
{
    m_rightBackdrop = Pictures::ArrowRightG15x12();
    m_RightArrow->update();
}

void ArrowLR::RightArrow_MouseEnter()
{
    m_rightBackdrop = Pictures::ArrowRightN15x12();
    m_RightArrow->update();
}

void ArrowLR::RightArrow_MouseDown(qint32 X, qint32 Y)
{
    emit RightPressed(X, Y);
}

void ArrowLR::RightArrow_Open()
{
    m_rightBackdrop = Pictures::ArrowRightG15x12();
    m_RightArrow->update();
}
