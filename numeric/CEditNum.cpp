#include "numeric/CEditNum.h"

#include "kit/KitColours.h"
#include "kit/KitGeometry.h"
#include "kit/KitLanguage.h"
#include "kit/KitScale.h"
#include "kit/KitText.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"
#include "kit/UiService.h"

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

CEditNum::CEditNum(QWidget *parent)
    : QWidget(parent)
    , m_ef(new QLineEdit(this))
{
    setGeometry(0, 0, 80, 22);
    m_ef->setGeometry(0, 0, m_fieldWidth, 22);
    // Wider, the text box shows more of a long value; taller, nothing more.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_ef->setAlignment(alignmentFor(CenteredAlignment));
    m_ef->setFrame(true);
    applyStyle();
    connect(m_ef, &QLineEdit::textChanged, this, &CEditNum::EF_TextChange);
    m_ef->installEventFilter(this);
    // Complete as made: opened, its entry checks on.
    Open();
}

bool CEditNum::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_ef)
        return QWidget::eventFilter(watched, event);
    // A platform theme may hand the field a whole new palette of its own:
    // the field's black on white (or its warning red) is set again over it.
    if (event->type() == QEvent::PaletteChange)
        keepOwnColours();
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (refusesKey(*key)) {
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
                if (m_ef->isVisible() && !m_ef->hasFocus())
                    commitText(true);
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only one typed character is judged here, and only while the entry checks
// are open; text that comes in several characters at once (a paste, an input
// method) still goes through the cleaning of the whole text.
bool CEditNum::refusesKey(const QKeyEvent &event) const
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
    if (m_opened)
        return;
    m_opened = true;
    EF_Open();
    Event_Open();
}

void CEditNum::Activate()
{
    Event_Activate();
}

void CEditNum::EF_Open()
{
    applyStyle();
}

void CEditNum::Event_Open()
{
    SetLangage();
    m_textCanChange = true;
    KitGeometry::placeAround(this, m_ef, Margin, m_neededSize);
    AFormat = QStringLiteral("-###.0##");
    applyStyle();
    m_bounds.hasMax = false;
    m_bounds.hasMin = false;
}

void CEditNum::Event_Activate()
{
    SetLangage();
    // The field keeps the width it has: it was scaled when it was given, and
    // a layout may have made it wider since.
    resizeTo(Margin, fieldWidth(), KitGeometry::GivenSize::Keep);
}

qint32 CEditNum::fieldWidth() const
{
    // A field no Resize gave a width keeps the one it has.
    return m_designWidth > 0 ? KitScale::scaled(m_designWidth) : m_fieldWidth;
}

void CEditNum::applyStyle()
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

void CEditNum::keepOwnColours()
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

void CEditNum::applyTextColor(const QColor &colour)
{
    m_shownTextColor = colour;
    QPalette palette = m_ef->palette();
    palette.setColor(QPalette::Text, colour);
    m_ef->setPalette(palette);
}

void CEditNum::applyFont()
{
    m_ef->setFont(KitText::fontFor(m_fontName, m_fontSize, m_bold, m_italic, m_underline));
}

void CEditNum::EF_TextChange()
{
    if (!m_textCanChange)
        return;
    m_typed = true;
    m_warningFired = false;
    if (m_type != Real && m_type != Integer)
        return;
    const Mode mode = Mode(m_type);
    if (!scanText(mode))
        return;
    const double value = valueOf(m_ef->text(), mode);
    m_value = value;
    if (value != m_lastValue) {
        // Recorded before the event so that a handler calling SetValue has the last word.
        m_lastValue = value;
        emit ValueChanged(value);
    }
}

// Takes every rejected character out in one pass and then tests the bounds on
// what is left, so a paste never leaves a half-checked text behind; one beep
// tells of either fault.
bool CEditNum::scanText(Mode mode)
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
    return commitText(false);
}

bool CEditNum::commitText(bool quietWhenWarned)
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

void CEditNum::showBoundWarning(const BoundTest &test, Mode mode)
{
    const QString &templateText = test.result == BoundBreak::BelowMin ? m_strMin : m_strMax;
    UiService::MsgBox(warningMessage(templateText, mode, test.value, test.bound), 0, QString(), this);
    applyTextColor(kWarningRed);
    m_warningFired = true;
}

void CEditNum::writeGuarded(const QString &text)
{
    m_textCanChange = false;
    m_ef->setText(text);
    m_textCanChange = true;
}

// A write that the entry checks see. The line edit stays silent when the text
// does not change (a step at a bound writes the same digits again), so the
// checks are run directly then.
void CEditNum::writeChecked(const QString &text)
{
    if (m_ef->text() == text)
        EF_TextChange();
    else
        m_ef->setText(text);
}

void CEditNum::SetValue(double value)
{
    m_value = value;
    m_textCanChange = false;
    m_ef->setText(Fw::Format(m_value, AFormat));
    m_type = Real;
    m_textCanChange = true;
    m_lastValue = m_value;
    m_typed = false;
}

void CEditNum::SetValue(qint32 value)
{
    m_value = double(value);
    m_textCanChange = false;
    m_ef->setText(Fw::Str(m_value));
    m_type = Integer;
    m_textCanChange = true;
    m_lastValue = m_value;
    m_typed = false;
}

