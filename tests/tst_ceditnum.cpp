/*
 * Tests CEditNum, a numeric entry widget built around a QLineEdit reached through EF(), with Qt
 * Test. Each slot builds a field and drives it with key clicks, pastes, setText, steps or focus
 * changes. It then checks the text, the caret, the text colour, the values emitted by
 * ValueChanged, and the beeps and message boxes a RecordingUi collected. The helpers in the
 * anonymous namespace read the text colour and unpack a spy into doubles. OpenedField bundles a
 * field that is opened and shown, with its spy attached before any input. init and cleanup put
 * KitLanguage back to 0 around each test so the English warning texts apply unless a test switches
 * language.
 */
#include "kit/KitLanguage.h"
#include "kit/TFont.h"
#include "numeric/CEditNum.h"
#include "support/RecordingUi.h"
#include "platform/TextFunctions.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <limits>

namespace {

// kRed is the colour the tests expect while the text breaks a bound; kBlack is the colour they
// expect when no bound is broken and no other colour was set.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Reads the Text role of the inner line edit's palette, which is where every colour check in these
// tests looks.
QColor textColour(const CEditNum &field)
{
    return field.EF()->palette().color(QPalette::Text);
}

// Flattens a spy into the first argument of each ValueChanged emission, in emission order, so a
// whole sequence can be checked with one QCOMPARE; an empty spy gives an empty list.
QList<double> reported(const QSignalSpy &spy)
{
    QList<double> values;
    for (const QList<QVariant> &args : spy)
        values.append(args.at(0).toDouble());
    return values;
}

// A field as a window leaves it after creating and opening it.
struct OpenedField {
    // Declared before the spy because members are built in declaration order, and the spy's
    // initializer takes the field's address and signal.
    CEditNum field;
    // Attached at construction, before Open and show run, so anything they emit is recorded too.
    QSignalSpy spy{&field, &CEditNum::ValueChanged};

    // Opens and shows the field as a window would; tests that need a field without Open build a
    // CEditNum directly instead.
    OpenedField()
    {
        field.Open();
        field.show();
    }

    // keyClicks sends one press and release per character to the inner edit, so each character
    // passes the field's checks on its own.
    void type(const QString &keys) { QTest::keyClicks(field.EF(), keys); }
    // A real field with an empty text, as after the user cleared it.
    void makeRealAndEmpty()
    {
        // A fractional SetValue leaves the field taking real syntax, which the real typing rows
        // rely on. Clearing empties the text, and spy.clear then drops what the clear emitted, so
        // a test sees only its own keys.
        field.SetValue(1.5);
        field.EF()->clear();
        spy.clear();
    }
};

} // namespace

// Each private slot is one test that QTEST_MAIN runs; a slot named with _data supplies the rows
// for the slot of the same name without the suffix.
class TestCEditNum : public QObject
{
    Q_OBJECT

private slots:
    // Language 0 gives the English texts, as the localised rows show; resetting it before and
    // after each test stops a switch in one test from reaching the next.
    void init() { KitLanguage::SetCurrent(0); }
    void cleanup() { KitLanguage::SetCurrent(0); }

