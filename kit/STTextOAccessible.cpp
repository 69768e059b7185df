/*
 * Presents a turned-text control to screen readers as static text, named by its text.
 */
#include "kit/STTextOAccessible.h"

#include "kit/STTextO.h"

STTextOAccessible::STTextOAccessible(STTextO *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString STTextOAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    // Only an empty name falls back to the control's text; a name set on the widget wins.
    if (t != QAccessible::Name || !own.isEmpty())
        return own;
    return static_cast<const STTextO *>(widget())->Text();
}
