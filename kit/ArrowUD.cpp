#include "kit/ArrowUD.h"

#include "kit/PictureArrow.h"
#include "kit/Pictures.h"

ArrowUD::ArrowUD(QWidget *parent)
    : QWidget(parent)
{
    resize(12, 31);
    setFocusPolicy(Qt::NoFocus);
    // Two pictures of their own size: more room would stay empty.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_UpArrow = new PictureArrow(this, "UpArrow", QRect(0, 0, 12, 15), &Pictures::ArrowUpG12x15,
                                 &Pictures::ArrowUpN12x15);
    m_DownArrow = new PictureArrow(this, "DownArrow", QRect(0, 16, 12, 15), &Pictures::ArrowDownG12x15,
                                   &Pictures::ArrowDownN12x15);
    connect(m_UpArrow, &PictureArrow::Pressed, this, &ArrowUD::Up);
    connect(m_DownArrow, &PictureArrow::Pressed, this, &ArrowUD::Down);
}

QWidget *ArrowUD::UpArrow() const
{
    return m_UpArrow;
}

QWidget *ArrowUD::DownArrow() const
{
    return m_DownArrow;
}

void ArrowUD::Open()
{
    m_UpArrow->Open();
    m_DownArrow->Open();
    // Owners lay their fields out around this size, so it holds whatever they placed.
    resize(12, 31);
}

const QPixmap *ArrowUD::Backdrop(const QWidget *arrow) const
{
    if (arrow == m_UpArrow)
        return m_UpArrow->Backdrop();
    if (arrow == m_DownArrow)
        return m_DownArrow->Backdrop();
    return nullptr;
}

QSize ArrowUD::sizeHint() const
{
    return PictureArrow::pairSize(m_UpArrow, m_DownArrow);
}

QSize ArrowUD::minimumSizeHint() const
{
    return sizeHint();
}
