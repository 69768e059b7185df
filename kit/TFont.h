#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QString>

// A font description handed to the text setters of the kit; receivers copy
// the fields they use, so changing a TFont later never changes a control.
class QUORVANE_KIT_EXPORT TFont
{
public:
    static constexpr const char *Version = "2.0.5";

    void Init();

    QString Name;
    qint32 Size = 0;
    bool Bold = false;
    bool Italic = false;
    bool UnderLine = false;
    QColor Colour = QColor(0, 0, 0);
};
