#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace Screen {

namespace {
std::optional<QRect> g_override;
}

QRect availableGeometry()
{
    if (g_override)
        return *g_override;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

void setAvailableGeometry(std::optional<QRect> area)
{
    g_override = area;
}

} // namespace Screen
