#include "kit/TPB.h"

#include "kit/KitText.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"

#include <QEvent>

#include <algorithm>

namespace {

// Captions wrap at this width when their height is measured.
constexpr double kWrapWidth = 1000;

} // namespace

TPB::TPB(QWidget *parent)
    : QPushButton(parent)
{
    Resize();
}

TPB::TPB(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    Resize();
}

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

QSize TPB::neededSize() const
{
    const QFont f = font();
    const QString caption = text();
    const QSize natural = sizeFor(KitText::StringWidth(this, f, caption), KitText::StringHeight(this, f, caption, kWrapWidth));
    if (!m_widthBounds)
        return natural;
    return {boundedWidth(natural.width(), m_widthBounds->first, m_widthBounds->second), natural.height()};
}

QSize TPB::sizeHint() const
{
    return neededSize();
}

QSize TPB::minimumSizeHint() const
{
    return neededSize();
}

void TPB::changeEvent(QEvent *event)
{
    // A new desktop font gives the caption the room it needs in it, within
    // the bounds of the last Resize, as a Resize now would. A font the owner
    // sets keeps the size until the next Resize; a layout hears of the size
    // the caption needs either way.
    if (event->type() == QEvent::FontChange) {
        if (!testAttribute(Qt::WA_SetFont))
            resize(neededSize());
        updateGeometry();
    }
    QPushButton::changeEvent(event);
}

void TPB::Resize()
{
    m_widthBounds.reset();
    resize(neededSize());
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
    m_widthBounds = std::make_pair(minWidth, maxWidth);
    resize(neededSize());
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
