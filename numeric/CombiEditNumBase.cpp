/*
 * Builds the shared body of the combined numeric controls, made of a CEditNum field, an STText
 * caption and an arrows widget that a subclass supplies through setArrowPart. A private part holds
 * these parts and the layout state. Resize records the margin, width and outline, then
 * arrangeParts has the field size itself. Dispose then places the parts where the subclass's
 * arrange puts them, records the container as the size hint, and fitToRoom widens the field into
 * any extra width. Resize events, font changes and setCaption run that path again, and Up and Down
 * in the entry are filtered into the field's steps.
 */
#include "numeric/CombiEditNumBase.h"

#include "kit/KitAccessible.h"
#include "kit/KitCanvas.h"
#include "kit/KitGeometry.h"
#include "kit/STText.h"
#include "kit/TFont.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiLayout.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

// Holds the three parts and everything the arrangement needs between calls; q leads back to the
// control for its size, its hooks and its subclass's arrange.
class CombiEditNumBasePrivate
{
public:
    explicit CombiEditNumBasePrivate(CombiEditNumBase *q)
        : q(q)
    {
    }

    void Event_Open();
    void Event_Activate();
    void Setlangage();
    void arrangeParts(qint32 width);
    // The parts arranged around the field at its hint, then widened to the
    // control's room.
    void Dispose(KitGeometry::GivenSize given = KitGeometry::GivenSize::Replace);
    // Where the parts go around a field fieldWidth wide.
    CombiLayout::Arrangement arrangementFor(qint32 fieldWidth) const;
    void moveParts(const CombiLayout::Arrangement &arrangement);
    // The field widened to the room the control has beyond its hint, the
    // parts arranged around it.
    void fitToRoom();

    CombiEditNumBase *const q;
    CEditNum *m_EditNumC = nullptr;
    STText *m_STTextC = nullptr;
    // Null until setArrowPart, so fitToRoom and changeEvent check it; Open and Resize need it set
    // before them.
    QWidget *m_arrows = nullptr;
    bool m_outline = false;
    qint32 m_margin = 0;
    // The field's width as Resize was given it, at the design font: a new
    // arrangement scales it again from there, not from what is on screen.
    qint32 m_fieldWidth = 0;
    QColor m_outlineColor = QColor(127, 127, 127);
    // Makes Open run once; takeFirstForm sets it, so later Open calls from a window do nothing.
    bool m_opened = false;
    // The container size of the last Dispose, handed to KitGeometry::takeSize and reported by both
    // size hints.
    QSize m_neededSize;
    qint32 m_dispoLeg = 0;
    qint32 m_dispoArrow = 0;
};

CombiEditNumBase::CombiEditNumBase(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<CombiEditNumBasePrivate>(this))
{
    KitAccessible::install();
    // The control itself never takes focus; the entry inside the field does, and its keys come
    // here through the event filter.
    setFocusPolicy(Qt::NoFocus);
    // Wider, the field's text box shows more of a long value; taller, nothing more.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    d->m_EditNumC = new CEditNum(this);
    d->m_EditNumC->setObjectName(QStringLiteral("EditNumC"));
    // The parts stay hidden until arrangeParts shows them, after their first placement.
    d->m_EditNumC->setVisible(false);
    connect(d->m_EditNumC, &CEditNum::ValueChanged, this, &CombiEditNumBase::EditNumC_ValueChanged);

    d->m_STTextC = new STText(this);
    d->m_STTextC->setObjectName(QStringLiteral("STTextC"));
    d->m_STTextC->setVisible(false);
    // A reader hears the entry named by the caption beside it.
    d->m_STTextC->SetBuddy(d->m_EditNumC->EF());
    // Up and Down typed in the entry reach eventFilter before the entry sees them.
    d->m_EditNumC->EF()->installEventFilter(this);
}

CombiEditNumBase::~CombiEditNumBase() = default;

CEditNum *CombiEditNumBase::EditNumC() const
{
    return d->m_EditNumC;
}

STText *CombiEditNumBase::STTextC() const
{
    return d->m_STTextC;
}

bool CombiEditNumBase::Outline() const
{
    return d->m_outline;
}

QColor CombiEditNumBase::OutlineColor() const
{
    return d->m_outlineColor;
}

qint32 CombiEditNumBase::Margin() const
{
    return d->m_margin;
}

