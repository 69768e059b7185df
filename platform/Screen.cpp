#include "platform/Screen.h"
#include "platform/Screen_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Screen {

namespace {
std::optional<QRect> g_override;
}

QRect availableGeometry()
{
    return availableGeometry(static_cast<const QScreen *>(nullptr));
}

QRect availableGeometry(const QScreen *screen)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!screen)
        screen = primary;
    if (g_override && screen == primary)
        return *g_override;
    if (screen)
        return screen->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

QRect availableGeometry(const QWidget *window)
{
    // Before its native window exists a window stands on no screen, and
    // QWidget::screen() only guesses one from a place nobody chose.
    const QWindow *native = window ? window->windowHandle() : nullptr;
    return availableGeometry(native ? native->screen() : nullptr);
}

void setAvailableGeometry(std::optional<QRect> area)
{
    g_override = area;
}

} // namespace Screen
