#include "kit/ArrowLR.h"

#include "kit/PictureArrow.h"
#include "kit/Pictures.h"

ArrowLR::ArrowLR(QWidget *parent)
    : QWidget(parent)
{
    resize(31, 12);
    setFocusPolicy(Qt::NoFocus);
    // Two pictures of their own size: more room would stay empty.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_LeftArrow = new PictureArrow(this, "LeftArrow", QRect(0, 0, 15, 12), &Pictures::ArrowLeftG15x12,
                                   &Pictures::ArrowLeftN15x12);
    m_RightArrow = new PictureArrow(this, "RightArrow", QRect(16, 0, 15, 12), &Pictures::ArrowRightG15x12,
                                    &Pictures::ArrowRightN15x12);
    connect(m_LeftArrow, &PictureArrow::Pressed, this, &ArrowLR::LeftPressed);
    connect(m_RightArrow, &PictureArrow::Pressed, this, &ArrowLR::RightPressed);
}

QWidget *ArrowLR::LeftArrow() const
{
    return m_LeftArrow;
}

QWidget *ArrowLR::RightArrow() const
{
    return m_RightArrow;
}

void ArrowLR::Open()
{
    m_LeftArrow->Open();
    m_RightArrow->Open();
}

const QPixmap *ArrowLR::Backdrop(const QWidget *arrow) const
{
    if (arrow == m_LeftArrow)
        return m_LeftArrow->Backdrop();
    if (arrow == m_RightArrow)
        return m_RightArrow->Backdrop();
    return nullptr;
}

QSize ArrowLR::sizeHint() const
{
    return PictureArrow::pairSize(m_LeftArrow, m_RightArrow);
}

QSize ArrowLR::minimumSizeHint() const
{
    return sizeHint();
}
