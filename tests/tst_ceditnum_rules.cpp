/*
 * Checks the NumericEntry rules for typed numbers against Qt Test data tables: the per-character
 * grammars of Real and Integer fields, how pasted text is cleaned, which single keystrokes are
 * refused, how a value is tested against bounds, whether a partly typed value can still reach
 * them, the localized warnings, and stepping. Each check is a pair of slots: the _data slot
 * declares typed columns and adds named rows, then Qt Test calls the plain slot once per row,
 * where QFETCH reads each column by name and type. The anonymous-namespace helpers build the
 * Bounds values the tables share.
 */
#include "numeric/NumericEntry.h"
#include "platform/TextFunctions.h"

#include <QtTest>

#include <limits>

using namespace NumericEntry;

// QTest::addColumn and QFETCH store each cell by metatype, so every enum and struct used as a
// column type needs one of these declarations for the tables below to compile.
Q_DECLARE_METATYPE(NumericEntry::Mode)
Q_DECLARE_METATYPE(NumericEntry::Direction)
Q_DECLARE_METATYPE(NumericEntry::BoundBreak)
Q_DECLARE_METATYPE(NumericEntry::Bounds)
Q_DECLARE_METATYPE(NumericEntry::BoundState)

namespace {

// The Int32 limits anchor the edge rows for bounds, steps and absStep; the magnitude of kMin is
// one more than kMax, so it has no positive qint32 counterpart.
constexpr qint32 kMax = std::numeric_limits<qint32>::max();
constexpr qint32 kMin = std::numeric_limits<qint32>::min();

// The rows that pass these default bounds expect neither limit to apply: "5" raises no BoundBreak
// and "123" counts as Within.
Bounds noBounds()
{
    return {};
}

// Only the Int32 fields are set and the Double ones keep their defaults. The "real uses double
// bounds" row depends on this: a Real field given intBounds(false, 0, true, 100) reports "1" as
// above a maximum of 0.0, because Real mode reads dMax.
Bounds intBounds(bool hasMin, qint32 min, bool hasMax, qint32 max)
{
    Bounds b;
    b.hasMin = hasMin;
    b.iMin = min;
    b.hasMax = hasMax;
    b.iMax = max;
    return b;
}

// Sets only the Double limits, leaving the Int32 ones at their defaults, so these bounds are for
// Real fields.
Bounds realBounds(bool hasMin, double min, bool hasMax, double max)
{
    Bounds b;
    b.hasMin = hasMin;
    b.dMin = min;
    b.hasMax = hasMax;
    b.dMax = max;
    return b;
}

} // namespace

class TestCEditNumRules : public QObject
{
    Q_OBJECT

private slots:
    // Every transition of both grammars, one character at a time.
    void stateMachines_data()
    {
        // Each row tries every listed character alone from the given state and expects the same
        // acceptance and resulting state for each. Read together, the Real rows show state 0
        // before anything, 1 in the whole-part digits, 2 after the decimal mark, 3 after the
        // exponent letter and 4 inside the exponent.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("next");

        QTest::newRow("real 0 sign") << Real << 0 << "+-" << true << 1;
        QTest::newRow("real 0 digit") << Real << 0 << "0123456789" << true << 1;
        QTest::newRow("real 0 separator") << Real << 0 << ".," << true << 2;
        // A number cannot begin with an exponent letter; blanks, letters and slashes are refused
        // at once, and the state stays 0.
        QTest::newRow("real 0 others") << Real << 0 << "eE a/:" << false << 0;
        QTest::newRow("real 1 digit") << Real << 1 << "09" << true << 1;
        QTest::newRow("real 1 separator") << Real << 1 << ".," << true << 2;
        QTest::newRow("real 1 exponent") << Real << 1 << "eE" << true << 3;
        QTest::newRow("real 1 others") << Real << 1 << "+- x" << false << 1;
        QTest::newRow("real 2 digit") << Real << 2 << "5" << true << 2;
        QTest::newRow("real 2 exponent") << Real << 2 << "eE" << true << 3;
        // Only one decimal mark is allowed, and '.' and ',' count as the same mark, so "1.2,"
        // breaks the grammar just as "1.2." does.
        QTest::newRow("real 2 second separator") << Real << 2 << ".,+-" << false << 2;
        // A sign and a digit both lead to state 4, which takes only digits, so an exponent carries
        // at most one sign and only as its first character.
        QTest::newRow("real 3 sign or digit") << Real << 3 << "+-7" << true << 4;
        QTest::newRow("real 3 others") << Real << 3 << ".,eE" << false << 3;
        QTest::newRow("real 4 digit") << Real << 4 << "3" << true << 4;
        QTest::newRow("real 4 others") << Real << 4 << "+-.,eE" << false << 4;
        // The Integer grammar has two states: an optional sign or a first digit, then digits only;
        // no mark or exponent letter is ever accepted.
        QTest::newRow("int 0 sign or digit") << Integer << 0 << "+-0" << true << 1;
        QTest::newRow("int 0 others") << Integer << 0 << ".,eE " << false << 0;
        QTest::newRow("int 1 digit") << Integer << 1 << "9" << true << 1;
        QTest::newRow("int 1 others") << Integer << 1 << "+-.,eE " << false << 1;
        // Digits of other scripts are not the ASCII digits the grammar means.
        QTest::newRow("real arabic-indic digit") << Real << 0 << QString(QChar(0x0663)) << false << 0;
        // Starting from state 1 checks that a non-ASCII digit is refused inside a number, not only
        // as its first character.
        QTest::newRow("int fullwidth digit") << Integer << 1 << QString(QChar(0xFF11)) << false << 1;
    }
    void stateMachines()
    {
        QFETCH(Mode, mode);
        QFETCH(int, state);
        QFETCH(QString, characters);
        QFETCH(bool, accepted);
        QFETCH(int, next);
        // s is reset to the row's state for each character, so one row's characters are
        // alternatives, not a sequence: "09" in state 1 tests '0' and '9' separately.
        for (const QChar c : characters) {
            qint32 s = state;
            // RealExpect and IntExpect advance the state through their reference argument and
            // return whether the character fits; refusing rows expect the state left unchanged.
            const bool ok = mode == Real ? RealExpect(s, c) : IntExpect(s, c);
            QVERIFY2(ok == accepted, qPrintable(QStringLiteral("character '%1'").arg(c)));
            QCOMPARE(s, next);
        }
    }

