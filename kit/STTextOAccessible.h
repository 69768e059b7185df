#pragma once

#include "kit/KitExport.h"

#include <QAccessibleWidget>

class STTextO;

// What a reader finds in a turned text: static text that reads its text.
class QUORVANE_KIT_EXPORT STTextOAccessible : public QAccessibleWidget
{
public:
    explicit STTextOAccessible(STTextO *label);

    QString text(QAccessible::Text t) const override;
};
