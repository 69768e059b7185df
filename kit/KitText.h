#pragma once

#include "kit/KitExport.h"
#include "kit/TFont.h"

#include <QFont>
#include <QString>
#include <QtGlobal>

class QPaintDevice;

// Fonts and text measures shared by the kit's text-sized controls. A font
// name of "System" (or an empty one) and a size of 0 both mean the
// application's default font; any other size is a size in pixels at the
// design font, which follows the desktop's font in proportion (KitScale).
namespace KitText QUORVANE_KIT_EXPORT {

// Sets the family of f to the named font, or to the default family for "System".
void applyFontName(QFont &f, const QString &name);
// Sets the size of f to size design pixels (KitScale::scaled), or to the
// default size for 0 and below.
void applyFontSize(QFont &f, qint32 size);
// A complete font from its five attributes.
QFont fontFor(const QString &name, qint32 size, bool bold, bool italic, bool underline);

// Each measure is the text as `device` draws it in f: at the resolution of
// that widget's screen. A font measured alone takes the primary screen's
// default resolution, which on some platforms (Wayland) is not the one the
// widget paints with, and the texts would be given room of another size.

// The advance of the text written on one line.
double StringWidth(const QPaintDevice *device, const QFont &f, const QString &text);
// How wide the text inks when drawn on one line from x = 0, in whole logical
// pixels: a glyph may reach past the advance (an "s" at some sizes), and a
// box only as wide as the advance would cut its edge. 0 for a text without ink.
qint32 InkWidth(const QPaintDevice *device, const QFont &f, const QString &text);
// The height of the text laid out in lines no wider than wrapWidth: explicit
// line breaks start new lines, and a word too long for the width is broken.
double StringHeight(const QPaintDevice *device, const QFont &f, const QString &text, double wrapWidth);
// One line's height (ascent + descent) and ascent, in whole pixels.
qint32 TextHeight(const QPaintDevice *device, const QFont &f);
qint32 TextAscent(const QPaintDevice *device, const QFont &f);

// Hands each field of font to the control's own text setters, in the order
// every text-sized control takes them: name, size, colour, then the styles.
template <class Control>
void applyTFont(Control &control, const TFont &font)
{
    control.SetTextFont(font.Name);
    control.SetTextSize(font.Size);
    control.SetTextColor(font.Colour);
    control.SetTextBold(font.Bold);
    control.SetTextItalic(font.Italic);
    control.SetTextUnderline(font.UnderLine);
}

} // namespace KitText
