#include "kit/TPB.h"

#include "kit/KitText.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"

#include <algorithm>

namespace {

// Captions wrap at this width when their height is measured.
constexpr double kWrapWidth = 1000;

} // namespace

TPB::TPB(QWidget *parent)
    : QPushButton(parent)
{
}

TPB::TPB(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void TPB::Open()
{
    Resize();
}

void TPB::SetText(const QString &caption)
{
    setText(caption);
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

void TPB::Resize()
{
    const QFont f = font();
    const QString caption = text();
    resize(sizeFor(KitText::StringWidth(f, caption), KitText::StringHeight(f, caption, kWrapWidth)));
}

void TPB::SetTextFont(const TFont &font)
{
    setFont(KitText::fontFor(font.Name, font.Size, font.Bold, font.Italic, font.UnderLine));
}

void TPB::SetText(const QString &caption, const TFont &font)
{
    SetTextFont(font);
    setText(caption);
    Resize();
}

void TPB::Resize(qint32 minWidth, qint32 maxWidth)
{
    const QFont f = font();
    const QString caption = text();
    const QSize natural = sizeFor(KitText::StringWidth(f, caption), KitText::StringHeight(f, caption, kWrapWidth));
    resize(boundedWidth(natural.width(), minWidth, maxWidth), natural.height());
}

void TPB::SetText(const QString &caption, qint32 minWidth, qint32 maxWidth)
{
    setText(caption);
    Resize(minWidth, maxWidth);
}

void TPB::SetText(const QString &caption, const TFont &font, qint32 minWidth, qint32 maxWidth)
{
    SetTextFont(font);
    setText(caption);
    Resize(minWidth, maxWidth);
}

void TPB::ResetText(const QString &caption)
{
    setText(caption);
}