void CEditNum::SetMaxValue(qint32 value)
{
    m_bounds.iMax = value;
    m_bounds.hasMax = true;
}

void CEditNum::SetMaxValue(double value)
{
    m_bounds.dMax = value;
    m_bounds.hasMax = true;
}

void CEditNum::SetMinValue(qint32 value)
{
    m_bounds.iMin = value;
    m_bounds.hasMin = true;
}

void CEditNum::SetMinValue(double value)
{
    m_bounds.dMin = value;
    m_bounds.hasMin = true;
}

void CEditNum::SetLangage()
{
    WarningTemplates templates;
    if (!templatesFor(KitLanguage::Current(), templates))
        return;
    m_strMin = templates.min;
    m_strMax = templates.max;
}

void CEditNum::SetStep(double step)
{
    DPas = std::fabs(step);
}

void CEditNum::SetStep(qint32 step)
{
    IPas = absStep(step);
}

void CEditNum::Increase()
{
    stepOnce(Direction::Up);
}

void CEditNum::Decrease()
{
    stepOnce(Direction::Down);
}

void CEditNum::stepOnce(Direction direction)
{
    if (m_type != Real && m_type != Integer)
        return;
    const StepResult result = step(m_ef->text(), Mode(m_type), direction, IPas, DPas, m_bounds, AFormat);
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
    m_designWidth = width;
    resizeTo(margin, KitScale::scaled(width));
}

void CEditNum::resizeTo(qint32 margin, qint32 fieldWidth, KitGeometry::GivenSize given)
{
    m_fieldWidth = KitGeometry::boundedSize(fieldWidth);
    m_ef->resize(m_fieldWidth, m_ef->height());
    const qint32 fieldHeight = KitGeometry::boundedSize(Fw::toInt32(1.5 * KitText::TextHeight(m_ef, m_ef->font())));
    Margin = Fw::toInt32(std::max(double(margin), 5.0));
    m_ef->resize(m_ef->width(), fieldHeight);
    KitGeometry::placeAround(this, m_ef, Margin, m_neededSize, given);
    widenToRoom();
}

void CEditNum::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    widenToRoom();
}

void CEditNum::widenToRoom()
{
    // The room a layout gives beyond the hint goes to the text box; never
    // narrower than the width Resize gave.
    const qint64 room = qint64(width()) - m_neededSize.width();
    const qint32 fieldWidth = KitGeometry::boundedSize(qint64(m_fieldWidth) + std::max<qint64>(0, room));
    if (m_ef->width() != fieldWidth)
        m_ef->resize(fieldWidth, m_ef->height());
}

QSize CEditNum::sizeHint() const
{
    return m_neededSize;
}

QSize CEditNum::minimumSizeHint() const
{
    return m_neededSize;
}

void CEditNum::changeEvent(QEvent *event)
{
    // A font the owner gives the control itself becomes the field's, as on
    // a line edit. Otherwise the desktop's font changed: the field's own
    // font and width are the design's again, scaled to it, as a field made
    // now would have them. The height follows the font either way.
    if (event->type() == QEvent::FontChange && m_opened) {
        if (testAttribute(Qt::WA_SetFont))
            m_ef->setFont(font());
        else
            applyFont();
        resizeTo(Margin, fieldWidth());
    }
    QWidget::changeEvent(event);
}

void CEditNum::SetTextColor(const QColor &colour)
{
    m_textColor = colour;
    applyTextColor(colour);
}

void CEditNum::SetBackColor(const QColor &colour)
{
    m_backColor = colour;
}

void CEditNum::SetTextBold(bool bold)
{
    m_bold = bold;
    applyFont();
}

void CEditNum::SetTextItalic(bool italic)
{
    m_italic = italic;
    applyFont();
}

void CEditNum::SetTextUnderline(bool underline)
{
    m_underline = underline;
    applyFont();
}

void CEditNum::SetTextSize(qint32 size)
{
    m_fontSize = size;
    applyFont();
}

void CEditNum::SetTextFont(const QString &name)
{
    m_fontName = name;
    applyFont();
}

void CEditNum::SetTextAlign(qint32 alignment)
{
    m_ef->setAlignment(alignmentFor(alignment));
}

void CEditNum::SetTextFont(const TFont &font)
{
    KitText::applyTFont(*this, font);
}

// ---- Design properties -----------------------------------------------------

double CEditNum::minimum() const
{
    if (!m_bounds.hasMin)
        return 0;
    return realValues() ? m_bounds.dMin : m_bounds.iMin;
}

double CEditNum::maximum() const
{
    if (!m_bounds.hasMax)
        return 0;
    return realValues() ? m_bounds.dMax : m_bounds.iMax;
}

void CEditNum::setRealValues(bool real)
{
    if (real == realValues())
        return;
    // An integer field still showing the value asked of it, rounded, takes
    // that value back whole.
    const double value = m_askedValue.after(m_value);
    if (real)
        SetValue(value);
    else
        SetValue(Fw::toInt32(std::round(value)));
    m_askedValue.ask(value, m_value);
}

void CEditNum::setValue(double value)
{
    if (realValues())
        SetValue(value);
    else
        SetValue(Fw::toInt32(std::round(value)));
    m_askedValue.ask(value, m_value);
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
