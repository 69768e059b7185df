#pragma once

#include "kit/KitColours.h"
#include "kit/KitExport.h"

#include <QColor>
#include <QFont>
#include <QLine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CSliderBasePrivate;
class KitCanvas;
class QPainter;

// What the horizontal and the vertical picture slider share: configuration,
// the mapping between thumb offset and value, mouse and key input, and the
// rule that the value a paint shows is reported, only when it differs from
// the last one reported, from the event loop and never inside the paint (see
// ValueStep).
//
// A slider is a container with one child canvas, Cnvs(), on which track,
// ruler, thumb and value text are painted. Until the first Resize it paints
// nothing and reports nothing. A press or a drag puts the thumb's middle
// under the mouse; while the mouse is over the canvas, "+" and "-" step the
// thumb from tick to tick toward the maximum or the minimum.
//
// The canvas takes the keyboard focus (Tab, or the mouse coming over it)
// and shows it with the style's focus ring; the slider holds Qt's focus for
// it, so that a reader hears the slider, named and with its value. While it
// has the focus the arrow keys step like "+" and "-" (up and right toward
// the maximum), Page Up and Page Down step several ticks, Home and End go to
// the minimum and the maximum. A focus the mouse gave keeps the keys only
// while the mouse is over the canvas; a focus that came from the keyboard
// keeps them until it goes.
//
// In a layout a slider grows along its track, as Qt's own sliders do: the
// form's track length is its size hint and its least length, and the track
// and its ruler take whatever length more the layout gives. Such a change of
// length keeps the value; the thumb goes to its place on the new track.
class QUORVANE_KIT_EXPORT CSliderBase : public QWidget
{
    Q_OBJECT
    // Design properties, for Qt Designer and .ui forms. Each setter gives the
    // slider a new form (see Resize) with the other settings as they were
    // asked (bounds unrounded, the track's length before it was raised to
    // its texts) and keeps its value, the one asked of it included, so a
    // form may set them in any order.
    Q_PROPERTY(int trackLength READ trackLength WRITE setTrackLength)
    Q_PROPERTY(double minimum READ MinValue WRITE setMinimum)
    Q_PROPERTY(double maximum READ MaxValue WRITE setMaximum)
    Q_PROPERTY(bool realValues READ realValues WRITE setRealValues)
    Q_PROPERTY(QString unit READ StrUnity WRITE setUnit)
    Q_PROPERTY(int ticks READ kTicks WRITE setTicks)
    Q_PROPERTY(int legendSide READ LegPos WRITE setLegendSide)
    Q_PROPERTY(QString valueFormat READ XFormat WRITE setValueFormat)
    Q_PROPERTY(bool outlined READ Outline WRITE setOutlined)
    Q_PROPERTY(QColor outlineColor READ OutlineColor WRITE setOutlineColor)
    Q_PROPERTY(double value READ GetValue WRITE setValue NOTIFY ValueChanged)

public:
    // Type: what kind of value the slider covers; any other code gives no
    // value and no text.
    enum ValueType : qint32 { IntegerValue = 0, RealValue = 1 };
    // LegPos: the side of the ruler and the value text. The horizontal slider
    // puts them above the track or below it, the vertical one right of the
    // track or left of it; any other code draws neither.
    enum LegendSide : qint32 { TextAbove = 0, TextBelow = 1, TextRight = TextAbove, TextLeft = TextBelow };

    ~CSliderBase() override;

    // Every form configures the slider anew: a track of length pixels (raised
    // so that the texts of both bounds fit along it), a ruler of ticks
    // intervals, the unit shown after the value, the text side legPos (0 or
    // 1), and the thumb back at the start of the track. The value there is
    // reported at the next paint if it differs from the last one reported.
    //
    // Integer slider with an outline in outlineColor.
    void Resize(qint32 length, qint32 min, qint32 max, const QString &unit, qint32 ticks, qint32 legPos,
                const QColor &outlineColor);
    // Real slider, value text in format, no outline.
    void Resize(qint32 length, double min, double max, const QString &unit, qint32 ticks, qint32 legPos,
                const QString &format);
    // Real slider, value text in "-#####.0###", no outline.
    void Resize(qint32 length, double min, double max, const QString &unit, qint32 ticks, qint32 legPos);
    // Integer slider, no outline.
    void Resize(qint32 length, qint32 min, qint32 max, const QString &unit, qint32 ticks, qint32 legPos);
    // Real slider, value text in format, outline in outlineColor.
    void Resize(qint32 length, double min, double max, const QString &unit, qint32 ticks, qint32 legPos,
                const QString &format, const QColor &outlineColor);

