/*
 * Implements the horizontal picture slider on top of CSliderBase, sharing geometry and state
 * through CSliderBasePrivate (m_largeur, m_legPos, m_shift, m_ruler, m_pos, m_pointeurOn) and
 * keeping its own track and thumb pictures in CSliderHPrivate. DefineSlider loads the pictures,
 * stretches the middle track piece, builds the ruler for the legend side and sizes the canvas. The
 * two paint methods read what DefineSlider set: the track pieces left to right, then the ruler,
 * the thumb and the centred value text.
 */
#include "kit/CSliderH.h"

#include "kit/CSliderBase_p.h"
#include "kit/KitText.h"
#include "kit/Pictures.h"
#include "platform/TextFunctions.h"

#include <QPainter>

class CSliderHPrivate
{
public:
    QPixmap m_lineHor;
    QPixmap m_lineLeft;
    QPixmap m_lineRight;
    QPixmap m_pointeurUp;
    QPixmap m_pointeurUpOn;
    QPixmap m_pointeurDown;
    QPixmap m_pointeurDownOn;
};

CSliderH::CSliderH(QWidget *parent)
    : CSliderBase(Qt::Horizontal, parent)
    , d(std::make_unique<CSliderHPrivate>())
{
    takeFirstForm();
}

CSliderH::~CSliderH() = default;

const QPixmap &CSliderH::LineHor() const
{
    return d->m_lineHor;
}

void CSliderH::takeHoverPictures()
{
    // Hover pictures are copied once, and only while still null; a missing one stays null, and
    // painting then falls back to the plain thumb.
    if (d->m_pointeurUpOn.isNull())
        d->m_pointeurUpOn = Pictures::CopyOf(Pictures::PointeurUpOn());
    if (d->m_pointeurDownOn.isNull())
        d->m_pointeurDownOn = Pictures::CopyOf(Pictures::PointeurDownOn());
}

void CSliderH::DefineSlider(qint32 length, qint32 legPos)
{
    CSliderBasePrivate *const base = CSliderBasePrivate::get(this);
    // The pictures are taken once here, so that painting never goes looking
    // for a file; a missing one draws as nothing and measures 0.
    d->m_lineLeft = Pictures::CopyOf(Pictures::LineLeft());
    d->m_lineRight = Pictures::CopyOf(Pictures::LineRight());
    d->m_pointeurUp = Pictures::CopyOf(Pictures::PointeurUp());
    d->m_pointeurDown = Pictures::CopyOf(Pictures::PointeurDown());
    const QPixmap lineHorM = Pictures::CopyOf(Pictures::LineHorM());

    Cnvs()->move(base->m_margin, base->m_margin);
    // For example, length 200 with an 8-pixel right end piece gives a 208-pixel canvas.
    const qint32 canvasWidth = length + d->m_lineRight.width();
    base->m_largeur = length;
    const qint32 h = lineHorM.height();
    // For example, length 200 gives a middle piece 184 pixels wide, at the source picture's
    // height.
    d->m_lineHor = stretched(lineHorM, QSize(length - 16, h));
    // The ruler is a third as tall as the track piece: h = 30 gives 10.
    const QSize rulerSize(base->m_largeur, Fw::toInt32(h / 3.0));
    base->m_legPos = legPos;
    const QFont font = valueFont();
    Cnvs()->setFont(font);
    const qint32 th = KitText::TextHeight(Cnvs(), font);

    qint32 canvasHeight = Cnvs()->height();
    QList<QLine> lines;
    if (legPos == TextBelow) {
        // Two thirds of the track, one text height and a pixel: h = 30 and th = 14 give 35.
        canvasHeight = Fw::toInt32((2 * h) / 3.0 + th + 1.0);
        base->m_shift = 0;
        const qint32 tickEnd = Fw::toInt32(h / 3.0 - 2.0);
        // The ruler's base runs along y = 1, with ticks hanging down to h/3 - 2.
        lines = rulerLines(QLine(0, 1, base->m_largeur, 1),
                           [tickEnd](qint32 t) { return QLine(t, 1, t, tickEnd); });
    } else if (legPos == TextAbove) {
        canvasHeight = Fw::toInt32((2 * h) / 3.0 + th + 1.0);
        // The track is pushed down so that its bottom meets the canvas bottom: 35 - 30 = 5.
        base->m_shift = canvasHeight - h;
        const qint32 b = Fw::toInt32(h / 3.0 - 1.0);
        // The ruler's base lies at its bottom, with ticks rising to y = 1.
        lines = rulerLines(QLine(0, b, base->m_largeur, b), [b](qint32 t) { return QLine(t, b, t, 1); });
    }
    base->m_ruler = rulerPicture(rulerSize, lines);

    // Any other legPos keeps the canvas's current height and passes an empty line list.
    takeSize(QSize(canvasWidth, canvasHeight));
}

void CSliderH::paintTrackAndThumb(QPainter &g) const
{
    const CSliderBasePrivate *const base = CSliderBasePrivate::get(this);
    if (isLegendSide(base->m_legPos)) {
        drawPicture(g, 0, base->m_shift, d->m_lineLeft);
        drawPicture(g, d->m_lineLeft.width(), base->m_shift, d->m_lineHor);
        drawPicture(g, d->m_lineLeft.width() + d->m_lineHor.width(), base->m_shift, d->m_lineRight);
        // With the text above, the ruler lies on the lower part of the track.
        drawPicture(g, kThumbHalf, base->m_shift + (base->m_legPos == TextAbove ? 16 : 0), base->m_ruler);
    }
    if (base->m_legPos == TextBelow) {
        // The hover picture is used only while the pointer is over the thumb and that picture was
        // found.
        const QPixmap &thumb =
            base->m_pointeurOn && !d->m_pointeurUpOn.isNull() ? d->m_pointeurUpOn : d->m_pointeurUp;
        drawPicture(g, base->m_pos, 0, thumb);
    } else {
        const QPixmap &thumb =
            base->m_pointeurOn && !d->m_pointeurDownOn.isNull() ? d->m_pointeurDownOn : d->m_pointeurDown;
        // The downward thumb starts a third of the end piece's height below the top.
        drawPicture(g, base->m_pos, Fw::toInt32(d->m_lineLeft.height() / 3.0), thumb);
    }
}

void CSliderH::paintValueText(QPainter &g, const QString &text) const
{
    const CSliderBasePrivate *const base = CSliderBasePrivate::get(this);
    // Centred over the ruler, which is the track long.
    const double w = KitText::StringWidth(Cnvs(), g.font(), text);
    // For example, m_largeur 200 and a text 40 wide put x at kThumbHalf + 80.
    const qint32 x = Fw::toInt32(kThumbHalf + (base->m_largeur - w) / 2.0);
    const qint32 ascent = KitText::TextAscent(Cnvs(), g.font());
    // Above the track the text's top meets the canvas top; below it, its descent ends at the
    // canvas bottom.
    const qint32 y = base->m_legPos == TextAbove
                         ? ascent
                         : Cnvs()->height() - (KitText::TextHeight(Cnvs(), g.font()) - ascent);
    g.drawText(x, y, text);
}
