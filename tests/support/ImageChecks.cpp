#include "ImageChecks.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace ImageChecks {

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

QImage canvasImage(QWidget *canvas)
{
    return canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage differences(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    if (first.size() != second.size())
        return {};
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
            if (first.pixel(box.x() + x, box.y() + y) != second.pixel(box.x() + x, box.y() + y))
                mask.setPixel(x, y, 1);
        }
    }
    return mask;
}

} // namespace ImageChecks
