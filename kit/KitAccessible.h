#pragma once

class QObject;

// How the kit's hand-drawn controls reach assistive technology. Qt asks a
// factory for an accessible interface the first time a reader (a screen
// reader, a test) asks about a widget; the kit installs its own factory the
// first time one of its controls is made, so any program that links the kit
// gets it, and nothing is made before a reader asks.
namespace KitAccessible {

// Installs the kit's interface factory; once, however often it is called.
void install();

// Tells a listening reader that `control` reported `value`, and that its
// description, the value as the control shows it, changed with it (where it
// has one). Nothing is done while no reader listens.
void tellValueChanged(QObject *control, double value);

// Tells a listening reader that every control whose name the kit reads from
// its own language tables (the arrows) has a new name. Nothing is done while
// no reader listens.
void tellLanguageNamesChanged();

} // namespace KitAccessible