    // Move the thumb to the place of v without limiting it to the bounds; the
    // next paint reports the value of that place.
    void SetValue(qint32 v);
    void SetValue(double v);
    // The value of the last paint, or the one given to SetValue since then.
    double GetValue() const;
    // The bounds given to the last Resize, and how far one "+" or "-" moves
    // the value (the range over the ticks; 0 without ticks); 0 for a slider
    // of no known type.
    double MinValue() const;
    double MaxValue() const;
    double KeyStep() const;
    // Moves the thumb to the place of v, limited to the track, as a press
    // there would: the value of that place is reported after the paint. For
    // assistive technology; a NaN moves nothing.
    void MoveThumbTo(double v);

    // The opening step a window runs for each of its controls once it has
    // created them all. A slider needs none: it is made with a first form (a
    // track of kDefaultLength pixels from 0 to 100, ten ticks, the text
    // above or right). Open exists so windows treat every control alike.
    void Open();

    // What a layout is told: the size the last form gave the slider.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    KitCanvas *Cnvs() const;

    // Read-only views of the state, for owners that lay out around the
    // slider and for tests. Largeur is the track's length on screen; the
    // form's own length, the size hint's, is trackLength.
    qint32 Largeur() const;
    qint32 trackLength() const;
    qint32 Pos() const;
    qint32 kTicks() const;
    qint32 LegPos() const;
    qint32 Shift() const;
    qint32 Type() const;
    qint32 Margin() const;
    bool PointeurOn() const;
    bool Inited() const;
    bool Outline() const;
    QColor OutlineColor() const;
    QString StrUnity() const;
    QString XFormat() const;
    const QPixmap &Ruler() const;
    // The value text as the slider shows it: the value and the unit.
    QString valueText() const;

    // The longest track a slider accepts; a longer length is taken as this.
    // No screen is this wide, and it keeps the track pictures allocatable.
    static constexpr qint32 kMaxLength = 32767;
    // Half the thumb along the track: the thumb's middle lies this far past
    // its offset, so the ruler and the value text start this far in.
    static constexpr qint32 kThumbHalf = 8;
    // The track length of a new slider.
    static constexpr qint32 kDefaultLength = 200;

    // The thumb offset for mouse coordinate c on a track of length largeur:
    // the coordinate less kThumbHalf, limited to 0 to largeur.
    static qint32 offsetForCoordinate(qint64 c, qint32 largeur);
    // The "back" key step: to the nearest tick at a smaller offset.
    static qint32 backStep(qint32 pos, qint32 largeur, qint32 ticks);
    // The "forward" key step: to the first tick more than kThumbHalf pixels beyond pos.
    static qint32 forwardStep(qint32 pos, qint32 largeur, qint32 ticks);
    // The ticks the back and forward steps go to, counted from offset 0
    // (backStep and forwardStep give their offsets); before the first tick
    // or past the last when pos is already at an end.
    static qint64 backTick(qint32 pos, qint32 largeur, qint32 ticks);
    static qint64 forwardTick(qint32 pos, qint32 largeur, qint32 ticks);
    // The value of tick i of a ruler of ticks intervals, counted from the
    // minimum (0 <= i <= ticks): the value its exact place stands for, which
    // the whole pixel the thumb stops on may only come near.
    static qint32 integerTickValue(qint32 i, qint32 ticks, qint32 min, qint32 max);
    static double realTickValue(qint32 i, qint32 ticks, double min, double max);
    // Where tick i of a ruler of length largeur with ticks intervals lies.
    static qint32 tickOffset(qint32 largeur, qint32 i, qint32 ticks);
    // The integer value and the real value `along` pixels from the
    // minimum's end of a track of length largeur. A place that stands for a
    // whole value gives exactly that value; the integer value of a place
    // between two values is truncated toward zero.
    static qint32 integerValueAt(qint64 along, qint32 largeur, qint32 min, qint32 max);
    static double realValueAt(qint64 along, qint32 largeur, double min, double max);
    // How many ticks Page Up and Page Down step: a quarter of the ruler, and
    // never fewer than two.
    static qint32 pageTicks(qint32 ticks);
    // The offset from the start of the range for SetValue; 0 for equal bounds.
    static qint32 integerDistance(qint32 v, qint32 min, qint32 max, qint32 largeur);
    static qint32 realDistance(double v, double min, double max, qint32 largeur);

