#pragma once

#include "kit/KitExport.h"

#include <QPixmap>

class QPainter;
class QWidget;

// The kit's controls draw pictures where Qt's own draw with the style; a
// disabled control must look disabled all the same. Its pictures are greyed
// as the style greys a disabled button's icon (QStyle::generatedIconPixmap
// with QIcon::Disabled), so they change with the style as Qt's own do.
namespace KitPictureState QUORVANE_KIT_EXPORT {

// `picture` as `widget` shows it in its state: as it is while the widget is
// enabled, the style's disabled form of it otherwise.
QPixmap shown(const QWidget *widget, const QPixmap &picture);

// Draws `picture` at (x, y) as `widget` shows it; a missing picture draws nothing.
void draw(QPainter &painter, const QWidget *widget, int x, int y, const QPixmap &picture);

} // namespace KitPictureState
