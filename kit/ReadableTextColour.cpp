/*
 * Keeps one colour role of a widget, in the active, inactive and disabled groups, at the colour
 * KitColours::readableText derives from a design colour and that group's Window colour, and
 * derives it again whenever the widget's palette changes. One keeper per widget and role lives as
 * a direct child of the widget: keep makes or updates it and applies at once, release deletes it,
 * and designOf reads back its design colour.
 */
#include "kit/ReadableTextColour.h"

#include "kit/KitColours.h"

#include <QEvent>
#include <QWidget>

ReadableTextColour::ReadableTextColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
    : QObject(widget)
    , m_widget(widget)
    , m_role(role)
    , m_colour(colour)
{
    widget->installEventFilter(this);
}

// Only direct children are searched, so a keeper of a child widget never answers for its parent.
ReadableTextColour *ReadableTextColour::keeperOf(const QWidget *widget, QPalette::ColorRole role)
{
    const QList<ReadableTextColour *> keepers =
        widget->findChildren<ReadableTextColour *>(QString(), Qt::FindDirectChildrenOnly);
    for (ReadableTextColour *keeper : keepers) {
        if (keeper->m_role == role)
            return keeper;
    }
    return nullptr;
}

void ReadableTextColour::keep(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    ReadableTextColour *keeper = keeperOf(widget, role);
    if (keeper)
        keeper->m_colour = colour;
    else
        keeper = new ReadableTextColour(widget, role, colour);
    // Applied at once, since the filter sees only palette changes still to come.
    keeper->apply();
}

void ReadableTextColour::release(QWidget *widget, QPalette::ColorRole role)
{
    // Deleting nullptr does nothing, so releasing a role never kept is harmless; the palette keeps
    // its last colours.
    delete keeperOf(widget, role);
}

QColor ReadableTextColour::designOf(const QWidget *widget, QPalette::ColorRole role)
{
    const ReadableTextColour *keeper = keeperOf(widget, role);
    // An invalid QColor means no keeper holds this role.
    return keeper ? keeper->m_colour : QColor();
}

bool ReadableTextColour::eventFilter(QObject *watched, QEvent *event)
{
    // The palette the widget inherits has been resolved by now; setting the
    // role again sends one more change, which finds nothing left to do.
    if (watched == m_widget && event->type() == QEvent::PaletteChange)
        apply();
    return QObject::eventFilter(watched, event);
}

void ReadableTextColour::apply()
{
    QPalette own = m_widget->palette();
    bool changed = false;
    // Each group is measured against its own Window colour, so a disabled background of another
    // shade gets its own text colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor readable = KitColours::readableText(m_colour, own.color(group, QPalette::Window));
        if (own.color(group, m_role) != readable) {
            own.setColor(group, m_role, readable);
            changed = true;
        }
    }
    // Setting nothing when all three groups already match is what ends the chain of PaletteChange
    // events.
    if (changed)
        m_widget->setPalette(own);
}
