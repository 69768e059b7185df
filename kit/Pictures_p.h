#pragma once

// What only the kit itself and its own tests reach of its pictures. Private:
// the install leaves every *_p.h out, so no program that uses the kit sees it.

#include "kit/KitExport.h"
#include "kit/Pictures.h"

#include <QSize>

namespace Pictures QUORVANE_KIT_EXPORT {

// Turns the compiled-in copies off, for tests of a kit without pictures;
// true turns them back on.
void setBuiltInPicturesForTests(bool use);

// The size the accessor's picture has, or will have at its first call, read
// without decoding it; an empty size when it is missing.
QSize SizeOf(Accessor accessor);

} // namespace Pictures
