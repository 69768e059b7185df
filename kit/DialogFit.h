#pragma once

#include "kit/KitExport.h"

#include <QRect>
#include <QSize>

class QWidget;

// Keeps a dialog that places its controls itself inside the screen. The
// dialog asks for the size of its content; where the screen's available area
// holds it the dialog takes exactly that size, as before. Where it does not,
// the controls move, at the same places, onto a page that scrolls inside the
// dialog, and the dialog takes what room there is: every control, the buttons
// too, is reached by scrolling, and Tab scrolls the focused control into view.
// A dialog that already has a place on the screen is moved back inside the
// available area.
namespace DialogFit QUORVANE_KIT_EXPORT {

// The room a window may take on the screen it shows on (or will show on):
// the available area less the frame the window system draws around it.
QRect availableArea(const QWidget *window);

// The available area of that same screen, frame and all: the room a window
// is centred in.
QRect screenArea(const QWidget *window);

// Gives `dialog` the fixed size `content`, scrolling where the screen is too small.
void setFixedContentSize(QWidget *dialog, const QSize &content);

// The size of the dialog's content: its own size until it scrolls.
QSize contentSize(const QWidget *dialog);

// Whether the dialog's content scrolls now.
bool scrolls(const QWidget *dialog);

// Moves a placed dialog, or any shown window, back inside the available
// area, when it lies outside.
void keepOnScreen(QWidget *dialog);

} // namespace DialogFit
