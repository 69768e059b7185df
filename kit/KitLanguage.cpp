#include "kit/KitLanguage.h"

namespace KitLanguage {

namespace {

// English until the application says otherwise, as its own language starts.
qint32 g_current = 0;

} // namespace

qint32 Current()
{
    return g_current;
}

void SetCurrent(qint32 langage)
{
    g_current = langage;
}

} // namespace KitLanguage
