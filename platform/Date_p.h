#pragma once

// What only the kit's own tests reach of Date. Private: the install leaves
// every *_p.h out, so no program that uses the kit sees it.

#include "kit/KitExport.h"

#include <functional>

namespace DateHooks {

// The clock behind Date(): seconds since 1904 of "now".
using Clock = std::function<double()>;

// Installs a fixed clock for a test; an empty function restores the system clock.
QUORVANE_KIT_EXPORT void setClock(Clock clock);

} // namespace DateHooks
