#pragma once

#include <QRect>

#include <optional>

// The available area of the first screen (without panels and docks), through
// a seam so that window placement can be tested at any screen size.
namespace Screen {

QRect availableGeometry();
// Tests fix the area; std::nullopt goes back to the real screen.
void setAvailableGeometry(std::optional<QRect> area);

} // namespace Screen
