#include "numeric/CEditNum.h"

#include "kit/AskedValue.h"
#include "kit/KitColours.h"
#include "kit/KitGeometry.h"
#include "kit/KitLanguage.h"
#include "kit/KitScale.h"
#include "kit/KitText.h"
#include "kit/TFont.h"
#include "kit/UiService.h"
#include "numeric/NumericEntry.h"
#include "platform/TextFunctions.h"

#include <QEvent>
#include <QFocusEvent>
#include <QResizeEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace NumericEntry;

namespace {

const QColor kWarningRed(255, 0, 0);
using KitColours::kFieldBlack;
const QColor kFieldWhite(255, 255, 255);

Qt::Alignment alignmentFor(qint32 code)
{
    switch (code) {
    case CEditNum::CenteredAlignment: return Qt::AlignHCenter | Qt::AlignVCenter;
    case CEditNum::RightAlignment: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

class CEditNumPrivate
{
public:
    explicit CEditNumPrivate(CEditNum *q)
        : q(q)
    {
    }

    // Resize with EF's width as it is to be on screen, already scaled.
    void resizeTo(qint32 margin, qint32 fieldWidth,
                  KitGeometry::GivenSize given = KitGeometry::GivenSize::Replace);
    // EF as wide as the control's width allows beyond its hint.
    void widenToRoom();
    bool refusesKey(const QKeyEvent &event) const;
    void EF_Open();
    void Event_Open();
    void Event_Activate();

    bool scanText(Mode mode);
    // commit, with no beep for a text already warned of (a field that is
    // left says nothing new about it).
    bool commitText(bool quietWhenWarned);
    void showBoundWarning(const BoundTest &test, Mode mode);
    void stepOnce(Direction direction);
    void writeGuarded(const QString &text);
    void writeChecked(const QString &text);
    void applyStyle();
    void applyTextColor(const QColor &colour);
    // Sets the field's colours again where its palette lost them.
    void keepOwnColours();
    void applyFont();
    // The field's width at the desktop's font of the moment.
    qint32 fieldWidth() const;

    CEditNum *const q;
    QLineEdit *m_ef = nullptr;
    qint32 m_margin = 0;
    double m_dPas = 0.0;
    QString m_aFormat;
    qint32 m_iPas = 0;
    // EF's width at the size hint, as Resize gave it (scaled); a layout may
    // make EF wider.
    qint32 m_fieldWidth = 80;
    double m_value = 0.0;
    // The last value a form gave, whole: an integer field shows it rounded,
    // and a form that makes the field real afterwards gets it back.
    AskedValue m_askedValue;
    bool m_opened = false;
    QSize m_neededSize;
    bool m_textCanChange = false;
    qint32 m_type = Integer;
    Bounds m_bounds;
    QString m_strMin;
    QString m_strMax;
    bool m_warningFired = false;
    // The text being written is a committed one (a step), not one being typed.
    bool m_committing = false;
    // The text has changed through the entry checks since the last SetValue.
    bool m_typed = false;
    double m_lastValue = -0.123456;
    QColor m_backColor = QColor(0, 0, 0);
    QColor m_textColor = QColor(0, 0, 0);
    // The text colour the field shows now: its own, or the warning's red.
    QColor m_shownTextColor = QColor(0, 0, 0);
    QString m_fontName = QStringLiteral("System");
    qint32 m_fontSize = 0;
    // The field's width as Resize was given it, at the design font; 0 before.
    qint32 m_designWidth = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
};

CEditNum::CEditNum(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<CEditNumPrivate>(this))
{
    d->m_ef = new QLineEdit(this);
    setGeometry(0, 0, 80, 22);
    d->m_ef->setGeometry(0, 0, d->m_fieldWidth, 22);
    // Wider, the text box shows more of a long value; taller, nothing more.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    d->m_ef->setAlignment(alignmentFor(CenteredAlignment));
    d->m_ef->setFrame(true);
    d->applyStyle();
    connect(d->m_ef, &QLineEdit::textChanged, this, &CEditNum::EF_TextChange);
    d->m_ef->installEventFilter(this);
    // Complete as made: opened, its entry checks on.
    Open();
}

CEditNum::~CEditNum() = default;

QLineEdit *CEditNum::EF() const
{
    return d->m_ef;
}

bool CEditNum::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->m_ef)
        return QWidget::eventFilter(watched, event);
    // A platform theme may hand the field a whole new palette of its own:
    // the field's black on white (or its warning red) is set again over it.
    if (event->type() == QEvent::PaletteChange)
        d->keepOwnColours();
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (d->refusesKey(*key)) {
            UiService::Beep();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !commit())
            return true;
    } else if (event->type() == QEvent::FocusOut) {
        // A menu or another window taking the focus for a while is no
        // leaving: the user comes back to the text as it was (the warning
        // box itself is such a window).
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // Once the input that moved the focus is through: a box opened
            // under a mouse press would leave the pressed button stuck down,
            // and a button that closes the window (Cancel) wants no warning.
            QTimer::singleShot(0, this, [this] {
                if (d->m_ef->isVisible() && !d->m_ef->hasFocus())
                    d->commitText(true);
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only one typed character is judged here, and only while the entry checks
// are open; text that comes in several characters at once (a paste, an input
// method) still goes through the cleaning of the whole text.
bool CEditNumPrivate::refusesKey(const QKeyEvent &event) const
{
    if (!m_textCanChange || (m_type != Real && m_type != Integer) || m_ef->isReadOnly())
        return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString typed = event.text();
    const QList<uint> characters = typed.toUcs4();
    if (characters.size() != 1 || !QChar::isPrint(char32_t(characters.first())))
        return false;
    const bool selection = m_ef->hasSelectedText();
    const qsizetype from = selection ? m_ef->selectionStart() : m_ef->cursorPosition();
    const qsizetype length = selection ? m_ef->selectionLength() : 0;
    return refusesKeystroke(m_ef->text(), from, length, typed, Mode(m_type));
}

void CEditNum::Open()
{
    // Opened as made: a window's own opening step keeps the bounds, format
    // and style set since.
    if (d->m_opened)
        return;
    d->m_opened = true;
    d->EF_Open();
    d->Event_Open();
}

void CEditNum::Activate()
{
    d->Event_Activate();
}

void CEditNumPrivate::EF_Open()
{
    applyStyle();
}

void CEditNumPrivate::Event_Open()
{
    q->SetLangage();
    m_textCanChange = true;
    KitGeometry::placeAround(q, m_ef, m_margin, m_neededSize);
    m_aFormat = QStringLiteral("-###.0##");
    applyStyle();
    m_bounds.hasMax = false;
    m_bounds.hasMin = false;
}

void CEditNumPrivate::Event_Activate()
{
    q->SetLangage();
    // The field keeps the width it has: it was scaled when it was given, and
    // a layout may have made it wider since.
    resizeTo(m_margin, fieldWidth(), KitGeometry::GivenSize::Keep);
}

qint32 CEditNumPrivate::fieldWidth() const
{
    // A field no Resize gave a width keeps the one it has.
    return m_designWidth > 0 ? KitScale::scaled(m_designWidth) : m_fieldWidth;
}

void CEditNumPrivate::applyStyle()
{
    m_fontName = QStringLiteral("System");
    m_fontSize = 0;
    m_bold = false;
    m_italic = false;
    m_underline = false;
    m_textColor = kFieldBlack;
    applyTextColor(m_textColor);
    QPalette palette = m_ef->palette();
    palette.setColor(QPalette::Base, kFieldWhite);
    m_ef->setPalette(palette);
    applyFont();
}

void CEditNumPrivate::keepOwnColours()
{
    QPalette palette = m_ef->palette();
    bool kept = true;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        kept = kept && palette.color(group, QPalette::Base) == kFieldWhite
               && palette.color(group, QPalette::Text) == m_shownTextColor;
    if (kept)
        return;
    palette.setColor(QPalette::Base, kFieldWhite);
    palette.setColor(QPalette::Text, m_shownTextColor);
    m_ef->setPalette(palette);
}

void CEditNumPrivate::applyTextColor(const QColor &colour)
{
    m_shownTextColor = colour;
    QPalette palette = m_ef->palette();
    palette.setColor(QPalette::Text, colour);
    m_ef->setPalette(palette);
}

void CEditNumPrivate::applyFont()
{
    m_ef->setFont(KitText::fontFor(m_fontName, m_fontSize, m_bold, m_italic, m_underline));
}

void CEditNum::EF_TextChange()
{
    if (!d->m_textCanChange)
        return;
    d->m_typed = true;
    d->m_warningFired = false;
    if (d->m_type != Real && d->m_type != Integer)
        return;
    const Mode mode = Mode(d->m_type);
    if (!d->scanText(mode))
        return;
    const double value = valueOf(d->m_ef->text(), mode);
    d->m_value = value;
    if (value != d->m_lastValue) {
        // Recorded before the event so that a handler calling SetValue has the last word.
        d->m_lastValue = value;
        emit ValueChanged(value);
    }
}

// Takes every rejected character out in one pass and then tests the bounds on
// what is left, so a paste never leaves a half-checked text behind; one beep
// tells of either fault.
bool CEditNumPrivate::scanText(Mode mode)
{
    applyTextColor(m_textColor);
    const Cleaned cleaned = clean(m_ef->text(), mode);
    if (cleaned.removed > 0) {
        writeGuarded(cleaned.text);
        m_ef->setCursorPosition(int(cleaned.caret));
    }
    const BoundState state = boundState(cleaned.text, mode, m_bounds);
    if (state == BoundState::OutOfReach || (state == BoundState::CanReach && m_committing)) {
        if (!m_warningFired) {
            showBoundWarning(testBounds(cleaned.text, mode, m_bounds), mode);
            UiService::Beep();
        }
        return false;
    }
    if (cleaned.removed > 0)
        UiService::Beep();
    // A text on its way to a value is kept as typed, in the normal colour,
    // and is no value yet.
    return state == BoundState::Within;
}

bool CEditNum::commit()
{
    return d->commitText(false);
}

bool CEditNumPrivate::commitText(bool quietWhenWarned)
{
    if (!m_typed || !m_textCanChange || (m_type != Real && m_type != Integer))
        return true;
    const Mode mode = Mode(m_type);
    const BoundTest test = testBounds(m_ef->text(), mode, m_bounds);
    if (test.result == BoundBreak::None)
        return true;
    if (!m_warningFired) {
        showBoundWarning(test, mode);
        UiService::Beep();
    } else if (!quietWhenWarned) {
        UiService::Beep();
    }
    return false;
}

void CEditNumPrivate::showBoundWarning(const BoundTest &test, Mode mode)
{
    const QString &templateText = test.result == BoundBreak::BelowMin ? m_strMin : m_strMax;
    UiService::MsgBox(warningMessage(templateText, mode, test.value, test.bound), 0, QString(), q);
    applyTextColor(kWarningRed);
    m_warningFired = true;
}

void CEditNumPrivate::writeGuarded(const QString &text)
{
    m_textCanChange = false;
    m_ef->setText(text);
    m_textCanChange = true;
}

// A write that the entry checks see. The line edit stays silent when the text
// does not change (a step at a bound writes the same digits again), so the
// checks are run directly then.
void CEditNumPrivate::writeChecked(const QString &text)
{
    if (m_ef->text() == text)
        q->EF_TextChange();
    else
        m_ef->setText(text);
}

void CEditNum::SetValue(double value)
{
    d->m_value = value;
    d->m_textCanChange = false;
    d->m_ef->setText(Fw::Format(d->m_value, d->m_aFormat));
    d->m_type = Real;
    d->m_textCanChange = true;
    d->m_lastValue = d->m_value;
    d->m_typed = false;
}

void CEditNum::SetValue(qint32 value)
{
    d->m_value = double(value);
    d->m_textCanChange = false;
    d->m_ef->setText(Fw::Str(d->m_value));
    d->m_type = Integer;
    d->m_textCanChange = true;
    d->m_lastValue = d->m_value;
    d->m_typed = false;
}

double CEditNum::GetValue() const
{
    return d->m_value;
}

void CEditNum::SetMaxValue(qint32 value)
{
    d->m_bounds.iMax = value;
    d->m_bounds.hasMax = true;
}

void CEditNum::SetMaxValue(double value)
{
    d->m_bounds.dMax = value;
    d->m_bounds.hasMax = true;
}

void CEditNum::SetMinValue(qint32 value)
{
    d->m_bounds.iMin = value;
    d->m_bounds.hasMin = true;
}

void CEditNum::SetMinValue(double value)
{
    d->m_bounds.dMin = value;
    d->m_bounds.hasMin = true;
}

void CEditNum::SetLangage()
{
    WarningTemplates templates;
    if (!templatesFor(KitLanguage::Current(), templates))
        return;
    d->m_strMin = templates.min;
    d->m_strMax = templates.max;
}

void CEditNum::SetStep(double step)
{
    d->m_dPas = std::fabs(step);
}

void CEditNum::SetStep(qint32 step)
{
    d->m_iPas = absStep(step);
}

void CEditNum::Increase()
{
    d->stepOnce(Direction::Up);
}

void CEditNum::Decrease()
{
    d->stepOnce(Direction::Down);
}

void CEditNumPrivate::stepOnce(Direction direction)
{
    if (m_type != Real && m_type != Integer)
        return;
    const StepResult result = step(m_ef->text(), Mode(m_type), direction, m_iPas, m_dPas, m_bounds, m_aFormat);
    // A stepped value is the user's choice made: bounds that leave it no
    // room warn at once.
    m_committing = true;
    writeChecked(result.text);
    m_committing = false;
    m_value = result.value;
}

void CEditNum::Resize(qint32 margin, qint32 width)
{
    // The width is the design's, at the design font: the field's text grows
    // with the desktop's font, and so must the room that shows it whole.
    d->m_designWidth = width;
    d->resizeTo(margin, KitScale::scaled(width));
}

void CEditNumPrivate::resizeTo(qint32 margin, qint32 fieldWidth, KitGeometry::GivenSize given)
{
    m_fieldWidth = KitGeometry::boundedSize(fieldWidth);
    m_ef->resize(m_fieldWidth, m_ef->height());
    const qint32 fieldHeight = KitGeometry::boundedSize(Fw::toInt32(1.5 * KitText::TextHeight(m_ef, m_ef->font())));
    m_margin = Fw::toInt32(std::max(double(margin), 5.0));
    m_ef->resize(m_ef->width(), fieldHeight);
    KitGeometry::placeAround(q, m_ef, m_margin, m_neededSize, given);
    widenToRoom();
}

void CEditNum::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->widenToRoom();
}

void CEditNumPrivate::widenToRoom()
{
    // The room a layout gives beyond the hint goes to the text box; never
    // narrower than the width Resize gave.
    const qint64 room = qint64(q->width()) - m_neededSize.width();
    const qint32 fieldWidth = KitGeometry::boundedSize(qint64(m_fieldWidth) + std::max<qint64>(0, room));
    if (m_ef->width() != fieldWidth)
        m_ef->resize(fieldWidth, m_ef->height());
}

QSize CEditNum::sizeHint() const
{
    return d->m_neededSize;
}

QSize CEditNum::minimumSizeHint() const
{
    return d->m_neededSize;
}

void CEditNum::changeEvent(QEvent *event)
{
    // A font the owner gives the control itself becomes the field's, as on
    // a line edit. Otherwise the desktop's font changed: the field's own
    // font and width are the design's again, scaled to it, as a field made
    // now would have them. The height follows the font either way.
    if (event->type() == QEvent::FontChange && d->m_opened) {
        if (testAttribute(Qt::WA_SetFont))
            d->m_ef->setFont(font());
        else
            d->applyFont();
        d->resizeTo(d->m_margin, d->fieldWidth());
    }
    QWidget::changeEvent(event);
}

void CEditNum::SetTextColor(const QColor &colour)
{
    d->m_textColor = colour;
    d->applyTextColor(colour);
}

void CEditNum::SetBackColor(const QColor &colour)
{
    d->m_backColor = colour;
}

void CEditNum::SetTextBold(bool bold)
{
    d->m_bold = bold;
    d->applyFont();
}

void CEditNum::SetTextItalic(bool italic)
{
    d->m_italic = italic;
    d->applyFont();
}

void CEditNum::SetTextUnderline(bool underline)
{
    d->m_underline = underline;
    d->applyFont();
}

void CEditNum::SetTextSize(qint32 size)
{
    d->m_fontSize = size;
    d->applyFont();
}

void CEditNum::SetTextFont(const QString &name)
{
    d->m_fontName = name;
    d->applyFont();
}

void CEditNum::SetTextAlign(qint32 alignment)
{
    d->m_ef->setAlignment(alignmentFor(alignment));
}

void CEditNum::SetTextFont(const TFont &font)
{
    KitText::applyTFont(*this, font);
}

qint32 CEditNum::Margin() const
{
    return d->m_margin;
}

void CEditNum::SetMargin(qint32 margin)
{
    d->m_margin = margin;
}

double CEditNum::DPas() const
{
    return d->m_dPas;
}

void CEditNum::SetDPas(double step)
{
    d->m_dPas = step;
}

QString CEditNum::AFormat() const
{
    return d->m_aFormat;
}

void CEditNum::SetAFormat(const QString &format)
{
    d->m_aFormat = format;
}

qint32 CEditNum::IPas() const
{
    return d->m_iPas;
}

void CEditNum::SetIPas(qint32 step)
{
    d->m_iPas = step;
}

bool CEditNum::hasMinimum() const
{
    return d->m_bounds.hasMin;
}

bool CEditNum::hasMaximum() const
{
    return d->m_bounds.hasMax;
}

// ---- Design properties -----------------------------------------------------

bool CEditNum::realValues() const
{
    return d->m_type == Real;
}

double CEditNum::minimum() const
{
    if (!d->m_bounds.hasMin)
        return 0;
    return realValues() ? d->m_bounds.dMin : d->m_bounds.iMin;
}

double CEditNum::maximum() const
{
    if (!d->m_bounds.hasMax)
        return 0;
    return realValues() ? d->m_bounds.dMax : d->m_bounds.iMax;
}

double CEditNum::arrowStep() const
{
    return realValues() ? d->m_dPas : d->m_iPas;
}

void CEditNum::setRealValues(bool real)
{
    if (real == realValues())
        return;
    // An integer field still showing the value asked of it, rounded, takes
    // that value back whole.
    const double value = d->m_askedValue.after(d->m_value);
    if (real)
        SetValue(value);
    else
        SetValue(Fw::toInt32(std::round(value)));
    d->m_askedValue.ask(value, d->m_value);
}

void CEditNum::setValue(double value)
{
    if (realValues())
        SetValue(value);
    else
        SetValue(Fw::toInt32(std::round(value)));
    d->m_askedValue.ask(value, d->m_value);
}

void CEditNum::setMinimum(double value)
{
    SetMinValue(value);
    SetMinValue(Fw::toInt32(std::round(value)));
}

void CEditNum::setMaximum(double value)
{
    SetMaxValue(value);
    SetMaxValue(Fw::toInt32(std::round(value)));
}

void CEditNum::setStep(double step)
{
    SetStep(step);
    SetStep(Fw::toInt32(std::round(step)));
}
