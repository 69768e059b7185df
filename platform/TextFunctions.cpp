#include "platform/TextFunctions.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Fw {

namespace {

constexpr qint64 kInt32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kInt32Max = std::numeric_limits<qint32>::max();

qint32 saturate(qint64 v)
{
    return static_cast<qint32>(std::clamp(v, kInt32Min, kInt32Max));
}

// The longest prefix of text that reads as a number; commaIsDecimal lets ","
// stand for the decimal mark as well.
QString leadingNumber(const QString &text, bool commaIsDecimal)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QString out;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        out += text[i++];
    bool digits = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        out += text[i++];
        digits = true;
    }
    if (i < n && (text[i] == u'.' || (commaIsDecimal && text[i] == u','))) {
        ++i;
        out += u'.';
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            out += text[i++];
            digits = true;
        }
    }
    if (!digits)
        return {};
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += text[j++];
        bool expDigits = false;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            exponent += text[j++];
            expDigits = true;
        }
        if (expDigits)
            out += exponent;
    }
    return out;
}

// The power of ten of the number's first significant digit, as in 0.d x 10^order,
// enough to tell a text beyond the Double range from one below it. The
// exponent is capped so that a run of exponent digits cannot overflow.
qint64 decimalOrder(const std::string &number)
{
    constexpr qint64 kExponentCap = 1'000'000'000;
    qint64 integerDigits = 0;
    qint64 fractionZeros = 0;
    bool significant = false;
    bool inFraction = false;
    for (size_t i = 0; i < number.size() && number[i] != 'e'; ++i) {
        const char c = number[i];
        if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            if (!significant && c == '0') {
                if (inFraction)
                    ++fractionZeros;
                continue;
            }
            if (!significant && inFraction)
                break; // the first significant digit is in the fraction
            significant = true;
            if (!inFraction)
                ++integerDigits;
        }
    }
    qint64 exponent = 0;
    const size_t e = number.find('e');
    if (e != std::string::npos) {
        size_t j = e + 1;
        const bool negative = j < number.size() && number[j] == '-';
        if (j < number.size() && (number[j] == '-' || number[j] == '+'))
            ++j;
        for (; j < number.size(); ++j)
            exponent = std::min(exponent * 10 + (number[j] - '0'), kExponentCap);
        if (negative)
            exponent = -exponent;
    }
    return (integerDigits > 0 ? integerDigits : -fractionZeros) + exponent;
}

double parseLeading(const QString &text, bool commaIsDecimal)
{
    const QString number = leadingNumber(text, commaIsDecimal);
    if (number.isEmpty())
        return 0.0;
    const bool negative = number.startsWith(u'-');
    // from_chars reads in the C locale, rounds to nearest and takes no "+".
    const std::string digits = number.mid(number.startsWith(u'+') ? 1 : 0).toStdString();
    double v = 0.0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), v).ec == std::errc())
        return v;
    // Beyond the Double range either way: below it reads as a signed 0, above it as a signed infinity.
    if (decimalOrder(digits) <= 0)
        return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// Rounds the plain decimal digits "intPart.fracPart" to `decimals` places,
// half away from zero, on the decimal text itself so that 1.005 rounds to 1.01.
void roundDecimal(QString &intPart, QString &fracPart, int decimals)
{
    if (fracPart.size() <= decimals) {
        fracPart = fracPart.leftJustified(decimals, u'0');
        return;
    }
    const bool roundUp = fracPart[decimals] >= u'5';
    fracPart.truncate(decimals);
    if (!roundUp)
        return;
    QString digits = intPart + fracPart;
    int k = int(digits.size()) - 1;
    while (k >= 0) {
        if (digits[k] == u'9') {
            digits[k] = u'0';
            --k;
        } else {
            digits[k] = QChar(digits[k].unicode() + 1);
            break;
        }
    }
    if (k < 0)
        digits.prepend(u'1');
    intPart = digits.left(digits.size() - decimals);
    fracPart = digits.right(decimals);
}

struct Pattern {
    bool minus = false;
    bool scientific = false;
    int intRequired = 0;
    bool hasPoint = false;
    int fracRequired = 0;
    int fracOptional = 0;
};

Pattern parsePattern(const QString &pattern)
{
    Pattern p;
    bool afterPoint = false;
    for (const QChar c : pattern) {
        if (c == u'-') {
            p.minus = true;
        } else if (c == u'e' || c == u'E') {
            p.scientific = true;
        } else if (c == u'.') {
            afterPoint = true;
            p.hasPoint = true;
        } else if (c == u'0') {
            if (afterPoint)
                ++p.fracRequired;
            else
                ++p.intRequired;
        } else if (c == u'#') {
            if (afterPoint)
                ++p.fracOptional;
        }
    }
    return p;
}

