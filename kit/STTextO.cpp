#include "kit/STTextO.h"

#include "kit/KitAccessible.h"
#include "kit/KitColours.h"
#include "kit/KitGeometry.h"
#include "kit/KitText.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"

#include <QEvent>
#include <QPainter>

#include <optional>

namespace {

// The kit's value of pi for every conversion between degrees and radians.
constexpr double kPi = 3.14159265;

} // namespace

class STTextOPrivate
{
public:
    explicit STTextOPrivate(STTextO *q)
        : q(q)
    {
    }

    // What is drawn: the text in its font and colour, turned by Rotation radians.
    struct StringShape
    {
        QString Text;
        QFont Font;
        QColor FillColor;
        double Rotation = 0;
    };

    void SetGeometry(const QString &text, qint32 angle);

    STTextO *const q;
    qint32 m_Rot = 0;
    std::optional<StringShape> m_SH;
    qint32 m_Margin = 0;
    qint32 m_TextAscent = 0;
    qint32 m_TextHeight = 0;
    // The text is in the default font, which follows the control's own.
    bool m_defaultFont = true;
    // The font of the last SetText, in the design's sizes: the text takes it
    // again, scaled to a new desktop font, as a SetText then would.
    TFont m_font;
    QSize m_neededSize;
};

STTextO::STTextO(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<STTextOPrivate>(this))
{
    KitAccessible::install();
    setGeometry(32, 32, 25, 250);
    setFocusPolicy(Qt::NoFocus);
    // One turned line of text, as long and as high as it needs: more room
    // would stay empty.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetText(QString(), 0);
}

STTextO::~STTextO() = default;

void STTextO::Open()
{
}

void STTextO::SetText(const QString &text, qint32 angle, const TFont &font)
{
    // A font of the owner's own stays through the desktop's font changes,
    // its sizes scaled to it; the two-argument form marks the label as the
    // default font's again.
    d->m_defaultFont = false;
    d->m_font = font;
    STTextOPrivate::StringShape shape;
    shape.Text = text;
    shape.Font = KitText::fontFor(font.Name, font.Size, font.Bold, font.Italic, font.UnderLine);
    shape.FillColor = font.Colour;
    d->m_SH = shape;

    d->m_TextAscent = KitText::TextAscent(this, d->m_SH->Font);
    d->m_TextHeight = KitText::TextHeight(this, d->m_SH->Font);
    d->SetGeometry(text, angle);
}

void STTextO::SetText(const QString &text, qint32 angle)
{
    TFont standard;
    standard.Init();
    SetText(text, angle, standard);
    if (testAttribute(Qt::WA_SetFont)) {
        d->m_SH->Font = font();
        d->m_TextAscent = KitText::TextAscent(this, d->m_SH->Font);
        d->m_TextHeight = KitText::TextHeight(this, d->m_SH->Font);
        d->SetGeometry(text, angle);
    }
    d->m_defaultFont = true;
}

QSize STTextO::sizeHint() const
{
    return d->m_neededSize;
}

QSize STTextO::minimumSizeHint() const
{
    return d->m_neededSize;
}

void STTextO::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && d->m_SH) {
        if (d->m_defaultFont)
            SetText(d->m_SH->Text, d->m_Rot);
        else
            SetText(d->m_SH->Text, d->m_Rot, TFont(d->m_font));
    }
    QWidget::changeEvent(event);
}

QString STTextO::Text() const
{
    return d->m_SH ? d->m_SH->Text : QString();
}

void STTextO::setText(const QString &text)
{
    SetText(text, d->m_Rot);
}

void STTextO::setAngle(int angle)
{
    SetText(Text(), angle);
}

qint32 STTextO::Rot() const
{
    return d->m_Rot;
}

qint32 STTextO::Margin() const
{
    return d->m_Margin;
}

qint32 STTextO::TextAscent() const
{
    return d->m_TextAscent;
}

qint32 STTextO::TextHeight() const
{
    return d->m_TextHeight;
}

double STTextO::Rotation() const
{
    return d->m_SH ? d->m_SH->Rotation : 0.0;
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

void STTextOPrivate::SetGeometry(const QString &text, qint32 angle)
{
    const STTextO::Geometry g = STTextO::geometryFor(KitText::StringWidth(q, m_SH->Font, text), m_TextHeight, angle);
    m_Margin = g.Margin;
    m_Rot = g.Rot;
    KitGeometry::takeSize(q, m_neededSize, QSize(g.Width, g.Height));
    m_SH->Rotation = -m_Rot * kPi / 180;
}

void STTextO::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (!d->m_SH || d->m_SH->Text.isEmpty())
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(d->m_SH->Font);
    painter.setPen(KitColours::resolved(d->m_SH->FillColor, palette()));
    painter.translate(anchorFor(d->m_Rot, size(), d->m_TextAscent, d->m_TextHeight));
    painter.rotate(d->m_SH->Rotation * 180 / kPi);
    const double advance = KitText::StringWidth(this, d->m_SH->Font, d->m_SH->Text);
    painter.drawText(QPointF(-advance / 2, 0), d->m_SH->Text);
}
