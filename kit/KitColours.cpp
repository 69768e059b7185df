#include "kit/KitColours.h"

#include "kit/ReadableTextColour.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace KitColours {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

bool isGrey(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return rgb.red() == rgb.green() && rgb.green() == rgb.blue() && rgb.red() > 0 && rgb.red() < 255;
}

QColor mixed(const QColor &from, const QColor &to, double t)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// The first of `steps` even steps from `colour` to `target` that shows at
// least `ratio` against `background`, or `target` itself.
QColor nearestReaching(const QColor &colour, const QColor &target, const QColor &background, double ratio, int steps)
{
    for (int step = 1; step < steps; ++step) {
        const QColor nearer = mixed(colour, target, double(step) / steps);
        if (contrast(nearer, background) >= ratio)
            return nearer;
    }
    return target;
}

} // namespace

bool meansOrdinary(const QColor &colour)
{
    if (!colour.isValid())
        return true;
    const QColor rgb = colour.toRgb();
    return rgb.alpha() == 255 && rgb.red() == 0 && rgb.green() == 0 && rgb.blue() == 0;
}

QColor resolved(const QColor &colour, const QPalette &palette, QPalette::ColorRole role)
{
    return meansOrdinary(colour) ? palette.color(role) : colour;
}

void applyTo(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    if (!meansOrdinary(colour)) {
        ReadableTextColour::keep(widget, role, colour);
        return;
    }
    ReadableTextColour::release(widget, role);
    QPalette own = widget->palette();
    // A palette holding the widget's other own colours but not this role:
    // the widget takes the role from its parent again, now and at every
    // later change.
    QPalette kept;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int other = 0; other < QPalette::NColorRoles; ++other) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(other);
            if (r != role && own.isBrushSet(g, r))
                kept.setBrush(g, r, own.brush(g, r));
        }
    }
    widget->setPalette(kept);
}

void keepOwn(QWidget *widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette own = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto &[role, colour] : colours)
            own.setColor(group, role, colour);
    }
    // Equal colours with another resolve mask still differ: a role the widget
    // only inherited would follow the next palette instead of staying.
    if (own != widget->palette() || own.resolveMask() != widget->palette().resolveMask())
        widget->setPalette(own);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
        if (area->viewport()->palette().resolveMask() != 0)
            area->viewport()->setPalette(QPalette());
    }
}

QColor outline(const QColor &colour, const QPalette &palette)
{
    if (meansOrdinary(colour))
        return palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    if (!isGrey(colour) || contrast(colour, window) >= kMarkContrast)
        return colour;
    return nearestReaching(colour, palette.color(QPalette::WindowText), window, kMarkContrast, 16);
}

QColor readableText(const QColor &colour, const QColor &background)
{
    if (contrast(colour, background) >= kTextContrast)
        return colour;
    // Mixing with white or black changes the lightness alone, so the hue
    // stays; the finer steps keep it as near the design as reading allows.
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor target = contrast(black, background) >= contrast(white, background) ? black : white;
    return nearestReaching(colour, target, background, kTextContrast, 255);
}

QColor readableOn(const QColor &background, const QColor &preferred)
{
    if (contrast(preferred, background) >= kTextContrast)
        return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace KitColours
