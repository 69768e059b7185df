#pragma once

class QWidget;

// The Edit menu's commands acting on whatever text widget has the keyboard
// focus (line edits, plain and rich text edits, spin boxes, editable combo
// boxes), as the platform does for its own text controls.
namespace EditCommands {

enum class Command { Undo, Cut, Copy, Paste, Clear, SelectAll };

// The text widget behind a focus widget, or nullptr when it is none.
QWidget *textWidget(QWidget *focus);

// Whether the command would do something on that widget right now.
bool canAct(QWidget *widget, Command command);

// Runs the command when it can act; false when it did nothing.
bool act(QWidget *widget, Command command);

} // namespace EditCommands
