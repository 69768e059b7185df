#pragma once

#include "kit/KitExport.h"

#include <QPixmap>

#include <initializer_list>

// The kit's pictures, one accessor each. Each is read from the folder
// "Resources" beside the executable's folder when that holds a readable file
// of its name, otherwise from the copy compiled into the kit. A picture is
// read at its first successful call and the same object is returned from then
// on; nullptr means it could be read from neither (said once by a warning that
// names it and both places), and the next call tries again.
namespace Pictures QUORVANE_KIT_EXPORT {

using Accessor = const QPixmap *(*)();

// Starts decoding these pictures on worker threads, so that their first call
// finds the work done. Only the accessors make and keep a picture, on the
// thread that calls them, with the rules above; a picture decoded from
// another folder than the one in force at its first call is not used.
void ReadAhead(std::initializer_list<Accessor> accessors);

// A copy of a picture, or a null picture when it is missing. Copies are cheap
// (shared data) and spare the painting any file lookup.
inline QPixmap CopyOf(const QPixmap *picture)
{
    return picture ? *picture : QPixmap();
}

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
