// The numeric field's typing rules: any text, selection and keystroke or
// paste, integer or real mode, with any bounds; first on the rules alone,
// then on a field driven as a user types.
#include "FuzzCheck.h"

#include "numeric/CEditNum.h"
#include "numeric/NumericEntry.h"
#include "support/RecordingUi.h"
#include "platform/TextFunctions.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

using namespace NumericEntry;

namespace {

bool grammarAccepts(const QString &text, Mode mode)
{
    qint32 state = 0;
    for (const QChar c : text) {
        if (!(mode == Real ? RealExpect(state, c) : IntExpect(state, c)))
            return false;
    }
    return true;
}

// Whether a value lies within the bounds in force, compared as typed.
bool withinBounds(double value, Mode mode, const Bounds &bounds)
{
    const double lo = mode == Real ? bounds.dMin : double(bounds.iMin);
    const double hi = mode == Real ? bounds.dMax : double(bounds.iMax);
    return !(bounds.hasMin && value < lo) && !(bounds.hasMax && value > hi);
}

QString describe(const QString &text, Mode mode, const Bounds &b)
{
    return QStringLiteral("text \"%1\", %2 mode, min %3 %4, max %5 %6")
        .arg(text.left(200), mode == Real ? QStringLiteral("real") : QStringLiteral("integer"))
        .arg(b.hasMin ? QStringLiteral("on") : QStringLiteral("off"),
             mode == Real ? QString::number(b.dMin, 'g', 17) : QString::number(b.iMin))
        .arg(b.hasMax ? QStringLiteral("on") : QStringLiteral("off"),
             mode == Real ? QString::number(b.dMax, 'g', 17) : QString::number(b.iMax));
}

void checkRules(const QString &text, Mode mode, const Bounds &bounds, qint32 iStep, double dStep)
{
    const QString context = describe(text, mode, bounds);
    const Cleaned cleaned = clean(text, mode);
    FUZZ_CHECK(grammarAccepts(cleaned.text, mode), QStringLiteral("cleaned to \"%1\"; ").arg(cleaned.text.left(200)) + context);
    FUZZ_CHECK(cleaned.removed == text.size() - cleaned.text.size(), context);
    FUZZ_CHECK((cleaned.removed == 0) == (cleaned.caret < 0) && cleaned.caret <= cleaned.text.size(), context);
    FUZZ_CHECK(std::isfinite(valueOf(cleaned.text, mode)), QStringLiteral("cleaned to \"%1\"; ").arg(cleaned.text.left(200)) + context);
    const Cleaned again = clean(cleaned.text, mode);
    FUZZ_CHECK(again.removed == 0 && again.text == cleaned.text, QStringLiteral("cleaning \"%1\" again changes it; ").arg(cleaned.text.left(200)) + context);

    const BoundTest test = testBounds(cleaned.text, mode, bounds);
    if (test.result == BoundBreak::None && !cleaned.text.isEmpty()) {
        FUZZ_CHECK(withinBounds(valueOf(cleaned.text, mode), mode, bounds),
                   QStringLiteral("\"%1\" passes the bound test; ").arg(cleaned.text.left(200)) + context);
    }

    // A step lands within the bounds when they leave room for a value.
    const bool roomy = !bounds.hasMin || !bounds.hasMax
                       || (mode == Real ? bounds.dMin <= bounds.dMax : bounds.iMin <= bounds.iMax);
    for (const Direction direction : {Direction::Up, Direction::Down}) {
        const StepResult result = step(cleaned.text, mode, direction, iStep, dStep, bounds, QStringLiteral("-###.0##"));
        FUZZ_CHECK(!std::isnan(result.value) && std::isfinite(result.value), context);
        if (roomy && !(mode == Real && (std::isnan(bounds.dMin) || std::isnan(bounds.dMax))))
            FUZZ_CHECK(withinBounds(result.value, mode, bounds),
                       QStringLiteral("a step gives %1; ").arg(result.value, 0, 'g', 17) + context);
        if (mode == Integer)
            FUZZ_CHECK(valueOf(result.text, mode) == result.value, QStringLiteral("a step writes \"%1\"; ").arg(result.text) + context);
    }
}

// Whether the rule for a text on its way holds what it promises, where
// Doubles still count whole numbers exactly: a text within the bounds is
// never a dead end on its way there, and from a dead end no digit typed
// anywhere (nor a decimal mark and a digit after it) comes within them.
void checkReach(const QString &text, Mode mode, const Bounds &bounds)
{
    const QString context = describe(text, mode, bounds);
    const BoundState state = boundState(text, mode, bounds);
    FUZZ_CHECK((state == BoundState::Within) == (testBounds(text, mode, bounds).result == BoundBreak::None), context);
    const auto modest = [](bool has, double bound) { return !has || (std::isfinite(bound) && std::fabs(bound) < 1e12); };
    if (text.size() > 12 || text.contains(u'e') || text.contains(u'E')
        || (mode == Real && !(modest(bounds.hasMin, bounds.dMin) && modest(bounds.hasMax, bounds.dMax))))
        return;
    if (state == BoundState::Within) {
        for (qsizetype n = 1; n < text.size(); ++n)
            FUZZ_CHECK(boundState(text.left(n), mode, bounds) != BoundState::OutOfReach,
                       QStringLiteral("\"%1\" is a dead end on the way; ").arg(text.left(n)) + context);
        return;
    }
    if (state != BoundState::OutOfReach)
        return;
    const qsizetype first = !text.isEmpty() && (text.at(0) == u'+' || text.at(0) == u'-') ? 1 : 0;
    const bool hasMark = text.contains(u'.') || text.contains(u',');
    for (char digit = '0'; digit <= '9'; ++digit) {
        QStringList longer;
        for (qsizetype at = first; at <= text.size(); ++at)
            longer << QString(text).insert(at, QLatin1Char(digit));
        if (mode == Real && !hasMark)
            longer << text + QLatin1Char('.') + QLatin1Char(digit);
        for (const QString &candidate : std::as_const(longer))
            FUZZ_CHECK(boundState(candidate, mode, bounds) != BoundState::Within,
                       QStringLiteral("\"%1\" comes within from a dead end; ").arg(candidate) + context);
    }
}

// A field as the user meets it: bounds set, a text in it, part of it
// selected, then one key typed or a text pasted over the selection.
void checkField(const QString &start, Mode mode, const Bounds &bounds, int selectionStart, int selectionLength,
                const QString &typed, bool paste)
{
    RecordingUi ui;
    CEditNum field;
    field.Open();
    if (mode == Real) {
        field.SetValue(0.0);
        if (bounds.hasMin)
            field.SetMinValue(bounds.dMin);
        if (bounds.hasMax)
            field.SetMaxValue(bounds.dMax);
    } else {
        field.SetValue(qint32(0));
        if (bounds.hasMin)
            field.SetMinValue(bounds.iMin);
        if (bounds.hasMax)
            field.SetMaxValue(bounds.iMax);
    }
    QLineEdit *ef = field.EF();
    QSignalSpy changed(&field, &CEditNum::ValueChanged);
    const auto checkReported = [&](const QString &what) {
        for (const QList<QVariant> &event : std::as_const(changed)) {
            const double v = event.at(0).toDouble();
            // A cleared field reports 0 whatever its bounds: an empty text is
            // not tested, so that the user can clear it and type anew.
            if (ef->text().isEmpty() && v == 0.0)
                continue;
            FUZZ_CHECK(withinBounds(v, mode, bounds), QStringLiteral("%1 reports %2; ").arg(what).arg(v, 0, 'g', 17)
                                                          + describe(ef->text(), mode, bounds));
        }
    };

    ef->setText(start);
    FUZZ_CHECK(grammarAccepts(ef->text(), mode), QStringLiteral("the field keeps \"%1\" after \"%2\"").arg(ef->text(), start.left(200)));
    checkReported(QStringLiteral("setting the text"));

    const QString before = ef->text();
    ef->setSelection(std::min(selectionStart, int(before.size())), selectionLength);
    const int selStart = ef->hasSelectedText() ? ef->selectionStart() : ef->cursorPosition();
    const int selLength = int(ef->selectedText().size());
    const int caret = ef->cursorPosition();
    const QString candidate = QString(before).replace(selStart, selLength, typed);
    changed.clear();
    ui.beeps = 0;
    ui.boxes.clear();

    if (paste) {
        ef->insert(typed);
        // Several characters at once are cleaned whole.
        if (ef->text() != before)
            FUZZ_CHECK(ef->text() == clean(candidate, mode).text,
                       QStringLiteral("pasting \"%1\" into \"%2\" gives \"%3\"").arg(typed.left(100), before.left(100), ef->text().left(100)));
    } else {
        QTest::keyClick(ef, typed.at(0).toLatin1());
        if (!grammarAccepts(candidate, mode)) {
            // A refused key changes nothing: same text, selection and caret, one beep, no event.
            const QString context = QStringLiteral("typing '%1' over [%2, +%3] of \"%4\"").arg(typed).arg(selStart).arg(selLength).arg(before.left(200));
            FUZZ_CHECK(ef->text() == before, context + QStringLiteral(" gives \"%1\"").arg(ef->text().left(200)));
            FUZZ_CHECK(int(ef->selectedText().size()) == selLength && ef->cursorPosition() == caret, context + QStringLiteral(" moves the selection"));
            FUZZ_CHECK(ui.beeps == 1 && changed.isEmpty() && ui.boxes.isEmpty(),
                       context + QStringLiteral(": %1 beeps, %2 events").arg(ui.beeps).arg(changed.size()));
        }
    }
    FUZZ_CHECK(grammarAccepts(ef->text(), mode), QStringLiteral("the field keeps \"%1\"").arg(ef->text().left(200)));
    checkReported(paste ? QStringLiteral("pasting") : QStringLiteral("typing"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::startHeadlessApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const Mode mode = in.ConsumeBool() ? Real : Integer;
    Bounds bounds;
    bounds.hasMin = in.ConsumeBool();
    bounds.hasMax = in.ConsumeBool();
    bounds.iMin = in.ConsumeIntegral<qint32>();
    bounds.iMax = in.ConsumeIntegral<qint32>();
    bounds.dMin = in.ConsumeFloatingPoint<double>();
    bounds.dMax = in.ConsumeFloatingPoint<double>();
    const qint32 iStep = in.ConsumeIntegral<qint32>();
    const double dStep = std::fabs(in.ConsumeFloatingPoint<double>());
    const int selectionStart = in.ConsumeIntegralInRange(0, 64);
    const int selectionLength = in.ConsumeIntegralInRange(-64, 64);
    const bool paste = in.ConsumeBool();
    // A key is one printable character; a paste is any text.
    const std::string typedBytes = paste ? in.ConsumeRandomLengthString(64)
                                         : std::string(1, char(in.ConsumeIntegralInRange(0x20, 0x7e)));
    const std::string startBytes = in.ConsumeRemainingBytesAsString();
    const QString start = QString::fromUtf8(startBytes.data(), qsizetype(std::min<size_t>(startBytes.size(), 512)));
    const QString typed = QString::fromUtf8(typedBytes.data(), qsizetype(typedBytes.size()));

    checkRules(start, mode, bounds, iStep, dStep);
    checkReach(clean(start, mode).text, mode, bounds);
    if (!typed.isEmpty())
        checkField(start, mode, bounds, selectionStart, selectionLength, typed, paste);
    return 0;
}
