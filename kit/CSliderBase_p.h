#pragma once

#include "kit/AskedValue.h"
#include "kit/CSliderBase.h"
#include "kit/KitColours.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

class KitCanvas;
class ValueStep;
class QWidget;

// The state of a picture slider, shared with the horizontal and the vertical
// kind, which lay out its track, ruler and thumb.
class CSliderBasePrivate
{
public:
    CSliderBasePrivate(CSliderBase *slider, Qt::Orientation orientation);

    static CSliderBasePrivate *get(CSliderBase *slider) { return slider->d.get(); }
    static const CSliderBasePrivate *get(const CSliderBase *slider) { return slider->d.get(); }

    // The rest of every Resize once the outline and value format are set:
    // the track, the type and bounds of the values, and the unit.
    void configureIntegers(qint32 length, qint32 min, qint32 max, const QString &unit, qint32 ticks, qint32 legPos);
    void configureReals(qint32 length, double min, double max, const QString &unit, qint32 ticks, qint32 legPos,
                        const QString &format);
    void configure(qint32 length, const QString &minText, const QString &maxText, qint32 ticks, qint32 legPos);
    void finishConfiguration(const QString &unit);
    void CheckPos(qint64 c);
    // The thumb to `pos` by input or code: the value becomes that of the place again.
    void placeThumb(qint32 pos);
    // The track laid out again at `length` pixels, the value kept.
    void followLength(qint32 length);
    // The value takes what the thumb shows, unless it is held already.
    void settleValue();
    // The thumb to the place of the value, which the next paints show and
    // report as it is, whatever that place would read as.
    void holdValue();
    // The same form laid out again (another font), the value held.
    void relayOutKeepingValue();
    struct Design {
        qint32 length;
        double min;
        double max;
        bool real;
        QString unit;
        qint32 ticks;
        qint32 legPos;
        QString format;
        bool outlined;
        QColor outlineColor;
    };
    // The design as it was last asked for, by a Resize or a design property.
    Design design() const { return m_design; }
    // Resize with the given design; an integer slider takes its bounds rounded.
    void redesign(const Design &d);
    void keepDesign(const Design &d);
    // redesign, the value kept where it was.
    void redesignKeepingValue(const Design &d);

    void Cnvs_Paint();
    void Cnvs_MouseDown(qint32 x, qint32 y);
    void Cnvs_MouseDrag(qint32 x, qint32 y);
    void Cnvs_MouseEnter();
    void Cnvs_MouseExit();
    bool Event_KeyDown(const QString &key);

    // Whether the keys act now: the mouse is over the canvas, or the focus
    // came from the keyboard and is still here.
    bool keysAct() const;
    // The thumb to `pos`, limited to the track, as one input.
    void moveByKey(qint64 pos);
    // The thumb to tick `tick` (counted from offset 0, held to the ruler),
    // as one input: the value then is the tick's own.
    void moveToTick(qint64 tick);
    // The tick one key step goes to from `pos`, toward the maximum or the
    // minimum, counted from offset 0.
    qint64 tickIndexStep(qint32 pos, bool towardMax) const;

    // The thumb's distance in pixels from the minimum's end of the track.
    qint64 along() const;
    // Of the two numbers, the one of the slider's kind: the integer for an
    // integer slider, the real for a real one, 0 for any other kind.
    double ofType(qint32 integer, double real) const;
    // Whether the slider may compute and report its value: configured, and
    // able to show the value text.
    bool canStepValue() const;
    // Asks `part` (the slider or its canvas) to repaint for a new thumb place.
    void repaintForValue(QWidget *part);
    // The value at the thumb, kept as the last one reported and returned
    // when it is new.
    std::optional<double> takeValue();

    CSliderBase *const q;

    // What the kinds lay out in DefineSlider and paint from.
    qint32 m_largeur = 0;
    // The track length of the form: Largeur at the size hint.
    qint32 m_designLength = 0;
    QPixmap m_ruler;
    QSize m_neededSize;
    qint32 m_margin = 0;
    bool m_outline = true;
    QColor m_outlineColor = KitColours::kOutlineGrey;
    qint32 m_kTicks = 10;
    qint32 m_pos = 0;
    bool m_pointeurOn = false;
    qint32 m_legPos = CSliderBase::TextAbove;
    qint32 m_shift = 0;

    Design m_design{};
    AskedValue m_askedValue;

    Qt::Orientation m_orientation;
    KitCanvas *m_cnvs = nullptr;
    ValueStep *m_valueStep = nullptr;

    qint32 m_minValueI = 0;
    qint32 m_maxValueI = 0;
    qint32 m_type = CSliderBase::IntegerValue;
    QString m_strUnity;
    qint32 m_valueI = 0;
    double m_valueR = 0;
    double m_minValueR = 0;
    double m_maxValueR = 0;
    QString m_xFormat = QStringLiteral("-###.0##");
    qint32 m_lastValueI = -12345678;
    double m_lastValueR = -0.123456;
    bool m_inited = false;
    // The track's length changed under a thumb that no input moved since:
    // the value stays as it was instead of being read from the new place.
    bool m_valueHeld = false;
    // The value is the one a SetValue gave, and no paint has shown it yet.
    bool m_valueFromCode = false;
    // The track is being laid out at a layout's length, not at the form's.
    bool m_followingLength = false;
    // The tick, counted from the minimum, that a key left the thumb on; -1
    // once anything else has moved it.
    qint32 m_keyTick = -1;
    // The focus came from the keyboard (or from code), not from the mouse. A
    // window that opens with the slider focused counts as the keyboard's.
    bool m_keyboardFocus = true;
};
