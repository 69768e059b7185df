#include "numeric/NumericEntry.h"

#include "platform/TextFunctions.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace NumericEntry {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

bool isSeparator(QChar c)
{
    return c == u'.' || c == u',';
}

bool isExponent(QChar c)
{
    return c == u'e' || c == u'E';
}

// How large the number typed so far can be, followed character by character
// so that a long paste costs one pass. The value is 0.<digits> x 10^order with
// order = integer digits (or minus the leading zeros of the fraction) plus
// the exponent; only numbers near 10^308 need a real conversion to tell
// whether they read as infinity.
struct Magnitude {
    static constexpr int kKeptDigits = 40;
    static constexpr qint64 kExponentCap = 10'000'000;

    bool inFraction = false;
    bool inExponent = false;
    bool exponentNegative = false;
    qint64 exponent = 0;
    qint64 integerDigits = 0;    // significant digits before the decimal mark
    qint64 fractionZeros = 0;    // zeros right after the mark while nothing else came
    bool nonZero = false;
    QString digits;              // the first significant digits

    void add(QChar c)
    {
        if (inExponent) {
            if (isSign(c)) {
                exponentNegative = c == u'-';
            } else if (isDigit(c)) {
                exponent = std::min(exponent * 10 + (c.unicode() - u'0'), kExponentCap);
            }
            return;
        }
        if (isExponent(c)) {
            inExponent = true;
            return;
        }
        if (isSeparator(c)) {
            inFraction = true;
            return;
        }
        if (!isDigit(c)) // the number's own sign does not change its size
            return;
        const bool zero = c == u'0';
        if (!nonZero && zero) {
            if (inFraction)
                fractionZeros = std::min(fractionZeros + 1, kExponentCap);
            return;
        }
        nonZero = true;
        if (!inFraction)
            integerDigits = std::min(integerDigits + 1, kExponentCap);
        if (digits.size() < kKeptDigits)
            digits += c;
    }

    bool readsAsInfinity() const
    {
        if (!nonZero)
            return false;
        const qint64 order = (integerDigits > 0 ? integerDigits : -fractionZeros)
            + (exponentNegative ? -exponent : exponent);
        // 0.1 x 10^309 is already beyond the largest Double; below 10^308 all is finite.
        if (order < 309)
            return false;
        if (order > 309)
            return true;
        bool ok = false;
        const double v = QLocale::c().toDouble(QStringLiteral("0.") + digits + QStringLiteral("e309"), &ok);
        return !ok || std::isinf(v);
    }
};

// Whether some whole number from low to high (0 <= low <= high) holds the
// digits of `pattern` in their order among its own; the pattern starts with
// a digit other than 0, so a number's leading zeros never count for it.
bool someWholeNumberHolds(double low, double high, QStringView pattern)
{
    if (pattern.isEmpty())
        return true;
    // The pattern followed by enough zeros passes any lower end.
    if (std::isinf(high))
        return true;
    // Beyond exact whole numbers the question is left to the commit.
    if (high >= 1e18)
        return true;
    const QString highDigits = QString::number(quint64(high));
    const qsizetype n = highDigits.size();
    const qsizetype length = pattern.size();
    if (length > n)
        return false;
    const QString lowDigits = QString::number(quint64(low)).rightJustified(n, u'0');
    // Digit by digit from the left, matching the pattern as early as
    // possible; a state that led nowhere once leads nowhere again.
    std::vector<bool> failed(size_t(n * (length + 1) * 4), false);
    const std::function<bool(qsizetype, qsizetype, bool, bool)> search =
        [&](qsizetype pos, qsizetype matched, bool atLow, bool atHigh) -> bool {
        if (matched == length)
            return true;
        if (n - pos < length - matched)
            return false;
        const size_t key = size_t(((pos * (length + 1) + matched) * 2 + atLow) * 2 + atHigh);
        if (failed[key])
            return false;
        const int from = atLow ? lowDigits.at(pos).unicode() - u'0' : 0;
        const int to = atHigh ? highDigits.at(pos).unicode() - u'0' : 9;
        for (int d = from; d <= to; ++d) {
            const qsizetype next = matched + (pattern.at(matched).unicode() - u'0' == d ? 1 : 0);
            if (search(pos + 1, next, atLow && d == from, atHigh && d == to))
                return true;
        }
        failed[key] = true;
        return false;
    };
    return search(0, 0, true, true);
}

