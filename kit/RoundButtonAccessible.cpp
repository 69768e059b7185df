#include "kit/RoundButtonAccessible.h"

#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"

#include <QLabel>

RoundButtonAccessible::RoundButtonAccessible(RoundButton *knob)
    : QAccessibleWidget(knob, QAccessible::Dial)
{
}

RoundButton *RoundButtonAccessible::knob() const
{
    return static_cast<RoundButton *>(widget());
}

void *RoundButtonAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

// The degree label above the knob, then its arrows: a reader whose bridge
// carries no value text (AT-SPI carries only the numbers) still reads the
// angle in degrees from the label.
QList<QWidget *> RoundButtonAccessible::parts() const
{
    return {knob()->STDegre(), knob()->UDRot()};
}

int RoundButtonAccessible::childCount() const
{
    return int(parts().size());
}

QAccessibleInterface *RoundButtonAccessible::child(int index) const
{
    const QList<QWidget *> children = parts();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int RoundButtonAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? int(parts().indexOf(child->object())) : -1;
}

QString RoundButtonAccessible::text(QAccessible::Text t) const
{
    // The angle as the knob shows it above itself, in degrees.
    if (t == QAccessible::Value || t == QAccessible::Description)
        return knob()->STDegre()->text();
    return QAccessibleWidget::text(t);
}

// In the whole degrees the label shows: a reader says "90" where the knob
// shows 90°, and a value a reader sets is taken in degrees too. The
// program's own reports stay in radians.
QVariant RoundButtonAccessible::currentValue() const
{
    return knob()->Phi();
}

void RoundButtonAccessible::setCurrentValue(const QVariant &value)
{
    bool ok = false;
    const double degrees = value.toDouble(&ok);
    if (ok)
        knob()->TurnTo(degrees);
}

QVariant RoundButtonAccessible::maximumValue() const
{
    return 359;
}

QVariant RoundButtonAccessible::minimumValue() const
{
    return 0;
}

QVariant RoundButtonAccessible::minimumStepSize() const
{
    return 1;
}
