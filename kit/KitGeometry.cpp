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

} // namespace KitGeometry
