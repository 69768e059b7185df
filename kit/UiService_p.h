#pragma once

#include "kit/KitExport.h"
#include "platform/UiBackend.h"

// Where tests answer the program's boxes and openings themselves.
namespace UiService QUORVANE_KIT_EXPORT {

// The backend in use; nullptr puts back the desktop one.
void setBackend(UiBackend *backend);
UiBackend &backend();

} // namespace UiService