QString assemble(const Pattern &p, QString intPart, QString fracPart)
{
    while (!fracPart.isEmpty() && fracPart.size() > p.fracRequired && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    // Leading zeros of the integer part are printed only where "0" asks for a digit.
    while (intPart.size() > p.intRequired && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
    if (intPart.size() < p.intRequired)
        intPart = intPart.rightJustified(p.intRequired, u'0');
    QString out = intPart;
    if (p.hasPoint)
        out += u'.' + fracPart;
    return out;
}

bool isDirectionControl(char32_t code)
{
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E
           || code == 0x200F || code == 0x061C;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Whether the last `bytes` "%XX" escapes of the text spell one direction
// control in UTF-8, decoded as an address's display decodes them: Qt's
// decoder turns an overlong or broken sequence into no such character.
bool endsWithEncodedControl(const QString &text, qsizetype bytes)
{
    const qsizetype start = text.size() - 3 * bytes;
    if (start < 0)
        return false;
    QByteArray utf8;
    for (qsizetype at = start; at < text.size(); at += 3) {
        const int high = text.at(at) == u'%' ? hexDigit(text.at(at + 1)) : -1;
        const int low = high >= 0 ? hexDigit(text.at(at + 2)) : -1;
        if (low < 0)
            return false;
        utf8 += char(high * 16 + low);
    }
    const QString decoded = QString::fromUtf8(utf8);
    return decoded.size() == 1 && isDirectionControl(decoded.at(0).unicode());
}

// How many characters at the end of the text spell a direction control in
// percent-encoded UTF-8 (they all take two or three bytes), 0 when none do.
qsizetype encodedControlAtEnd(const QString &text)
{
    for (const qsizetype bytes : {2, 3}) {
        if (endsWithEncodedControl(text, bytes))
            return 3 * bytes;
    }
    return 0;
}

} // namespace

qint32 toInt32(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= double(kInt32Max))
        return std::numeric_limits<qint32>::max();
    if (x <= double(kInt32Min))
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(x); // truncates toward zero
}

qint32 saturatingAdd(qint32 a, qint32 b)
{
    return saturate(qint64(a) + qint64(b));
}

qint32 saturatingMul(qint32 a, qint32 b)
{
    return saturate(qint64(a) * qint64(b));
}

double Val(const QString &text)
{
    return parseLeading(text, false);
}

double CDbl(const QString &text)
{
    return parseLeading(text, true);
}

QString Str(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Format(double value, const QString &pattern)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    const Pattern p = parsePattern(pattern);
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    const QString sign = (negative && p.minus) ? QStringLiteral("-") : QString();
    if (std::isinf(value))
        return sign + QStringLiteral("INF");
    const int decimals = p.fracRequired + p.fracOptional;

    if (p.scientific) {
        // Shortest exact digits d.ddd and exponent, then rounded like the plain case.
        const QString sci = QString::number(magnitude, 'e', QLocale::FloatingPointShortest);
        const qsizetype ePos = sci.indexOf(u'e');
        const QString mantissa = sci.left(ePos);
        int exponent = sci.mid(ePos + 1).toInt();
        QString intPart = mantissa.section(u'.', 0, 0);
        QString fracPart = mantissa.contains(u'.') ? mantissa.section(u'.', 1) : QString();
        roundDecimal(intPart, fracPart, decimals);
        if (intPart.size() > 1) { // 9.99... rounded up to 10.0
            fracPart = intPart.mid(1) + fracPart;
            fracPart.chop(intPart.size() - 1);
            intPart = intPart.left(1);
            ++exponent;
        }
        const QString body = assemble(p, intPart == QStringLiteral("0") && magnitude == 0 ? QString() : intPart, fracPart);
        const QString expText = (exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+")) + QString::number(std::abs(exponent));
        return sign + body + expText;
    }

    const QString fixed = QString::number(magnitude, 'f', QLocale::FloatingPointShortest);
    QString intPart = fixed.section(u'.', 0, 0);
    QString fracPart = fixed.contains(u'.') ? fixed.section(u'.', 1) : QString();
    roundDecimal(intPart, fracPart, decimals);
    const QString body = assemble(p, intPart, fracPart);
    // A negative value that rounds to zero shows no sign.
    // A plain scan: the log formats a value on every slider move, and a
    // pattern compiled per call cost more than the rest of the formatting.
    const bool allZero = std::none_of(body.cbegin(), body.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return (allZero ? QString() : sign) + body;
}

QString NthField(const QString &text, const QString &separator, int index)
{
    if (index < 1 || text.isEmpty())
        return {};
    if (separator.isEmpty())
        return index == 1 ? text : QString();
    const QStringList fields = text.split(separator);
    return index <= fields.size() ? fields.at(index - 1) : QString();
}

int CountFields(const QString &text, const QString &separator)
{
    if (text.isEmpty())
        return 0;
    if (separator.isEmpty())
        return 1;
    // Split as NthField splits, so a separator overlapping itself ("aa" in "aaa") counts once.
    return int(text.split(separator).size());
}

QString withoutDirectionControls(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (isDirectionControl(c.unicode()))
            continue;
        out += c;
        // Looked for at every character kept: taking one out can join the
        // escapes on either side of it into a new one ("%E2%80" "%AE").
        out.chop(encodedControlAtEnd(out));
    }
    return out;
}

} // namespace Fw
