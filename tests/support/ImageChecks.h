#pragma once

#include <QImage>

// Pixel checks shared by the drawing tests.
namespace ImageChecks {

// True when every pixel has the colour of the first one: nothing was drawn.
bool uniform(const QImage &image);

} // namespace ImageChecks
