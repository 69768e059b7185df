/*
 * Answers, for a shown window, where the X display holds it, by running xprop and xwininfo on the
 * window's id through XvfbChild::askDisplay and reading their text output. framePlace takes the
 * client area's absolute corner from xwininfo and subtracts the left and top frame extents from
 * xprop. displayPlace reads the corner and size from xwininfo alone. standsAsAsked settles the
 * window first, then needs a frame and compares the display's rectangle with Qt's. Each reader
 * answers none when the window is hidden or a line it needs is absent.
 */
#include "DisplayPlace.h"

#include "WindowSettle.h"
#include "XvfbChild.h"

#include <QStringList>
#include <QWidget>

std::optional<QPoint> framePlace(const QWidget *window)
{
    if (!window || !window->isVisible())
        return std::nullopt;
    const QString id = QString::number(window->winId());
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QString extents =
        XvfbChild::askDisplay(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    // Without an "=", xprop printed no value for the property, so there is no frame to measure
    // yet.
    if (!extents.contains(u'='))
        return std::nullopt;
    // The text after the first "=" is split on commas; " 5, 5, 20, 5" gives four sides in the
    // order left, right, top, bottom.
    const QStringList sides = extents.section(u'=', 1).split(u',');
    if (sides.size() != 4)
        return std::nullopt;
    // "Absolute upper-left X:  277", the client area's corner on the screen.
    const QStringList info = XvfbChild::askDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).split(u'\n');
    // The first line whose trimmed text starts with the label wins, and its number is whatever
    // follows the first colon.
    const auto absolute = [&info](QLatin1String axis) -> std::optional<int> {
        for (const QString &line : info) {
            if (line.trimmed().startsWith(QLatin1String("Absolute upper-left ") + axis))
                return line.section(u':', 1).trimmed().toInt();
        }
        return std::nullopt;
    };
    const std::optional<int> x = absolute(QLatin1String("X:"));
    const std::optional<int> y = absolute(QLatin1String("Y:"));
    if (!x || !y)
        return std::nullopt;
    // Only the left and top extents matter: a client corner at X 277, Y 120 with left 5 and top 20
    // gives a frame corner of 272, 100.
    return QPoint(*x - sides[0].trimmed().toInt(), *y - sides[2].trimmed().toInt());
}

std::optional<QRect> displayPlace(const QWidget *window)
{
    if (!window || !window->isVisible())
        return std::nullopt;
    const QStringList info =
        XvfbChild::askDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())})
            .split(u'\n');
    const auto field = [&info](const QString &name) -> std::optional<int> {
        for (const QString &line : info) {
            // Matching is by prefix on the trimmed line, so "Width:" finds only the line that
            // begins with it.
            if (line.trimmed().startsWith(name))
                return line.section(u':', 1).trimmed().toInt();
        }
        return std::nullopt;
    };
    const std::optional<int> x = field(QStringLiteral("Absolute upper-left X:"));
    const std::optional<int> y = field(QStringLiteral("Absolute upper-left Y:"));
    const std::optional<int> width = field(QStringLiteral("Width:"));
    const std::optional<int> height = field(QStringLiteral("Height:"));
    if (!x || !y || !width || !height)
        return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

bool standsAsAsked(QWidget *window)
{
    if (!window || !window->isVisible())
        return false;
    settle(*window);
    // The frame's place itself is not used here, only whether the window manager has framed the
    // window yet.
    if (!framePlace(window))
        return false;
    const std::optional<QRect> shown = displayPlace(window);
    // Qt's side is the client area's global origin with the widget's size; any differing edge or
    // size fails.
    return shown && *shown == QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
}
