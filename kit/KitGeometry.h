#pragma once

#include "kit/KitExport.h"

#include <QSize>
#include <QtGlobal>

class QWidget;

// How far the kit's controls place and size their parts. No widget can be
// larger than QWIDGETSIZE_MAX, so a margin or an offset beyond it means
// nothing more; held there, the sums of a few of them stay well inside Int32
// and no part's far edge wraps round.
namespace KitGeometry QUORVANE_KIT_EXPORT {

// What a step that sizes a control does with a size its layout gave it.
enum class GivenSize {
    // The control takes its hint: its form or its font is new.
    Replace,
    // While the hint stays what it was, the control keeps the size it has:
    // the step only measured it again (a window's activation), and a layout
    // may have made it larger.
    Keep,
};

// v held within -QWIDGETSIZE_MAX to QWIDGETSIZE_MAX: a margin or a position.
qint32 boundedOffset(qint64 v);
// v held within 0 to QWIDGETSIZE_MAX: a width or a height.
qint32 boundedSize(qint64 v);
// Sizes `container` to `inner` with `margin` pixels on every side and puts
// `inner` at (margin, margin), the margin and the size held as above; the
// caller keeps the margin it was given. The size is the container's hint (see
// takeSize).
void placeAround(QWidget *container, QWidget *inner, qint32 margin, QSize &hint,
                 GivenSize given = GivenSize::Replace);

// Gives `widget` the size its own layout step computed and keeps it in
// `hint`, the size the control asks of layouts (its sizeHint), telling them
// when it changed. A control is as large as its texts and pictures need, so
// layouts get it whole or cut it. A control that a layout had made larger is
// laid out again, so it gets its room back.
void takeSize(QWidget *widget, QSize &hint, const QSize &size, GivenSize given = GivenSize::Replace);

} // namespace KitGeometry
