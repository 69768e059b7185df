#pragma once

// What only the kit's own tests reach of FileRef. Private: the install leaves
// every *_p.h out, so no program that uses the kit sees it.

#include "kit/KitExport.h"

#include <QString>

namespace FileRefHooks {

// Points the resources folder elsewhere; an empty path restores the real one.
QUORVANE_KIT_EXPORT void setResourcesFolderForTests(const QString &path);

} // namespace FileRefHooks
