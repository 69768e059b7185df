#include "kit/DefaultPushButton.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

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
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    ring.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &face, this);
    ring.backgroundColor = palette().color(QPalette::Button);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, ring);
}
