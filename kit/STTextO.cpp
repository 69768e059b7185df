#include "kit/STTextO.h"

#include "kit/KitAccessible.h"
#include "kit/KitColours.h"
#include "kit/KitGeometry.h"
#include "kit/KitText.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"

#include <QEvent>
#include <QPainter>

namespace {

// The kit's value of pi for every conversion between degrees and radians.
constexpr double kPi = 3.14159265;

} // namespace

STTextO::STTextO(QWidget *parent)
    : QWidget(parent)
{
    KitAccessible::install();
    setGeometry(32, 32, 25, 250);
    setFocusPolicy(Qt::NoFocus);
    // One turned line of text, as long and as high as it needs: more room
    // would stay empty.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetText(QString(), 0);
}

void STTextO::Open()
{
}

void STTextO::SetText(const QString &text, qint32 angle, const TFont &font)
{
    // A font of the owner's own stays through the desktop's font changes,
    // its sizes scaled to it; the two-argument form marks the label as the
    // default font's again.
    m_defaultFont = false;
    m_font = font;
    StringShape shape;
    shape.Text = text;
    shape.Font = KitText::fontFor(font.Name, font.Size, font.Bold, font.Italic, font.UnderLine);
    shape.FillColor = font.Colour;
    m_SH = shape;

    m_TextAscent = KitText::TextAscent(this, m_SH->Font);
    m_TextHeight = KitText::TextHeight(this, m_SH->Font);
    SetGeometry(text, angle);
}

void STTextO::SetText(const QString &text, qint32 angle)
{
    TFont standard;
    standard.Init();
    SetText(text, angle, standard);
    if (testAttribute(Qt::WA_SetFont)) {
        m_SH->Font = font();
        m_TextAscent = KitText::TextAscent(this, m_SH->Font);
        m_TextHeight = KitText::TextHeight(this, m_SH->Font);
        SetGeometry(text, angle);
    }
    m_defaultFont = true;
}

QSize STTextO::sizeHint() const
{
    return m_neededSize;
}

QSize STTextO::minimumSizeHint() const
{
    return m_neededSize;
}

void STTextO::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && m_SH) {
        if (m_defaultFont)
            SetText(m_SH->Text, m_Rot);
        else
            SetText(m_SH->Text, m_Rot, TFont(m_font));
    }
    QWidget::changeEvent(event);
}

double STTextO::Rotation() const
{
    return m_SH ? m_SH->Rotation : 0.0;
}

STTextO::Geometry STTextO::geometryFor(double stringWidth, qint32 textHeight, qint32 angle)
{
    Geometry g;
    g.Margin = Fw::toInt32(textHeight / 3.0);
    const qint32 length = Fw::toInt32(stringWidth + g.Margin);
    const bool upright = angle == 90 || angle == -90;
    g.Rot = (upright || angle == 180) ? angle : 0;
    // Held to what a widget can be, so the size given is the size taken.
    g.Width = KitGeometry::boundedSize(upright ? textHeight : length);
    g.Height = KitGeometry::boundedSize(upright ? length : textHeight);
    return g;
}

QPoint STTextO::anchorFor(qint32 rot, QSize controlSize, qint32 textAscent, qint32 textHeight)
{
    const qint32 descent = textHeight - textAscent;
    switch (rot) {
    case 90:
        return {textAscent, Fw::toInt32(controlSize.height() / 2.0)};
    case -90:
        return {descent, Fw::toInt32(controlSize.height() / 2.0)};
    case 180:
        return {Fw::toInt32(controlSize.width() / 2.0), descent};
    default:
        return {Fw::toInt32(controlSize.width() / 2.0), textAscent};
    }
}

void STTextO::SetGeometry(const QString &text, qint32 angle)
{
    const Geometry g = geometryFor(KitText::StringWidth(this, m_SH->Font, text), m_TextHeight, angle);
    m_Margin = g.Margin;
    m_Rot = g.Rot;
    KitGeometry::takeSize(this, m_neededSize, QSize(g.Width, g.Height));
    m_SH->Rotation = -m_Rot * kPi / 180;
}

void STTextO::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (!m_SH || m_SH->Text.isEmpty())
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_SH->Font);
    painter.setPen(KitColours::resolved(m_SH->FillColor, palette()));
    painter.translate(anchorFor(m_Rot, size(), m_TextAscent, m_TextHeight));
    painter.rotate(m_SH->Rotation * 180 / kPi);
    const double advance = KitText::StringWidth(this, m_SH->Font, m_SH->Text);
    painter.drawText(QPointF(-advance / 2, 0), m_SH->Text);
}
