/*
 * Paints a widget's focus ring by having its style draw PE_FrameFocusRect once into a transparent
 * pixmap kept in QPixmapCache, then copying that pixmap to the rectangle's corner on each paint.
 */
#include "kit/KitFocusRing.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace KitFocusRing {

void draw(QPainter &g, const QWidget *widget, const QRect &rect, QPalette::ColorRole background)
{
    if (rect.isEmpty())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    // The option sits at the pixmap's origin, because drawPixmap moves the finished ring into
    // place.
    option.rect = QRect(QPoint(0, 0), rect.size());
    option.backgroundColor = widget->palette().color(background);
    const qreal ratio = g.device() ? g.device()->devicePixelRatioF() : widget->devicePixelRatioF();
    QStyle *style = widget->style();
    // Style, size, pixel ratio, state, palette and role all change the pixels, so any change among
    // them gives a new key and a fresh drawing.
    const QString key = QStringLiteral("quorvane-focus-%1-%2x%3@%4-%5-%6-%7")
                            .arg(quintptr(style))
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(ratio)
                            .arg(int(option.state))
                            .arg(widget->palette().cacheKey())
                            .arg(int(background));
    QPixmap ring;
    if (!QPixmapCache::find(key, &ring)) {
        // Sized in device pixels: a 20x10 rect at ratio 2 gives a 40x20 pixmap that still draws as
        // 20x10 logical pixels.
        ring = QPixmap((QSizeF(rect.size()) * ratio).toSize());
        ring.setDevicePixelRatio(ratio);
        ring.fill(Qt::transparent);
        QPainter p(&ring);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, widget);
        p.end();
        QPixmapCache::insert(key, ring);
    }
    g.drawPixmap(rect.topLeft(), ring);
}

} // namespace KitFocusRing
