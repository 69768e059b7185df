#pragma once

#include "kit/KitExport.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class CSliderBase;

// What a reader finds in a picture slider: a slider with the value, bounds
// and key step in the slider's own units, as it reports them, whose value a
// reader can set as a press would. The canvas the slider draws on is part of
// it, not a child of its own.
class QUORVANE_KIT_EXPORT CSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit CSliderAccessible(CSliderBase *slider);

    void *interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    CSliderBase *slider() const;
};
