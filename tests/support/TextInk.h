#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTransform>

class QWidget;

// Where a widget's painting puts its texts, without any clip: the style and
// the widget clip their own drawing, so a grab cannot show what was cut off.
namespace TextInk {

// One text as the widget's painting hands it to the paint engine.
struct DrawnText
{
    QString text;
    QFont font;
    // From the point of the text's baseline start to the widget's pixels.
    QTransform transform;
    QPointF origin;
    // The pen the text is drawn with.
    QColor colour;
};

// One picture as the widget's painting hands it to the paint engine.
struct DrawnPicture
{
    qint64 cacheKey = 0;
    // The part of the picture drawn, and where, before the transform.
    QRectF source;
    QRectF target;
    QTransform transform;
};

// What the widget itself draws (not its children) at its current size and
// state: its texts and its pictures.
struct Drawing
{
    QList<DrawnText> texts;
    QList<DrawnPicture> pictures;
};
Drawing drawingOf(QWidget *widget);

// Every text the widget itself draws (not its children) at its current size and state.
QList<DrawnText> drawnTexts(QWidget *widget);

// The text drawn again alone, in black on a transparent picture with room
// around it and nothing clipped; `topLeft` receives where the picture's
// corner lies in the widget's coordinates.
QImage alone(const DrawnText &drawn, QPoint *topLeft);

// The box of the pixels a drawn text inks, in the widget's coordinates,
// drawn again with nothing clipped; empty for a text without ink.
QRect inkOf(const DrawnText &drawn);

} // namespace TextInk
