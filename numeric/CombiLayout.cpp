#include "numeric/CombiLayout.h"

#include "kit/KitGeometry.h"
#include "platform/TextFunctions.h"

#include <algorithm>
#include <limits>

namespace CombiLayout {

namespace {

// Positions are Int32 values; sums are formed in 64 bits and kept within that
// range instead of wrapping, whatever sizes the parts are said to have.
qint32 sat(qint64 v)
{
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// The container is a widget: no smaller than nothing, no larger than a widget can be.
qint32 containerSize(qint64 v)
{
    return KitGeometry::boundedSize(v);
}

// A part centred on a span: start + difference / 2, the half pixel dropped
// toward zero, the same rule for every combined field.
qint32 centred(qint64 start, qint64 difference)
{
    return Fw::toInt32(double(start) + double(difference) / 2.0);
}

struct Sizes {
    qint64 cw, ch, fw, fh, aw, ah, m;
};

Sizes sizesOf(const Parts &parts, qint32 margin)
{
    // A margin beyond what a widget can be places nothing further, and held
    // there it keeps every part's far edge within Int32.
    return {parts.caption.width(), parts.caption.height(), parts.field.width(), parts.field.height(),
            parts.arrows.width(), parts.arrows.height(), KitGeometry::boundedOffset(margin)};
}

// Caption beside the field row: the tallest part (the earlier one on a tie)
// stands at M + 1 and the other two are centred on it.
void ajusteHeight(Arrangement &a, const Sizes &s)
{
    enum { Caption, Field, Arrows } tallest = Caption;
    qint64 hmax = s.ch;
    if (s.fh > hmax) {
        tallest = Field;
        hmax = s.fh;
    }
    if (s.ah > hmax) {
        tallest = Arrows;
        hmax = s.ah;
    }
    const qint32 top = sat(s.m + 1);
    switch (tallest) {
    case Caption:
        a.caption.setY(top);
        a.arrows.setY(centred(top, hmax - s.ah));
        a.field.setY(centred(top, hmax - s.fh));
        break;
    case Field:
        a.field.setY(top);
        a.arrows.setY(centred(top, hmax - s.ah));
        a.caption.setY(centred(top, hmax - s.ch));
        break;
    case Arrows:
        a.arrows.setY(top);
        a.caption.setY(centred(top, hmax - s.ch));
        a.field.setY(centred(top, hmax - s.fh));
        break;
    }
    a.container.setHeight(containerSize(hmax + 2 + 2 * s.m));
}

// Caption above (0) or below (3) the field row: the taller of field and arrows
// sets the row and the other is centred on it; the caption touches the row.
void verticalAboveBelow(Arrangement &a, const Sizes &s, qint32 dispoLeg)
{
    const qint32 first = sat(s.m + 1);
    if (dispoLeg == 0) {
        a.caption.setY(first);
        if (s.fh < s.ah) {
            a.arrows.setY(sat(qint64(a.caption.y()) + s.ch));
            a.field.setY(centred(a.arrows.y(), s.ah - s.fh));
            a.container.setHeight(containerSize(qint64(a.arrows.y()) + s.ah + s.m + 2));
        } else {
            a.field.setY(sat(qint64(a.caption.y()) + s.ch));
            a.arrows.setY(centred(a.field.y(), s.fh - s.ah));
            a.container.setHeight(containerSize(qint64(a.field.y()) + s.fh + s.m + 2));
        }
        return;
    }
    if (s.fh < s.ah) {
        a.arrows.setY(first);
        a.field.setY(centred(first, s.ah - s.fh));
        a.caption.setY(sat(qint64(a.arrows.y()) + s.ah));
    } else {
        a.field.setY(first);
        a.arrows.setY(centred(first, s.fh - s.ah));
        a.caption.setY(sat(qint64(a.field.y()) + s.fh));
    }
    a.container.setHeight(containerSize(qint64(a.caption.y()) + s.ch + s.m + 2));
}

// The field row (field, 3 pixels, arrows) and the caption, the narrower one
// centred on the wider.
void horizontalAboveBelow(Arrangement &a, const Sizes &s, qint32 dispoArrow)
{
    const qint64 rw = s.fw + 3 + s.aw;
    const qint32 first = sat(s.m + 1);
    if (dispoArrow == 0) {
        if (s.cw < rw) {
            a.field.setX(first);
            a.caption.setX(centred(first, rw - s.cw));
            a.arrows.setX(sat(qint64(a.field.x()) + s.fw));
            a.container.setWidth(containerSize(qint64(a.field.x()) + rw + 3 + 2 * s.m + 4));
        } else {
            a.caption.setX(first);
            a.field.setX(centred(first, s.cw - rw));
            a.arrows.setX(sat(qint64(a.field.x()) + s.fw));
            a.container.setWidth(containerSize(qint64(a.caption.x()) + s.cw + 2 * s.m + 4));
        }
    } else if (dispoArrow == 1) {
        if (s.cw < rw) {
            a.caption.setX(centred(first, rw - s.cw));
            a.arrows.setX(sat(s.m + 4));
            a.field.setX(sat(qint64(a.arrows.x()) + s.aw + 3));
            a.container.setWidth(containerSize(qint64(a.arrows.x()) + rw + 2 * s.m + 4));
        } else {
            a.caption.setX(first);
            a.arrows.setX(centred(first, s.cw - rw));
            a.field.setX(sat(qint64(a.arrows.x()) + s.aw + 3));
            a.container.setWidth(containerSize(qint64(a.caption.x()) + s.cw + 2 * s.m + 4));
        }
    }
}

// Left/right form, caption above or below: the narrower of caption and field
// is centred on the wider, the arrows on the field.
void horizontalLeftRight(Arrangement &a, const Sizes &s)
{
    if (s.cw < s.fw) {
        a.field.setX(sat(s.m));
        a.caption.setX(centred(a.field.x(), s.fw - s.cw));
        a.container.setWidth(containerSize(qint64(a.field.x()) + s.fw + s.m));
    } else {
        a.caption.setX(sat(s.m));
        a.field.setX(centred(a.caption.x(), s.cw - s.fw));
        a.container.setWidth(containerSize(qint64(a.caption.x()) + s.cw + s.m));
    }
    a.arrows.setX(centred(a.field.x(), s.fw - s.aw));
}

// Left/right form, caption beside the field: arrows above (0) or below (1)
// the field, the caption centred on the field.
void verticalLeftRight(Arrangement &a, const Sizes &s, qint32 dispoArrow)
{
    if (dispoArrow == 0) {
        a.arrows.setY(sat(s.m));
        a.field.setY(sat(qint64(a.arrows.y()) + s.ah + s.m));
        a.caption.setY(centred(a.field.y(), s.fh - s.ch));
        a.container.setHeight(containerSize(qint64(a.field.y()) + s.fh + s.m));
    } else if (dispoArrow == 1) {
        a.field.setY(sat(s.m));
        a.caption.setY(centred(a.field.y(), s.fh - s.ch));
        a.arrows.setY(sat(qint64(a.field.y()) + s.fh + s.m));
        a.container.setHeight(containerSize(qint64(a.arrows.y()) + s.ah + s.m));
    }
}

} // namespace

Arrangement disposeUpDown(const Arrangement &current, const Parts &parts, qint32 dispoLeg, qint32 dispoArrow,
                          qint32 margin)
{
    Arrangement a = current;
    const Sizes s = sizesOf(parts, margin);
    switch (dispoLeg) {
    case 0:
    case 3:
        verticalAboveBelow(a, s, dispoLeg);
        horizontalAboveBelow(a, s, dispoArrow);
        break;
    case 1:
        // Caption, field and arrows touch, left to right.
        a.caption.setX(sat(s.m + 1));
        a.field.setX(sat(qint64(a.caption.x()) + s.cw));
        a.arrows.setX(sat(qint64(a.field.x()) + s.fw));
        a.container.setWidth(containerSize(qint64(a.arrows.x()) + s.aw + s.m + 6));
        ajusteHeight(a, s);
        break;
    case 2:
        a.arrows.setX(sat(s.m + 4));
        a.field.setX(sat(qint64(a.arrows.x()) + s.aw + 3));
        a.caption.setX(sat(qint64(a.field.x()) + s.fw + 3));
        a.container.setWidth(containerSize(qint64(a.caption.x()) + s.cw + s.m + 2));
        ajusteHeight(a, s);
        break;
    default:
        break;
    }
    return a;
}

Arrangement disposeLeftRight(const Arrangement &current, const Parts &parts, qint32 dispoLeg, qint32 dispoArrow,
                             qint32 margin)
{
    Arrangement a = current;
    const Sizes s = sizesOf(parts, margin);
    switch (dispoLeg) {
    case 0:
        // The arrows touch the field below it; the caption keeps a margin above.
        a.caption.setY(sat(s.m));
        a.field.setY(sat(qint64(a.caption.y()) + s.m + s.ch));
        a.arrows.setY(sat(qint64(a.field.y()) + s.fh));
        a.container.setHeight(containerSize(qint64(a.arrows.y()) + s.ah + s.m));
        horizontalLeftRight(a, s);
        break;
    case 3:
        a.arrows.setY(sat(s.m));
        a.field.setY(sat(qint64(a.arrows.y()) + s.m + s.ah));
        a.caption.setY(sat(qint64(a.field.y()) + s.fh));
        a.container.setHeight(containerSize(qint64(a.caption.y()) + s.ch + s.m));
        horizontalLeftRight(a, s);
        break;
    case 1:
        a.caption.setX(sat(s.m));
        a.field.setX(sat(qint64(a.caption.x()) + s.cw + s.m));
        a.arrows.setX(centred(a.field.x(), s.fw - s.aw));
        a.container.setWidth(containerSize(qint64(a.field.x()) + s.fw + s.m));
        verticalLeftRight(a, s, dispoArrow);
        break;
    case 2:
        a.field.setX(sat(s.m));
        a.caption.setX(sat(qint64(a.field.x()) + s.fw + s.m));
        a.arrows.setX(centred(a.field.x(), s.fw - s.aw));
        a.container.setWidth(containerSize(qint64(a.caption.x()) + s.cw + s.m));
        verticalLeftRight(a, s, dispoArrow);
        break;
    default:
        break;
    }
    return a;
}

qint32 widenedField(const std::function<qint32(qint32)> &containerWidth, qint32 fieldWidth, qint32 width)
{
    if (containerWidth(fieldWidth) >= width)
        return fieldWidth;
    // The container holds its field, so a field wider than `width` is too
    // wide; between the two the container widens with the field or not at
    // all, and the widest field that fits is found by halving.
    qint32 fits = fieldWidth;
    qint32 tooWide = containerSize(std::max<qint64>(fieldWidth, width) + 1);
    if (containerWidth(tooWide) <= containerWidth(fieldWidth))
        return fieldWidth;
    while (tooWide - fits > 1) {
        const qint32 middle = fits + (tooWide - fits) / 2;
        if (containerWidth(middle) <= width)
            fits = middle;
        else
            tooWide = middle;
    }
    return fits;
}

} // namespace CombiLayout