qint32 CombiEditNumBase::DispoLeg() const
{
    return d->m_dispoLeg;
}

void CombiEditNumBase::SetDispoLeg(qint32 side)
{
    d->m_dispoLeg = side;
}

qint32 CombiEditNumBase::DispoArrow() const
{
    return d->m_dispoArrow;
}

void CombiEditNumBase::SetDispoArrow(qint32 side)
{
    d->m_dispoArrow = side;
}

QWidget *CombiEditNumBase::arrowPart() const
{
    return d->m_arrows;
}

bool CombiEditNumBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->m_EditNumC->EF() || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Any modifier but the keypad's leaves the key to the entry, so Shift+Up and Ctrl+Down are not
    // steps; keypad arrows still are.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The arrows' own step, with its bounds and warnings; a one-line entry
    // has no use of its own for these keys.
    if (key->key() == Qt::Key_Up) {
        d->m_EditNumC->Increase();
        update();
        // Returning true consumes the key, so the entry never sees it.
        return true;
    }
    if (key->key() == Qt::Key_Down) {
        d->m_EditNumC->Decrease();
        update();
        return true;
    }
    return false;
}

void CombiEditNumBase::setArrowPart(QWidget *arrows)
{
    d->m_arrows = arrows;
    // Hidden until the first arrangement shows it with the other parts.
    d->m_arrows->setVisible(false);
}

void CombiEditNumBase::takeFirstForm()
{
    Open();
    // The first form as the class comment gives it: margin 3, field width 50 and no outline.
    Resize(3, 50);
}

void CombiEditNumBase::Open()
{
    // Opened as made: a window's own opening step keeps what was set since.
    if (d->m_opened)
        return;
    d->m_opened = true;
    // The field, the caption and then the arrows open in creation order; Event_Open then sizes the
    // arrows and sets the field's language.
    d->m_EditNumC->Open();
    d->m_STTextC->Open();
    openArrows();
    d->Event_Open();
}

void CombiEditNumBase::Activate()
{
    d->m_EditNumC->Activate();
    d->Event_Activate();
    // The field measured itself again: the parts are arranged around it
    // within the width the control has, which a layout may have given it.
    d->Dispose(KitGeometry::GivenSize::Keep);
}

// Runs after openArrows, so the subclass's working size replaces the arrows' creation geometry.
void CombiEditNumBasePrivate::Event_Open()
{
    m_arrows->resize(q->openedArrowSize());
    Setlangage();
}

void CombiEditNumBasePrivate::Event_Activate()
{
    m_EditNumC->SetLangage();
}

void CombiEditNumBasePrivate::Setlangage()
{
    m_EditNumC->SetLangage();
}

void CombiEditNumBase::EditNumC_ValueChanged(double value)
{
    // The entry is the spin box a reader knows: it hears the new value there,
    // before the owner's handler runs, which may delete the control.
    KitAccessible::tellValueChanged(d->m_EditNumC->EF(), value);
    emit CValueChanged(value);
}

void CombiEditNumBase::Resize(qint32 margin, qint32 width, const QColor &outline)
{
    // The arrows are hidden first; arrangeParts shows them again once every part is placed.
    d->m_arrows->setVisible(false);
    d->m_margin = margin;
    d->m_fieldWidth = width;
    d->m_outline = true;
    d->m_outlineColor = outline;
    d->arrangeParts(width);
}

void CombiEditNumBase::Resize(qint32 margin, qint32 width)
{
    d->m_arrows->setVisible(false);
    d->m_margin = margin;
    d->m_fieldWidth = width;
    d->m_outline = false;
    // The plain form puts back the default grey, so a later outline form starts from its own
    // colour only.
    d->m_outlineColor = QColor(127, 127, 127);
    d->arrangeParts(width);
}

void CombiEditNumBasePrivate::arrangeParts(qint32 width)
{
    // The subclass picks the margin the field gets from the outline flag; the field then sizes
    // itself to the width.
    m_EditNumC->Resize(q->fieldMargin(m_outline), width);
    Dispose();
    m_arrows->setVisible(true);
    m_EditNumC->setVisible(true);
    m_STTextC->setVisible(true);
}

