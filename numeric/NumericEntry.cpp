#include "numeric/NumericEntry.h"

#include "platform/TextFunctions.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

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
