// Val, CDbl, Str, Format, NthField, CountFields, the Int32 conversions and the
// removal of direction controls on any value, pattern, text and separator.
#include "FuzzCheck.h"

#include "platform/TextFunctions.h"

#include <QLocale>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

QString show(double x)
{
    return QString::number(x, 'g', 17);
}

// The C library reads a decimal text to the nearest Double, with the sign of
// an underflow kept; for texts made only of number characters and blanks it
// is the reference for Val and CDbl.
void checkReading(const std::string &raw)
{
    static const std::string numberChars = " \t0123456789+-.eE,";
    if (raw.find_first_not_of(numberChars) != std::string::npos)
        return;
    const QString text = QString::fromLatin1(raw.data(), qsizetype(raw.size()));
    const auto reference = [](std::string s, bool commaIsDecimal) {
        if (commaIsDecimal) {
            const auto comma = s.find(',');
            if (comma != std::string::npos)
                s[comma] = '.';
        }
        return std::strtod(s.c_str(), nullptr);
    };
    const auto check = [&](double got, double want, const char *name) {
        // A zero mantissa reads as 0 whatever its sign; otherwise the sign of an underflow stays.
        const bool signMatters = raw.find_first_of("123456789") != std::string::npos;
        FUZZ_CHECK(got == want && (!signMatters || std::signbit(got) == std::signbit(want)),
                   QStringLiteral("%1(\"%2\") = %3, nearest Double %4").arg(QLatin1String(name), text.left(200), show(got), show(want)));
    };
    check(Fw::Val(text), reference(raw, false), "Val");
    check(Fw::CDbl(text), reference(raw, true), "CDbl");
}

// What the pattern asks for, as its users write it: "-" allows a sign, "e"
// asks for scientific notation, and "0" or "#" after the point give a decimal each.
struct PatternNeeds {
    bool minus = false;
    bool scientific = false;
    int decimals = 0;
};

PatternNeeds needsOf(const QString &pattern)
{
    PatternNeeds needs;
    bool afterPoint = false;
    for (const QChar c : pattern) {
        if (c == u'-')
            needs.minus = true;
        else if (c == u'e' || c == u'E')
            needs.scientific = true;
        else if (c == u'.')
            afterPoint = true;
        else if (afterPoint && (c == u'0' || c == u'#'))
            ++needs.decimals;
    }
    return needs;
}

// How many decimals the shortest exact text of |x| has, in fixed or scientific form.
int digitsNeeded(double x, bool scientific)
{
    const QString exact = QString::number(std::fabs(x), scientific ? 'e' : 'f', QLocale::FloatingPointShortest);
    const QString mantissa = scientific ? exact.section(u'e', 0, 0) : exact;
    const qsizetype point = mantissa.indexOf(u'.');
    return point < 0 ? 0 : int(mantissa.size() - point - 1);
}

void checkFormat(double value, const QString &pattern)
{
    const QString written = Fw::Format(value, pattern);
    if (std::isnan(value) || std::isinf(value))
        return;
    for (const QChar c : written)
        FUZZ_CHECK(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e',
                   QStringLiteral("Format(%1, \"%2\") = \"%3\"").arg(show(value), pattern, written.left(200)));
    const PatternNeeds needs = needsOf(pattern);
    if (digitsNeeded(value, needs.scientific) > needs.decimals)
        return;
    const double expected = needs.minus ? value : std::fabs(value);
    const double read = Fw::CDbl(written);
    FUZZ_CHECK(read == expected, QStringLiteral("Format(%1, \"%2\") = \"%3\" reads back as %4")
                                     .arg(show(value), pattern, written.left(200), show(read)));
}

void checkStr(double value)
{
    const QString written = Fw::Str(value);
    if (!std::isfinite(value))
        return;
    FUZZ_CHECK(Fw::Val(written) == value, QStringLiteral("Str(%1) = \"%2\"").arg(show(value), written));
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        FUZZ_CHECK(!written.contains(u'e') && !written.contains(u'.'),
                   QStringLiteral("Str(%1) = \"%2\" is not plain digits").arg(show(value), written));
}