    void clean_data()
    {
        // removed counts the characters taken out and caret is the index of the first of them, or
        // -1 when none went: for "1.2." the second point at index 3 goes, so removed is 1 and
        // caret 3.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("caret");

        QTest::newRow("empty") << Real << "" << "" << 0 << -1;
        // A lone exponent letter is refused from state 0, leaving an empty text with the caret at
        // 0, where the 'e' was.
        QTest::newRow("e into empty real") << Real << "e" << "" << 1 << 0;
        QTest::newRow("second point") << Real << "1.2." << "1.2" << 1 << 3;
        QTest::newRow("comma decimal") << Real << "1,5" << "1,5" << 0 << -1;
        QTest::newRow("exponent with sign") << Real << "1.5e-3" << "1.5e-3" << 0 << -1;
        QTest::newRow("sign and point") << Real << "-.5" << "-.5" << 0 << -1;
        QTest::newRow("point after exponent") << Real << "1e5." << "1e5" << 1 << 3;
        // Unfinished texts that still fit the grammar, such as "+e", "2E+" or a lone ",", are
        // kept: cleaning only drops refused characters and never completes or trims a number.
        QTest::newRow("sign then exponent letter") << Real << "+e" << "+e" << 0 << -1;
        QTest::newRow("trailing exponent sign") << Real << "2E+" << "2E+" << 0 << -1;
        QTest::newRow("lone separator") << Real << "," << "," << 0 << -1;
        // The comma is a second mark after the point, so it goes and the digits on both sides join
        // into "1.23", caret 3.
        QTest::newRow("point then comma") << Real << "1.2,3" << "1.23" << 1 << 3;
        QTest::newRow("double sign") << Real << "--1" << "-1" << 1 << 1;
        // Each refused character is dropped and the scan continues from the state it had before
        // it: a, b, the second point and c make 4 removals, and the caret marks the 'a' at index
        // 1.
        QTest::newRow("every bad character in one pass") << Real << "1a.b2.c" << "1.2" << 4 << 1;
        QTest::newRow("int paste") << Integer << "12a3b" << "123" << 2 << 2;
        QTest::newRow("int point") << Integer << "." << "" << 1 << 0;
        QTest::newRow("int comma") << Integer << "1,5" << "15" << 1 << 1;
        QTest::newRow("int exponent") << Integer << "2e3E" << "23" << 2 << 1;
        QTest::newRow("int blank") << Integer << "4 2" << "42" << 1 << 1;
        QTest::newRow("int lone minus") << Integer << "-" << "-" << 0 << -1;
        QTest::newRow("int sign after digits") << Integer << "-12-" << "-12" << 1 << 3;
        // Eleven digits lie far past the Int32 range yet read as a finite double, so cleaning
        // keeps them; bounds and stepping handle the size.
        QTest::newRow("int huge but finite") << Integer << "99999999999" << "99999999999" << 0 << -1;

        // Numbers that would read as infinity lose the characters that take them there.
        const QString nines(400, u'9');
        // 309 nines would read as about 1e309, beyond the largest double of about 1.8e308, so the
        // text stops at 308 nines: 400 - 308 = 92 characters go, the first at index 308.
        QTest::newRow("int 400 nines") << Integer << nines << QString(308, u'9') << 92 << 308;
        QTest::newRow("real 400 nines") << Real << nines << QString(308, u'9') << 92 << 308;
        // A 1 and 308 zeros is exactly 1e308, still finite, so the cut follows the value read and
        // not the count of digits.
        QTest::newRow("int 1e308 as digits") << Integer << (QStringLiteral("1") + QString(308, u'0'))
                                             << (QStringLiteral("1") + QString(308, u'0')) << 0 << -1;
        // Overflow toward minus infinity is cut the same way: "-1e309" loses its last '9' at index
        // 5.
        QTest::newRow("negative too") << Real << "-1e309" << "-1e30" << 1 << 5;
        QTest::newRow("exponent beyond range") << Real << "2e308" << "2e30" << 1 << 4;
        QTest::newRow("largest exponent kept") << Real << "1e308" << "1e308" << 0 << -1;
        QTest::newRow("rounds to largest double") << Real << "1.7976931348623158e308" << "1.7976931348623158e308"
                                                  << 0 << -1;
        // These two rows differ only in one mantissa digit: the first rounds to the largest double
        // and is kept, the second rounds to infinity, so its final '8' at index 21 goes.
        QTest::newRow("rounds to infinity") << Real << "1.7976931348623159e308" << "1.7976931348623159e30" << 1
                                            << 21;
        // Once the text is "1e99", each further nine would make it infinite, so all three go and
        // the caret is 4.
        QTest::newRow("long exponent") << Real << "1e99999" << "1e99" << 3 << 4;
        // These rows keep exponents far above 308 because the value stays finite: a zero mantissa
        // reads 0, 0.0001e311 is 1e307, and 1e-99999 tends to 0. Capping the exponent digits alone
        // would break them.
        QTest::newRow("zero mantissa never overflows") << Real << "0.0e99999" << "0.0e99999" << 0 << -1;
        QTest::newRow("small fraction large exponent") << Real << "0.0001e311" << "0.0001e311" << 0 << -1;
        QTest::newRow("tiny") << Real << "1e-99999" << "1e-99999" << 0 << -1;
    }
    void clean()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QFETCH(int, removed);
        QFETCH(int, caret);
        const Cleaned result = NumericEntry::clean(text, mode);
        QCOMPARE(result.text, cleaned);
        QCOMPARE(int(result.removed), removed);
        QCOMPARE(int(result.caret), caret);
        // Whatever a row expects, its cleaned text must never read as infinity in its mode; every
        // removal in the overflow rows serves this rule.
        QVERIFY(!qIsInf(valueOf(result.text, mode)));
    }

    // A single keystroke is refused whole when the text would break the
    // grammar with it; what it would replace counts.
    void keystrokes_data()
    {
        // from and length mark the span that typed replaces, as when a selection is overwritten;
        // refused says whether the keystroke is turned down as a whole.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");

        // Replacing all of "123" leaves only the typed character, which must be a valid start on
        // its own: "x" is refused, "7" is not.
        QTest::newRow("letter over all") << Integer << "123" << 0 << 3 << "x" << true;
        QTest::newRow("digit over all") << Integer << "123" << 0 << 3 << "7" << false;
        QTest::newRow("sign at the start") << Integer << "123" << 0 << 0 << "-" << false;
        // A sign is taken at index 0 of "123" but refused after the digits, as in Integer state 1.
        QTest::newRow("sign after digits") << Integer << "123" << 3 << 0 << "-" << true;
        QTest::newRow("second point") << Real << "1.5" << 3 << 0 << "." << true;
        // The ',' overwrites the point, so "1,5" still has a single mark and is accepted.
        QTest::newRow("point over the point") << Real << "1.5" << 1 << 1 << "," << false;
        // A point typed at index 0 gives ".1.5", with two marks, so it is refused.
        QTest::newRow("point before another") << Real << "1.5" << 0 << 0 << "." << true;
        QTest::newRow("second e") << Real << "1e5" << 3 << 0 << "e" << true;
        QTest::newRow("e over all") << Real << "1e5" << 0 << 3 << "e" << true;
        // Typing '9' after "1e308" gives "1e3089", which reads as infinity, so keystrokes follow
        // the same overflow rule as clean.
        QTest::newRow("digit to infinity") << Real << "1e308" << 5 << 0 << "9" << true;
        // The result "12x" still holds the 'x', yet the '2' is taken: an existing break in the
        // text does not block a keystroke that adds none.
        QTest::newRow("into a text already broken") << Integer << "1x" << 1 << 0 << "2" << false;
        // The span starts past the end of "12"; the call must still return, and the letter is
        // refused.
        QTest::newRow("range beyond the text") << Integer << "12" << 5 << 9 << "x" << true;
    }
    void keystrokes()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QCOMPARE(refusesKeystroke(text, from, length, typed, mode), refused);
    }

    void cleanLongPasteStaysFast()
    {
        // A field holds up to 32767 characters; the scan must stay one pass.
        const QString zeros = QStringLiteral("1") + QString(308, u'0') + QStringLiteral(".") + QString(32000, u'7');
        QElapsedTimer timer;
        timer.start();
        const Cleaned result = NumericEntry::clean(zeros, Real);
        // The text is 1 + 308 + 1 + 32000 = 32310 characters reading just above 1e308, still
        // finite, so every character passes the overflow check and none is removed.
        QCOMPARE(result.removed, 0);
        // elapsed() counts milliseconds; rereading the whole prefix at each character would parse
        // about 522 million characters in all.
        QVERIFY(timer.elapsed() < 2000);
    }

    void bounds_data()
    {
        // value and bound report the number read and the limit it broke; they are compared only
        // when the row expects a break.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Bounds>("bounds");
        QTest::addColumn<BoundBreak>("result");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("bound");

        QTest::newRow("no bounds") << Integer << "5" << noBounds() << BoundBreak::None << 5.0 << 0.0;
        QTest::newRow("below int min") << Integer << "5" << intBounds(true, 10, false, 0) << BoundBreak::BelowMin
                                       << 5.0 << 10.0;
        QTest::newRow("equal to min passes") << Integer << "10" << intBounds(true, 10, true, 100) << BoundBreak::None
                                             << 10.0 << 0.0;
        QTest::newRow("equal to max passes") << Integer << "100" << intBounds(true, 10, true, 100) << BoundBreak::None
                                             << 100.0 << 0.0;
        QTest::newRow("above int max") << Integer << "999" << intBounds(false, 0, true, 100) << BoundBreak::AboveMax
                                       << 999.0 << 100.0;
        // With min 10 above max 5, "7" breaks both, and the expected BelowMin with bound 10 shows
        // the minimum is checked first.
        QTest::newRow("min tested first") << Integer << "7" << intBounds(true, 10, true, 5) << BoundBreak::BelowMin
                                          << 7.0 << 10.0;
        // An empty field breaks no bound, even with a minimum of 10.
        QTest::newRow("empty text never tested") << Integer << "" << intBounds(true, 10, true, 100)
                                                 << BoundBreak::None << 0.0 << 0.0;
        // The typed number is compared as a double without clamping to Int32, so the report shows
        // 99999999999 and not kMax.
        QTest::newRow("huge int tested as typed") << Integer << "99999999999" << intBounds(false, 0, true, 100)
                                                  << BoundBreak::AboveMax << 99999999999.0 << 100.0;
        QTest::newRow("huge negative int tested as typed") << Integer << "-99999999999" << intBounds(true, 0, false, 0)
                                                           << BoundBreak::BelowMin << -99999999999.0 << 0.0;
        // Bounds at the Int32 limits themselves.
        QTest::newRow("one past the Int32 maximum") << Integer << "2147483648" << intBounds(false, 0, true, kMax)
                                                    << BoundBreak::AboveMax << 2147483648.0 << double(kMax);
        // 2147483648 and 99999999999 do not fit in qint32 yet still break kMax, while kMax and
        // kMin themselves pass, so both bounds are inclusive at the Int32 edges.
        QTest::newRow("far past the Int32 maximum") << Integer << "99999999999" << intBounds(false, 0, true, kMax)
                                                    << BoundBreak::AboveMax << 99999999999.0 << double(kMax);
        QTest::newRow("the Int32 maximum passes") << Integer << "2147483647" << intBounds(false, 0, true, kMax)
                                                  << BoundBreak::None << 0.0 << 0.0;
        QTest::newRow("one past the Int32 minimum") << Integer << "-2147483649" << intBounds(true, kMin, false, 0)
                                                    << BoundBreak::BelowMin << -2147483649.0 << double(kMin);
        QTest::newRow("the Int32 minimum passes") << Integer << "-2147483648" << intBounds(true, kMin, false, 0)
                                                  << BoundBreak::None << 0.0 << 0.0;
        // A lone minus reads as 0, which is below a minimum of 1.
        QTest::newRow("lone minus reads 0") << Integer << "-" << intBounds(true, 1, false, 0) << BoundBreak::BelowMin
                                            << 0.0 << 1.0;
        QTest::newRow("real max") << Real << "12" << realBounds(false, 0, true, 10.5) << BoundBreak::AboveMax
                                  << 12.0 << 10.5;
        // The comma is read as the decimal mark, so "10,6" is 10.6 and breaks a maximum of 10.5.
        QTest::newRow("real comma value") << Real << "10,6" << realBounds(false, 0, true, 10.5)
                                          << BoundBreak::AboveMax << 10.6 << 10.5;
        // Real mode compares the Double bounds even when only Int32 ones were set.
        QTest::newRow("real uses double bounds") << Real << "1" << intBounds(false, 0, true, 100)
                                                 << BoundBreak::AboveMax << 1.0 << 0.0;
        // "0" against the unset Double maximum passes, so only a value above 0.0 breaks it.
        QTest::newRow("real zero at max 0 passes") << Real << "0" << intBounds(false, 0, true, 100)
                                                   << BoundBreak::None << 0.0 << 0.0;
    }
    void bounds()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, text);
        QFETCH(Bounds, bounds);
        QFETCH(BoundBreak, result);
        QFETCH(double, value);
        QFETCH(double, bound);
        const BoundTest test = testBounds(text, mode, bounds);
        QCOMPARE(test.result, result);
        // When no break is expected, the value and bound columns are not compared.
        if (result != BoundBreak::None) {
            QCOMPARE(test.value, value);
            QCOMPARE(test.bound, bound);
        }
    }

    // While typing: a text that more digits can still bring within the
    // bounds is on its way; one that nothing typed can bring there is not.
    void boundState_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Bounds>("bounds");
        QTest::addColumn<BoundState>("state");

        const Bounds years = intBounds(true, 1904, true, 5000);
        const Bounds months = intBounds(true, 1, true, 12);
        const Bounds hours = intBounds(true, 0, true, 23);
        const Bounds showcase = realBounds(true, 5.2, true, 15.0);
        const Bounds negative = intBounds(true, -50, true, -10);
        const Bounds realNegative = realBounds(true, -2.5, true, -1.25);

        // A year typed digit by digit, and the texts a correction passes through.
        QTest::newRow("year 2") << Integer << "2" << years << BoundState::CanReach;
        QTest::newRow("year 20") << Integer << "20" << years << BoundState::CanReach;
        QTest::newRow("year 203") << Integer << "203" << years << BoundState::CanReach;
        QTest::newRow("year 2030") << Integer << "2030" << years << BoundState::Within;
        QTest::newRow("year 1 of 1904") << Integer << "1" << years << BoundState::CanReach;
        // No digit appended to "904" stays at or below 5000, yet the row expects CanReach: a digit
        // put in front gives 1904, so digits may be added anywhere in the text, not only at its
        // end.
        QTest::newRow("year 904, its first digit deleted") << Integer << "904" << years << BoundState::CanReach;
        QTest::newRow("year 0") << Integer << "0" << years << BoundState::CanReach;
        QTest::newRow("year 6 of 6000") << Integer << "6" << years << BoundState::CanReach;
        // Four digits already above 5000 are out, since any added digit only enlarges the number;
        // 50001 and 9999 are out likewise.
        QTest::newRow("year 6000") << Integer << "6000" << years << BoundState::OutOfReach;
        QTest::newRow("year 50001") << Integer << "50001" << years << BoundState::OutOfReach;
        QTest::newRow("year 99") << Integer << "99" << years << BoundState::CanReach;
        QTest::newRow("year 999, as in 1999") << Integer << "999" << years << BoundState::CanReach;
        QTest::newRow("year 9999") << Integer << "9999" << years << BoundState::OutOfReach;
        // A lone minus reads 0 and a sign stays negative, so neither can reach a range wholly
        // above 0.
        QTest::newRow("year lone minus") << Integer << "-" << years << BoundState::OutOfReach;
        QTest::newRow("year negative") << Integer << "-2" << years << BoundState::OutOfReach;
        // Months and hours: a first digit that can be a tens digit waits.
        QTest::newRow("month 1") << Integer << "1" << months << BoundState::Within;
        QTest::newRow("month 12") << Integer << "12" << months << BoundState::Within;
        // "0" and "00" stay open because a digit after them gives 01 or 001, reading 1; "13" and
        // "20" stay above 12 wherever digits are added, leading zeros included.
        QTest::newRow("month 0") << Integer << "0" << months << BoundState::CanReach;
        QTest::newRow("month 00") << Integer << "00" << months << BoundState::CanReach;
        QTest::newRow("month 13") << Integer << "13" << months << BoundState::OutOfReach;
        QTest::newRow("month 20") << Integer << "20" << months << BoundState::OutOfReach;
        QTest::newRow("hour 24") << Integer << "24" << hours << BoundState::OutOfReach;
        // For hours a lone minus reads 0, which lies within 0 to 23; "-1" is negative and out.
        QTest::newRow("hour lone minus reads 0") << Integer << "-" << hours << BoundState::Within;
        QTest::newRow("hour -1") << Integer << "-1" << hours << BoundState::OutOfReach;
        // A minimum above 10 makes some first digits dead ends.
        QTest::newRow("5 of 10 to 12") << Integer << "5" << intBounds(true, 10, true, 12) << BoundState::OutOfReach;
        // "5" can only become 15, 51 or longer, none within 10 to 12, while "2" can become 12.
        QTest::newRow("2 of 10 to 12, as in 12") << Integer << "2" << intBounds(true, 10, true, 12) << BoundState::CanReach;
        QTest::newRow("only a minimum") << Integer << "9" << intBounds(true, 1000, false, 0) << BoundState::CanReach;
        QTest::newRow("only a maximum") << Integer << "101" << intBounds(false, 0, true, 100) << BoundState::OutOfReach;
        // With min 10 above max 5 no value lies within, so even "7" is out of reach.
        QTest::newRow("crossed bounds") << Integer << "7" << intBounds(true, 10, true, 5) << BoundState::OutOfReach;
        // Negative bounds: the sign comes first, the digits then grow the size.
        QTest::newRow("negative lone minus") << Integer << "-" << negative << BoundState::CanReach;
        // "-1" and "-5" can still grow to values such as -15 or -50; "-51" is already below -50,
        // and more digits only take it further.
        QTest::newRow("negative -1") << Integer << "-1" << negative << BoundState::CanReach;
        QTest::newRow("negative -5") << Integer << "-5" << negative << BoundState::CanReach;
        QTest::newRow("negative -51") << Integer << "-51" << negative << BoundState::OutOfReach;
        // "5" cannot reach -50 to -10 because a sign typed after digits is not counted as still to
        // come.
        QTest::newRow("negative without its sign") << Integer << "5" << negative << BoundState::OutOfReach;
        QTest::newRow("from -5 to 5, -6") << Integer << "-6" << intBounds(true, -5, true, 5) << BoundState::OutOfReach;
        // One more digit turns "214748364" into kMax, within the range, and "-214748364" into kMin
        // likewise; 2147483648 is past kMax already.
        QTest::newRow("Int32 limits") << Integer << "214748364" << intBounds(true, kMax - 1, true, kMax)
                             << BoundState::CanReach;
        QTest::newRow("past the Int32 maximum") << Integer << "2147483648" << intBounds(true, kMax - 1, true, kMax)
                                       << BoundState::OutOfReach;
        QTest::newRow("Int32 minimum") << Integer << "-214748364" << intBounds(true, kMin, true, kMin + 1)
                              << BoundState::CanReach;
        // Real fields: a decimal mark and digits may still follow the whole part.
        QTest::newRow("showcase 1") << Real << "1" << showcase << BoundState::CanReach;
        // The Real rows also let a decimal mark and digits follow: "1" can become 10, "5" 15, "5."
        // 5.5 and "0." 10.
        QTest::newRow("showcase 5") << Real << "5" << showcase << BoundState::CanReach;
        QTest::newRow("showcase 5.") << Real << "5." << showcase << BoundState::CanReach;
        // "5,1" is 5.1, below 5.2, but a digit after the comma gives 5,21, within, so digits may
        // go between the mark and the digits after it.
        QTest::newRow("showcase 5,1") << Real << "5,1" << showcase << BoundState::CanReach;
        QTest::newRow("showcase 5.25") << Real << "5.25" << showcase << BoundState::Within;
        QTest::newRow("showcase 0.") << Real << "0." << showcase << BoundState::CanReach;
        QTest::newRow("showcase lone mark") << Real << "." << showcase << BoundState::CanReach;
        // Digits added anywhere in "16" give 106, 116, 160 or more, and a mark after it gives
        // 16.x, all above 15.
        QTest::newRow("showcase 16") << Real << "16" << showcase << BoundState::OutOfReach;
        QTest::newRow("showcase 15.5") << Real << "15.5" << showcase << BoundState::OutOfReach;
        // 15.0 equals the maximum and is Within; 15.5 is above it and added digits keep it there.
        QTest::newRow("showcase 15.0") << Real << "15.0" << showcase << BoundState::Within;
        QTest::newRow("showcase 1500") << Real << "1500" << showcase << BoundState::OutOfReach;
        QTest::newRow("showcase negative") << Real << "-1" << showcase << BoundState::OutOfReach;
        // "1" reaches 1.5 to 1.7 only through a mark and digits after it, as 1.5; "2" gives 2.x or
        // 12 and more, all above 1.7.
        QTest::newRow("real 1 of 1.5 to 1.7") << Real << "1" << realBounds(true, 1.5, true, 1.7) << BoundState::CanReach;
        QTest::newRow("real 2 of 1.5 to 1.7") << Real << "2" << realBounds(true, 1.5, true, 1.7) << BoundState::OutOfReach;
        // Below 0 the sign comes first: "-" and "-1." are on the way toward -1.25, while -3 is
        // already under -2.5.
        QTest::newRow("real negative lone minus") << Real << "-" << realNegative << BoundState::CanReach;
        QTest::newRow("real negative -1.") << Real << "-1." << realNegative << BoundState::CanReach;
        QTest::newRow("real negative -3") << Real << "-3" << realNegative << BoundState::OutOfReach;
        // With only a minimum of 1e300, added digits can raise "3" without end, so it can reach.
        QTest::newRow("real unbounded above") << Real << "3" << realBounds(true, 1e300, false, 0) << BoundState::CanReach;
        // "99" exceeds the maximum 10 and no added digit can lower it, so the row expects
        // OutOfReach whatever the NaN minimum does.
        QTest::newRow("real NaN bound limits nothing") << Real << "99" << realBounds(true, qQNaN(), true, 10)
                                              << BoundState::OutOfReach;
        // An exponent can move the value by powers of ten, but not past 0.
        QTest::newRow("exponent") << Real << "9e5" << showcase << BoundState::CanReach;
        // "9e5" reads 900000, above 15, yet counts as on its way; "-9e" is negative whatever
        // exponent follows, so it cannot reach 5.2 to 15.
        QTest::newRow("negative exponent number") << Real << "-9e" << showcase << BoundState::OutOfReach;
        // No bounds, or a value within them.
        QTest::newRow("no bounds") << Integer << "123" << noBounds() << BoundState::Within;
        // An empty text counts as Within even for years, matching testBounds, which never tests
        // it.
        QTest::newRow("empty text") << Integer << "" << years << BoundState::Within;
    }
    void boundState()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, text);
        QFETCH(Bounds, bounds);
        QFETCH(BoundState, state);
        QCOMPARE(NumericEntry::boundState(text, mode, bounds), state);
    }

    // Every value of a bounded field can be typed from its first digit on
    // without meeting a dead end.
    void everyValueCanBeTyped_data()
    {
        // The ranges cover a four-digit minimum, a minimum of 1, a minimum of 0, bounds wholly
        // below 0 and a range across 0, so prefixes with and without a sign are all tried.
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("years") << 1904 << 5000;
        QTest::newRow("months") << 1 << 12;
        QTest::newRow("hours") << 0 << 23;
        QTest::newRow("minutes and seconds") << 0 << 59;
        QTest::newRow("negative") << -120 << -7;
        QTest::newRow("across 0") << -35 << 48;
    }
    void everyValueCanBeTyped()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        const Bounds bounds = intBounds(true, min, true, max);
        // QString::number writes a minus for negative values, so "-" is the first prefix of each
        // and must be on the way too, including against -35 to 48, which also holds positives.
        for (int value = min; value <= max; ++value) {
            const QString text = QString::number(value);
            for (qsizetype typed = 1; typed <= text.size(); ++typed) {
                const QString prefix = text.left(typed);
                QVERIFY2(NumericEntry::boundState(prefix, Integer, bounds) != BoundState::OutOfReach,
                         qPrintable(QStringLiteral("\"%1\" on the way to %2").arg(prefix, text)));
            }
        }
        // The number just past the end farther from 0 is out of reach once typed.
        const qint64 past = std::abs(min) > std::abs(max) ? qint64(min) - 1 : qint64(max) + 1;
        QCOMPARE(NumericEntry::boundState(QString::number(past), Integer, bounds), BoundState::OutOfReach);
    }

    void warnings_data()
    {
        // langage is the index given to templatesFor; the rows use 0, 1 and 2, each with its own
        // wording.
        QTest::addColumn<int>("langage");
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("bound");
        QTest::addColumn<QString>("message");

        // Integer values are written as whole numbers and Real ones in exponent form with six
        // decimals and an unpadded signed exponent, 12.0 as 1.200000e+1, in every language.
        QTest::newRow("english min int") << 0 << true << Integer << 5.0 << 10.0
                                         << "The value (5) is less than the minimum allowed (10)";
        QTest::newRow("english max int") << 0 << false << Integer << 999.0 << 100.0
                                         << "The value (999) is greater than the maximum allowed (100)";
        QTest::newRow("english max real") << 0 << false << Real << 12.0 << 10.5
                                          << "The value (1.200000e+1) is greater than the maximum allowed (1.050000e+1)";
        QTest::newRow("french min real") << 1 << true << Real << -0.25 << 0.5
                                         << QString::fromUtf8("La valeur (-2.500000e-1) est inférieure au minimum "
                                                              "permis (5.000000e-1)");
        QTest::newRow("french max real") << 1 << false << Real << 12.0 << 10.5
                                         << QString::fromUtf8("La valeur (1.200000e+1) est supérieure au maximum "
                                                              "permis (1.050000e+1)");
        QTest::newRow("german min real") << 2 << true << Real << 1.0 << 2.0
                                         << QString::fromUtf8("Der Wert (1.000000e+0) ist kleiner als die minimal "
                                                              "zulässige (2.000000e+0)");
        QTest::newRow("german max int") << 2 << false << Integer << 11.0 << 10.0
                                        << QString::fromUtf8("Der Wert (11) ist größer als die maximal erlaubte (10)");
        // An Integer value past kMax is written in full, not clipped to Int32.
        QTest::newRow("int beyond the Int32 range") << 0 << false << Integer << 2147483648.0 << double(kMax)
                                                    << "The value (2147483648) is greater than the maximum allowed "
                                                       "(2147483647)";
    }
    void warnings()
    {
        QFETCH(int, langage);
        QFETCH(bool, minimum);
        QFETCH(Mode, mode);
        QFETCH(double, value);
        QFETCH(double, bound);
        QFETCH(QString, message);
        WarningTemplates templates;
        QVERIFY(templatesFor(langage, templates));
        QCOMPARE(warningMessage(minimum ? templates.min : templates.max, mode, value, bound), message);
    }

    void unknownLanguageKeepsTemplates()
    {
        // The starting values "a" and "b" reveal whether a failed lookup writes to the templates.
        WarningTemplates templates{QStringLiteral("a"), QStringLiteral("b")};
        // Indexes 3 and -1 lie just outside the languages 0 to 2 of warnings_data; both must fail
        // and leave the starting values.
        QVERIFY(!templatesFor(3, templates));
        QVERIFY(!templatesFor(-1, templates));
        QCOMPARE(templates.min, QStringLiteral("a"));
        QCOMPARE(templates.max, QStringLiteral("b"));
        // Templates never set: the warning is the value, the bound and ")".
        QCOMPARE(warningMessage(QString(), Integer, 5, 10), QStringLiteral("510)"));
    }

    void steps_data()
    {
        // iStep is used in Integer mode and dStep in Real mode; written and value are the text and
        // number expected after one step.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("iStep");
        QTest::addColumn<double>("dStep");
        QTest::addColumn<Bounds>("bounds");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("written");
        QTest::addColumn<double>("value");

        const QString fmt = QStringLiteral("-###.0##");
        // 7 + 5 = 12 is clamped to the maximum 10, and Integer results are written plain, "10"
        // rather than in the real format.
        QTest::newRow("int up to max") << Integer << "7" << Direction::Up << 5 << 0.0 << intBounds(false, 0, true, 10)
                                       << fmt << "10" << 10.0;
        QTest::newRow("int down") << Integer << "7" << Direction::Down << 5 << 0.0 << noBounds() << fmt << "2" << 2.0;
        QTest::newRow("int down to min") << Integer << "7" << Direction::Down << 5 << 0.0
                                         << intBounds(true, 5, false, 0) << fmt << "5" << 5.0;
        // With min 20 above max 10, the minimum is applied last: 0 + 1 and 30 - 1 both end at 20.
        QTest::newRow("min wins over max up") << Integer << "0" << Direction::Up << 1 << 0.0
                                              << intBounds(true, 20, true, 10) << fmt << "20" << 20.0;
        QTest::newRow("min wins over max down") << Integer << "30" << Direction::Down << 1 << 0.0
                                                << intBounds(true, 20, true, 10) << fmt << "20" << 20.0;
        // A text already past the maximum is brought back: 999 - 1 = 998 is clamped to 100.
        QTest::newRow("red text brought back") << Integer << "999" << Direction::Down << 1 << 0.0
                                               << intBounds(false, 0, true, 100) << fmt << "100" << 100.0;
        QTest::newRow("lone minus reads 0") << Integer << "-" << Direction::Up << 3 << 0.0 << noBounds() << fmt << "3"
                                            << 3.0;
        // Integer steps saturate instead of wrapping: kMax + 1 stays kMax, kMin - kMax stays kMin,
        // and 99999999999 plus 1 ends at kMax.
        QTest::newRow("int saturates up") << Integer << "2147483647" << Direction::Up << 1 << 0.0 << noBounds() << fmt
                                          << "2147483647" << double(kMax);
        QTest::newRow("int saturates down") << Integer << "-2147483648" << Direction::Down << kMax << 0.0 << noBounds()
                                            << fmt << "-2147483648" << double(kMin);
        QTest::newRow("huge text saturates") << Integer << "99999999999" << Direction::Up << 1 << 0.0 << noBounds()
                                             << fmt << "2147483647" << double(kMax);
        // Stepping 0 down by kMin would give 2147483648, which does not fit, so the result is
        // kMax.
        QTest::newRow("most negative step") << Integer << "0" << Direction::Down << kMin << 0.0 << noBounds() << fmt
                                            << "2147483647" << double(kMax);
        // A zero step still rewrites the text plainly, dropping the '+' and the leading zero of
        // "+07".
        QTest::newRow("int step 0 rewrites") << Integer << "+07" << Direction::Up << 0 << 0.0 << noBounds() << fmt
                                             << "7" << 7.0;
        // The value keeps the binary sum 0.1 + 0.2, not exactly 0.3, while the text shows ".3"
        // without a leading zero, so the value is not read back from the text.
        QTest::newRow("real sum unrounded") << Real << "0.1" << Direction::Up << 0 << 0.2 << noBounds() << fmt << ".3"
                                            << 0.1 + 0.2;
        // The comma text reads as 1.5, and 1.5 - 0.5 is written "1.0", not "1".
        QTest::newRow("real comma text") << Real << "1,5" << Direction::Down << 0 << 0.5 << noBounds() << fmt << "1.0"
                                         << 1.0;
        QTest::newRow("real step 0 reformats") << Real << "2.50" << Direction::Up << 0 << 0.0 << noBounds() << fmt
                                               << "2.5" << 2.5;
        // 10 + 1 = 11 is clamped to the Double maximum 10.5; with crossed Double bounds 2 and 1
        // below, 0 + 1 ends at the minimum 2.
        QTest::newRow("real clamps to max") << Real << "10" << Direction::Up << 0 << 1.0
                                            << realBounds(false, 0, true, 10.5) << fmt << "10.5" << 10.5;
        QTest::newRow("real min wins") << Real << "0" << Direction::Up << 0 << 1.0 << realBounds(true, 2, true, 1)
                                       << fmt << "2.0" << 2.0;
        // Real mode ignores iStep, so a step of 5 leaves 1.5 unchanged.
        QTest::newRow("real int step ignored") << Real << "1.5" << Direction::Up << 5 << 0.0 << noBounds() << fmt
                                               << "1.5" << 1.5;
        const double big = std::numeric_limits<double>::max();
        // Adding the largest double to itself would overflow to infinity; the row expects the
        // value to stay at the largest double and its text to match Fw::Format of it.
        QTest::newRow("real stays finite") << Real << Fw::Format(big, fmt) << Direction::Up << 0 << big << noBounds()
                                           << fmt << Fw::Format(big, fmt) << big;
        // A NaN dStep leaves the value and text at 1.5 instead of spreading NaN.
        QTest::newRow("real nan step ignored") << Real << "1.5" << Direction::Up << 0
                                               << std::numeric_limits<double>::quiet_NaN() << noBounds() << fmt
                                               << "1.5" << 1.5;
    }
    void steps()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, text);
        QFETCH(Direction, direction);
        QFETCH(int, iStep);
        QFETCH(double, dStep);
        QFETCH(Bounds, bounds);
        QFETCH(QString, format);
        QFETCH(QString, written);
        QFETCH(double, value);
        const StepResult result = step(text, mode, direction, iStep, dStep, bounds, format);
        QCOMPARE(result.text, written);
        // result.value is compared exactly, which is why the 0.1 + 0.2 row expects that same sum
        // rather than 0.3.
        QCOMPARE(result.value, value);
    }

    void absoluteStep_data()
    {
        // absStep returns a step's magnitude; for kMin the true magnitude 2147483648 does not fit
        // in qint32, so the row expects kMax.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("expected");
        QTest::newRow("negative") << -3 << 3;
        QTest::newRow("positive") << 4 << 4;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("most negative") << kMin << kMax;
    }
    void absoluteStep()
    {
        QFETCH(int, step);
        QFETCH(int, expected);
        QCOMPARE(absStep(step), expected);
    }
};

QTEST_MAIN(TestCEditNumRules)
#include "tst_ceditnum_rules.moc"
