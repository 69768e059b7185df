#include "kit/KitGeometry.h"

#include <QWidget>

#include <algorithm>

namespace KitGeometry {

qint32 boundedOffset(qint64 v)
{
    return qint32(std::clamp<qint64>(v, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

qint32 boundedSize(qint64 v)
{
    return qint32(std::clamp<qint64>(v, 0, QWIDGETSIZE_MAX));
}

void placeAround(QWidget *container, QWidget *inner, qint32 margin, QSize &hint, GivenSize given)
{
    const qint32 held = boundedOffset(margin);
    const qint64 twoMargins = 2 * qint64(held);
    takeSize(container, hint,
             QSize(boundedSize(inner->width() + twoMargins), boundedSize(inner->height() + twoMargins)), given);
    inner->move(held, held);
}

void takeSize(QWidget *widget, QSize &hint, const QSize &size, GivenSize given)
{
    if (given == GivenSize::Keep && hint == size)
        return;
    // The hint comes first: a control that grows in a layout lays its parts
    // out in its resize event, from what the layout gives beyond the hint.
    const bool newHint = hint != size;
    hint = size;
    const QSize before = widget->size();
    widget->resize(size);
    // A layout that gave the control more room than its hint gives it again.
    if (newHint || before != size)
        widget->updateGeometry();
}

} // namespace KitGeometry