    // The setters of the design properties.
    bool realValues() const;
    void setTrackLength(int length);
    void setMinimum(double min);
    void setMaximum(double max);
    void setRealValues(bool real);
    void setUnit(const QString &unit);
    void setTicks(int ticks);
    void setLegendSide(int legPos);
    void setValueFormat(const QString &format);
    void setOutlined(bool outlined);
    void setOutlineColor(const QColor &colour);
    // The value in the slider's kind: rounded to a whole number on an integer slider.
    void setValue(double v);

signals:
    void ValueChanged(double value);

protected:
    CSliderBase(Qt::Orientation orientation, QWidget *parent);
    // Gives a new slider its first form; run by each kind's constructor,
    // once its pictures can be laid out.
    void takeFirstForm();

    // Builds the track and ruler pictures for a track of length pixels and
    // places and sizes the canvas and the slider.
    virtual void DefineSlider(qint32 length, qint32 legPos) = 0;
    // Track, ruler and thumb, in this order.
    virtual void paintTrackAndThumb(QPainter &g) const = 0;
    // Whether the value step and the value text may run (the vertical slider
    // needs its text shape first).
    virtual bool valueTextReady() const { return true; }
    // Keeps the value text about to be drawn where the slider shows it to
    // its owners; besides the value step, the one change a paint makes.
    virtual void keepValueText(const QString &text) { Q_UNUSED(text) }
    virtual void paintValueText(QPainter &g, const QString &text) const = 0;
    // Takes the thumb's hover form when the mouse first comes over the
    // slider, so that start-up decodes only what the first window shows.
    virtual void takeHoverPictures() {}

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Draws pic at (x, y) unless it is missing, greyed by the style while
    // the slider is disabled.
    void drawPicture(QPainter &g, qint32 x, qint32 y, const QPixmap &pic) const;
    // The font the value text is drawn and the bounds are measured in: the
    // kit's, or one the owner set on the slider.
    QFont valueFont() const;
    // The slider and its canvas take their size from their form; while the
    // track follows a layout's length, only the canvas does.
    void takeSize(const QSize &canvasSize);
    // pic stretched onto size, keeping its transparency; null for an empty size.
    static QPixmap stretched(const QPixmap &pic, const QSize &size);
    // A transparent picture showing only the given horizontal and vertical
    // lines in black, one pixel wide, both ends included; the slider draws
    // it in its text colour (tinted).
    static QPixmap rulerPicture(const QSize &size, const QList<QLine> &lines);
    // pic with every pixel it shows in colour, its transparency kept.
    static QPixmap tinted(const QPixmap &pic, const QColor &colour);
    // Whether legPos names one of the two sides, whichever the orientation.
    static bool isLegendSide(qint32 legPos) { return legPos == TextAbove || legPos == TextBelow; }
    // The base line and the ticks of a ruler; tickLine(t) gives tick line at t.
    QList<QLine> rulerLines(const QLine &baseLine, const std::function<QLine(qint32)> &tickLine) const;

private:
    // The slider's kinds reach the data they lay out through CSliderBasePrivate::get.
    friend class CSliderBasePrivate;
    std::unique_ptr<CSliderBasePrivate> const d;
};
