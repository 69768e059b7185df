#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class RoundButton;

// What a reader finds in a knob: a dial whose value is the angle in the whole
// degrees it shows (0 to 359, in steps of one), read as its degree label,
// and which a reader can turn by the rules of a drag. Its children are the
// degree label and the pair of arrows; the canvas is the dial itself.
class RoundButtonAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit RoundButtonAccessible(RoundButton *knob);

    void *interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    RoundButton *knob() const;
    QList<QWidget *> parts() const;
};