    // The field's size before Open or any Resize: the edit fills the whole 80 by 22 widget at its
    // origin, with centred text.
    void designSizes()
    {
        CEditNum field;
        QCOMPARE(field.size(), QSize(80, 22));
        QCOMPARE(field.EF()->geometry(), QRect(0, 0, 80, 22));
        QCOMPARE(field.EF()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(QString(CEditNum::Version), QStringLiteral("2.0.5"));
    }

    // A new field is open: its checks work with no Open, and Open run by
    // a window afterwards changes nothing.
    void openAsMade()
    {
        RecordingUi ui;
        CEditNum field;
        QSignalSpy spy(&field, &CEditNum::ValueChanged);
        // The default format is already in force on a field that was never opened.
        QCOMPARE(field.AFormat(), QStringLiteral("-###.0##"));
        // '4' is accepted and reported once; 'x' is refused with one beep, leaving "4".
        QTest::keyClicks(field.EF(), QStringLiteral("4x"));
        QCOMPARE(field.EF()->text(), QStringLiteral("4"));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(ui.beeps, 1);
        // The format is set first and Open is run after it, to show that Open on a field that is
        // already open does not put the default back.
        field.SetAFormat(QStringLiteral("-#.0"));
        field.Open();
        QCOMPARE(field.AFormat(), QStringLiteral("-#.0"));
        // Typing goes on from the end of the earlier text, so the field holds "42".
        QTest::keyClicks(field.EF(), QStringLiteral("2"));
        QCOMPARE(field.EF()->text(), QStringLiteral("42"));
    }

    void firstSetValueOpensTheChecks()
    {
        RecordingUi ui;
        CEditNum field;
        QSignalSpy spy(&field, &CEditNum::ValueChanged);
        // SetValue writes without emitting, yet the stray 'x' that follows is still refused with a
        // beep, so the checks work with no Open.
        field.SetValue(3);
        QCOMPARE(spy.size(), 0);
        QTest::keyClicks(field.EF(), QStringLiteral("x"));
        QCOMPARE(field.EF()->text(), QStringLiteral("3"));
        QCOMPARE(ui.beeps, 1);
    }

    // What a user sees while typing, key by key.
    void typing_data()
    {
        QTest::addColumn<bool>("real");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QList<double>>("values");

        // Each accepted key reports the value of the text so far: "4" gives 4, then "42" gives 42.
        QTest::newRow("42 reports 4 then 42") << false << "42" << "42" << 2 << 0 << QList<double>{4, 42};
        // An exponent with no mantissa before it is refused: the text stays empty, with one beep
        // and no report.
        QTest::newRow("e into empty real") << true << "e" << "" << 0 << 1 << QList<double>{};
        // The third key would be a second point, so it is refused; the caret stays after "1.2".
        QTest::newRow("second point") << true << "1.2." << "1.2" << 3 << 1 << QList<double>{1, 1.2};
        // A comma is taken as the decimal separator, so "1,5" reports 1.5.
        QTest::newRow("comma decimal") << true << "1,5" << "1,5" << 3 << 0 << QList<double>{1, 1.5};
        // Traced key by key: "1" reports 1; "1." has the same value and adds nothing; "1.5"
        // reports 1.5; "1.5e" and "1.5e-" add nothing; "1.5e-3" reports 0.0015.
        QTest::newRow("exponent") << true << "1.5e-3" << "1.5e-3" << 6 << 0
                                  << QList<double>{1, 1.5, 0.0015};
        // In the real field that was just cleared, "-" and "-." report nothing, and only "-.5"
        // reports a value.
        QTest::newRow("sign and point") << true << "-.5" << "-.5" << 3 << 0 << QList<double>{-0.5};
        // A point after the exponent is refused; "1" and "1e5" are the only reports.
        QTest::newRow("point after exponent") << true << "1e5." << "1e5" << 3 << 1 << QList<double>{1, 100000};
        // A refused keystroke changes nothing, so the empty field reports nothing either.
        QTest::newRow("int point") << false << "." << "" << 0 << 1 << QList<double>{};
        // Integer mode refuses a comma, as the rows after it refuse 'e', 'E' and a blank; each
        // refusal costs one beep.
        QTest::newRow("int comma") << false << "1," << "1" << 1 << 1 << QList<double>{1};
        QTest::newRow("int e") << false << "2e" << "2" << 1 << 1 << QList<double>{2};
        QTest::newRow("int E") << false << "2E" << "2" << 1 << 1 << QList<double>{2};
        QTest::newRow("int blank") << false << "2 " << "2" << 1 << 1 << QList<double>{2};
        // In a fresh integer field a lone minus is kept and reports 0, and the row after it then
        // reports -7.
        QTest::newRow("int lone minus") << false << "-" << "-" << 1 << 0 << QList<double>{0};
        QTest::newRow("int negative") << false << "-7" << "-7" << 2 << 0 << QList<double>{0, -7};
        // Traced: "1" reports 1, "1e" nothing, "1e3" 1000, "1e30" 1e30. The final '9' would make
        // 1e309, which is beyond the range of a double, so it is refused with a beep.
        QTest::newRow("huge real exponent") << true << "1e309" << "1e30" << 4 << 1 << QList<double>{1, 1000, 1e30};
    }
    void typing()
    {
        QFETCH(bool, real);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, beeps);
        QFETCH(QList<double>, values);
        RecordingUi ui;
        OpenedField f;
        // makeRealAndEmpty must run before any key so the real rows start from an empty real field
        // with a cleared spy.
        if (real)
            f.makeRealAndEmpty();
        f.type(keys);
        QCOMPARE(f.field.EF()->text(), text);
        QCOMPARE(f.field.EF()->cursorPosition(), caret);
        QCOMPARE(ui.beeps, beeps);
        QCOMPARE(reported(f.spy), values);
        // None of these rows breaks a bound, so every row must show no box.
        QVERIFY(ui.boxes.isEmpty());
    }

    void rejectedCharacterKeepsTheValue()
    {
        RecordingUi ui;
        OpenedField f;
        // The spy is cleared after "12" so the checks see only the effect of the refused 'x'.
        f.type(QStringLiteral("12"));
        f.spy.clear();
        f.type(QStringLiteral("x"));
        QCOMPARE(f.field.EF()->text(), QStringLiteral("12"));
        QCOMPARE(f.field.GetValue(), 12.0);
        QCOMPARE(f.spy.size(), 0);
    }

