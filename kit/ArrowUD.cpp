#include "kit/ArrowUD.h"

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

ArrowUD::ArrowUD(QWidget *parent)
    : QWidget(parent)
{
    resize(12, 31);
    setFocusPolicy(Qt::NoFocus);
    m_UpArrow = makeArrow(this, "UpArrow", QRect(0, 0, 12, 15));
    m_DownArrow = makeArrow(this, "DownArrow", QRect(0, 16, 12, 15));
    m_UpArrow->installEventFilter(this);
    m_DownArrow->installEventFilter(this);
}

void ArrowUD::Event_Open()
{
    UpArrow_Open();
    DownArrow_Open();
    // Owners lay their fields out around this size, so it holds whatever they placed.
    resize(12, 31);
}

const QPixmap *ArrowUD::Backdrop(const QWidget *arrow) const
{
    if (arrow == m_UpArrow)
        return m_upBackdrop;
    if (arrow == m_DownArrow)
        return m_downBackdrop;
    return nullptr;
}

bool ArrowUD::eventFilter(QObject *watched, QEvent *event)
{
    const bool up = watched == m_UpArrow;
    if (!up && watched != m_DownArrow)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Paint:
        if (const QPixmap *picture = Backdrop(static_cast<QWidget *>(watched))) {
            QPainter painter(static_cast<QWidget *>(watched));
            painter.drawPixmap(0, 0, *picture);
        }
        return true;
    case QEvent::Enter:
        up ? UpArrow_MouseEnter() : DownArrow_MouseEnter();
        return false;
    case QEvent::Leave:
        up ? UpArrow_MouseExit() : DownArrow_MouseExit();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A double click is a second press and counts as one.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint at = mouse->position().toPoint();
        up ? UpArrow_MouseDown(at.x(), at.y()) : DownArrow_MouseDown(at.x(), at.y());
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void ArrowUD::UpArrow_MouseDown(qint32 X, qint32 Y)
{
    // Raised once per press: the press is not followed, so holding the button repeats nothing.
    emit Up(X, Y);
}

void ArrowUD::UpArrow_MouseEnter()
{
    m_upBackdrop = Pictures::ArrowUpN12x15();
    m_UpArrow->update();
}

void ArrowUD::UpArrow_MouseExit()
{
    m_upBackdrop = Pictures::ArrowUpG12x15();
    m_UpArrow->update();
}

void ArrowUD::UpArrow_Open()
{
    m_upBackdrop = Pictures::ArrowUpG12x15();
    m_UpArrow->update();
}

void ArrowUD::DownArrow_MouseDown(qint32 X, qint32 Y)
{
    emit Down(X, Y);
}

void ArrowUD::DownArrow_MouseExit()
{
    m_downBackdrop = Pictures::ArrowDownG12x15();
    m_DownArrow->update();
}

void ArrowUD::DownArrow_MouseEnter()
{
    m_downBackdrop = Pictures::ArrowDownN12x15();
    m_DownArrow->update();
}

void ArrowUD::DownArrow_Open()
{
    m_downBackdrop = Pictures::ArrowDownG12x15();
    m_DownArrow->update();
}
