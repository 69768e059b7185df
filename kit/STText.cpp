#include "kit/STText.h"

#include "kit/KitColours.h"
#include "kit/KitGeometry.h"
#include "kit/KitText.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

STText::STText(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(32, 32, 147, 20);
    setFocusPolicy(Qt::NoFocus);
    // The label is exactly its one line of text: more room would stay empty.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_ST = new QLabel(this);
    m_ST->setObjectName(QStringLiteral("ST"));
    m_ST->setTextFormat(Qt::PlainText);
    m_ST->setWordWrap(false);
    m_ST->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ST->setTextInteractionFlags(Qt::NoTextInteraction);
    m_ST->setFont(KitText::fontFor(QStringLiteral("System"), 0, false, false, false));
    m_ST->setGeometry(0, 0, 135, 20);
    STText::Open();
    Resize();
}

void STText::ST_Open()
{
    m_Margin = 0;
}

void STText::Open()
{
    // Opened as made: a window's own opening step keeps what was set since.
    if (m_opened)
        return;
    m_opened = true;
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
    return m_ST->text();
}

void STText::SetText(const QString &text)
{
    m_ST->setText(text);
    nameBuddy();
    Resize();
}

void STText::SetTextFont(const QString &name)
{
    m_fontName = name;
    QFont f = m_ST->font();
    KitText::applyFontName(f, name);
    m_ST->setFont(f);
}

void STText::SetTextSize(qint32 size)
{
    m_fontSize = size;
    QFont f = m_ST->font();
    KitText::applyFontSize(f, size);
    m_ST->setFont(f);
}

void STText::SetTextColor(const QColor &colour)
{
    KitColours::applyTo(m_ST, QPalette::WindowText, colour);
}

void STText::SetTextMargin(qint32 margin)
{
    m_Margin = margin;
}

void STText::SetTextBold(bool bold)
{
    m_bold = bold;
    QFont f = m_ST->font();
    f.setBold(bold);
    m_ST->setFont(f);
}

void STText::SetTextItalic(bool italic)
{
    m_italic = italic;
    QFont f = m_ST->font();
    f.setItalic(italic);
    m_ST->setFont(f);
}

void STText::SetTextUnderline(bool underline)
{
    m_underline = underline;
    QFont f = m_ST->font();
    f.setUnderline(underline);
    m_ST->setFont(f);
}

void STText::ReSetText(const QString &text)
{
    m_ST->setText(text);
    nameBuddy();
}

void STText::SetTextAlign(qint32 align)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (align == 2)
        horizontal = Qt::AlignHCenter;
    else if (align == 3)
        horizontal = Qt::AlignRight;
    m_ST->setAlignment(horizontal | Qt::AlignTop);
}

void STText::SetTextTransparent(bool transparent)
{
    Q_UNUSED(transparent);
}

void STText::SetText(const QString &text, const TFont &font)
{
    SetTextFont(font);
    m_ST->setText(text);
    nameBuddy();
    Resize();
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

void STText::Resize()
{
    if (m_ST->text().isEmpty())
        m_ST->resize(0, m_ST->height());
    else
        SetSTWhidth();

    KitGeometry::placeAround(this, m_ST, m_Margin, m_neededSize);
}

QSize STText::sizeHint() const
{
    return m_neededSize;
}

QSize STText::minimumSizeHint() const
{
    return m_neededSize;
}

void STText::changeEvent(QEvent *event)
{
    // A font the owner gives the control itself becomes the text's, as on
    // any Qt label. Otherwise the desktop's font changed, and the text's own
    // font, given in design sizes, grows or shrinks with it. The text is
    // measured again in its new font.
    if (event->type() == QEvent::FontChange && m_ST) {
        const QFont f = testAttribute(Qt::WA_SetFont) ? font() : designFont();
        if (m_ST->font() != f)
            m_ST->setFont(f);
        Resize();
    }
    QWidget::changeEvent(event);
}

QFont STText::designFont() const
{
    return KitText::fontFor(m_fontName, m_fontSize, m_bold, m_italic, m_underline);
}

void STText::SetSTWhidth()
{
    // The label is one line: a text with line breaks is still measured one line high.
    const QFont f = m_ST->font();
    const qint32 height = KitText::TextHeight(m_ST, f);
    // At least as wide as the text inks: the advance alone cuts a glyph
    // that reaches past it at some sizes.
    const qint32 width = std::max(labelWidth(KitText::StringWidth(m_ST, f, m_ST->text()), height, f.bold()),
                                  KitText::InkWidth(m_ST, f, m_ST->text()));
    m_ST->resize(width, height);
}

void STText::SetBuddy(QWidget *buddy)
{
    m_buddy = buddy;
    nameBuddy();
}

void STText::nameBuddy()
{
    if (m_buddy)
        m_buddy->setAccessibleName(m_ST->text());
}