    // A typed character that the grammar refuses is refused whole, whatever is
    // selected: the text, the selection and the caret stay, one beep, no event.
    void refusedKeyOverASelection_data()
    {
        QTest::addColumn<bool>("real");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("key");

        QTest::newRow("int, all selected, letter") << false << "123" << 0 << 3 << "x";
        QTest::newRow("int, all selected, point") << false << "123" << 0 << 3 << ".";
        QTest::newRow("int, part selected, letter") << false << "123" << 1 << 1 << "x";
        // A sign is taken only at the start of the text, so '-' after the digits is refused.
        QTest::newRow("int, caret only, sign after digits") << false << "123" << 3 << 0 << "-";
        QTest::newRow("real, all selected, letter") << true << "1.5" << 0 << 3 << "x";
        QTest::newRow("real, all selected, e") << true << "1.5" << 0 << 3 << "e";
        QTest::newRow("real, second point") << true << "1.5" << 3 << 0 << ".";
        // Replacing the selected "1" with a point would give "..5", two points, so the key is
        // refused.
        QTest::newRow("real, point over a digit before another") << true << "1.5" << 0 << 1 << ".";
        QTest::newRow("real, second e") << true << "1e5" << 3 << 0 << "e";
        // "1e3089" would overflow a double, so the digit is refused.
        QTest::newRow("real, digit to infinity") << true << "1e308" << 5 << 0 << "9";
    }
    void refusedKeyOverASelection()
    {
        QFETCH(bool, real);
        QFETCH(QString, start);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, key);
        RecordingUi ui;
        OpenedField f;
        if (real)
            f.field.SetValue(0.5);
        f.field.EF()->setText(start);
        // setText runs the field's checks too, so the spy is cleared after it and before the key
        // under test.
        f.spy.clear();
        // The value is read after setText, so the test compares against whatever setText left, not
        // against the 0.5 set before.
        const double value = f.field.GetValue();
        if (selectionLength > 0)
            f.field.EF()->setSelection(selectionStart, selectionLength);
        else
            f.field.EF()->setCursorPosition(selectionStart);
        const int caret = f.field.EF()->cursorPosition();
        QTest::keyClicks(f.field.EF(), key);
        QCOMPARE(f.field.EF()->text(), start);
        // QLineEdit reports -1 as the selection start when nothing is selected, hence the expected
        // value when only the caret was placed.
        QCOMPARE(f.field.EF()->selectionStart(), selectionLength > 0 ? selectionStart : -1);
        QCOMPARE(f.field.EF()->selectionLength(), selectionLength);
        QCOMPARE(f.field.EF()->cursorPosition(), caret);
        QCOMPARE(ui.beeps, 1);
        QCOMPARE(f.spy.size(), 0);
        QCOMPARE(f.field.GetValue(), value);
        QVERIFY(ui.boxes.isEmpty());
    }

    // An accepted key over a selection still replaces it, as in any text field.
    void acceptedKeyReplacesTheSelection()
    {
        RecordingUi ui;
        OpenedField f;
        f.type(QStringLiteral("123"));
        f.field.EF()->selectAll();
        f.type(QStringLiteral("7"));
        QCOMPARE(f.field.EF()->text(), QStringLiteral("7"));
        // The three digits report 1, 12 and 123, and the "7" typed over the selection reports 7,
        // with no beep.
        QCOMPARE(reported(f.spy), (QList<double>{1, 12, 123, 7}));
        QCOMPARE(ui.beeps, 0);
    }

    // Bounds at the Int32 limits hold against values beyond the Int32 range:
    // the value is tested as typed, never first saturated to the bound.
    void boundsAtTheInt32Limits_data()
    {
        QTest::addColumn<bool>("maximum");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::newRow("typed 2147483648") << true << false << "2147483648"
                                          << "The value (2147483648) is greater than the maximum allowed (2147483647)";
        QTest::newRow("pasted 99999999999") << true << true << "99999999999"
                                            << "The value (99999999999) is greater than the maximum allowed "
                                               "(2147483647)";
        QTest::newRow("typed -2147483649") << false << false << "-2147483649"
                                           << "The value (-2147483649) is less than the minimum allowed (-2147483648)";
        QTest::newRow("pasted -99999999999") << false << true << "-99999999999"
                                             << "The value (-99999999999) is less than the minimum allowed "
                                                "(-2147483648)";
    }
    void boundsAtTheInt32Limits()
    {
        QFETCH(bool, maximum);
        QFETCH(bool, paste);
        QFETCH(QString, text);
        QFETCH(QString, box);
        // Both limits are taken as doubles so that any reported value can be compared against them
        // directly.
        const double max = std::numeric_limits<qint32>::max();
        const double min = std::numeric_limits<qint32>::min();
        RecordingUi ui;
        OpenedField f;
        if (maximum)
            f.field.SetMaxValue(std::numeric_limits<qint32>::max());
        else
            f.field.SetMinValue(std::numeric_limits<qint32>::min());
        if (paste) {
            // On platforms without a working clipboard the text does not round-trip, so the row is
            // skipped rather than failed.
            QGuiApplication::clipboard()->setText(text);
            if (QGuiApplication::clipboard()->text() != text)
                QSKIP("no clipboard on this platform");
            f.field.EF()->paste();
        } else {
            f.type(text);
        }
        // The text that breaks the bound is left in the field and coloured red, not cut back to
        // the limit.
        QCOMPARE(f.field.EF()->text(), text);
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.first().text, box);
        QCOMPARE(textColour(f.field), kRed);
        // Whatever was reported on the way, including the prefixes of the typed rows, must lie
        // within the Int32 range.
        for (const double value : reported(f.spy))
            QVERIFY(value >= min && value <= max);
        QVERIFY(f.field.GetValue() >= min && f.field.GetValue() <= max);
    }

    void typedInTheMiddle()
    {
        RecordingUi ui;
        OpenedField f;
        f.type(QStringLiteral("123"));
        f.field.EF()->setCursorPosition(1);
        // A sign typed in the middle of "123" is refused: the text and the caret at 1 stay, with
        // one beep.
        f.type(QStringLiteral("-"));
        QCOMPARE(f.field.EF()->text(), QStringLiteral("123"));
        QCOMPARE(f.field.EF()->cursorPosition(), 1);
        QCOMPARE(ui.beeps, 1);
    }

    void clearingReportsTheEmptyValue()
    {
        RecordingUi ui;
        OpenedField f;
        f.type(QStringLiteral("5"));
        // The minimum is set after "5" has been reported, so the clear that follows is what these
        // checks test.
        f.field.SetMinValue(3);
        f.field.EF()->clear();
        // Clearing reports 0 with no box even though 0 is below the minimum of 3, so an empty text
        // is not tested against the bounds.
        QCOMPARE(reported(f.spy), (QList<double>{5, 0}));
        QVERIFY(ui.boxes.isEmpty());
    }

    // Pasted text is cleaned whole, with one beep, and then bound-tested.
    void paste_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("max100");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QList<double>>("values");

        // Letters are stripped from the whole paste in one go, "12a3b" giving "123", with one beep
        // and one report.
        QTest::newRow("12a3b") << "12a3b" << false << "123" << 2 << QStringList{} << QList<double>{123};
        QTest::newRow("clean paste") << "77" << false << "77" << 2 << QStringList{} << QList<double>{77};
        // A paste over the maximum keeps its text, draws one box and reports nothing.
        QTest::newRow("huge over max") << "99999999999" << true << "99999999999" << 11
                                       << QStringList{"The value (99999999999) is greater than the maximum allowed (100)"}
                                       << QList<double>{};
        // The cleaning runs first and the bound test second: "1x2x3" becomes "123", which then
        // breaks the maximum of 100.
        QTest::newRow("cleaned then over max") << "1x2x3" << true << "123" << 1
                                               << QStringList{"The value (123) is greater than the maximum allowed (100)"}
                                               << QList<double>{};
        // A paste with no digit left leaves the text empty; the row reports 0 and shows no box.
        QTest::newRow("nothing left") << "abc" << true << "" << 0 << QStringList{} << QList<double>{0};
    }
    void paste()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, max100);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QStringList, boxes);
        QFETCH(QList<double>, values);
        RecordingUi ui;
        OpenedField f;
        if (max100)
            f.field.SetMaxValue(100);
        QGuiApplication::clipboard()->setText(pasted);
        if (QGuiApplication::clipboard()->text() != pasted)
            QSKIP("no clipboard on this platform");
        f.field.EF()->paste();
        QCOMPARE(f.field.EF()->text(), text);
        QCOMPARE(f.field.EF()->cursorPosition(), caret);
        // A beep is expected unless the paste went in unchanged and drew no box: "77" gives 0
        // beeps, while "12a3b", "abc" and both over-max rows give 1.
        QCOMPARE(ui.beeps, 1 - int(pasted == text && boxes.isEmpty()));
        QStringList shown;
        for (const RecordingUi::Box &box : ui.boxes)
            shown << box.text;
        QCOMPARE(shown, boxes);
        QCOMPARE(reported(f.spy), values);
        // The text turns red exactly in the rows that show a box.
        QCOMPARE(textColour(f.field), boxes.isEmpty() ? kBlack : kRed);
    }

    // A digit that more digits can still bring within the bounds is taken
    // silently and is no value yet; the value comes once the text is within.
    void typingThroughTheMinimum()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetMinValue(10);
        // With a minimum of 10, "1" can still grow into 10 to 19, so it draws no box, no beep and
        // no report, and GetValue stays 0.
        f.type(QStringLiteral("1"));
        QVERIFY(ui.boxes.isEmpty());
        QCOMPARE(ui.beeps, 0);
        QCOMPARE(textColour(f.field), kBlack);
        QCOMPARE(f.spy.size(), 0);
        QCOMPARE(f.field.GetValue(), 0.0);
        // "15" lies within the minimum, so it is reported and becomes the value.
        f.type(QStringLiteral("5"));
        QVERIFY(ui.boxes.isEmpty());
        QCOMPARE(textColour(f.field), kBlack);
        QCOMPARE(reported(f.spy), QList<double>{15});
        QCOMPARE(f.field.GetValue(), 15.0);
    }

    // A text no digit can bring within the bounds is warned of at once, in
    // a plain box with no title.
    void outOfReachWarnsAtOnce()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetMinValue(10);
        f.field.SetMaxValue(12);
        // With bounds 10 to 12, no digits added after "5" can bring it in (50 and beyond are all
        // over 12), so the box comes at this very key.
        f.type(QStringLiteral("5"));
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.first().text, QStringLiteral("The value (5) is less than the minimum allowed (10)"));
        QCOMPARE(ui.boxes.first().code, 0);
        QVERIFY(ui.boxes.first().title.isEmpty());
        QCOMPARE(textColour(f.field), kRed);
        QCOMPARE(ui.beeps, 1);
        QCOMPARE(f.spy.size(), 0);
    }

    // Committing a text on its way gives the warning that typing held back,
    // once; the value stays the last one within the bounds.
    void commitWarnsOnce_data()
    {
        QTest::addColumn<bool>("real");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("box");
        QTest::newRow("year 2") << false << "2" << "The value (2) is less than the minimum allowed (1904)";
        QTest::newRow("year 190") << false << "190" << "The value (190) is less than the minimum allowed (1904)";
        // Real values in the boxes are written with six decimals and an exponent, so 5 shows as
        // "5.000000e+0".
        QTest::newRow("real 5") << true << "5" << "The value (5.000000e+0) is less than the minimum allowed (5.200000e+0)";
        QTest::newRow("real 1.") << true << "1." << "The value (1.000000e+0) is less than the minimum allowed (5.200000e+0)";
    }
    void commitWarnsOnce()
    {
        QFETCH(bool, real);
        QFETCH(QString, keys);
        QFETCH(QString, box);
        RecordingUi ui;
        OpenedField f;
        if (real) {
            f.field.SetValue(6.5);
            f.field.SetMinValue(5.2);
            f.field.SetMaxValue(15.0);
        } else {
            f.field.SetValue(2010);
            f.field.SetMinValue(1904);
            f.field.SetMaxValue(5000);
        }
        const double before = f.field.GetValue();
        // Typing over the whole selection replaces the starting value, so the keys form the entire
        // new text.
        f.field.EF()->selectAll();
        f.type(keys);
        // Each row's text could still reach the bounds with more digits, so typing alone shows no
        // box.
        QVERIFY(ui.boxes.isEmpty());
        // commit returns false for a text outside the bounds and shows the held-back warning;
        // GetValue keeps the value set before.
        QVERIFY(!f.field.commit());
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.first().text, box);
        QCOMPARE(ui.beeps, 1);
        QCOMPARE(textColour(f.field), kRed);
        QCOMPARE(f.field.GetValue(), before);
        QCOMPARE(f.spy.size(), 0);
        // Again on the same text: a beep, no second box.
        QVERIFY(!f.field.commit());
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.beeps, 2);
        // A text within the bounds commits silently.
        f.field.EF()->setText(real ? QStringLiteral("7.5") : QStringLiteral("2030"));
        // commit returns true for a text within the bounds, with no new box, and the text goes
        // back to black.
        QVERIFY(f.field.commit());
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(textColour(f.field), kBlack);
    }

    // Leaving the field and Return in it commit its text; a menu or another
    // window taking the focus for a while does not.
    void leavingOrReturnCommits_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("boxes");
        // The "how" column selects the branch of the switch below: 0 Tab, 1 mouse, 2 Return, 3
        // popup, 4 another window; "boxes" is the warning count that row expects.
        QTest::newRow("Tab away") << 0 << 1;
        QTest::newRow("click away") << 1 << 1;
        QTest::newRow("Return") << 2 << 1;
        QTest::newRow("popup") << 3 << 0;
        QTest::newRow("another window") << 4 << 0;
    }
    void leavingOrReturnCommits()
    {
        QFETCH(int, how);
        QFETCH(int, boxes);
        RecordingUi ui;
        QWidget window;
        // Both widgets are children of the window, which deletes them when the test ends.
        auto *field = new CEditNum(&window);
        auto *other = new QLineEdit(&window);
        other->move(0, 60);
        field->SetValue(3);
        field->SetMinValue(1);
        field->SetMaxValue(12);
        window.show();
        window.activateWindow();
        // The window has to be active before focus moves, or no focus-out would reach the field.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->EF()->setFocus();
        field->EF()->selectAll();
        // "0" over the selection can still become "01" to "09", all within 1 to 12, so typing
        // shows no box.
        QTest::keyClicks(field->EF(), QStringLiteral("0"));
        QVERIFY(ui.boxes.isEmpty());
        switch (how) {
        case 0: other->setFocus(Qt::TabFocusReason); break;
        case 1: other->setFocus(Qt::MouseFocusReason); break;
        case 2: QTest::keyClick(field->EF(), Qt::Key_Return); break;
        case 3: other->setFocus(Qt::PopupFocusReason); break;
        default: other->setFocus(Qt::ActiveWindowFocusReason); break;
        }
        // Leaving warns once the input that moved the focus is through.
        QCoreApplication::processEvents();
        QCOMPARE(ui.boxes.size(), boxes);
        if (boxes > 0)
            QCOMPARE(ui.boxes.first().text, QStringLiteral("The value (0) is less than the minimum allowed (1)"));
        // With or without a box, the field keeps 3, the last value within the bounds.
        QCOMPARE(field->GetValue(), 3.0);
    }

    // A number the program wrote is not the user's: leaving the field, or
    // taking it, warns of nothing even when it lies outside the bounds.
    void programsNumberIsNotCommitted()
    {
        RecordingUi ui;
        QWidget window;
        auto *field = new CEditNum(&window);
        auto *other = new QLineEdit(&window);
        other->move(0, 60);
        // 3.14 is below the minimum of 5.2 that is set next, and it was written by SetValue rather
        // than typed.
        field->SetValue(3.14);
        field->SetMinValue(5.2);
        field->SetMaxValue(15.0);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->EF()->setFocus(Qt::TabFocusReason);
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // Tabbing away and commit both pass silently, with no box and no beep, on a text only
        // SetValue wrote.
        QVERIFY(field->commit());
        QVERIFY(ui.boxes.isEmpty());
        QCOMPARE(ui.beeps, 0);
        // Once typed into, it is the user's.
        field->EF()->setText(QStringLiteral("3"));
        QVERIFY(!field->commit());
        QCOMPARE(ui.boxes.size(), 1);
    }

    // Typed in order, every value of a bounded field comes without a box;
    // what no digit can mend is warned of at the digit that breaks it.
    void typedDigitByDigit_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<double>("value");
        QTest::newRow("year 2030") << 1904 << 5000 << "2030" << 0 << 2030.0;
        QTest::newRow("year 1904") << 1904 << 5000 << "1904" << 0 << 1904.0;
        QTest::newRow("year 5000") << 1904 << 5000 << "5000" << 0 << 5000.0;
        // "6" can only grow to 6 to 69, 600 to 699, or 6000 and above; none of these lies within
        // 1904 to 5000, so the box comes at the first key and 2010 stays.
        QTest::newRow("year 6000") << 1904 << 5000 << "6000" << 1 << 2010.0;
        QTest::newRow("month 12") << 1 << 12 << "12" << 0 << 12.0;
        QTest::newRow("month 09") << 1 << 12 << "09" << 0 << 9.0;
        // "1" is within 1 to 12 and becomes the value; "13" cannot be mended, so a box appears and
        // the value stays 1.
        QTest::newRow("month 13") << 1 << 12 << "13" << 1 << 1.0;
        QTest::newRow("hour 23") << 0 << 23 << "23" << 0 << 23.0;
        QTest::newRow("hour 24") << 0 << 23 << "24" << 1 << 2.0;
        QTest::newRow("negative -25") << -50 << -10 << "-25" << 0 << -25.0;
        // "-6" can only grow to -60 or lower, which is below -50, so the box comes at the second
        // key and 2010 stays.
        QTest::newRow("negative -60") << -50 << -10 << "-60" << 1 << 2010.0;
    }
    void typedDigitByDigit()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, keys);
        QFETCH(int, boxes);
        QFETCH(double, value);
        RecordingUi ui;
        OpenedField f;
        f.field.SetValue(2010);
        f.field.SetMinValue(min);
        f.field.SetMaxValue(max);
        f.field.EF()->selectAll();
        f.type(keys);
        QCOMPARE(ui.boxes.size(), boxes);
        QCOMPARE(f.field.GetValue(), value);
        // commit succeeds exactly in the rows with no box, and on a text already warned of it adds
        // no second box.
        QCOMPARE(f.field.commit(), boxes == 0);
        QCOMPARE(ui.boxes.size(), boxes);
    }

    void maximumWarnsAtEveryChange()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetMaxValue(100);
        f.type(QStringLiteral("99"));
        // "999" breaks the maximum at once: one box, red text, and the value stays 99.
        f.type(QStringLiteral("9"));
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.last().text, QStringLiteral("The value (999) is greater than the maximum allowed (100)"));
        QCOMPARE(f.field.EF()->text(), QStringLiteral("999"));
        QCOMPARE(textColour(f.field), kRed);
        QCOMPARE(f.field.GetValue(), 99.0);
        // Over the maximum, each further change warns again, unlike commit, which warns once per
        // text.
        f.type(QStringLiteral("9"));
        QCOMPARE(ui.boxes.size(), 2);
        QCOMPARE(ui.beeps, 2);
        QCOMPARE(f.field.GetValue(), 99.0);
        // Only 9 and 99 were reported; neither text over the maximum is.
        QCOMPARE(reported(f.spy), (QList<double>{9, 99}));
    }

    void boundsEdges_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");

        QTest::newRow("equal to max passes") << -1000 << 100 << "100" << "";
        QTest::newRow("equal to min passes") << 10 << 1000 << "10" << "";
        // With the minimum above the maximum, "7" is warned of against the minimum.
        QTest::newRow("min wins") << 10 << 5 << "7" << "The value (7) is less than the minimum allowed (10)";
    }
    void boundsEdges()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, text);
        QFETCH(QString, box);
        RecordingUi ui;
        OpenedField f;
        f.field.SetMinValue(min);
        f.field.SetMaxValue(max);
        // setText runs the same bound checks as typing does.
        f.field.EF()->setText(text);
        QCOMPARE(ui.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QCOMPARE(ui.boxes.first().text, box);
        else
            QCOMPARE(f.field.GetValue(), text.toDouble());
    }

    void realModeUsesDoubleBounds()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetValue(0.5);
        // In real mode the integer maximum of 100 is not what decides: "1" draws a box here, while
        // "0" and "-3" pass and -3 becomes the value.
        f.field.SetMaxValue(100);
        f.field.EF()->setText(QStringLiteral("1"));
        QCOMPARE(ui.boxes.size(), 1);
        f.field.EF()->setText(QStringLiteral("0"));
        f.field.EF()->setText(QStringLiteral("-3"));
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(f.field.GetValue(), -3.0);
    }

    void localisedRealWarnings_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("box");
        QTest::newRow("french") << 1
                                << QString::fromUtf8("La valeur (1.200000e+1) est supérieure au maximum permis "
                                                     "(1.050000e+1)");
        QTest::newRow("german") << 2
                                << QString::fromUtf8("Der Wert (1.200000e+1) ist größer als die maximal erlaubte "
                                                     "(1.050000e+1)");
        QTest::newRow("english") << 0 << "The value (1.200000e+1) is greater than the maximum allowed (1.050000e+1)";
    }
    void localisedRealWarnings()
    {
        QFETCH(int, langage);
        QFETCH(QString, box);
        RecordingUi ui;
        OpenedField f;
        // The language is switched and then applied to the field with SetLangage before the bounds
        // are tested.
        KitLanguage::SetCurrent(langage);
        f.field.SetLangage();
        f.field.SetValue(2.5);
        f.field.SetMaxValue(10.5);
        f.field.EF()->setText(QStringLiteral("12"));
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.first().text, box);
    }

    void languageFollowsActivation()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetMaxValue(1);
        // Switching the current language alone leaves the field's texts in English until the field
        // is activated.
        KitLanguage::SetCurrent(2);
        f.field.EF()->setText(QStringLiteral("5"));
        QVERIFY(ui.boxes.last().text.startsWith(QStringLiteral("The value")));
        // Activate reads the current language, so the next box is in German.
        f.field.Activate();
        f.field.EF()->setText(QStringLiteral("6"));
        QVERIFY(ui.boxes.last().text.startsWith(QStringLiteral("Der Wert")));
        // An unknown language keeps the texts in force.
        KitLanguage::SetCurrent(7);
        f.field.Activate();
        f.field.EF()->setText(QStringLiteral("7"));
        QVERIFY(ui.boxes.last().text.startsWith(QStringLiteral("Der Wert")));
    }

    void setValueWritesSilently()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetMaxValue(1);
        // SetValue bypasses the bounds: 2.5 is written over a maximum of 1 with no box and no
        // emission, and GetValue returns it.
        f.field.SetValue(2.5);
        QCOMPARE(f.field.EF()->text(), QStringLiteral("2.5"));
        QCOMPARE(f.field.GetValue(), 2.5);
        QCOMPARE(f.spy.size(), 0);
        QVERIFY(ui.boxes.isEmpty());
        f.field.SetValue(42);
        QCOMPARE(f.field.EF()->text(), QStringLiteral("42"));
        QCOMPARE(f.field.GetValue(), 42.0);
        QCOMPARE(f.spy.size(), 0);
        // Integer mode again: a point is refused.
        f.field.SetMaxValue(1000);
        f.type(QStringLiteral("."));
        QCOMPARE(f.field.EF()->text(), QStringLiteral("42"));
        // By this point the field is back in integer mode, so a point costs one beep and leaves
        // "42".
        QCOMPARE(ui.beeps, 1);
    }

    void setValueCountsAsReported()
    {
        RecordingUi ui;
        OpenedField f;
        f.type(QStringLiteral("5"));
        f.field.SetValue(7);
        f.field.EF()->selectAll();
        // SetValue(7) moved the value, so typing 5 again reports 5 a second time.
        f.type(QStringLiteral("5"));
        QCOMPARE(reported(f.spy), (QList<double>{5, 5}));
        // The value set is not reported again when typed back.
        f.field.SetValue(8);
        f.field.EF()->selectAll();
        f.type(QStringLiteral("8"));
        // SetValue(8) counts as the last reported value, so typing the same 8 adds nothing.
        QCOMPARE(reported(f.spy), (QList<double>{5, 5}));
    }

    void setValueLeavesRedText()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetMaxValue(5);
        f.type(QStringLiteral("9"));
        QCOMPARE(textColour(f.field), kRed);
        // SetValue does not recolour, so the text stays red; "30" then still breaks the maximum of
        // 5.
        f.field.SetValue(3);
        QCOMPARE(textColour(f.field), kRed);
        f.type(QStringLiteral("0"));
        QCOMPARE(textColour(f.field), kRed);
    }

    // The field opened as it was made: a bound set before a window's Open stays.
    void openKeepsTheBoundsSetBefore()
    {
        RecordingUi ui;
        CEditNum field;
        field.SetMaxValue(1);
        field.Open();
        // The maximum set before Open still holds after it, so "50" draws a box.
        field.EF()->setText(QStringLiteral("50"));
        QCOMPARE(ui.boxes.size(), 1);
    }

    void increaseToTheMaximum()
    {
        RecordingUi ui;
        OpenedField f;
        f.type(QStringLiteral("7"));
        f.spy.clear();
        f.field.SetStep(5);
        f.field.SetMaxValue(10);
        // Traced: 7 plus the step of 5 gives 12, which is held to the maximum of 10. The result is
        // written and reported as 10.
        f.field.Increase();
        QCOMPARE(f.field.EF()->text(), QStringLiteral("10"));
        QCOMPARE(reported(f.spy), QList<double>{10});
        QCOMPARE(f.field.GetValue(), 10.0);
        // A second step at the maximum leaves the text at 10 and adds no report or box.
        f.field.Increase();
        QCOMPARE(f.field.EF()->text(), QStringLiteral("10"));
        QCOMPARE(f.spy.size(), 1);
        QCOMPARE(f.field.GetValue(), 10.0);
        QVERIFY(ui.boxes.isEmpty());
    }

    // The minimum is applied last and wins; the written text then breaks the
    // maximum, and each further step at that bound runs the checks again even
    // though the text does not change.
    void minimumWinsOverMaximum()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetValue(0);
        f.field.SetStep(1);
        f.field.SetMinValue(20);
        f.field.SetMaxValue(10);
        // Traced: 0 plus 1 gives 1, which is held to the maximum of 10 and then raised to the
        // minimum of 20. The text "20" then breaks the maximum, so a box appears and the text
        // turns red.
        f.field.Increase();
        QCOMPARE(f.field.EF()->text(), QStringLiteral("20"));
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.first().text, QStringLiteral("The value (20) is greater than the maximum allowed (10)"));
        QCOMPARE(textColour(f.field), kRed);
        QCOMPARE(f.field.GetValue(), 20.0);
        // Traced: 20 minus 1 gives 19, held to 10, then raised to 20 again. The text does not
        // change, yet a second box appears, and no value is emitted.
        f.field.Decrease();
        QCOMPARE(f.field.EF()->text(), QStringLiteral("20"));
        QCOMPARE(ui.boxes.size(), 2);
        QCOMPARE(f.spy.size(), 0);
    }

    void stepBringsRedTextBack()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetMaxValue(100);
        f.field.SetStep(1);
        f.type(QStringLiteral("999"));
        QCOMPARE(textColour(f.field), kRed);
        // The step starts from the text's 999, not from the held value 99: 998 is held to the
        // maximum and written as "100", which turns the text black and is reported.
        f.field.Decrease();
        QCOMPARE(f.field.EF()->text(), QStringLiteral("100"));
        QCOMPARE(textColour(f.field), kBlack);
        QCOMPARE(f.spy.last().at(0).toDouble(), 100.0);
    }

    void realStepReportsTheTextValue()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.SetValue(0.1);
        f.field.SetStep(-0.2);
        // A negative step is stored as its magnitude, 0.2.
        QCOMPARE(f.field.DPas(), 0.2);
        f.field.Increase();
        // The sum is written without a leading zero, and the value reported is the one read back
        // from that text.
        QCOMPARE(f.field.EF()->text(), QStringLiteral(".3"));
        QCOMPARE(reported(f.spy), QList<double>{0.3});
        QCOMPARE(f.field.GetValue(), 0.1 + 0.2);
    }

    void stepsSaturate()
    {
        RecordingUi ui;
        OpenedField f;
        const qint32 max = std::numeric_limits<qint32>::max();
        const qint32 min = std::numeric_limits<qint32>::min();
        // The magnitude of the Int32 minimum does not fit in qint32, so the step is stored as the
        // Int32 maximum.
        f.field.SetStep(min);
        QCOMPARE(f.field.IPas(), max);
        f.field.SetValue(max);
        // A step past either Int32 limit stays at that limit instead of wrapping.
        f.field.Increase();
        QCOMPARE(f.field.EF()->text(), QStringLiteral("2147483647"));
        f.field.SetValue(min);
        f.field.Decrease();
        QCOMPARE(f.field.EF()->text(), QStringLiteral("-2147483648"));
        QCOMPARE(f.field.GetValue(), double(min));
        f.field.SetStep(-3);
        QCOMPARE(f.field.IPas(), 3);
    }

    void stepWithoutStepRewrites()
    {
        RecordingUi ui;
        OpenedField f;
        f.field.EF()->setText(QStringLiteral("+07"));
        // With no step set, Increase leaves the value at 7 but rewrites "+07" in its plain form.
        f.field.Increase();
        QCOMPARE(f.field.EF()->text(), QStringLiteral("7"));
        QCOMPARE(f.field.GetValue(), 7.0);
    }

    void resize_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expectedMargin");
        // Margins below 5 are raised to 5, as are zero, negative and Int32 minimum margins; larger
        // margins are kept as given, even the Int32 maximum.
        QTest::newRow("margin raised to 5") << 3 << 100 << 5;
        QTest::newRow("margin kept") << 8 << 100 << 8;
        QTest::newRow("zero") << 0 << 80 << 5;
        QTest::newRow("negative") << -4 << 60 << 5;
        const qint32 max = std::numeric_limits<qint32>::max();
        const qint32 min = std::numeric_limits<qint32>::min();
        QTest::newRow("margin at the Int32 maximum") << max << 100 << max;
        QTest::newRow("margin at the Int32 minimum") << min << 100 << 5;
        QTest::newRow("width at the Int32 maximum") << 8 << max << 8;
    }
    void resize()
    {
        QFETCH(int, margin);
        QFETCH(int, width);
        QFETCH(int, expectedMargin);
        CEditNum field;
        field.Open();
        field.move(7, 9);
        field.Resize(margin, width);
        // The edit's height is one and a half lines of its font, truncated to an int.
        const int height = int(1.5 * QFontMetrics(field.EF()->font()).height());
        QCOMPARE(field.Margin(), expectedMargin);
        // Nothing is placed or sized beyond what a widget can be.
        const int placed = qBound(-QWIDGETSIZE_MAX, expectedMargin, QWIDGETSIZE_MAX);
        const int boxWidth = qBound(0, width, QWIDGETSIZE_MAX);
        // Outer sizes are computed in 64 bits, because twice a margin near the Int32 maximum would
        // overflow an int, and are then clamped to what a widget can be.
        const auto bounded = [](qint64 v) { return int(std::clamp<qint64>(v, 0, QWIDGETSIZE_MAX)); };
        QCOMPARE(field.EF()->geometry(), QRect(QPoint(placed, placed), QSize(boxWidth, height)));
        // Worked row: margin 3 and width 100 give margin 5, the edit at (5,5) sized 100 by h, and
        // the whole field 110 by h plus 10, still at (7,9).
        QCOMPARE(field.geometry(), QRect(QPoint(7, 9), QSize(bounded(boxWidth + 2 * qint64(placed)),
                                                             bounded(height + 2 * qint64(placed)))));
        // The next activation lays the field out again from what Resize kept.
        field.Activate();
        QCOMPARE(field.Margin(), expectedMargin);
        QCOMPARE(field.EF()->pos(), QPoint(placed, placed));
    }

    // The margin a Resize gives places the field, held to at least 5 and to
    // what a widget can be.
    void resizePlacesByTheMargin_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("placed");
        QTest::addColumn<QSize>("size");
        // "size" leaves out the edit's height: margin 0 is raised to 5, giving 80 plus 10 wide and
        // 10 plus the edit's height tall; margin 7 gives 94 and 14.
        QTest::newRow("design margin") << 0 << 5 << QSize(90, 10);
        QTest::newRow("margin 4") << 4 << 5 << QSize(90, 10);
        QTest::newRow("margin 7") << 7 << 7 << QSize(94, 14);
        QTest::newRow("Int32 maximum") << std::numeric_limits<qint32>::max() << QWIDGETSIZE_MAX
                                       << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QTest::newRow("Int32 minimum") << std::numeric_limits<qint32>::min() << 5 << QSize(90, 10);
    }
    void resizePlacesByTheMargin()
    {
        QFETCH(int, margin);
        QFETCH(int, placed);
        QFETCH(QSize, size);
        CEditNum field;
        field.Resize(margin, 80);
        QCOMPARE(field.EF()->pos(), QPoint(placed, placed));
        // The size is the field's plus the margins (given here without the field's height).
        const QSize expected = placed == QWIDGETSIZE_MAX ? size : size + QSize(0, field.EF()->height());
        QCOMPARE(field.size(), expected);
        // sizeHint follows the size that Resize set.
        QCOMPARE(field.sizeHint(), expected);
    }

    void activationResizesFromTheFont()
    {
        CEditNum field;
        field.Open();
        // Open alone keeps the 80 by 22 design size; only Activate lays the field out from its
        // font.
        QCOMPARE(field.size(), QSize(80, 22));
        field.SetTextSize(30);
        field.Activate();
        const int height = int(1.5 * QFontMetrics(field.EF()->font()).height());
        QCOMPARE(field.Margin(), 5);
        QCOMPARE(field.EF()->geometry(), QRect(5, 5, 80, height));
        // After activation the margin of 5 surrounds the edit on every side: 80 plus 10 wide, and
        // the font height plus 10 tall.
        QCOMPARE(field.size(), QSize(90, height + 10));
    }

    void textColourSurvivesTheScan()
    {
        RecordingUi ui;
        OpenedField f;
        const QColor blue(0, 0, 255);
        f.field.SetTextColor(blue);
        f.type(QStringLiteral("1"));
        QCOMPARE(textColour(f.field), blue);
        f.field.SetMaxValue(5);
        // "10" breaks the maximum of 5 and turns the text red in place of the blue.
        f.type(QStringLiteral("0"));
        QCOMPARE(textColour(f.field), kRed);
        f.field.EF()->backspace();
        // Back at "1", the text returns to the colour that was set, not to black.
        QCOMPARE(textColour(f.field), blue);
    }

    void styleSetters()
    {
        CEditNum field;
        field.Open();
        field.SetTextBold(true);
        field.SetTextItalic(true);
        field.SetTextUnderline(true);
        field.SetTextSize(17);
        QFont font = field.EF()->font();
        QVERIFY(font.bold() && font.italic() && font.underline());
        QCOMPARE(font.pixelSize(), 17);
        // The tests map alignment code 3 to right and code 1 to left.
        field.SetTextAlign(3);
        QCOMPARE(field.EF()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        field.SetTextAlign(1);
        QCOMPARE(field.EF()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        const QPalette before = field.EF()->palette();
        field.SetBackColor(QColor(10, 20, 30));
        // SetBackColor leaves the edit's Base role as it was.
        QCOMPARE(field.EF()->palette().color(QPalette::Base), before.color(QPalette::Base));

        // A fresh descriptor gives back the opening style.
        TFont plain;
        // A freshly initialised TFont, applied with SetTextFont, clears bold, italic and underline
        // and restores the application font. It also sets black text, overriding the earlier blue,
        // and a white Base.
        plain.Init();
        field.SetTextColor(QColor(0, 0, 255));
        field.SetTextFont(plain);
        font = field.EF()->font();
        QVERIFY(!font.bold() && !font.italic() && !font.underline());
        QCOMPARE(font, QApplication::font());
        QCOMPARE(textColour(field), kBlack);
        QCOMPARE(field.EF()->palette().color(QPalette::Base), QColor(255, 255, 255));
    }
};

QTEST_MAIN(TestCEditNum)
#include "tst_ceditnum.moc"
