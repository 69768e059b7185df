#include "kit/TPB.h"

#include "kit/KitText.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"

#include <QEvent>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Captions wrap at this width when their height is measured.
constexpr double kWrapWidth = 1000;

} // namespace

class TPBPrivate
{
public:
    explicit TPBPrivate(TPB *q)
        : q(q)
    {
    }

    // The size Resize gives: the caption's in the button's font, within
    // the width bounds of the last Resize that had any.
    QSize neededSize() const;

    TPB *const q;
    std::optional<std::pair<qint32, qint32>> m_widthBounds;
};

TPB::TPB(QWidget *parent)
    : QPushButton(parent)
    , d(std::make_unique<TPBPrivate>(this))
{
    Resize();
}

TPB::TPB(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
    , d(std::make_unique<TPBPrivate>(this))
{
    Resize();
}

TPB::~TPB() = default;

void TPB::Open()
{
    Resize();
}

void TPB::SetText(const QString &caption)
{
    QPushButton::setText(caption);
    Resize();
}

QSize TPB::sizeFor(double stringWidth, double stringHeight)
{
    const double h = stringHeight + 4;
    return {Fw::toInt32(stringWidth + 2 * h), Fw::toInt32(h)};
}

qint32 TPB::boundedWidth(qint32 width, qint32 minWidth, qint32 maxWidth)
{
    // Not a clamp: the maximum is applied last and wins over a larger minimum.
    return std::min(maxWidth, std::max(minWidth, width));
}

QSize TPBPrivate::neededSize() const
{
    const QFont f = q->font();
    const QString caption = q->text();
    const QSize natural =
        TPB::sizeFor(KitText::StringWidth(q, f, caption), KitText::StringHeight(q, f, caption, kWrapWidth));
    if (!m_widthBounds)
        return natural;
    return {TPB::boundedWidth(natural.width(), m_widthBounds->first, m_widthBounds->second), natural.height()};
}

QSize TPB::sizeHint() const
{
    return d->neededSize();
}

QSize TPB::minimumSizeHint() const
{
    return d->neededSize();
}

void TPB::changeEvent(QEvent *event)
{
    // A new desktop font gives the caption the room it needs in it, within
    // the bounds of the last Resize, as a Resize now would. A font the owner
    // sets keeps the size until the next Resize; a layout hears of the size
    // the caption needs either way.
    if (event->type() == QEvent::FontChange) {
        if (!testAttribute(Qt::WA_SetFont))
            resize(d->neededSize());
        updateGeometry();
    }
    QPushButton::changeEvent(event);
}

void TPB::Resize()
{
    d->m_widthBounds.reset();
    resize(d->neededSize());
    updateGeometry();
}

void TPB::SetTextFont(const TFont &font)
{
    setFont(KitText::fontFor(font.Name, font.Size, font.Bold, font.Italic, font.UnderLine));
}

void TPB::SetText(const QString &caption, const TFont &font)
{
    SetTextFont(font);
    QPushButton::setText(caption);
    Resize();
}

void TPB::Resize(qint32 minWidth, qint32 maxWidth)
{
    d->m_widthBounds = std::make_pair(minWidth, maxWidth);
    resize(d->neededSize());
    updateGeometry();
}

void TPB::SetText(const QString &caption, qint32 minWidth, qint32 maxWidth)
{
    QPushButton::setText(caption);
    Resize(minWidth, maxWidth);
}

void TPB::SetText(const QString &caption, const TFont &font, qint32 minWidth, qint32 maxWidth)
{
    SetTextFont(font);
    QPushButton::setText(caption);
    Resize(minWidth, maxWidth);
}

void TPB::ResetText(const QString &caption)
{
    QPushButton::setText(caption);
}
