#pragma once

#include "kit/KitExport.h"

#include <QRect>

#include <optional>

// The available area of the first screen (without panels and docks), through
// a seam so that window placement can be tested at any screen size.
namespace Screen QUORVANE_KIT_EXPORT {

QRect availableGeometry();
// Tests fix the area; std::nullopt goes back to the real screen.
void setAvailableGeometry(std::optional<QRect> area);

} // namespace Screen
