#include "numeric/CombiEditNumBase.h"

#include "kit/KitAccessible.h"
#include "kit/KitCanvas.h"
#include "kit/KitGeometry.h"
#include "kit/STText.h"
#include "kit/TFont.h"
#include "numeric/CEditNum.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

CombiEditNumBase::CombiEditNumBase(QWidget *parent)
    : QWidget(parent)
{
    KitAccessible::install();
    setFocusPolicy(Qt::NoFocus);
    // Wider, the field's text box shows more of a long value; taller, nothing more.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_EditNumC = new CEditNum(this);
    m_EditNumC->setObjectName(QStringLiteral("EditNumC"));
    m_EditNumC->setVisible(false);
    connect(m_EditNumC, &CEditNum::ValueChanged, this, &CombiEditNumBase::EditNumC_ValueChanged);

    m_STTextC = new STText(this);
    m_STTextC->setObjectName(QStringLiteral("STTextC"));
    m_STTextC->setVisible(false);
    // A reader hears the entry named by the caption beside it.
    m_STTextC->SetBuddy(m_EditNumC->EF());
    m_EditNumC->EF()->installEventFilter(this);
}

bool CombiEditNumBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_EditNumC->EF() || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The arrows' own step, with its bounds and warnings; a one-line entry
    // has no use of its own for these keys.
    if (key->key() == Qt::Key_Up) {
        m_EditNumC->Increase();
        update();
        return true;
    }
    if (key->key() == Qt::Key_Down) {
        m_EditNumC->Decrease();
        update();
        return true;
    }
    return false;
}

void CombiEditNumBase::setArrowPart(QWidget *arrows)
{
    m_arrows = arrows;
    m_arrows->setVisible(false);
}

void CombiEditNumBase::takeFirstForm()
{
    Open();
    Resize(3, 50);
}

void CombiEditNumBase::Open()
{
    // Opened as made: a window's own opening step keeps what was set since.
    if (m_opened)
        return;
    m_opened = true;
    m_EditNumC->Open();
    m_STTextC->Open();
    openArrows();
    Event_Open();
}

void CombiEditNumBase::Activate()
{
    m_EditNumC->Activate();
    Event_Activate();
    // The field measured itself again: the parts are arranged around it
    // within the width the control has, which a layout may have given it.
    Dispose(KitGeometry::GivenSize::Keep);
}

void CombiEditNumBase::Event_Open()
{
    m_arrows->resize(openedArrowSize());
    Setlangage();
}

void CombiEditNumBase::Event_Activate()
{
    m_EditNumC->SetLangage();
}

void CombiEditNumBase::Setlangage()
{
    m_EditNumC->SetLangage();
}

void CombiEditNumBase::EditNumC_ValueChanged(double value)
{
    // The entry is the spin box a reader knows: it hears the new value there,
    // before the owner's handler runs, which may delete the control.
    KitAccessible::tellValueChanged(m_EditNumC->EF(), value);
    emit CValueChanged(value);
}

void CombiEditNumBase::Resize(qint32 margin, qint32 width, const QColor &outline)
{
    m_arrows->setVisible(false);
    m_margin = margin;
    m_fieldWidth = width;
    m_outline = true;
    m_outlineColor = outline;
    arrangeParts(width);
}

void CombiEditNumBase::Resize(qint32 margin, qint32 width)
{
    m_arrows->setVisible(false);
    m_margin = margin;
    m_fieldWidth = width;
    m_outline = false;
    m_outlineColor = QColor(127, 127, 127);
    arrangeParts(width);
}

void CombiEditNumBase::arrangeParts(qint32 width)
{
    m_EditNumC->Resize(fieldMargin(m_outline), width);
    Dispose();
    m_arrows->setVisible(true);
    m_EditNumC->setVisible(true);
    m_STTextC->setVisible(true);
}

void CombiEditNumBase::Dispose(KitGeometry::GivenSize given)
{
    // The hint: the parts arranged around the field at its own hint.
    const QSize field = m_EditNumC->sizeHint();
    m_EditNumC->resize(field);
    const CombiLayout::Arrangement next = arrangementFor(field.width());
    moveParts(next);
    KitGeometry::takeSize(this, m_neededSize, next.container, given);
    fitToRoom();
}

CombiLayout::Arrangement CombiEditNumBase::arrangementFor(qint32 fieldWidth) const
{
    const CombiLayout::Parts parts{m_STTextC->size(), QSize(fieldWidth, m_EditNumC->sizeHint().height()),
                                   m_arrows->size()};
    const CombiLayout::Arrangement current{m_STTextC->pos(), m_EditNumC->pos(), m_arrows->pos(), size()};
    return arrange(current, parts, m_margin);
}

void CombiEditNumBase::moveParts(const CombiLayout::Arrangement &arrangement)
{
    m_STTextC->move(arrangement.caption);
    m_EditNumC->move(arrangement.field);
    m_arrows->move(arrangement.arrows);
}

void CombiEditNumBase::fitToRoom()
{
    if (!m_arrows)
        return;
    const QSize hint = m_EditNumC->sizeHint();
    const qint32 fieldWidth = CombiLayout::widenedField(
        [this](qint32 w) { return arrangementFor(w).container.width(); }, hint.width(), width());
    if (m_EditNumC->width() == fieldWidth)
        return;
    m_EditNumC->resize(fieldWidth, hint.height());
    moveParts(arrangementFor(fieldWidth));
}

void CombiEditNumBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitToRoom();
}

