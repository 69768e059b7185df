/*
 * Decides whether an Edit-menu command would do something on a line edit, a rich text edit or a
 * plain text edit, and carries it out. textWidget maps the focus widget to the text widget to act
 * on. canAct requires that widget to be enabled and the command to have something to work on, and
 * act runs a command only after canAct agrees. Each widget kind goes through its own pair of
 * helpers, one that asks and one that acts, chosen by qobject_cast.
 */
#include "shell/EditCommands.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EditCommands {

namespace {

bool clipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // A clipboard with no text, or with only empty text, counts as nothing to paste.
    return data && data->hasText() && !data->text().isEmpty();
}

bool canActOnLineEdit(const QLineEdit *edit, Command command)
{
    const bool editable = !edit->isReadOnly();
    // Every echo mode but Normal hides the text, so Cut and Copy are refused and the hidden text
    // never reaches the clipboard.
    const bool password = edit->echoMode() != QLineEdit::Normal;
    switch (command) {
    case Command::Undo: return editable && edit->isUndoAvailable();
    case Command::Cut: return editable && !password && edit->hasSelectedText();
    case Command::Copy: return !password && edit->hasSelectedText();
    case Command::Paste: return editable && clipboardHasText();
    case Command::Clear: return editable && edit->hasSelectedText();
    // Offered only when there is text and not all of it is already selected.
    case Command::SelectAll: return !edit->text().isEmpty() && edit->selectedText() != edit->text();
    }
    return false;
}

void actOnLineEdit(QLineEdit *edit, Command command)
{
    switch (command) {
    case Command::Undo: edit->undo(); break;
    case Command::Cut: edit->cut(); break;
    case Command::Copy: edit->copy(); break;
    case Command::Paste: edit->paste(); break;
    // Clear is reached only with a selection, so del removes just the selected text.
    case Command::Clear: edit->del(); break;
    case Command::SelectAll: edit->selectAll(); break;
    }
}

// QTextEdit and QPlainTextEdit share these members without a common base.
template <class Edit>
bool canActOnTextEdit(const Edit *edit, Command command)
{
    const bool editable = !edit->isReadOnly();
    const bool selected = edit->textCursor().hasSelection();
    switch (command) {
    case Command::Undo: return editable && edit->document()->isUndoAvailable();
    case Command::Cut: return editable && selected;
    case Command::Copy: return selected;
    case Command::Paste: return editable && edit->canPaste();
    case Command::Clear: return editable && selected;
    case Command::SelectAll: {
        if (edit->document()->isEmpty())
            return false;
        const QTextCursor cursor = edit->textCursor();
        // characterCount includes the final paragraph separator, so for "abc" it is 4 and the
        // whole text is selected from 0 to 3.
        return !(cursor.selectionStart() == 0 && cursor.selectionEnd() == edit->document()->characterCount() - 1);
    }
    }
    return false;
}

template <class Edit>
void actOnTextEdit(Edit *edit, Command command)
{
    switch (command) {
    case Command::Undo: edit->undo(); break;
    case Command::Cut: edit->cut(); break;
    case Command::Copy: edit->copy(); break;
    case Command::Paste: edit->paste(); break;
    // textCursor returns a copy, but that copy still edits the same document.
    case Command::Clear: edit->textCursor().removeSelectedText(); break;
    case Command::SelectAll: edit->selectAll(); break;
    }
}

} // namespace

// Walks up through the parents and stops at the window, so a child widget of a text edit still
// resolves to the edit itself.
QWidget *textWidget(QWidget *focus)
{
    // A spin box or an editable combo box hands the focus to its inner line edit.
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
            return w;
        if (w->isWindow())
            break;
    }
    // Spin boxes and combo boxes are tested only on the focus widget itself, after the walk up
    // found no text widget.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(focus))
        return spin->findChild<QLineEdit *>();
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        return combo->lineEdit();
    return nullptr;
}

bool canAct(QWidget *widget, Command command)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->isEnabled() && canActOnLineEdit(edit, command);
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return edit->isEnabled() && canActOnTextEdit(edit, command);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return edit->isEnabled() && canActOnTextEdit(edit, command);
    return false;
}

bool act(QWidget *widget, Command command)
{
    if (!canAct(widget, command))
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        actOnLineEdit(edit, command);
    else if (auto *edit = qobject_cast<QTextEdit *>(widget))
        actOnTextEdit(edit, command);
    else if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        actOnTextEdit(edit, command);
    return true;
}

} // namespace EditCommands
