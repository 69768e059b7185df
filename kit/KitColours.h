#pragma once

#include <QColor>

// The colours the controls share, so that an outline or a field text drawn
// by one control matches the same thing drawn by another.
namespace KitColours {

// The grey of control outlines: a slider's default, a round button's, the
// date fields'.
inline constexpr QColor kOutlineGrey(0x7F, 0x7F, 0x7F);
// The text of a numeric field.
inline constexpr QColor kFieldBlack(0, 0, 0);

} // namespace KitColours