void CombiEditNumBasePrivate::Dispose(KitGeometry::GivenSize given)
{
    // The hint: the parts arranged around the field at its own hint.
    const QSize field = m_EditNumC->sizeHint();
    m_EditNumC->resize(field);
    const CombiLayout::Arrangement next = arrangementFor(field.width());
    moveParts(next);
    // given says how the control's own size follows the new container: Resize uses the default
    // Replace, and Activate passes Keep.
    KitGeometry::takeSize(q, m_neededSize, next.container, given);
    fitToRoom();
}

CombiLayout::Arrangement CombiEditNumBasePrivate::arrangementFor(qint32 fieldWidth) const
{
    // The field's height is always its hint's; only its width is chosen, which lets fitToRoom try
    // other widths.
    const CombiLayout::Parts parts{m_STTextC->size(), QSize(fieldWidth, m_EditNumC->sizeHint().height()),
                                   m_arrows->size()};
    // The current positions and control size go to the subclass's arrange along with the part
    // sizes and margin.
    const CombiLayout::Arrangement current{m_STTextC->pos(), m_EditNumC->pos(), m_arrows->pos(), q->size()};
    return q->arrange(current, parts, m_margin);
}

void CombiEditNumBasePrivate::moveParts(const CombiLayout::Arrangement &arrangement)
{
    m_STTextC->move(arrangement.caption);
    m_EditNumC->move(arrangement.field);
    m_arrows->move(arrangement.arrows);
}

void CombiEditNumBasePrivate::fitToRoom()
{
    // Resize events can arrive before the subclass hands over its arrows, and arrangementFor reads
    // them.
    if (!m_arrows)
        return;
    const QSize hint = m_EditNumC->sizeHint();
    // widenedField gets the container width any field width would need, the hint width and the
    // width the control has now.
    const qint32 fieldWidth = CombiLayout::widenedField(
        [this](qint32 w) { return arrangementFor(w).container.width(); }, hint.width(), q->width());
    // An unchanged width moves nothing, so repeated resize events cost no new arrangement.
    if (m_EditNumC->width() == fieldWidth)
        return;
    m_EditNumC->resize(fieldWidth, hint.height());
    moveParts(arrangementFor(fieldWidth));
}

void CombiEditNumBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->fitToRoom();
}

QSize CombiEditNumBase::sizeHint() const
{
    return d->m_neededSize;
}

QSize CombiEditNumBase::minimumSizeHint() const
{
    // Both hints are the arranged size, so a layout never squeezes the control below what its
    // parts need.
    return d->m_neededSize;
}

void CombiEditNumBase::changeEvent(QEvent *event)
{
    // A font the owner gives the control is its field's and its caption's;
    // the parts are arranged again around their new sizes.
    if (event->type() == QEvent::FontChange && d->m_arrows) {
        // Only a font set on the control itself, not one inherited, is passed on to the field and
        // caption.
        if (testAttribute(Qt::WA_SetFont)) {
            d->m_EditNumC->setFont(font());
            d->m_STTextC->setFont(font());
        }
        // Visible arrows mean Resize has arranged the parts; before that a font change only
        // changes the fonts, and the arrangement again starts from the recorded design width.
        if (d->m_arrows->isVisibleTo(this))
            d->arrangeParts(d->m_fieldWidth);
    }
    QWidget::changeEvent(event);
}

void CombiEditNumBase::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // The outline is the only thing the control paints; the parts paint themselves.
    if (!d->m_outline)
        return;
    KitOutline::draw(this, d->m_outlineColor, d->m_margin);
}

void CombiEditNumBase::SetValue(qint32 value)
{
    d->m_EditNumC->SetValue(value);
}

void CombiEditNumBase::SetValue(double value)
{
    d->m_EditNumC->SetValue(value);
}

void CombiEditNumBase::SetValue(double value, const QString &format)
{
    d->m_EditNumC->SetValue(value);
    d->m_EditNumC->SetAFormat(format);
}

void CombiEditNumBase::SetMaxValue(qint32 value)
{
    d->m_EditNumC->SetMaxValue(value);
}

void CombiEditNumBase::SetMaxValue(double value)
{
    d->m_EditNumC->SetMaxValue(value);
}

void CombiEditNumBase::SetMinValue(qint32 value)
{
    d->m_EditNumC->SetMinValue(value);
}

