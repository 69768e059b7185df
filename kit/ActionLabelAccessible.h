#pragma once

#include "kit/KitExport.h"

#include <QAccessibleWidget>

class ActionLabel;

// What a reader finds in an action label: the role its owner gave it, named
// by the text shown unless the owner named it, with a press action that acts
// as the click does.
class QUORVANE_KIT_EXPORT ActionLabelAccessible : public QAccessibleWidget
{
public:
    explicit ActionLabelAccessible(ActionLabel *label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};
