#include "kit/STText.h"

#include "kit/KitColours.h"
#include "kit/KitGeometry.h"
#include "kit/KitText.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

#include <algorithm>

class STTextPrivate
{
public:
    explicit STTextPrivate(STText *q)
        : q(q)
    {
    }

    void Resize();
    void SetSTWhidth();
    void nameBuddy();

    // The text's font as the font setters describe it, at the design font:
    // a new desktop font makes it again from these, as SetText would now.
    QFont designFont() const;

    STText *const q;
    QLabel *m_ST = nullptr;
    QString m_fontName = QStringLiteral("System");
    qint32 m_fontSize = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    qint32 m_Margin = 1;
    bool m_opened = false;
    QSize m_neededSize;
    QPointer<QWidget> m_buddy;
};

STText::STText(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<STTextPrivate>(this))
{
    setGeometry(32, 32, 147, 20);
    setFocusPolicy(Qt::NoFocus);
    // The label is exactly its one line of text: more room would stay empty.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    d->m_ST = new QLabel(this);
    d->m_ST->setObjectName(QStringLiteral("ST"));
    d->m_ST->setTextFormat(Qt::PlainText);
    d->m_ST->setWordWrap(false);
    d->m_ST->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d->m_ST->setTextInteractionFlags(Qt::NoTextInteraction);
    d->m_ST->setFont(KitText::fontFor(QStringLiteral("System"), 0, false, false, false));
    d->m_ST->setGeometry(0, 0, 135, 20);
    STText::Open();
    d->Resize();
}

STText::~STText() = default;

QLabel *STText::ST() const
{
    return d->m_ST;
}

qint32 STText::Margin() const
{
    return d->m_Margin;
}

void STText::ST_Open()
{
    d->m_Margin = 0;
}

void STText::Open()
{
    // Opened as made: a window's own opening step keeps what was set since.
    if (d->m_opened)
        return;
    d->m_opened = true;
    ST_Open();
    SetTextMargin(0);
    SetTextAlign(0);
    SetTextColor(QColor(0, 0, 0));
    SetTextFont(QStringLiteral("System"));
    SetTextSize(12);
    SetTextBold(false);
    SetTextItalic(false);
    SetTextUnderline(false);
    SetTextTransparent(true);
}

QString STText::text() const
{
    return d->m_ST->text();
}

void STText::SetText(const QString &text)
{
    d->m_ST->setText(text);
    d->nameBuddy();
    d->Resize();
}

void STText::SetTextFont(const QString &name)
{
    d->m_fontName = name;
    QFont f = d->m_ST->font();
    KitText::applyFontName(f, name);
    d->m_ST->setFont(f);
}

void STText::SetTextSize(qint32 size)
{
    d->m_fontSize = size;
    QFont f = d->m_ST->font();
    KitText::applyFontSize(f, size);
    d->m_ST->setFont(f);
}

void STText::SetTextColor(const QColor &colour)
{
    KitColours::applyTo(d->m_ST, QPalette::WindowText, colour);
}

void STText::SetTextMargin(qint32 margin)
{
    d->m_Margin = margin;
}

void STText::SetTextBold(bool bold)
{
    d->m_bold = bold;
    QFont f = d->m_ST->font();
    f.setBold(bold);
    d->m_ST->setFont(f);
}

void STText::SetTextItalic(bool italic)
{
    d->m_italic = italic;
    QFont f = d->m_ST->font();
    f.setItalic(italic);
    d->m_ST->setFont(f);
}

void STText::SetTextUnderline(bool underline)
{
    d->m_underline = underline;
    QFont f = d->m_ST->font();
    f.setUnderline(underline);
    d->m_ST->setFont(f);
}

void STText::ReSetText(const QString &text)
{
    d->m_ST->setText(text);
    d->nameBuddy();
}

void STText::SetTextAlign(qint32 align)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (align == 2)
        horizontal = Qt::AlignHCenter;
    else if (align == 3)
        horizontal = Qt::AlignRight;
    d->m_ST->setAlignment(horizontal | Qt::AlignTop);
}

void STText::SetTextTransparent(bool transparent)
{
    Q_UNUSED(transparent);
}

void STText::SetText(const QString &text, const TFont &font)
{
    SetTextFont(font);
    d->m_ST->setText(text);
    d->nameBuddy();
    d->Resize();
}

void STText::SetTextFont(const TFont &font)
{
    KitText::applyTFont(*this, font);
}

qint32 STText::labelWidth(double stringWidth, qint32 textHeight, bool bold)
{
    if (bold)
        return Fw::toInt32(stringWidth + 0.3 * textHeight);
    return Fw::toInt32(stringWidth);
}

void STTextPrivate::Resize()
{
    if (m_ST->text().isEmpty())
        m_ST->resize(0, m_ST->height());
    else
        SetSTWhidth();

    KitGeometry::placeAround(q, m_ST, m_Margin, m_neededSize);
}

QSize STText::sizeHint() const
{
    return d->m_neededSize;
}

QSize STText::minimumSizeHint() const
{
    return d->m_neededSize;
}

void STText::changeEvent(QEvent *event)
{
    // A font the owner gives the control itself becomes the text's, as on
    // any Qt label. Otherwise the desktop's font changed, and the text's own
    // font, given in design sizes, grows or shrinks with it. The text is
    // measured again in its new font.
    if (event->type() == QEvent::FontChange && d->m_ST) {
        const QFont f = testAttribute(Qt::WA_SetFont) ? font() : d->designFont();
        if (d->m_ST->font() != f)
            d->m_ST->setFont(f);
        d->Resize();
    }
    QWidget::changeEvent(event);
}

QFont STTextPrivate::designFont() const
{
    return KitText::fontFor(m_fontName, m_fontSize, m_bold, m_italic, m_underline);
}

void STTextPrivate::SetSTWhidth()
{
    // The label is one line: a text with line breaks is still measured one line high.
    const QFont f = m_ST->font();
    const qint32 height = KitText::TextHeight(m_ST, f);
    // At least as wide as the text inks: the advance alone cuts a glyph
    // that reaches past it at some sizes.
    const qint32 width = std::max(STText::labelWidth(KitText::StringWidth(m_ST, f, m_ST->text()), height, f.bold()),
                                  KitText::InkWidth(m_ST, f, m_ST->text()));
    m_ST->resize(width, height);
}

void STText::SetBuddy(QWidget *buddy)
{
    d->m_buddy = buddy;
    d->nameBuddy();
}

void STTextPrivate::nameBuddy()
{
    if (m_buddy)
        m_buddy->setAccessibleName(m_ST->text());
}
