#pragma once

#include "kit/CSliderBase.h"
#include "kit/KitExport.h"
// Owners place and drive the canvas that Cnvs() hands them.
#include "kit/KitCanvas.h"

#include <QColor>
#include <QString>

#include <memory>

class CSliderVPrivate;

// The vertical picture slider: the maximum at the top of the track, the
// minimum at the bottom, so that its value grows upward. LegPos 0 puts the
// track at the left with ruler and value text to its right, LegPos 1 the
// text at the left and the track to its right. The value text reads from
// bottom to top.
class QUORVANE_KIT_EXPORT CSliderV : public CSliderBase
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.6";

    // A line of text drawn turned about the middle of its baseline, a
    // positive rotation (radians) turning clockwise on the screen.
    struct StringShape
    {
        QString Text;
        QString TextFont = QStringLiteral("System");
        double TextSize = 12.0;
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        QColor FillColor = QColor(0, 0, 0);
        double Rotation = 0;
    };

    explicit CSliderV(QWidget *parent = nullptr);
    ~CSliderV() override;

    // Replaces the shape that carries the value text (empty until the first
    // Resize) by a new one turned a quarter turn, reading upward.
    void SetStringShape();

    // The room across the track that the turned value text takes.
    qint32 StringShapeWidth() const;
    // The middle piece of the track, stretched to the track length less 16.
    const QPixmap &LineVer() const;

    // Where the baseline of the turned value text goes across a canvas
    // canvasWidth pixels wide: at wanted, moved the least that keeps the
    // text's ascent (which lies left of the baseline) and its descent (right
    // of it) on the canvas. When the canvas is narrower than the text, the
    // ascent side is kept.
    static qint32 valueTextBaseline(qint32 wanted, qint32 canvasWidth, qint32 ascent, qint32 descent);
    // Where the middle of the turned value text goes along a canvas
    // canvasHeight pixels high: at wanted, moved the least that keeps a text
    // textLength pixels long on the canvas. When the canvas is shorter than
    // the text, the text's top end is kept.
    static qint32 valueTextMiddle(qint32 wanted, qint32 canvasHeight, double textLength);

protected:
    void DefineSlider(qint32 length, qint32 legPos) override;
    void paintTrackAndThumb(QPainter &g) const override;
    bool valueTextReady() const override;
    void keepValueText(const QString &text) override;
    void paintValueText(QPainter &g, const QString &text) const override;
    void takeHoverPictures() override;

private:
    friend class CSliderVPrivate;
    std::unique_ptr<CSliderVPrivate> const d;
};
