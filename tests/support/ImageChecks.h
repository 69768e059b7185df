#pragma once

#include <QImage>

class QWidget;

// Pixel checks shared by the drawing tests.
namespace ImageChecks {

// True when every pixel has the colour of the first one: nothing was drawn.
bool uniform(const QImage &image);

// What a control's canvas shows now, with pixels that compare as plain
// ARGB values whatever the screen's format.
QImage canvasImage(QWidget *canvas);

// Where two pictures of the same size differ, cut to the box of the
// differences: white where they differ, black elsewhere; null when they are alike.
QImage differences(const QImage &a, const QImage &b);

} // namespace ImageChecks
