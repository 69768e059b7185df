#pragma once

#include "kit/KitExport.h"

#include <QString>
#include <QtGlobal>

// The typing rules of the numeric field, kept apart from any widget: what a
// text becomes once the characters that break the number grammar are taken
// out, whether its value lies within the bounds, the warning texts, and what
// one step up or down writes. CEditNum applies these results to its field.
namespace NumericEntry QUORVANE_KIT_EXPORT {

// The field's mode codes: integer is 0 and real is 2 (there is no 1).
enum Mode : qint32 { Integer = 0, Real = 2 };

// One step of the real-number grammar for character c. Returns whether c is
// accepted in `state` (0 to 4) and then moves `state` on; a rejected
// character leaves `state` as it was.
bool RealExpect(qint32 &state, QChar c);
// The same for the integer grammar: an optional sign, then digits.
bool IntExpect(qint32 &state, QChar c);

// The value of a text as the field reads it: CDbl in real mode (so "," is a
// decimal mark too), Val in integer mode.
double valueOf(const QString &text, Mode mode);

struct Cleaned {
    QString text;          // the input without its rejected characters
    qsizetype removed = 0; // how many characters were taken out
    qsizetype caret = -1;  // where the first one stood; -1 when none was
};

// Scans the whole text once and takes out every character the grammar of the
// mode rejects, and every character that would make the number read as
// infinity (a pasted run of digits, an exponent beyond the Double range).
Cleaned clean(const QString &text, Mode mode);

// Whether a single typed character is refused whole: `typed` would replace
// the `length` characters of `text` from `from` (the selection, or nothing at
// the caret), and the text would then break the grammar of the mode (or read
// as infinity) where it did not before. A refused keystroke changes nothing.
bool refusesKeystroke(const QString &text, qsizetype from, qsizetype length, const QString &typed, Mode mode);

struct Bounds {
    bool hasMin = false;
    bool hasMax = false;
    qint32 iMin = 0;
    qint32 iMax = 0;
    double dMin = 0.0;
    double dMax = 0.0;
};

enum class BoundBreak { None, BelowMin, AboveMax };

struct BoundTest {
    BoundBreak result = BoundBreak::None;
    // The value compared and the bound it broke, for the warning. The value
    // is the text's value as typed, in integer mode too: saturating it to the
    // Int32 range first would let a bound at an Int32 limit pass anything.
    double value = 0.0;
    double bound = 0.0;
};

// The strict bound test on a whole, clean text: a value equal to a bound
// passes, the minimum is tested first, an empty text is never tested.
BoundTest testBounds(const QString &text, Mode mode, const Bounds &bounds);

// Where a clean text stands against the bounds while the user is still
// typing it, as a spin box judges its text: Within the bounds (an empty text
// is never tested), CanReach when more digits typed anywhere into it (and, in
// real mode, a decimal mark and digits after them) can still bring it within,
// and OutOfReach when nothing typed can. A text with an exponent can still be
// moved by powers of ten, so it is out of reach only on the wrong side of 0.
enum class BoundState { Within, CanReach, OutOfReach };
BoundState boundState(const QString &text, Mode mode, const Bounds &bounds);

struct WarningTemplates {
    QString min;
    QString max;
};

// The warning templates of an interface language (0 English, 1 French,
// 2 German); false for any other index, whose texts stay as they were.
bool templatesFor(qint32 langage, WarningTemplates &templates);

// The text of a bound warning: the template's piece before its comma, the
// value, the piece after the comma, the bound and ")". Real values are
// written in scientific form, integer ones with Str, as typed.
QString warningMessage(const QString &templateText, Mode mode, double value, double bound);

struct StepResult {
    QString text; // what the field shows after the step
    double value = 0.0;
};

enum class Direction { Up, Down };

// One step from the text on screen: add or take away the step, clamp to the
// maximum and then to the minimum (so the minimum wins when the two cross),
// and write the result in the mode's form. Integer sums saturate at the Int32
// limits and real ones stay finite, so a step never turns into garbage.
StepResult step(const QString &text, Mode mode, Direction direction, qint32 iStep, double dStep,
                const Bounds &bounds, const QString &format);

// The absolute value of an integer step; the most negative Int32 has no
// positive twin, so it becomes the largest Int32.
qint32 absStep(qint32 step);

} // namespace NumericEntry
