#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QWidget;

// The colours the controls share, so that an outline or a field text drawn
// by one control matches the same thing drawn by another, and the one place
// that says what a colour given to a control means on the desktop's palette.
//
// Black given to a control means "the ordinary text" (or the ordinary line):
// the controls draw it in the palette's role for it, so that it stays
// readable in a dark or high-contrast scheme and is black in the light one.
// Any other colour is the owner's own and is drawn as given. A field that
// sets its own light background keeps its black text: that black is not
// resolved here.
namespace KitColours QUORVANE_KIT_EXPORT {

// The grey of control outlines: a slider's default, a round button's, the
// date fields'.
inline constexpr QColor kOutlineGrey(0x7F, 0x7F, 0x7F);
// The text of a numeric field.
inline constexpr QColor kFieldBlack(0, 0, 0);

// The least contrast of a line that carries meaning, and of text, against
// what lies behind it.
inline constexpr double kMarkContrast = 3.0;
inline constexpr double kTextContrast = 4.5;

// Whether `colour` means the ordinary text or line colour: opaque black, or
// no colour at all.
bool meansOrdinary(const QColor &colour);

// What `colour` draws as on `palette`: the palette's `role` when it means the
// ordinary colour, otherwise the colour itself.
QColor resolved(const QColor &colour, const QPalette &palette, QPalette::ColorRole role = QPalette::WindowText);

// Gives `widget` the text colour `colour` in `role`: the ordinary colour
// leaves the role to the palette the widget inherits, so that it follows the
// desktop and every change of the application's palette; any other colour
// is set on the widget's own palette as readableText makes it on the
// widget's window colour, now and at every later change of the palette.
void applyTo(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// Gives `widget` the colours a window sets for itself (`colours`, a role and
// its colour each) in every colour group, over the palette in force. A
// scroll area's viewport, which paints the background, takes them from the
// scroll area. A window calls it from the fitting step that follows every
// change of font, palette and style: a platform theme that hands a widget a
// whole palette of its own at a change loses to it, and the step finds
// nothing to do, and sends no palette change, when they are already so.
void keepOwn(QWidget *widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);

// The colour of an outline given as `colour` on a window with `palette`:
// the ordinary colour means the window's text colour; a grey that would show
// less than kMarkContrast against the window comes nearer to the window's
// text colour, just as far as it needs; any other colour is kept.
QColor outline(const QColor &colour, const QPalette &palette);

// The colour of a text the program gives its own colour, on `background`:
// the colour itself where it reads there (kTextContrast); otherwise the same
// hue made lighter on a dark background or darker on a light one, just as
// far as it needs to read.
QColor readableText(const QColor &colour, const QColor &background);

// The colour of a text on a background its owner chose: `preferred` when it
// reads there (kTextContrast), otherwise black or white, whichever reads better.
QColor readableOn(const QColor &background, const QColor &preferred);

// The relative luminance of a colour and the contrast ratio of two colours
// (1 to 21), by the formulas of WCAG 2.
double luminance(const QColor &colour);
double contrast(const QColor &a, const QColor &b);

} // namespace KitColours
