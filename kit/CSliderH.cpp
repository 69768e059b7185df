#include "kit/CSliderH.h"

#include "kit/KitText.h"
#include "kit/Pictures.h"
#include "platform/TextFunctions.h"

#include <QPainter>

CSliderH::CSliderH(QWidget *parent)
    : CSliderBase(Qt::Horizontal, parent)
{
    takeFirstForm();
}

void CSliderH::takeHoverPictures()
{
    if (m_pointeurUpOn.isNull())
        m_pointeurUpOn = Pictures::CopyOf(Pictures::PointeurUpOn());
    if (m_pointeurDownOn.isNull())
        m_pointeurDownOn = Pictures::CopyOf(Pictures::PointeurDownOn());
}

void CSliderH::DefineSlider(qint32 length, qint32 legPos)
{
    // The pictures are taken once here, so that painting never goes looking
    // for a file; a missing one draws as nothing and measures 0.
    m_lineLeft = Pictures::CopyOf(Pictures::LineLeft());
    m_lineRight = Pictures::CopyOf(Pictures::LineRight());
    m_pointeurUp = Pictures::CopyOf(Pictures::PointeurUp());
    m_pointeurDown = Pictures::CopyOf(Pictures::PointeurDown());
    const QPixmap lineHorM = Pictures::CopyOf(Pictures::LineHorM());

    Cnvs()->move(m_margin, m_margin);
    const qint32 canvasWidth = length + m_lineRight.width();
    m_largeur = length;
    const qint32 h = lineHorM.height();
    m_lineHor = stretched(lineHorM, QSize(length - 16, h));
    const QSize rulerSize(m_largeur, Fw::toInt32(h / 3.0));
    m_legPos = legPos;
    const QFont font = valueFont();
    Cnvs()->setFont(font);
    const qint32 th = KitText::TextHeight(Cnvs(), font);

    qint32 canvasHeight = Cnvs()->height();
    QList<QLine> lines;
    if (legPos == TextBelow) {
        canvasHeight = Fw::toInt32((2 * h) / 3.0 + th + 1.0);
        m_shift = 0;
        const qint32 tickEnd = Fw::toInt32(h / 3.0 - 2.0);
        lines = rulerLines(QLine(0, 1, m_largeur, 1), [tickEnd](qint32 t) { return QLine(t, 1, t, tickEnd); });
    } else if (legPos == TextAbove) {
        canvasHeight = Fw::toInt32((2 * h) / 3.0 + th + 1.0);
        m_shift = canvasHeight - h;
        const qint32 b = Fw::toInt32(h / 3.0 - 1.0);
        lines = rulerLines(QLine(0, b, m_largeur, b), [b](qint32 t) { return QLine(t, b, t, 1); });
    }
    m_ruler = rulerPicture(rulerSize, lines);

    takeSize(QSize(canvasWidth, canvasHeight));
}

void CSliderH::paintTrackAndThumb(QPainter &g) const
{
    if (isLegendSide(m_legPos)) {
        drawPicture(g, 0, m_shift, m_lineLeft);
        drawPicture(g, m_lineLeft.width(), m_shift, m_lineHor);
        drawPicture(g, m_lineLeft.width() + m_lineHor.width(), m_shift, m_lineRight);
        // With the text above, the ruler lies on the lower part of the track.
        drawPicture(g, kThumbHalf, m_shift + (m_legPos == TextAbove ? 16 : 0), m_ruler);
    }
    if (m_legPos == TextBelow) {
        const QPixmap &thumb = m_pointeurOn && !m_pointeurUpOn.isNull() ? m_pointeurUpOn : m_pointeurUp;
        drawPicture(g, m_pos, 0, thumb);
    } else {
        const QPixmap &thumb = m_pointeurOn && !m_pointeurDownOn.isNull() ? m_pointeurDownOn : m_pointeurDown;
        drawPicture(g, m_pos, Fw::toInt32(m_lineLeft.height() / 3.0), thumb);
    }
}

void CSliderH::paintValueText(QPainter &g, const QString &text) const
{
    // Centred over the ruler, which is the track long.
    const double w = KitText::StringWidth(Cnvs(), g.font(), text);
    const qint32 x = Fw::toInt32(kThumbHalf + (m_largeur - w) / 2.0);
    const qint32 ascent = KitText::TextAscent(Cnvs(), g.font());
    const qint32 y = m_legPos == TextAbove ? ascent : Cnvs()->height() - (KitText::TextHeight(Cnvs(), g.font()) - ascent);
    g.drawText(x, y, text);
}
