/*
 * Presents a numeric field's line-edit entry to assistive technology as a spin box that offers the
 * value, text and editable-text interfaces. Value queries read the CEditNum field: its value, its
 * bounds and its arrow step. Text, selection, cursor and editing calls act on the QLineEdit that
 * this interface wraps. Every offset a caller gives passes through bounded first. Edits and value
 * writes build a whole new text and hand it to the entry's setText.
 */
#include "numeric/CombiEditNumAccessible.h"

#include "numeric/CEditNum.h"
#include "platform/TextFunctions.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

// The entry is the widget being described; the field is kept only to answer value, bound and step
// queries.
CombiEditNumAccessible::CombiEditNumAccessible(QLineEdit *entry, CEditNum *field)
    : QAccessibleWidget(entry, QAccessible::SpinBox)
    , m_field(field)
{
}

QLineEdit *CombiEditNumAccessible::entry() const
{
    // widget() is the entry given to the constructor, so this downcast always holds.
    return static_cast<QLineEdit *>(widget());
}

int CombiEditNumAccessible::bounded(int offset) const
{
    // The end offset equals the size, so it is kept: with the text "12.5", -3 gives 0, 9 gives 4
    // and 2 stays 2.
    return std::clamp(offset, 0, int(entry()->text().size()));
}

void *CombiEditNumAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Each cast moves this to the matching base subobject; a plain this cast to void* would point
    // at the wrong base for the caller's interface.
    switch (t) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface *>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(t);
    }
}

QAccessible::State CombiEditNumAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // editable and readOnly are always opposite, both taken from the entry's read-only flag, while
    // the text stays selectable either way.
    s.editable = !entry()->isReadOnly();
    s.readOnly = entry()->isReadOnly();
    s.selectableText = true;
    return s;
}

QString CombiEditNumAccessible::text(QAccessible::Text t) const
{
    // The value as it stands in the entry, with the digits the user sees.
    if (t == QAccessible::Value)
        return entry()->text();
    return QAccessibleWidget::text(t);
}

void CombiEditNumAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Only value writes reach the entry; name, description and the rest are left to
    // QAccessibleWidget.
    if (t == QAccessible::Value)
        entry()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QVariant CombiEditNumAccessible::currentValue() const
{
    return m_field->GetValue();
}

void CombiEditNumAccessible::setCurrentValue(const QVariant &value)
{
    bool ok = false;
    double number = value.toDouble(&ok);
    // Text that does not convert, NaN and infinities are ignored, leaving the entry as it is.
    if (!ok || !std::isfinite(number))
        return;
    // A field that does not take real values gets the number cut toward zero: 3.7 becomes 3 and
    // -3.7 becomes -3.
    if (!m_field->realValues())
        number = std::trunc(number);
    // Written as typed text is, so the bounds warn and the value is reported
    // as for a user's own typing.
    entry()->setText(Fw::Str(number));
}

// A field without a bound reads as one that reaches as far as a number can.
QVariant CombiEditNumAccessible::maximumValue() const
{
    return m_field->hasMaximum() ? m_field->maximum() : std::numeric_limits<double>::max();
}

QVariant CombiEditNumAccessible::minimumValue() const
{
    // lowest(), not min(), because min() for double is the smallest positive value, not the most
    // negative.
    return m_field->hasMinimum() ? m_field->minimum() : std::numeric_limits<double>::lowest();
}

QVariant CombiEditNumAccessible::minimumStepSize() const
{
    return m_field->arrowStep();
}

// ---- The entry's text ------------------------------------------------------

void CombiEditNumAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The entry has at most one selection, so any index other than 0, or no selection, reads as
    // the empty range 0 to 0.
    if (selectionIndex != 0 || !entry()->hasSelectedText())
        return;
    *startOffset = entry()->selectionStart();
    *endOffset = *startOffset + entry()->selectionLength();
}

int CombiEditNumAccessible::selectionCount() const
{
    return entry()->hasSelectedText() ? 1 : 0;
}

void CombiEditNumAccessible::addSelection(int startOffset, int endOffset)
{
    // Adding a selection replaces the one there is, since the entry holds only one.
    setSelection(0, startOffset, endOffset);
}

void CombiEditNumAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        entry()->deselect();
}

void CombiEditNumAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int start = bounded(startOffset);
    // An end before the start gives a negative length, which QLineEdit takes as a selection that
    // runs backward from start.
    entry()->setSelection(start, bounded(endOffset) - start);
}

int CombiEditNumAccessible::cursorPosition() const
{
    return entry()->cursorPosition();
}

void CombiEditNumAccessible::setCursorPosition(int position)
{
    entry()->setCursorPosition(bounded(position));
}

QString CombiEditNumAccessible::text(int startOffset, int endOffset) const
{
    const int start = bounded(startOffset);
    // A reversed range yields an empty string: start 3 and end 1 give a length of max(0, -2),
    // which is 0.
    return entry()->text().mid(start, std::max(0, bounded(endOffset) - start));
}

int CombiEditNumAccessible::characterCount() const
{
    return int(entry()->text().size());
}

// The entry shows one line without wrapping: a character stands where the
// cursor stands, moved by the width of the text between them.
QRect CombiEditNumAccessible::characterRect(int offset) const
{
    QLineEdit *edit = entry();
    const QString shown = edit->displayText();
    // Offsets are checked against the displayed text, which the rectangle is measured from; any
    // offset outside it gets an empty rectangle.
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = edit->fontMetrics();
    const int cursorAt = std::clamp(edit->cursorPosition(), 0, int(shown.size()));
    // Example: the cursor stands after 2 characters at x 30; if the first 4 characters are 28 wide
    // and the first 2 are 14, character 4 starts at 30 + 28 - 14, which is 44.
    const int x = cursor.x() + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(cursorAt));
    const QRect local(x, cursor.y(), metrics.horizontalAdvance(shown.at(offset)), cursor.height());
    // The rectangle is measured in entry coordinates and returned in screen coordinates, as the
    // point in offsetAtPoint is taken.
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int CombiEditNumAccessible::offsetAtPoint(const QPoint &point) const
{
    QLineEdit *edit = entry();
    const QPoint local = edit->mapFromGlobal(point);
    // A point outside the entry has no character, which is reported as -1.
    if (!edit->rect().contains(local))
        return -1;
    return edit->cursorPositionAt(local);
}

void CombiEditNumAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The entry scrolls to show its cursor.
    entry()->setCursorPosition(bounded(endIndex));
    // The end is shown first and the start last, so when both do not fit, the start stays in view
    // and the cursor is left at the start.
    entry()->setCursorPosition(bounded(startIndex));
}

QString CombiEditNumAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run of one font over the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    // An empty string reports no attributes for the run.
    return QString();
}

// ---- Editing: the new text goes through the entry's checks as a paste does --

void CombiEditNumAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting and inserting are replacements with an empty text or an empty range, so both take
    // the same path to the entry's setText.
    replaceText(startOffset, endOffset, QString());
}

void CombiEditNumAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void CombiEditNumAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int start = bounded(startOffset);
    // The end is held at or after the start, so a reversed range inserts at the start and removes
    // nothing.
    const int end = std::max(start, bounded(endOffset));
    QString next = entry()->text();
    next.replace(start, end - start, text);
    // The whole new text is written at once: in "150", replacing 1 to 2 with "7" gives "170".
    entry()->setText(next);
}
