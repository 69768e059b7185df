/*
 * Resets the description to plain black "System" text at size 0.
 */
#include "kit/TFont.h"

void TFont::Init()
{
    Name = QStringLiteral("System");
    Size = 0;
    Bold = false;
    Italic = false;
    UnderLine = false;
    Colour = QColor(0, 0, 0);
}
