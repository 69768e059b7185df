#include "kit/ActionLabelAccessible.h"

#include "kit/ActionLabel.h"

ActionLabelAccessible::ActionLabelAccessible(ActionLabel *label)
    : QAccessibleWidget(label, label->AccessibleRole())
{
}

QString ActionLabelAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    if (t != QAccessible::Name || !own.isEmpty())
        return own;
    return static_cast<const QLabel *>(widget())->text();
}

QStringList ActionLabelAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ActionLabelAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // What the label does may run a modal dialog of its own: the reader's
    // call returns first, and the action runs from the event loop.
    auto *label = static_cast<ActionLabel *>(widget());
    if (!label->isEnabled())
        return;
    QMetaObject::invokeMethod(label, [label] { emit label->Activated(); }, Qt::QueuedConnection);
}
