#include "kit/DefaultPushButton.h"

#include "kit/KitFocusRing.h"

#include <QStyleOptionButton>
#include <QPainter>

DefaultPushButton::DefaultPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

DefaultPushButton::DefaultPushButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void DefaultPushButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    // A button that is not the default shows its focus as any button does.
    if (!hasFocus() || !isDefault())
        return;
    QStyleOptionButton face;
    initStyleOption(&face);
    QPainter painter(this);
    KitFocusRing::draw(painter, this, style()->subElementRect(QStyle::SE_PushButtonFocusRect, &face, this),
                       QPalette::Button);
}
