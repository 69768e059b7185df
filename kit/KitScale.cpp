/*
 * Turns the application font's size into a factor over the 12-pixel design font and grows design
 * lengths by it. A point size is turned into pixels on the primary screen's logical resolution. A
 * scale that is not finite, or not positive, becomes 1.0, and any scale is capped at 16.
 */
#include "kit/KitScale.h"

#include "platform/TextFunctions.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace KitScale {

namespace {

// The resolution Qt counts points against when there is no screen yet.
constexpr double kFallbackDpi = 96.0;
// Far beyond any desktop font; it keeps a nonsense font from making every
// length overflow.
constexpr double kLargestScale = 16.0;

double logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : kFallbackDpi;
    // A screen that reports no positive resolution counts as 96 dpi.
    return dpi > 0 ? dpi : kFallbackDpi;
}

} // namespace

double pixelSizeOf(const QFont &f)
{
    if (f.pixelSize() > 0)
        return f.pixelSize();
    if (f.pointSizeF() > 0)
        return f.pointSizeF() * logicalDpi() / 72.0;
    return kDesignFontPixels;
}

double scaleFor(const QFont &f)
{
    const double scale = pixelSizeOf(f) / kDesignFontPixels;
    // A NaN or infinite size gives 1.0, as a zero size does.
    if (!std::isfinite(scale) || scale <= 0)
        return 1.0;
    return std::min(scale, kLargestScale);
}

double designScale()
{
    return scaleFor(QGuiApplication::font());
}

qint32 scaled(qint32 designPixels, double scale)
{
    if (designPixels <= 0 || scale == 1.0)
        return designPixels;
    // Rounded half away from zero: 10 at a scale of 1.25 gives 12.5, so 13.
    return Fw::toInt32(std::round(double(designPixels) * scale));
}

qint32 scaled(qint32 designPixels)
{
    return scaled(designPixels, designScale());
}

QRect scaled(const QRect &design, double scale)
{
    // A negative corner coordinate is left unscaled, as any length of 0 or below is.
    return QRect(scaled(design.x(), scale), scaled(design.y(), scale), scaled(design.width(), scale),
                 scaled(design.height(), scale));
}

QRect scaled(const QRect &design)
{
    return scaled(design, designScale());
}

} // namespace KitScale