// The parts of a clean text that the reach test needs.
struct Parts {
    bool negative = false;
    QString wholeDigits;   // before the decimal mark, leading zeros dropped
    bool fractionNonZero = false;
    bool hasExponent = false;
};

Parts partsOf(const QString &text)
{
    Parts parts;
    qsizetype i = 0;
    if (i < text.size() && isSign(text.at(i)))
        parts.negative = text.at(i++) == u'-';
    for (; i < text.size() && isDigit(text.at(i)); ++i) {
        if (!parts.wholeDigits.isEmpty() || text.at(i) != u'0')
            parts.wholeDigits += text.at(i);
    }
    if (i < text.size() && isSeparator(text.at(i))) {
        for (++i; i < text.size() && isDigit(text.at(i)); ++i)
            parts.fractionNonZero = parts.fractionNonZero || text.at(i) != u'0';
    }
    parts.hasExponent = i < text.size() && isExponent(text.at(i));
    return parts;
}

} // namespace

bool RealExpect(qint32 &state, QChar c)
{
    switch (state) {
    case 0:
        if (isSign(c) || isDigit(c)) {
            state = 1;
            return true;
        }
        if (isSeparator(c)) {
            state = 2;
            return true;
        }
        return false;
    case 1:
        if (isDigit(c))
            return true;
        if (isSeparator(c)) {
            state = 2;
            return true;
        }
        if (isExponent(c)) {
            state = 3;
            return true;
        }
        return false;
    case 2:
        if (isDigit(c))
            return true;
        if (isExponent(c)) {
            state = 3;
            return true;
        }
        return false;
    case 3:
        if (isSign(c) || isDigit(c)) {
            state = 4;
            return true;
        }
        return false;
    case 4:
        return isDigit(c);
    default:
        return false;
    }
}

bool IntExpect(qint32 &state, QChar c)
{
    switch (state) {
    case 0:
        if (isSign(c) || isDigit(c)) {
            state = 1;
            return true;
        }
        return false;
    case 1:
        return isDigit(c);
    default:
        return false;
    }
}

double valueOf(const QString &text, Mode mode)
{
    return mode == Real ? Fw::CDbl(text) : Fw::Val(text);
}

Cleaned clean(const QString &text, Mode mode)
{
    Cleaned result;
    result.text.reserve(text.size());
    qint32 state = 0;
    Magnitude magnitude;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        qint32 next = state;
        bool accepted = mode == Real ? RealExpect(next, c) : IntExpect(next, c);
        if (accepted) {
            Magnitude grown = magnitude;
            grown.add(c);
            if (grown.readsAsInfinity()) {
                accepted = false;
            } else {
                magnitude = grown;
                state = next;
                result.text += c;
            }
        }
        if (!accepted) {
            if (result.caret < 0)
                result.caret = i;
            ++result.removed;
        }
    }
    return result;
}

bool refusesKeystroke(const QString &text, qsizetype from, qsizetype length, const QString &typed, Mode mode)
{
    from = std::clamp<qsizetype>(from, 0, text.size());
    length = std::clamp<qsizetype>(length, 0, text.size() - from);
    const QString next = QString(text).replace(from, length, typed);
    return clean(next, mode).removed > clean(text, mode).removed;
}

BoundTest testBounds(const QString &text, Mode mode, const Bounds &bounds)
{
    BoundTest test;
    if (text.isEmpty())
        return test;
    if (mode == Real) {
        const double v = Fw::CDbl(text);
        test.value = v;
        if (bounds.hasMin && v < bounds.dMin) {
            test.result = BoundBreak::BelowMin;
            test.bound = bounds.dMin;
        } else if (bounds.hasMax && v > bounds.dMax) {
            test.result = BoundBreak::AboveMax;
            test.bound = bounds.dMax;
        }
        return test;
    }
    const double v = Fw::Val(text);
    test.value = v;
    if (bounds.hasMin && v < double(bounds.iMin)) {
        test.result = BoundBreak::BelowMin;
        test.bound = bounds.iMin;
    } else if (bounds.hasMax && v > double(bounds.iMax)) {
        test.result = BoundBreak::AboveMax;
        test.bound = bounds.iMax;
    }
    return test;
}

