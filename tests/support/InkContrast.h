#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

class QWidget;

// How readable a window's texts and marks are: every text a visible, enabled
// widget of the window draws, and the kit's rulers and grey outlines, each
// measured in a picture of the window against the pixels around it, by the
// contrast ratio of WCAG 2 (text at least 4.5 : 1, marks at least 3 : 1).
namespace InkContrast {

struct Measure
{
    // The control (its path of object names below the window) and the text or mark.
    QString what;
    double ratio = 0;
    double needed = 0;
    // The colours that were compared: the ink's and the background's most
    // frequent pixels.
    QColor ink;
    QColor background;
    // The ink pixel that differs most from the background: the ink's own
    // colour where anti-aliasing leaves few whole pixels.
    QColor strongest;
    // A text's pen as the painting chose it; the strongest pixel for a mark.
    QColor drawnIn;

    bool passes() const { return ratio >= needed; }
};

// A colour the program gives a control itself: what the control (or one of
// its parts) draws in it is the program's choice and is not measured. The
// control is named by its object name or, where it has none, its class.
struct OwnColour
{
    QString control;
    QColor colour;
};

// Every text and kit mark of `window` as it paints now.
QList<Measure> measure(QWidget *window, const QList<OwnColour> &own = {});
// The same, read in `shot`, a picture of the screen at one pixel per logical
// pixel where the window's top left corner lies at `origin`.
QList<Measure> measure(QWidget *window, const QImage &shot, const QPoint &origin, const QList<OwnColour> &own = {});

// One line per measure that falls short; empty when all pass.
QString failures(const QList<Measure> &measures);

// The smallest ratio of each control and kind (text or mark), one per line.
QString table(const QList<Measure> &measures, const QString &palette);

// The palettes the tests read the program in: a dark scheme (the "darker"
// colours of qt6ct) and a high-contrast one (black window, white text,
// yellow highlight).
QPalette darkPalette();
QPalette highContrastPalette();

} // namespace InkContrast
