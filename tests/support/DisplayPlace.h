#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// What the X display itself holds of a window, asked of the window system
// (xprop, xwininfo) from a program running under a virtual X display.

// Where the window manager's frame around `window` stands on the screen, as
// a user sees it; none until it has framed the window. Asked of the window
// system, not of Qt: Qt keeps a frame it measured before the window manager
// framed the window until the window is configured again, and learns where
// the window manager put a window only once its answer has come.
std::optional<QPoint> framePlace(const QWidget *window);

// Where the display holds the client area of `window`: its corner on the
// screen and its size; none while it is not shown.
std::optional<QRect> displayPlace(const QWidget *window);

// Whether `window` stands as the program asked: the program has carried
// out the fitting its settings ask for, the window manager has framed the
// window, and the display holds it at the place and size Qt holds.
bool standsAsAsked(QWidget *window);
