#pragma once

#include "kit/KitExport.h"

#include <QRect>

#include <optional>

// Tests fix the first screen's available area; std::nullopt goes back to the
// real screen. Other screens keep their real areas.
namespace Screen QUORVANE_KIT_EXPORT {

void setAvailableGeometry(std::optional<QRect> area);

} // namespace Screen
