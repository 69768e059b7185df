#pragma once

#include "kit/KitExport.h"

#include <QPoint>
#include <QSize>
#include <QtGlobal>

#include <functional>

// Where the combined numeric fields put their three parts (caption, field,
// arrows) and how large they make themselves, computed from the parts' sizes
// alone so every arrangement can be checked without a widget.
//
// Each function starts from the arrangement in force and changes only what the
// chosen sides decide: a side setting outside its range leaves the positions it
// would have set (and the container's size on that axis) as they were.
//
// A margin counts for no more than QWIDGETSIZE_MAX either way, and the
// container's size stays within what a widget can be (0 to QWIDGETSIZE_MAX).
namespace CombiLayout QUORVANE_KIT_EXPORT {

struct Parts {
    QSize caption;
    QSize field;
    QSize arrows;
};

struct Arrangement {
    QPoint caption;
    QPoint field;
    QPoint arrows;
    QSize container;

    bool operator==(const Arrangement &) const = default;
};

// CombiEditNumStd and CombiEditNumUD. dispoLeg: caption 0 above the field row,
// 1 left, 2 right, 3 below. dispoArrow (read with 0 and 3 only): arrows 0 right
// of the field, 1 left of it. With the caption beside the field the tallest
// part sets the row and the others are centred on it.
Arrangement disposeUpDown(const Arrangement &current, const Parts &parts, qint32 dispoLeg, qint32 dispoArrow,
                          qint32 margin);

// CombiEditNumLR. dispoLeg as above, the arrows on the side opposite the
// caption; dispoArrow (read with 1 and 2 only): arrows 0 above the field,
// 1 below it. The arrows are centred on the field.
Arrangement disposeLeftRight(const Arrangement &current, const Parts &parts, qint32 dispoLeg, qint32 dispoArrow,
                             qint32 margin);

// The field width, from fieldWidth up, that a layout's `width` allows: the
// widest field whose container, containerWidth(field width) wide, is no
// wider than `width`. A container that does not widen with its field (an
// arrangement whose sides are out of range) keeps fieldWidth.
qint32 widenedField(const std::function<qint32(qint32)> &containerWidth, qint32 fieldWidth, qint32 width);

} // namespace CombiLayout
