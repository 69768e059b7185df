#include "kit/CSliderV.h"
#include "kit/CSliderV_p.h"

#include "kit/CSliderBase_p.h"
#include "kit/KitColours.h"
#include "kit/KitText.h"
#include "kit/Pictures.h"
#include "platform/TextFunctions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265;

} // namespace

CSliderV::CSliderV(QWidget *parent)
    : CSliderBase(Qt::Vertical, parent)
    , d(std::make_unique<CSliderVPrivate>())
{
    takeFirstForm();
}

CSliderV::~CSliderV() = default;

void CSliderV::SetStringShape()
{
    StringShape shape;
    shape.TextFont = QStringLiteral("System");
    shape.TextSize = 12.0;
    shape.FillColor = QColor(0, 0, 0);
    shape.Rotation = -kPi / 2;
    d->SH = shape;
}

qint32 CSliderV::StringShapeWidth() const
{
    return d->m_stringShapeWidth;
}

const QPixmap &CSliderV::LineVer() const
{
    return d->m_lineVer;
}

bool CSliderV::valueTextReady() const
{
    return d->SH.has_value();
}

void CSliderV::takeHoverPictures()
{
    if (d->m_pointeurLeftOn.isNull())
        d->m_pointeurLeftOn = Pictures::CopyOf(Pictures::PointeurLeftOn());
    if (d->m_pointeurRightOn.isNull())
        d->m_pointeurRightOn = Pictures::CopyOf(Pictures::PointeurRightOn());
}

void CSliderV::DefineSlider(qint32 length, qint32 legPos)
{
    CSliderBasePrivate *const base = CSliderBasePrivate::get(this);
    // The pictures are taken once here, so that painting never goes looking
    // for a file; a missing one draws as nothing and measures 0.
    d->m_lineTop = Pictures::CopyOf(Pictures::LineTop());
    d->m_lineBottom = Pictures::CopyOf(Pictures::LineBottom());
    d->m_pointeurLeft = Pictures::CopyOf(Pictures::PointeurLeft());
    d->m_pointeurRight = Pictures::CopyOf(Pictures::PointeurRight());
    const QPixmap lineVerM = Pictures::CopyOf(Pictures::LineVerM());

    Cnvs()->move(base->m_margin, base->m_margin);
    const qint32 canvasHeight = length + d->m_lineTop.height();
    base->m_largeur = length;
    const qint32 w = lineVerM.width();
    d->m_lineVer = stretched(lineVerM, QSize(w, length - 16));
    const QSize rulerSize(Fw::toInt32(w / 3.0), base->m_largeur);
    base->m_legPos = legPos;
    const QFont font = valueFont();
    Cnvs()->setFont(font);
    d->m_stringShapeWidth = KitText::TextHeight(Cnvs(), font);
    SetStringShape();

    const qint32 s = d->m_stringShapeWidth;
    const qint32 r = rulerSize.width() - 1;
    qint32 canvasWidth = Cnvs()->width();
    QList<QLine> lines;
    if (legPos == TextLeft) {
        base->m_shift = Fw::toInt32(s - w / 3.0);
        canvasWidth = Fw::toInt32((2 * w) / 3.0 + 1.0 + s);
        lines = rulerLines(QLine(r, 0, r, base->m_largeur), [r](qint32 t) { return QLine(r, t, 1, t); });
    } else if (legPos == TextRight) {
        base->m_shift = 0;
        canvasWidth = Fw::toInt32((2 * w) / 3.0 + 1.0 + s);
        lines = rulerLines(QLine(1, 0, 1, base->m_largeur), [r](qint32 t) { return QLine(1, t, r, t); });
    }
    base->m_ruler = rulerPicture(rulerSize, lines);

    takeSize(QSize(canvasWidth, canvasHeight));
}

