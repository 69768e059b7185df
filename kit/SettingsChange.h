#pragma once

#include "kit/KitExport.h"

class QEvent;

// The settings that, changed while a window is open, ask it to fit itself
// again by the step its opening ends with: the application font, the
// palette, the style and the language. The main window and every dialog ask
// here, so the two cannot come to follow different changes.
namespace SettingsChange {

enum class Fit {
    None,
    // Places, sizes, fonts and colours anew.
    Refit,
    // The texts of the language in force first, then a refit.
    RelabelAndRefit,
};

QUORVANE_KIT_EXPORT Fit fitFor(const QEvent *event);

} // namespace SettingsChange
