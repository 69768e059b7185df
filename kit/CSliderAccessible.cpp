#include "kit/CSliderAccessible.h"

#include "kit/CSliderBase.h"

#include <algorithm>

CSliderAccessible::CSliderAccessible(CSliderBase *slider)
    : QAccessibleWidget(slider, QAccessible::Slider)
{
}

CSliderBase *CSliderAccessible::slider() const
{
    return static_cast<CSliderBase *>(widget());
}

void *CSliderAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

int CSliderAccessible::childCount() const
{
    return 0;
}

QAccessibleInterface *CSliderAccessible::child(int) const
{
    return nullptr;
}

int CSliderAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessible::State CSliderAccessible::state() const
{
    // The slider holds the focus for its canvas, which the keys work on.
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    s.focused = slider()->hasFocus();
    return s;
}

QString CSliderAccessible::text(QAccessible::Text t) const
{
    // The value as the slider writes it, unit included; as the description
    // too, for a reader whose bridge carries only the numbers (AT-SPI).
    if (t == QAccessible::Value || t == QAccessible::Description)
        return slider()->Inited() ? slider()->valueText() : QString();
    return QAccessibleWidget::text(t);
}

QVariant CSliderAccessible::currentValue() const
{
    return slider()->GetValue();
}

void CSliderAccessible::setCurrentValue(const QVariant &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (ok)
        slider()->MoveThumbTo(v);
}

// A slider may be given its bounds the wrong way round; a reader expects
// the lower one as the minimum.
QVariant CSliderAccessible::maximumValue() const
{
    return std::max(slider()->MinValue(), slider()->MaxValue());
}

QVariant CSliderAccessible::minimumValue() const
{
    return std::min(slider()->MinValue(), slider()->MaxValue());
}

QVariant CSliderAccessible::minimumStepSize() const
{
    return slider()->KeyStep();
}
