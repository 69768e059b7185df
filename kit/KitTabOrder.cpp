#include "kit/KitTabOrder.h"

#include <QWidget>

namespace KitTabOrder {

void chain(std::initializer_list<QWidget *> order)
{
    // Qt links no widget that takes no focus: the chain runs past it, from
    // the one before to the one after.
    QWidget *previous = nullptr;
    for (QWidget *widget : order) {
        if (!widget || widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace KitTabOrder
