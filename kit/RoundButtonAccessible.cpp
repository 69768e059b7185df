#include "kit/RoundButtonAccessible.h"

#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"

#include <QLabel>

namespace {

constexpr double kOneDegree = RoundButton::kPi / 180.0;

} // namespace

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

int RoundButtonAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *RoundButtonAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(knob()->UDRot()) : nullptr;
}

int RoundButtonAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == knob()->UDRot() ? 0 : -1;
}

QString RoundButtonAccessible::text(QAccessible::Text t) const
{
    // The angle as the knob shows it above itself, in degrees.
    if (t == QAccessible::Value)
        return knob()->STDegre()->text();
    return QAccessibleWidget::text(t);
}

QVariant RoundButtonAccessible::currentValue() const
{
    return knob()->GetAngle();
}

void RoundButtonAccessible::setCurrentValue(const QVariant &value)
{
    bool ok = false;
    const double angle = value.toDouble(&ok);
    if (ok)
        knob()->TurnTo(angle);
}

QVariant RoundButtonAccessible::maximumValue() const
{
    return 359 * kOneDegree;
}

QVariant RoundButtonAccessible::minimumValue() const
{
    return 0.0;
}

QVariant RoundButtonAccessible::minimumStepSize() const
{
    return kOneDegree;
}
