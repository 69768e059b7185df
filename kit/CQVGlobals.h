#pragma once

#include "kit/KitExport.h"

#include <QString>

namespace CQVGlobals QUORVANE_KIT_EXPORT {

// "a.b.c" as 100 x a + 10 x b + c; any other shape is reported and gives 0.
qint32 GetCQVVersion(const QString &version);

} // namespace CQVGlobals
