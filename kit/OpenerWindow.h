#pragma once

#include "kit/KitExport.h"

class QWidget;

// The window a dialog or message box belongs to. A window with a parent is
// transient for it (X11's WM_TRANSIENT_FOR, Wayland's xdg_toplevel
// set_parent), so the desktop keeps it over the window it blocks; without
// one, a click on the blocked window raises it over the dialog, and the
// dialog can only be found again with the desktop's window switcher.
namespace OpenerWindow QUORVANE_KIT_EXPORT {

// The window `opener` is in, when it shows. Otherwise the modal window in
// front, else the active window, else the program's one visible main
// window; null when there is none yet (start-up), so the box stays alone.
QWidget *of(QWidget *opener);

// Gives the single `dialog` the window it is now opened from as its parent,
// keeping its flags, before it shows. Whichever of the two goes first takes
// nothing of the other with it twice: Qt removes a deleted child from its
// parent, and the registry of single instances holds them by guarded
// pointer. With no window found, or while the dialog is open, it keeps the
// parent it has. It is watched as watch() does.
void adopt(QWidget *dialog, QWidget *opener);

// For a dialog or box made with its parent: closed, it hands the keyboard
// back (FocusReturn), and through a change of settings it keeps the place its
// opening gave it (OpeningPlace). Once is enough, a second call adds nothing.
void watch(QWidget *dialog);

} // namespace OpenerWindow