void CombiEditNumBase::SetMinValue(double value)
{
    d->m_EditNumC->SetMinValue(value);
}

void CombiEditNumBase::SetStep(double step)
{
    d->m_EditNumC->SetStep(step);
}

void CombiEditNumBase::SetStep(qint32 step)
{
    d->m_EditNumC->SetStep(step);
}

double CombiEditNumBase::GetValue() const
{
    return d->m_EditNumC->GetValue();
}

void CombiEditNumBase::SetText(const QString &text)
{
    d->m_STTextC->SetText(text);
}

void CombiEditNumBase::SetTextColor(const QColor &colour)
{
    d->m_EditNumC->SetTextColor(colour);
}

void CombiEditNumBase::SetTextFont(const QString &name)
{
    d->m_EditNumC->SetTextFont(name);
}

void CombiEditNumBase::SetTextSize(qint32 size)
{
    d->m_EditNumC->SetTextSize(size);
}

void CombiEditNumBase::SetTextBold(bool bold)
{
    d->m_EditNumC->SetTextBold(bold);
}

void CombiEditNumBase::SetTextItalic(bool italic)
{
    d->m_EditNumC->SetTextItalic(italic);
}

void CombiEditNumBase::SetTextUnderline(bool underline)
{
    d->m_EditNumC->SetTextUnderline(underline);
}

void CombiEditNumBase::SetTextColor(const QColor &field, const QColor &caption)
{
    d->m_EditNumC->SetTextColor(field);
    d->m_STTextC->SetTextColor(caption);
}

void CombiEditNumBase::SetTextFont(const QString &field, const QString &caption)
{
    d->m_EditNumC->SetTextFont(field);
    d->m_STTextC->SetTextFont(caption);
}

void CombiEditNumBase::SetTextSize(qint32 field, qint32 caption)
{
    d->m_EditNumC->SetTextSize(field);
    d->m_STTextC->SetTextSize(caption);
}

void CombiEditNumBase::SetTextBold(bool field, bool caption)
{
    d->m_EditNumC->SetTextBold(field);
    d->m_STTextC->SetTextBold(caption);
}

void CombiEditNumBase::SetTextItalic(bool field, bool caption)
{
    d->m_EditNumC->SetTextItalic(field);
    d->m_STTextC->SetTextItalic(caption);
}

void CombiEditNumBase::SetTextUnderline(bool field, bool caption)
{
    d->m_EditNumC->SetTextUnderline(field);
    d->m_STTextC->SetTextUnderline(caption);
}

void CombiEditNumBase::SetTextTransparent(bool transparent)
{
    d->m_STTextC->SetTextTransparent(transparent);
}

void CombiEditNumBase::SetTextFont(const TFont &field)
{
    d->m_EditNumC->SetTextFont(field);
}

void CombiEditNumBase::SetTextFont(const TFont &field, const TFont &caption)
{
    d->m_EditNumC->SetTextFont(field);
    d->m_STTextC->SetTextFont(caption);
}

// ---- Design properties -----------------------------------------------------

QString CombiEditNumBase::caption() const
{
    return d->m_STTextC->text();
}

void CombiEditNumBase::setCaption(const QString &text)
{
    SetText(text);
    // As in changeEvent, the parts are arranged again only once Resize has shown them.
    if (d->m_arrows->isVisibleTo(this))
        d->arrangeParts(d->m_fieldWidth);
}

// Each getter returns the field's method of the same name, and each setter below passes its value
// to the field's, with no layout or repaint.
#define QV_FIELD_GETTER(type, getter) \
    type CombiEditNumBase::getter() const { return d->m_EditNumC->getter(); }
QV_FIELD_GETTER(bool, realValues)
QV_FIELD_GETTER(double, minimum)
QV_FIELD_GETTER(double, maximum)
QV_FIELD_GETTER(double, arrowStep)
#undef QV_FIELD_GETTER

#define QV_FIELD_SETTER(type, setter) \
    void CombiEditNumBase::setter(type v) { d->m_EditNumC->setter(v); }
QV_FIELD_SETTER(bool, setRealValues)
QV_FIELD_SETTER(double, setValue)
QV_FIELD_SETTER(double, setMinimum)
QV_FIELD_SETTER(double, setMaximum)
QV_FIELD_SETTER(double, setStep)
#undef QV_FIELD_SETTER
