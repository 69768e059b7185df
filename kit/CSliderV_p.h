#pragma once

#include "kit/CSliderV.h"

#include <QPixmap>

#include <optional>

// The vertical slider's own pictures and the shape of its turned value text.
class CSliderVPrivate
{
public:
    static const CSliderVPrivate *get(const CSliderV *slider) { return slider->d.get(); }

    // The shape that carries the value text; empty until the first Resize.
    std::optional<CSliderV::StringShape> SH;

    QPixmap m_lineVer;
    QPixmap m_lineTop;
    QPixmap m_lineBottom;
    QPixmap m_pointeurLeft;
    QPixmap m_pointeurLeftOn;
    QPixmap m_pointeurRight;
    QPixmap m_pointeurRightOn;
    qint32 m_stringShapeWidth = 0;
};
