#pragma once

#include <QFont>

class CSliderBase;

// What the slider tests share: the font of the value text and the mouse
// coming over the track.
namespace SliderChecks {

// The font a slider writes its value in: the application's font at 12 pixels.
QFont valueFont();

// The mouse comes over the slider's canvas, so that "+" and "-" reach it.
void hover(CSliderBase &slider);

} // namespace SliderChecks
