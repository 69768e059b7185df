#pragma once

#include "kit/KitExport.h"

#include <QPalette>
#include <QRect>

class QPainter;
class QWidget;

namespace KitFocusRing QUORVANE_KIT_EXPORT {

// Draws the style's focus ring of `widget` over `rect` (in the painter's
// coordinates), on a background of the palette's `background` role. The
// caller draws it only while the widget has the focus.
//
// The ring is drawn once into a cached picture and then copied: some styles
// fill it with a translucent gradient whose pixels depend on where a partial
// repaint begins, so a ring drawn straight into each repaint would leave the
// screen unlike a fresh paint of the same widget.
void draw(QPainter &g, const QWidget *widget, const QRect &rect, QPalette::ColorRole background);

} // namespace KitFocusRing