BoundState boundState(const QString &text, Mode mode, const Bounds &bounds)
{
    if (testBounds(text, mode, bounds).result == BoundBreak::None)
        return BoundState::Within;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // A bound that is no number limits nothing, as in the bound test.
    double low = -kInfinity;
    double high = kInfinity;
    if (bounds.hasMin && !(mode == Real && std::isnan(bounds.dMin)))
        low = mode == Real ? bounds.dMin : double(bounds.iMin);
    if (bounds.hasMax && !(mode == Real && std::isnan(bounds.dMax)))
        high = mode == Real ? bounds.dMax : double(bounds.iMax);
    const Parts parts = partsOf(text);
    // Digits change the size of the number, never its sign: the range is
    // taken on the text's side of 0, as sizes.
    const double from = std::max(parts.negative ? -high : low, 0.0);
    const double to = parts.negative ? -low : high;
    if (to < from)
        return BoundState::OutOfReach;
    if (parts.hasExponent)
        return BoundState::CanReach;
    // The whole part is any number holding the typed digits; in real mode a
    // fraction may follow it, which is more than 0 once it holds a digit
    // other than 0.
    double wholeFrom = std::ceil(from);
    double wholeTo = std::floor(to);
    if (mode == Real) {
        wholeFrom = std::floor(from);
        if (parts.fractionNonZero)
            wholeTo = std::ceil(to) - 1;
    }
    if (wholeTo < wholeFrom)
        return BoundState::OutOfReach;
    return someWholeNumberHolds(wholeFrom, wholeTo, parts.wholeDigits) ? BoundState::CanReach
                                                                       : BoundState::OutOfReach;
}

bool templatesFor(qint32 langage, WarningTemplates &templates)
{
    switch (langage) {
    case 0:
        templates.min = QStringLiteral("The value (,) is less than the minimum allowed (");
        templates.max = QStringLiteral("The value (,) is greater than the maximum allowed (");
        return true;
    case 1:
        templates.min = QStringLiteral(u"La valeur (,) est inférieure au minimum permis (");
        templates.max = QStringLiteral(u"La valeur (,) est supérieure au maximum permis (");
        return true;
    case 2:
        templates.min = QStringLiteral(u"Der Wert (,) ist kleiner als die minimal zulässige (");
        templates.max = QStringLiteral(u"Der Wert (,) ist größer als die maximal erlaubte (");
        return true;
    default:
        return false;
    }
}

QString warningMessage(const QString &templateText, Mode mode, double value, double bound)
{
    const auto write = [mode](double v) {
        return mode == Real ? Fw::Format(v, QStringLiteral("-#.000000e")) : Fw::Str(std::trunc(v));
    };
    const QString comma = QStringLiteral(",");
    return Fw::NthField(templateText, comma, 1) + write(value) + Fw::NthField(templateText, comma, 2) + write(bound)
        + QStringLiteral(")");
}

StepResult step(const QString &text, Mode mode, Direction direction, qint32 iStep, double dStep,
                const Bounds &bounds, const QString &format)
{
    StepResult result;
    if (mode == Real) {
        const double start = Fw::CDbl(text);
        double d = direction == Direction::Up ? start + dStep : start - dStep;
        if (std::isnan(d))
            d = std::isnan(start) ? 0.0 : start;
        d = std::clamp(d, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        if (bounds.hasMax && d > bounds.dMax)
            d = bounds.dMax;
        if (bounds.hasMin && d < bounds.dMin)
            d = bounds.dMin;
        result.text = Fw::Format(d, format);
        result.value = d;
        return result;
    }
    const qint64 start = Fw::toInt32(Fw::Val(text));
    const qint64 sum = direction == Direction::Up ? start + qint64(iStep) : start - qint64(iStep);
    qint32 n = qint32(std::clamp<qint64>(sum, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    if (bounds.hasMax && n > bounds.iMax)
        n = bounds.iMax;
    if (bounds.hasMin && n < bounds.iMin)
        n = bounds.iMin;
    result.text = Fw::Str(double(n));
    result.value = n;
    return result;
}

qint32 absStep(qint32 step)
{
    if (step == std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::max();
    return step < 0 ? -step : step;
}

} // namespace NumericEntry
