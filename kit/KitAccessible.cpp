#include "kit/KitAccessible.h"

#include "kit/ActionLabel.h"
#include "kit/ActionLabelAccessible.h"
#include "kit/ArrowAccessible.h"
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderAccessible.h"
#include "kit/CSliderBase.h"
#include "kit/PictureArrow.h"
#include "kit/RoundButton.h"
#include "kit/RoundButtonAccessible.h"
#include "kit/STTextO.h"
#include "kit/STTextOAccessible.h"
#include "kit/UpDownArrows.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumAccessible.h"
#include "numeric/CombiEditNumBase.h"

#include <QAccessible>
#include <QApplication>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QToolButton>

#include <optional>

namespace KitAccessible {

namespace {

// The way an arrow of one of the kit's pairs moves the value: up and right
// increase, down and left decrease. A widget of no pair has none.
std::optional<ArrowAccessible::Way> arrowWay(const QWidget *arrow)
{
    const QObject *pair = arrow->parent();
    if (const auto *upDown = qobject_cast<const UpDownArrows *>(pair)) {
        if (arrow == upDown->upArrow())
            return ArrowAccessible::Increase;
        if (arrow == upDown->downArrow())
            return ArrowAccessible::Decrease;
    } else if (const auto *pictureUD = qobject_cast<const ArrowUD *>(pair)) {
        if (arrow == pictureUD->UpArrow())
            return ArrowAccessible::Increase;
        if (arrow == pictureUD->DownArrow())
            return ArrowAccessible::Decrease;
    } else if (const auto *pictureLR = qobject_cast<const ArrowLR *>(pair)) {
        if (arrow == pictureLR->RightArrow())
            return ArrowAccessible::Increase;
        if (arrow == pictureLR->LeftArrow())
            return ArrowAccessible::Decrease;
    }
    return std::nullopt;
}

// Qt calls this with each class name of the widget asked about, from its own
// class down to QObject, and takes the first interface given; so a check
// by name comes first, and every subclass of a kit control gets its interface.
QAccessibleInterface *kitInterface(const QString &key, QObject *object)
{
    if (key == QLatin1String("ActionLabel")) {
        if (auto *label = qobject_cast<ActionLabel *>(object))
            return new ActionLabelAccessible(label);
    } else if (key == QLatin1String("CSliderBase")) {
        if (auto *slider = qobject_cast<CSliderBase *>(object))
            return new CSliderAccessible(slider);
    } else if (key == QLatin1String("RoundButton")) {
        if (auto *knob = qobject_cast<RoundButton *>(object))
            return new RoundButtonAccessible(knob);
    } else if (key == QLatin1String("STTextO")) {
        if (auto *label = qobject_cast<STTextO *>(object))
            return new STTextOAccessible(label);
    } else if (key == QLatin1String("PictureArrow")) {
        if (auto *arrow = qobject_cast<PictureArrow *>(object))
            return new ArrowAccessible(arrow, arrowWay(arrow));
    } else if (key == QLatin1String("QLineEdit")) {
        // Only the entry of a combined field, which its arrows and keys step
        // as a spin box's: every other line edit keeps Qt's interface.
        auto *entry = qobject_cast<QLineEdit *>(object);
        auto *field = entry ? qobject_cast<CEditNum *>(entry->parent()) : nullptr;
        if (field && field->EF() == entry && qobject_cast<CombiEditNumBase *>(field->parent()))
            return new CombiEditNumAccessible(entry, field);
    } else if (key == QLatin1String("QToolButton")) {
        // Only the buttons of the kit's own pair: every other tool button
        // keeps Qt's interface.
        auto *button = qobject_cast<QToolButton *>(object);
        if (button && qobject_cast<UpDownArrows *>(button->parent()))
            return new ArrowAccessible(button, arrowWay(button));
    } else if (key == QLatin1String("UpDownArrows") || key == QLatin1String("ArrowUD")
               || key == QLatin1String("ArrowLR")) {
        // The pair holds its two arrows; the reader finds them as its children.
        if (auto *pair = qobject_cast<QWidget *>(object))
            return new QAccessibleWidget(pair, QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&kitInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void tellValueChanged(QObject *control, double value)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
    // A description, where a control has one, carries the value as the
    // control shows it.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (!iface || iface->text(QAccessible::Description).isEmpty())
        return;
    QAccessibleEvent described(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void tellLanguageNamesChanged()
{
    if (!QAccessible::isActive())
        return;
    // A name given by the program is its own: only the names read from the
    // language tables change with them.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (!widget->accessibleName().isEmpty() || !arrowWay(widget))
            continue;
        QAccessibleEvent renamed(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

} // namespace KitAccessible
