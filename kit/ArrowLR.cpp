/*
 * Makes the left and right arrows as two PictureArrow children and relays their presses: each
 * arrow's Pressed signal is connected straight to LeftPressed or RightPressed, so the press
 * position passes on unchanged. Open, Backdrop and the size hints pass through to the two arrows.
 */
#include "kit/ArrowLR.h"

#include "kit/PictureArrow.h"
#include "kit/Pictures.h"

class ArrowLRPrivate
{
public:
    PictureArrow *m_LeftArrow = nullptr;
    PictureArrow *m_RightArrow = nullptr;
};

ArrowLR::ArrowLR(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<ArrowLRPrivate>())
{
    resize(31, 12);
    setFocusPolicy(Qt::NoFocus);
    // Two pictures of their own size: more room would stay empty.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The left arrow covers x 0 to 14 and the right one starts at 16, leaving column 15 empty: 15
    // + 1 + 15 = 31.
    d->m_LeftArrow = new PictureArrow(this, "LeftArrow", QRect(0, 0, 15, 12), &Pictures::ArrowLeftG15x12,
                                      &Pictures::ArrowLeftN15x12);
    d->m_RightArrow = new PictureArrow(this, "RightArrow", QRect(16, 0, 15, 12), &Pictures::ArrowRightG15x12,
                                       &Pictures::ArrowRightN15x12);
    connect(d->m_LeftArrow, &PictureArrow::Pressed, this, &ArrowLR::LeftPressed);
    connect(d->m_RightArrow, &PictureArrow::Pressed, this, &ArrowLR::RightPressed);
}

ArrowLR::~ArrowLR() = default;

QWidget *ArrowLR::LeftArrow() const
{
    return d->m_LeftArrow;
}

QWidget *ArrowLR::RightArrow() const
{
    return d->m_RightArrow;
}

void ArrowLR::Open()
{
    d->m_LeftArrow->Open();
    d->m_RightArrow->Open();
}

const QPixmap *ArrowLR::Backdrop(const QWidget *arrow) const
{
    if (arrow == d->m_LeftArrow)
        return d->m_LeftArrow->Backdrop();
    if (arrow == d->m_RightArrow)
        return d->m_RightArrow->Backdrop();
    // Any other widget, or nullptr, is not an arrow of this pair.
    return nullptr;
}

QSize ArrowLR::sizeHint() const
{
    return PictureArrow::pairSize(d->m_LeftArrow, d->m_RightArrow);
}

QSize ArrowLR::minimumSizeHint() const
{
    // The same as sizeHint, so a layout is asked for no less than both whole arrows.
    return sizeHint();
}
