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

// The value of tick i of the slider's ruler, counted from the minimum,
// worked out here in whole numbers (integer slider) or in the slider's
// reals: what the keys must give.
double tickValue(const CSliderBase &slider, int i);

// With the mouse over the slider, walks its ruler by keys: Home, then "+",
// Up and Right in turn up to the maximum, End, then "-", Down and Left back
// to the minimum, then Page Up and Page Down. Each key that moves the thumb
// must report its tick's value exactly, once (a QtTest failure otherwise).
void checkKeysLandOnTicks(CSliderBase &slider);

} // namespace SliderChecks
