/*
 * Makes the up and down arrows as two PictureArrow children and relays their presses: the up
 * arrow's Pressed is connected straight to Up, the down arrow's to Down. Open, Backdrop and the
 * size hints pass through to the two arrows; unlike the left and right pair, Open also gives the
 * pair its size again.
 */
#include "kit/ArrowUD.h"

#include "kit/PictureArrow.h"
#include "kit/Pictures.h"

class ArrowUDPrivate
{
public:
    PictureArrow *m_UpArrow = nullptr;
    PictureArrow *m_DownArrow = nullptr;
};

ArrowUD::ArrowUD(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<ArrowUDPrivate>())
{
    resize(12, 31);
    setFocusPolicy(Qt::NoFocus);
    // Two pictures of their own size: more room would stay empty.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The up arrow covers y 0 to 14 and the down one starts at 16, leaving row 15 empty: 15 + 1 +
    // 15 = 31.
    d->m_UpArrow = new PictureArrow(this, "UpArrow", QRect(0, 0, 12, 15), &Pictures::ArrowUpG12x15,
                                    &Pictures::ArrowUpN12x15);
    d->m_DownArrow = new PictureArrow(this, "DownArrow", QRect(0, 16, 12, 15), &Pictures::ArrowDownG12x15,
                                      &Pictures::ArrowDownN12x15);
    connect(d->m_UpArrow, &PictureArrow::Pressed, this, &ArrowUD::Up);
    connect(d->m_DownArrow, &PictureArrow::Pressed, this, &ArrowUD::Down);
}

ArrowUD::~ArrowUD() = default;

QWidget *ArrowUD::UpArrow() const
{
    return d->m_UpArrow;
}

QWidget *ArrowUD::DownArrow() const
{
    return d->m_DownArrow;
}

void ArrowUD::Open()
{
    d->m_UpArrow->Open();
    d->m_DownArrow->Open();
    // Owners lay their fields out around this size, so it holds whatever they placed.
    resize(12, 31);
}

const QPixmap *ArrowUD::Backdrop(const QWidget *arrow) const
{
    if (arrow == d->m_UpArrow)
        return d->m_UpArrow->Backdrop();
    if (arrow == d->m_DownArrow)
        return d->m_DownArrow->Backdrop();
    // Any other widget, or nullptr, gives nullptr.
    return nullptr;
}

QSize ArrowUD::sizeHint() const
{
    return PictureArrow::pairSize(d->m_UpArrow, d->m_DownArrow);
}

QSize ArrowUD::minimumSizeHint() const
{
    return sizeHint();
}
