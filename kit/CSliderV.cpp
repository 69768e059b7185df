#include "kit/CSliderV.h"

#include "kit/KitColours.h"
#include "kit/KitText.h"
#include "kit/Pictures.h"
#include "platform/TextFunctions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

CSliderV::CSliderV(QWidget *parent)
    : CSliderBase(Qt::Vertical, parent)
{
    takeFirstForm();
}

void CSliderV::SetStringShape()
{
    StringShape shape;
    shape.TextFont = QStringLiteral("System");
    shape.TextSize = 12.0;
    shape.FillColor = QColor(0, 0, 0);
    shape.Rotation = -kPi / 2;
    SH = shape;
}

void CSliderV::takeHoverPictures()
{
    if (m_pointeurLeftOn.isNull())
        m_pointeurLeftOn = Pictures::CopyOf(Pictures::PointeurLeftOn());
    if (m_pointeurRightOn.isNull())
        m_pointeurRightOn = Pictures::CopyOf(Pictures::PointeurRightOn());
}

void CSliderV::DefineSlider(qint32 length, qint32 legPos)
{
    // The pictures are taken once here, so that painting never goes looking
    // for a file; a missing one draws as nothing and measures 0.
    m_lineTop = Pictures::CopyOf(Pictures::LineTop());
    m_lineBottom = Pictures::CopyOf(Pictures::LineBottom());
    m_pointeurLeft = Pictures::CopyOf(Pictures::PointeurLeft());
    m_pointeurRight = Pictures::CopyOf(Pictures::PointeurRight());
    const QPixmap lineVerM = Pictures::CopyOf(Pictures::LineVerM());

    Cnvs()->move(m_margin, m_margin);
    const qint32 canvasHeight = length + m_lineTop.height();
    m_largeur = length;
    const qint32 w = lineVerM.width();
    m_lineVer = stretched(lineVerM, QSize(w, length - 16));
    const QSize rulerSize(Fw::toInt32(w / 3.0), m_largeur);
    m_legPos = legPos;
    const QFont font = valueFont();
    Cnvs()->setFont(font);
    m_stringShapeWidth = KitText::TextHeight(Cnvs(), font);
    SetStringShape();

    const qint32 s = m_stringShapeWidth;
    const qint32 r = rulerSize.width() - 1;
    qint32 canvasWidth = Cnvs()->width();
    QList<QLine> lines;
    if (legPos == TextLeft) {
        m_shift = Fw::toInt32(s - w / 3.0);
        canvasWidth = Fw::toInt32((2 * w) / 3.0 + 1.0 + s);
        lines = rulerLines(QLine(r, 0, r, m_largeur), [r](qint32 t) { return QLine(r, t, 1, t); });
    } else if (legPos == TextRight) {
        m_shift = 0;
        canvasWidth = Fw::toInt32((2 * w) / 3.0 + 1.0 + s);
        lines = rulerLines(QLine(1, 0, 1, m_largeur), [r](qint32 t) { return QLine(1, t, r, t); });
    }
    m_ruler = rulerPicture(rulerSize, lines);

    takeSize(QSize(canvasWidth, canvasHeight));
}

void CSliderV::paintTrackAndThumb(QPainter &g) const
{
    if (isLegendSide(m_legPos)) {
        const qint32 x = m_legPos == TextRight ? 0 : m_shift;
        drawPicture(g, x, 0, m_lineTop);
        drawPicture(g, x, m_lineTop.height(), m_lineVer);
        drawPicture(g, x, m_lineTop.height() + m_lineVer.height(), m_lineBottom);
        if (m_legPos == TextRight)
            drawPicture(g, 0, kThumbHalf, m_ruler);
        else
            drawPicture(g, Fw::toInt32((2 * m_lineTop.width()) / 3.0 + m_shift),
                        Fw::toInt32(m_lineTop.height() / 2.0), m_ruler);
    }
    if (m_legPos == TextLeft) {
        const QPixmap &thumb = m_pointeurOn && !m_pointeurRightOn.isNull() ? m_pointeurRightOn : m_pointeurRight;
        drawPicture(g, m_shift, m_pos, thumb);
    } else {
        const QPixmap &thumb = m_pointeurOn && !m_pointeurLeftOn.isNull() ? m_pointeurLeftOn : m_pointeurLeft;
        drawPicture(g, 0, m_pos, thumb);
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
    SH->Text = text;
}

void CSliderV::paintValueText(QPainter &g, const QString &text) const
{
    const double w = KitText::StringWidth(Cnvs(), g.font(), text);
    const qint32 y = valueTextMiddle(
        Fw::toInt32(static_cast<double>(m_lineTop.height() + m_margin) + (m_largeur - w) / 2.0), Cnvs()->height(), w);

    const StringShape &shape = *SH;
    const QFont font = KitText::fontFor(shape.TextFont, Fw::toInt32(shape.TextSize), shape.Bold, shape.Italic,
                                        shape.Underline);
    // The canvas is two thirds of the track plus one text height wide, which
    // leaves the customary anchors (31 right of the track, one pixel past
    // Shift left of it) too close to its edges: descenders would fall off the
    // right edge and the tops of the characters off the left one. The
    // baseline moves only as far as the font's ascent and descent require.
    const qint32 ascent = KitText::TextAscent(Cnvs(), font);
    const qint32 descent = KitText::TextHeight(Cnvs(), font) - ascent;
    const qint32 x = valueTextBaseline(m_legPos == TextRight ? 31 : m_shift + 1, Cnvs()->width(), ascent, descent);

    // The shape is placed by the middle of its baseline and turned about it.
    g.save();
    g.translate(x, y);
    g.rotate(shape.Rotation * 180.0 / kPi);
    g.setFont(font);
    g.setPen(KitColours::resolved(shape.FillColor, Cnvs()->palette()));
    g.drawText(QPointF(-KitText::StringWidth(Cnvs(), font, shape.Text) / 2.0, 0), shape.Text);
    g.restore();
}
