#pragma once

#include "kit/KitExport.h"

#include <QRect>

class QScreen;
class QWidget;

// The available area of a screen (without panels and docks), through a seam
// so that window placement can be tested at any screen size (Screen_p.h).
namespace Screen QUORVANE_KIT_EXPORT {

// The first screen's area.
QRect availableGeometry();
// The area of `screen`; the first screen's without one.
QRect availableGeometry(const QScreen *screen);
// The area of the screen `window` stands on: where the desktop places a
// window, that is the screen it fits. A window not yet made on the display
// opens on the first screen, and takes that one's.
QRect availableGeometry(const QWidget *window);

} // namespace Screen
