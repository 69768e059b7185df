#pragma once

// What only the kit's own tests reach of its pictures. Private: the install
// leaves every *_p.h out, so no program that uses the kit sees it.

#include "kit/KitExport.h"

namespace Pictures QUORVANE_KIT_EXPORT {

// Turns the compiled-in copies off, for tests of a kit without pictures;
// true turns them back on.
void setBuiltInPicturesForTests(bool use);

} // namespace Pictures
