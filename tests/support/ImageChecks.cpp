/*
 * Pixel helpers for the drawing tests. A widget is rendered into a ratio-1 ARGB picture, and a
 * logical pixel is mapped to device pixels by a picture's device-pixel ratio. Colours are then
 * looked for among those pixels, and two pictures of the same size yield a mask of their
 * differences. shows looks at the device pixels whose centres lie in the logical pixel, while
 * lacks looks only at those lying wholly inside it.
 */
#include "ImageChecks.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <cmath>
#include <utility>

namespace ImageChecks {

// An empty picture never enters the loop and counts as uniform.
bool uniform(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return true;
}

QImage logicalImage(QWidget *widget)
{
    // Rendered into a picture of its own ratio 1, the widget paints one pixel
    // per logical pixel whatever the screen's scale.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // The transparent fill keeps pixels the widget does not paint at a known value.
    image.fill(Qt::transparent);
    widget->render(&image);
    // Non-premultiplied ARGB32 makes pixel values comparable as plain ARGB numbers.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage canvasImage(QWidget *canvas)
{
    return logicalImage(canvas);
}

namespace {

// The device pixels along one axis whose centres lie in logical pixel l.
std::pair<int, int> centredSpan(int l, qreal ratio)
{
    // Device pixel d has its centre at d + 0.5; at ratio 1.5, logical pixel 1 gives ceil(1.0) = 1
    // to ceil(2.5) - 1 = 2, so device pixels 1 and 2.
    return {int(std::ceil(l * ratio - 0.5)), int(std::ceil((l + 1) * ratio - 0.5)) - 1};
}

// The device pixels along one axis that lie wholly inside logical pixel l.
std::pair<int, int> insideSpan(int l, qreal ratio)
{
    // At ratio 1.5, logical pixel 1 gives ceil(1.5) = 2 to floor(3.0) - 1 = 2, so only device
    // pixel 2; device pixel 1 lies astride logical pixels 0 and 1. At ratio 0.5, logical pixel 0
    // gives 0 to -1, an empty span.
    return {int(std::ceil(l * ratio)), int(std::floor((l + 1) * ratio)) - 1};
}

QRect spanned(const std::pair<int, int> &across, const std::pair<int, int> &down)
{
    // The corners are inclusive; an inverted span gives an empty rectangle, in which anyHas checks
    // no pixel.
    return QRect(QPoint(across.first, down.first), QPoint(across.second, down.second));
}

bool anyHas(const QImage &image, const QRect &pixels, const QColor &colour)
{
    // Clipping to the picture keeps points beyond its edge from being read.
    const QRect inside = pixels.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

QRect devicePixels(const QImage &image, const QPoint &p)
{
    const qreal ratio = image.devicePixelRatio();
    return spanned(centredSpan(p.x(), ratio), centredSpan(p.y(), ratio));
}

bool shows(const QImage &image, const QPoint &p, const QColor &colour)
{
    return anyHas(image, devicePixels(image, p), colour);
}

bool lacks(const QImage &image, const QPoint &p, const QColor &colour)
{
    const qreal ratio = image.devicePixelRatio();
    return !anyHas(image, spanned(insideSpan(p.x(), ratio), insideSpan(p.y(), ratio)), colour);
}

QImage differences(const QImage &a, const QImage &b)
{
    // Both pictures are compared in the same RGB32 format, so pictures in different formats can
    // still match.
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    // Pictures of different sizes give a null picture, the same answer as pictures that are alike.
    if (first.size() != second.size())
        return {};
    // The box grows as the union of every differing pixel, starting from an empty rectangle.
    QRect box;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) != second.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    if (box.isEmpty())
        return {};
    QImage mask(box.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            // Mask coordinates are offset by the box's corner to reach the same pixel in both
            // pictures.
            if (first.pixel(box.x() + x, box.y() + y) != second.pixel(box.x() + x, box.y() + y))
                mask.setPixel(x, y, 1);
        }
    }
    return mask;
}

} // namespace ImageChecks
