/*
 * Gives the picture a widget should show: unchanged while the widget is enabled, the style's
 * disabled form of it otherwise.
 */
#include "kit/KitPictureState.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace KitPictureState {

QPixmap shown(const QWidget *widget, const QPixmap &picture)
{
    // Only a disabled widget pays for the style's conversion.
    if (picture.isNull() || widget->isEnabled())
        return picture;
    QStyleOption option;
    option.initFrom(widget);
    return widget->style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
}

void draw(QPainter &painter, const QWidget *widget, int x, int y, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    // Enabled, the picture is drawn as it is, with no copy made.
    if (widget->isEnabled())
        painter.drawPixmap(x, y, picture);
    else
        painter.drawPixmap(x, y, shown(widget, picture));
}

} // namespace KitPictureState