void CSliderV::paintTrackAndThumb(QPainter &g) const
{
    const CSliderBasePrivate *const base = CSliderBasePrivate::get(this);
    if (isLegendSide(base->m_legPos)) {
        const qint32 x = base->m_legPos == TextRight ? 0 : base->m_shift;
        drawPicture(g, x, 0, d->m_lineTop);
        drawPicture(g, x, d->m_lineTop.height(), d->m_lineVer);
        drawPicture(g, x, d->m_lineTop.height() + d->m_lineVer.height(), d->m_lineBottom);
        if (base->m_legPos == TextRight)
            drawPicture(g, 0, kThumbHalf, base->m_ruler);
        else
            drawPicture(g, Fw::toInt32((2 * d->m_lineTop.width()) / 3.0 + base->m_shift),
                        Fw::toInt32(d->m_lineTop.height() / 2.0), base->m_ruler);
    }
    if (base->m_legPos == TextLeft) {
        const QPixmap &thumb =
            base->m_pointeurOn && !d->m_pointeurRightOn.isNull() ? d->m_pointeurRightOn : d->m_pointeurRight;
        drawPicture(g, base->m_shift, base->m_pos, thumb);
    } else {
        const QPixmap &thumb =
            base->m_pointeurOn && !d->m_pointeurLeftOn.isNull() ? d->m_pointeurLeftOn : d->m_pointeurLeft;
        drawPicture(g, 0, base->m_pos, thumb);
    }
}

qint32 CSliderV::valueTextBaseline(qint32 wanted, qint32 canvasWidth, qint32 ascent, qint32 descent)
{
    const qint32 lowest = ascent;
    const qint32 highest = canvasWidth - descent;
    if (highest < lowest)
        return lowest;
    return std::clamp(wanted, lowest, highest);
}

qint32 CSliderV::valueTextMiddle(qint32 wanted, qint32 canvasHeight, double textLength)
{
    // The customary place is the middle of the text less half its length: a
    // text a large font makes long would begin above the canvas. A pixel is
    // kept at each end for the ink that passes the advance.
    const double half = textLength / 2.0 + 1.0;
    const auto highest = static_cast<qint32>(std::ceil(half));
    const auto lowest = static_cast<qint32>(std::floor(canvasHeight - half));
    if (lowest < highest)
        return highest;
    return std::clamp(wanted, highest, lowest);
}

void CSliderV::keepValueText(const QString &text)
{
    d->SH->Text = text;
}

void CSliderV::paintValueText(QPainter &g, const QString &text) const
{
    const CSliderBasePrivate *const base = CSliderBasePrivate::get(this);
    const double w = KitText::StringWidth(Cnvs(), g.font(), text);
    const qint32 y = valueTextMiddle(
        Fw::toInt32(static_cast<double>(d->m_lineTop.height() + base->m_margin) + (base->m_largeur - w) / 2.0),
        Cnvs()->height(), w);

    const StringShape &shape = *d->SH;
    const QFont font = KitText::fontFor(shape.TextFont, Fw::toInt32(shape.TextSize), shape.Bold, shape.Italic,
                                        shape.Underline);
    // The canvas is two thirds of the track plus one text height wide, which
    // leaves the customary anchors (31 right of the track, one pixel past
    // Shift left of it) too close to its edges: descenders would fall off the
    // right edge and the tops of the characters off the left one. The
    // baseline moves only as far as the font's ascent and descent require.
    const qint32 ascent = KitText::TextAscent(Cnvs(), font);
    const qint32 descent = KitText::TextHeight(Cnvs(), font) - ascent;
    const qint32 x =
        valueTextBaseline(base->m_legPos == TextRight ? 31 : base->m_shift + 1, Cnvs()->width(), ascent, descent);

    // The shape is placed by the middle of its baseline and turned about it.
    g.save();
    g.translate(x, y);
    g.rotate(shape.Rotation * 180.0 / kPi);
    g.setFont(font);
    g.setPen(KitColours::resolved(shape.FillColor, Cnvs()->palette()));
    g.drawText(QPointF(-KitText::StringWidth(Cnvs(), font, shape.Text) / 2.0, 0), shape.Text);
    g.restore();
}
