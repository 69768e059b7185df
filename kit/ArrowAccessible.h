#pragma once

#include "kit/KitExport.h"

#include <QAccessibleWidget>

#include <optional>

// What a reader finds in one arrow of the kit's arrow pairs (a picture arrow,
// or a button of UpDownArrows): a button named, in the current language, by
// the way it moves the value, whose press action does what a click does.
class QUORVANE_KIT_EXPORT ArrowAccessible : public QAccessibleWidget
{
public:
    enum Way { Increase, Decrease };

    // An arrow of no known way is named only by its accessible name.
    ArrowAccessible(QWidget *arrow, std::optional<Way> way);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    std::optional<Way> m_way;
};
