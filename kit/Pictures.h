#pragma once

#include <QPixmap>

// The pictures of the resources folder, one accessor each. A picture is read
// at its first successful call and the same object is returned from then on;
// nullptr means it could not be read, and the next call tries again.
namespace Pictures {

const QPixmap *Tessik128x128();
const QPixmap *Icon128();
const QPixmap *CanvasSky();
const QPixmap *ArrowDownG12x15();
const QPixmap *ArrowDownN12x15();
const QPixmap *ArrowLeftG15x12();
const QPixmap *ArrowLeftN15x12();
const QPixmap *ArrowRightG15x12();
const QPixmap *ArrowRightN15x12();
const QPixmap *ArrowUpG12x15();
const QPixmap *ArrowUpN12x15();
const QPixmap *IconCopy28x28();
const QPixmap *IconPasteDisabled28x28();
const QPixmap *IconPasteEnabled28x28();
const QPixmap *LineBottom();
const QPixmap *LineHorM();
const QPixmap *LineLeft();
const QPixmap *LineRight();
const QPixmap *LineTop();
const QPixmap *LineVerM();
const QPixmap *PointeurDown();
const QPixmap *PointeurDownOn();
const QPixmap *PointeurLeft();
const QPixmap *PointeurLeftOn();
const QPixmap *PointeurRight();
const QPixmap *PointeurRightOn();
const QPixmap *PointeurUp();
const QPixmap *PointeurUpOn();
const QPixmap *RButtonBlue();
const QPixmap *RButtonBlueButterfly();
const QPixmap *RButtonWithArrow();
const QPixmap *RButtonYingYang();

} // namespace Pictures