void checkInt32(double value, qint32 a, qint32 b)
{
    const qint32 n = Fw::toInt32(value);
    double want = 0.0;
    if (!std::isnan(value))
        want = std::clamp(std::trunc(value), double(std::numeric_limits<qint32>::min()),
                          double(std::numeric_limits<qint32>::max()));
    FUZZ_CHECK(double(n) == want, QStringLiteral("toInt32(%1) = %2").arg(show(value)).arg(n));
    const auto saturated = [](qint64 v) {
        return double(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    };
    FUZZ_CHECK(double(Fw::saturatingAdd(a, b)) == saturated(qint64(a) + b), QStringLiteral("saturatingAdd(%1, %2)").arg(a).arg(b));
    FUZZ_CHECK(double(Fw::saturatingMul(a, b)) == saturated(qint64(a) * b), QStringLiteral("saturatingMul(%1, %2)").arg(a).arg(b));
}

void checkFields(const QString &text, const QString &separator, int index)
{
    const int count = Fw::CountFields(text, separator);
    const QString context = QStringLiteral("text \"%1\", separator \"%2\"").arg(text.left(200), separator.left(50));
    (void)Fw::NthField(text, separator, index);
    if (text.isEmpty()) {
        FUZZ_CHECK(count == 0, context);
        return;
    }
    FUZZ_CHECK(count >= 1, context);
    FUZZ_CHECK(Fw::NthField(text, separator, count + 1).isEmpty(), QStringLiteral("a field after the last one; ") + context);
    if (separator.isEmpty()) {
        FUZZ_CHECK(count == 1 && Fw::NthField(text, separator, 1) == text, context);
        return;
    }
    // The fields, joined again by the separator, give the text back.
    const int shown = std::min(count, 64);
    QString joined;
    for (int k = 1; k <= shown; ++k) {
        if (k > 1)
            joined += separator;
        joined += Fw::NthField(text, separator, k);
    }
    if (count <= 64) {
        FUZZ_CHECK(joined == text, QStringLiteral("CountFields %1, the fields join to \"%2\"; ").arg(count).arg(joined.left(200)) + context);
    } else {
        FUZZ_CHECK(text.startsWith(joined + separator), QStringLiteral("the first fields do not start the text; ") + context);
        const QString last = Fw::NthField(text, separator, count);
        FUZZ_CHECK(text.endsWith(separator + last), QStringLiteral("the last field does not end the text; ") + context);
    }
}

bool isDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F || u == 0x061C;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text as an address's display decodes it: every "%" with two hex digits
// is a byte of UTF-8, any other "%" stays. (QByteArray::fromPercentEncoding
// would make a byte of "%yc" too, which no address shows.)
QString decodeEscapes(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray decoded;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = i + 2 < bytes.size() && bytes.at(i) == '%' ? hexValue(bytes.at(i + 1)) : -1;
        const int low = high >= 0 ? hexValue(bytes.at(i + 2)) : -1;
        if (low < 0) {
            decoded += bytes.at(i);
            continue;
        }
        decoded += char(high * 16 + low);
        i += 2;
    }
    return QString::fromUtf8(decoded);
}

// Nothing that sets the writing direction is left, written or behind
// escapes that an address's display would decode, and what is left is the
// text with characters taken out, the others in their order.
void checkDirectionControls(const QString &text)
{
    const QString kept = Fw::withoutDirectionControls(text);
    const QString context = QStringLiteral("\"%1\" kept as \"%2\"").arg(text.left(200), kept.left(200));
    const QString decoded = decodeEscapes(kept);
    FUZZ_CHECK(std::none_of(kept.cbegin(), kept.cend(), isDirectionControl), context);
    FUZZ_CHECK(std::none_of(decoded.cbegin(), decoded.cend(), isDirectionControl),
               context + QStringLiteral(", decoded \"%1\"").arg(decoded.left(200)));
    qsizetype from = 0;
    for (const QChar c : kept) {
        from = text.indexOf(c, from);
        FUZZ_CHECK(from >= 0, context);
        ++from;
    }
    FUZZ_CHECK(Fw::withoutDirectionControls(kept) == kept, context);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const double value = in.ConsumeFloatingPoint<double>();
    const qint32 a = in.ConsumeIntegral<qint32>();
    const qint32 b = in.ConsumeIntegral<qint32>();
    const std::string pattern = in.ConsumeRandomLengthString(64);
    const std::string separator = in.ConsumeRandomLengthString(8);
    const std::string text = in.ConsumeRemainingBytesAsString();

    checkReading(text);
    const QString qtext = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const double read = Fw::Val(qtext);
    FUZZ_CHECK(!std::isnan(read) && !std::isnan(Fw::CDbl(qtext)), qtext.left(200));

    for (const double v : {value, read, double(a)}) {
        checkFormat(v, QString::fromUtf8(pattern.data(), qsizetype(pattern.size())));
        checkStr(v);
        checkInt32(v, a, b);
    }
    checkFields(qtext, QString::fromUtf8(separator.data(), qsizetype(separator.size())), a);
    checkDirectionControls(qtext);
    return 0;
}
