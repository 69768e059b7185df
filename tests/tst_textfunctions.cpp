/*
 * Checks the program's number and text helpers. It covers turning doubles into 32-bit ints with
 * truncation and saturation, saturating add and multiply, and reading numbers from text two ways.
 * It also covers shortest round-trip printing, formatting by pattern, splitting text into fields,
 * and taking bidirectional controls out of text. Each slot ending in _data fills a table of rows,
 * and Qt Test runs every row through the slot of the same name without that ending. The other
 * slots run fixed checks. No application object is made.
 */
#include "platform/TextFunctions.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Fw;

class TestTextFunctions : public QObject
{
    Q_OBJECT

private slots:
    // Fractions are cut toward zero, so -90.0000001 gives -90, and NaN gives 0. Values past the
    // int range, infinity included, clamp to the nearer end, while 2147483647.0 fits exactly and
    // is kept.
    void toInt32_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("positive fraction truncates") << 45.5 << 45;
        QTest::newRow("negative fraction truncates toward zero") << -90.0000001 << -90;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::newRow("huge saturates") << 1e12 << std::numeric_limits<int>::max();
        QTest::newRow("huge negative saturates") << -1e12 << std::numeric_limits<int>::min();
        QTest::newRow("infinity saturates") << std::numeric_limits<double>::infinity() << std::numeric_limits<int>::max();
        QTest::newRow("exact limit") << 2147483647.0 << 2147483647;
    }
    void toInt32()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(Fw::toInt32(value), expected);
    }

    void saturatingArithmetic()
    {
        const int max = std::numeric_limits<int>::max();
        const int min = std::numeric_limits<int>::min();
        QCOMPARE(saturatingAdd(max, 5), max);
        QCOMPARE(saturatingAdd(min, -5), min);
        // 100000 * 100000 is 1e10, well above 2147483647, so the product clamps to the maximum.
        // With one negative factor it clamps to the minimum.
        QCOMPARE(saturatingMul(100000, 100000), max);
        QCOMPARE(saturatingMul(-100000, 100000), min);
        QCOMPARE(saturatingAdd(2, 3), 5);
    }

    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("val");
        QTest::addColumn<double>("cdbl");
        QTest::newRow("leading digits") << "1abc" << 1.0 << 1.0;
        QTest::newRow("empty") << "" << 0.0 << 0.0;
        // Val and CDbl differ on a comma: Val stops reading there and gives 135, while CDbl takes
        // it as the decimal mark and gives 135.5.
        QTest::newRow("comma decimal") << "135,5" << 135.0 << 135.5;
        QTest::newRow("blanks and sign") << "  -12.5xyz" << -12.5 << -12.5;
        QTest::newRow("exponent") << "1.5e-3" << 0.0015 << 0.0015;
        // An e with no digits after it is left unread, so the number before it stands. A lone
        // sign, like empty text or letters, reads as 0.
        QTest::newRow("dangling exponent") << "2e" << 2.0 << 2.0;
        QTest::newRow("point only") << ".5" << 0.5 << 0.5;
        QTest::newRow("sign only") << "-" << 0.0 << 0.0;
        QTest::newRow("letters") << "abc" << 0.0 << 0.0;
        QTest::newRow("plus sign") << "+7" << 7.0 << 7.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, val);
        QFETCH(double, cdbl);
        QCOMPARE(Val(text), val);
        QCOMPARE(CDbl(text), cdbl);
    }

    void valOutOfRange()
    {
        // Reading does not fail on out-of-range text: 1e999 overflows to infinity and 1e-999
        // underflows to 0.
        QVERIFY(std::isinf(Val(QStringLiteral("1e999"))));
        QCOMPARE(Val(QStringLiteral("1e-999")), 0.0);
    }

    // Every decimal text reads to the nearest Double: below the range a signed
    // 0, above it a signed infinity, however the digits are spread around the
    // decimal mark and the exponent.
    void valAtTheEdges_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        const QString zeros400(400, u'0');
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // A 1 in the 401st decimal place is far below the smallest subnormal, so it reads as 0,
        // and with a minus sign as -0.
        QTest::newRow("tiny fraction") << (QStringLiteral("0.") + zeros400 + QStringLiteral("1")) << 0.0;
        QTest::newRow("tiny negative fraction") << (QStringLiteral("-0.") + zeros400 + QStringLiteral("1")) << -0.0;
        QTest::newRow("huge digits, small exponent") << (QStringLiteral("1") + zeros400 + QStringLiteral("e-1")) << inf;
        // A 1 followed by 400 zeros is 1e400, out of range on its own, but e-400 brings it back to
        // exactly 1. The next row does the same from the small side: 5e-401 times 1e401 gives 5.
        // The value must come from digits and exponent taken together.
        QTest::newRow("huge digits, cancelling exponent")
            << (QStringLiteral("1") + zeros400 + QStringLiteral("e-400")) << 1.0;
        QTest::newRow("tiny fraction, cancelling exponent")
            << (QStringLiteral("0.") + zeros400 + QStringLiteral("5e401")) << 5.0;
        QTest::newRow("1e-400") << "1e-400" << 0.0;
        QTest::newRow("-1e-400") << "-1e-400" << -0.0;
        QTest::newRow("1e400") << "1e400" << inf;
        QTest::newRow("-1e400") << "-1e400" << -inf;
        QTest::newRow("+1e400") << "+1e400" << inf;
        // Exponents too long for any integer type must still give infinity, or -0 when negative,
        // and never wrap around.
        QTest::newRow("endless exponent") << "1e99999999999999999999999" << inf;
        QTest::newRow("endless negative exponent") << "-1e-99999999999999999999999" << -0.0;
        // 1.7976931348623157e308 is the largest double. The text just above it lies past the
        // halfway point to 2^1024, so it must round up to infinity.
        QTest::newRow("just past the largest") << "1.7976931348623159e308" << inf;
        QTest::newRow("largest") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
        QTest::newRow("subnormal") << "5e-324" << std::numeric_limits<double>::denorm_min();
        // The smallest subnormal is about 4.94e-324, so 5e-324 rounds to it, while 2e-324 is below
        // half of it and rounds to 0.
        QTest::newRow("below half the smallest") << "2e-324" << 0.0;
        QTest::newRow("ordinary") << "135.00000" << 135.0;
        QTest::newRow("ordinary negative exponent") << "-2.5e-3" << -0.0025;
        QTest::newRow("plus sign") << "+0.1" << 0.1;
        QTest::newRow("negative zero") << "-0" << -0.0;
    }
    void valAtTheEdges()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // Both readers must agree on every row. Because == counts 0 and -0 as equal, the sign bit
        // is compared separately, and Str(v) shows what was read when a check fails.
        for (const double v : {Val(text), CDbl(text)}) {
            QVERIFY2(v == expected, qPrintable(Str(v)));
            QCOMPARE(std::signbit(v), std::signbit(expected));
        }
    }

    void str_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integral") << 500.0 << "500";
        QTest::newRow("negative integral") << -3.0 << "-3";
        QTest::newRow("fraction") << 0.1 << "0.1";
        // Str writes the shortest text that reads back to the same double: 0.1 stays 0.1, while
        // one third needs 16 digits.
        QTest::newRow("third") << 1.0 / 3.0 << "0.3333333333333333";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void str()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(Str(value), expected);
        // This round trip through Val returns the exact double only if Str wrote enough digits.
        QCOMPARE(Val(Str(value)), value);
    }

    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // In a pattern, a leading - lets a minus sign show, 0 is a digit always written, # is one
        // written only when needed, and a trailing e asks for one digit before the mark plus a
        // signed exponent.
        QTest::newRow("required decimals") << 135.0 << "###.00000" << "135.00000";
        QTest::newRow("negative with minus") << -2.5 << "-###.0##" << "-2.5";
        QTest::newRow("rounds to three") << 2.34567 << "-###.0##" << "2.346";
        QTest::newRow("no leading zero") << 0.5 << "-###.0##" << ".5";
        QTest::newRow("zero") << 0.0 << "-###.0##" << ".0";
        // Ties round away from zero: 0.125 is exact in binary and still gives .13, and -0.125
        // gives -.13.
        QTest::newRow("half away from zero") << 0.125 << "-###.0#" << ".13";
        QTest::newRow("negative half away from zero") << -0.125 << "-###.0#" << "-.13";
        // The double nearest 1.005 lies just below it, so rounding the binary value would give
        // 1.00. The expected 1.01 shows rounding is done on the decimal text.
        QTest::newRow("decimal text rounding") << 1.005 << "###.00" << "1.01";
        QTest::newRow("more digits than pattern") << 123456.0 << "###.0" << "123456.0";
        QTest::newRow("integer pattern") << 1000.0 << "-#####" << "1000";
        QTest::newRow("integer pattern rounds") << -2.5 << "-#####" << "-3";
        QTest::newRow("no minus in pattern drops sign") << -5.0 << "###.0" << "5.0";
        QTest::newRow("slider value") << 868.0 << "-#####.0###" << "868.0";
        QTest::newRow("radians") << 1.570796325 << "-###.0###" << "1.5708";
        // 9.9996 rounds to 10.000 at three places, the integer part gains a digit, and the
        // optional places drop, leaving 10.0.
        QTest::newRow("carry into integer") << 9.9996 << "-###.0##" << "10.0";
        // -0.0001 rounds to zero, and the zero is written without a minus.
        QTest::newRow("negative rounding to zero") << -0.0001 << "-###.0##" << ".0";
        QTest::newRow("scientific") << 10.0 << "-#.000000e" << "1.000000e+1";
        QTest::newRow("scientific negative small") << -0.0015 << "-#.000000e" << "-1.500000e-3";
        // 9.9999999 rounds to 10.000000, which is renormalised to one digit before the mark,
        // raising the exponent to +1.
        QTest::newRow("scientific carry") << 9.9999999 << "-#.000000e" << "1.000000e+1";
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(Format(value, pattern), expected);
    }

    void fields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("second");
        QTest::newRow("three") << "2.0.5" << 3 << "0";
        QTest::newRow("empty middle") << "a,,b" << 3 << "";
        // Empty text has no fields at all, while a trailing separator leaves an empty last field,
        // so there are 2.
        QTest::newRow("empty text") << "" << 0 << "";
        QTest::newRow("no separator") << "abc" << 1 << "";
        QTest::newRow("trailing separator") << "a," << 2 << "";
    }
    void fields()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, second);
        // Rows whose text has a dot split on it, the others on a comma. Fields count from 1, so
        // field 0 and the one after the last come back empty.
        const QString sep = text.contains(u'.') ? QStringLiteral(".") : QStringLiteral(",");
        QCOMPARE(CountFields(text, sep), count);
        QCOMPARE(NthField(text, sep, 2), second);
        QCOMPARE(NthField(text, sep, 0), QString());
        QCOMPARE(NthField(text, sep, count + 1), QString());
    }

    // Separators longer than one character, overlapping themselves: the count
    // is the number of fields NthField gives, and those fields rebuild the text.
    void fieldsLongSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("fields");
        // Matches are found left to right without overlapping. In aaa the first aa is at the
        // start, leaving a as the second field, and in aaaa matches at 0 and 2 give three empty
        // fields.
        QTest::newRow("aaa at aa") << "aaa" << "aa" << QStringList{"", "a"};
        QTest::newRow("aaaa at aa") << "aaaa" << "aa" << QStringList{"", "", ""};
        QTest::newRow("aaaaa at aaa") << "aaaaa" << "aaa" << QStringList{"", "aa"};
        QTest::newRow("inside") << "xaaay" << "aa" << QStringList{"x", "ay"};
        QTest::newRow("abab at ab") << "abab" << "ab" << QStringList{"", "", ""};
    }
    void fieldsLongSeparator()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QStringList, fields);
        const int count = CountFields(text, separator);
        QCOMPARE(count, int(fields.size()));
        QStringList found;
        for (int i = 1; i <= count; ++i)
            found << NthField(text, separator, i);
        QCOMPARE(found, fields);
        QCOMPARE(found.join(separator), text);
    }

    void withoutDirectionControls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // The controls are the embeddings and overrides with their end, the isolates with theirs,
        // and the left-to-right, right-to-left and Arabic letter marks. Each one is tried written
        // as itself and as its UTF-8 bytes percent-encoded, in upper- and lower-case hex.
        const char16_t controls[] = {u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E', u'\u2066',
                                     u'\u2067', u'\u2068', u'\u2069', u'\u200E', u'\u200F', u'\u061C'};
        for (const char16_t control : controls) {
            // Row names carry the code point, such as U+202A, padded to four upper-case hex
            // digits.
            const QString code = QStringLiteral("U+%1").arg(int(control), 4, 16, QLatin1Char('0')).toUpper();
            const QString escapes = QString::fromLatin1(QString(QChar(control)).toUtf8().toPercentEncoding());
            QTest::addRow("%s written", qPrintable(code)) << u'a' + QChar(control) + u'b' << "ab";
            QTest::addRow("%s percent-encoded", qPrintable(code)) << u'a' + escapes + u'b' << "ab";
            QTest::addRow("%s percent-encoded in lower case", qPrintable(code)) << u'a' + escapes.toLower() + u'b'
                                                                                << "ab";
        }
        QTest::newRow("an override and its end") << "x\u202Eevil\u202Cy" << "xevily";
        QTest::newRow("ends without beginnings") << "\u202C\u2069\u202C" << "";
        QTest::newRow("one after another") << "\u202B\u202E\u2067\u200F." << ".";
        // Taking out one encoded control joins the pieces around it into another, and removal goes
        // on until none is left, so only x remains.
        QTest::newRow("escapes joined by a removal") << "%E2%80%E2%80%AE%AEx" << "x";
        QTest::newRow("escapes joined by a written one taken out") << "%E2%80\u202E%AEx" << "x";
        // The first % starts no valid escape, so it stays while the encoded control after it is
        // removed.
        QTest::newRow("a percent sign before the escapes stays") << "%%E2%80%AE" << "%";

        // Whatever is no direction control stays as written.
        const struct {
            const char *name;
            const char *text;
        } unchanged[] = {
            {"empty", ""},
            {"an address without any", "https://www.example.org/a%20b?c=d#e"},
            {"escapes of other characters", "%E2%80%94%C3%A9%E2%80%AF%E2%81%AA"},
            {"escapes cut short", "%E2%80 %E2%80%A %D8"},
            // A decoder makes no character of a longer spelling than the shortest.
            {"overlong spellings", "%E0%98%9C%C0%AE"},
            {"other invisible characters", "a\u200Db\uFEFFc\u00ADd\u202Fe\u206Af\u061Bg"},
            {"Hebrew and a pair of surrogates", "\u05E9\u05DC\u05D5\u05DD \U0001F600"},
        };
        // Each of these rows expects its text back unchanged.
        for (const auto &row : unchanged)
            QTest::newRow(row.name) << QString::fromUtf8(row.text) << QString::fromUtf8(row.text);
    }
    void withoutDirectionControls()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(Fw::withoutDirectionControls(text), kept);
    }
};

QTEST_APPLESS_MAIN(TestTextFunctions)
#include "tst_textfunctions.moc"