QSize CombiEditNumBase::sizeHint() const
{
    return m_neededSize;
}

QSize CombiEditNumBase::minimumSizeHint() const
{
    return m_neededSize;
}

void CombiEditNumBase::changeEvent(QEvent *event)
{
    // A font the owner gives the control is its field's and its caption's;
    // the parts are arranged again around their new sizes.
    if (event->type() == QEvent::FontChange && m_arrows) {
        if (testAttribute(Qt::WA_SetFont)) {
            m_EditNumC->setFont(font());
            m_STTextC->setFont(font());
        }
        if (m_arrows->isVisibleTo(this))
            arrangeParts(m_fieldWidth);
    }
    QWidget::changeEvent(event);
}

void CombiEditNumBase::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (!m_outline)
        return;
    KitOutline::draw(this, m_outlineColor, m_margin);
}

void CombiEditNumBase::SetValue(qint32 value)
{
    m_EditNumC->SetValue(value);
}

void CombiEditNumBase::SetValue(double value)
{
    m_EditNumC->SetValue(value);
}

void CombiEditNumBase::SetValue(double value, const QString &format)
{
    m_EditNumC->SetValue(value);
    m_EditNumC->AFormat = format;
}

void CombiEditNumBase::SetMaxValue(qint32 value)
{
    m_EditNumC->SetMaxValue(value);
}

void CombiEditNumBase::SetMaxValue(double value)
{
    m_EditNumC->SetMaxValue(value);
}

void CombiEditNumBase::SetMinValue(qint32 value)
{
    m_EditNumC->SetMinValue(value);
}

void CombiEditNumBase::SetMinValue(double value)
{
    m_EditNumC->SetMinValue(value);
}

void CombiEditNumBase::SetStep(double step)
{
    m_EditNumC->SetStep(step);
}

void CombiEditNumBase::SetStep(qint32 step)
{
    m_EditNumC->SetStep(step);
}

double CombiEditNumBase::GetValue() const
{
    return m_EditNumC->GetValue();
}

void CombiEditNumBase::SetText(const QString &text)
{
    m_STTextC->SetText(text);
}

void CombiEditNumBase::SetTextColor(const QColor &colour)
{
    m_EditNumC->SetTextColor(colour);
}

void CombiEditNumBase::SetTextFont(const QString &name)
{
    m_EditNumC->SetTextFont(name);
}

void CombiEditNumBase::SetTextSize(qint32 size)
{
    m_EditNumC->SetTextSize(size);
}

void CombiEditNumBase::SetTextBold(bool bold)
{
    m_EditNumC->SetTextBold(bold);
}

void CombiEditNumBase::SetTextItalic(bool italic)
{
    m_EditNumC->SetTextItalic(italic);
}

void CombiEditNumBase::SetTextUnderline(bool underline)
{
    m_EditNumC->SetTextUnderline(underline);
}

void CombiEditNumBase::SetTextColor(const QColor &field, const QColor &caption)
{
    m_EditNumC->SetTextColor(field);
    m_STTextC->SetTextColor(caption);
}

void CombiEditNumBase::SetTextFont(const QString &field, const QString &caption)
{
    m_EditNumC->SetTextFont(field);
    m_STTextC->SetTextFont(caption);
}

void CombiEditNumBase::SetTextSize(qint32 field, qint32 caption)
{
    m_EditNumC->SetTextSize(field);
    m_STTextC->SetTextSize(caption);
}

void CombiEditNumBase::SetTextBold(bool field, bool caption)
{
    m_EditNumC->SetTextBold(field);
    m_STTextC->SetTextBold(caption);
}

void CombiEditNumBase::SetTextItalic(bool field, bool caption)
{
    m_EditNumC->SetTextItalic(field);
    m_STTextC->SetTextItalic(caption);
}

void CombiEditNumBase::SetTextUnderline(bool field, bool caption)
{
    m_EditNumC->SetTextUnderline(field);
    m_STTextC->SetTextUnderline(caption);
}

void CombiEditNumBase::SetTextTransparent(bool transparent)
{
    m_STTextC->SetTextTransparent(transparent);
}

void CombiEditNumBase::SetTextFont(const TFont &field)
{
    m_EditNumC->SetTextFont(field);
}

void CombiEditNumBase::SetTextFont(const TFont &field, const TFont &caption)
{
    m_EditNumC->SetTextFont(field);
    m_STTextC->SetTextFont(caption);
}

// ---- Design properties -----------------------------------------------------

QString CombiEditNumBase::caption() const
{
    return m_STTextC->text();
}

void CombiEditNumBase::setCaption(const QString &text)
{
    SetText(text);
    if (m_arrows->isVisibleTo(this))
        arrangeParts(m_fieldWidth);
}

#define QV_FIELD_GETTER(type, getter) \
    type CombiEditNumBase::getter() const { return m_EditNumC->getter(); }
QV_FIELD_GETTER(bool, realValues)
QV_FIELD_GETTER(double, minimum)
QV_FIELD_GETTER(double, maximum)
QV_FIELD_GETTER(double, arrowStep)
#undef QV_FIELD_GETTER

#define QV_FIELD_SETTER(type, setter) \
    void CombiEditNumBase::setter(type v) { m_EditNumC->setter(v); }
QV_FIELD_SETTER(bool, setRealValues)
QV_FIELD_SETTER(double, setValue)
QV_FIELD_SETTER(double, setMinimum)
QV_FIELD_SETTER(double, setMaximum)
QV_FIELD_SETTER(double, setStep)
#undef QV_FIELD_SETTER
