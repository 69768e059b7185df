/*
 * Tests TFont's default and Init values, the independence of its copies and its version constant.
 * It also tests how CQVGlobals::GetCQVVersion turns a dotted version string into an integer. A
 * RecordingUi is alive during each conversion, so the test can check which message boxes the
 * conversion raised: one for a string not split into three fields, none otherwise.
 */
#include "kit/CQVGlobals.h"
#include "kit/TFont.h"
#include "support/RecordingUi.h"

#include <QtTest>

class TestComponentVersions : public QObject
{
    Q_OBJECT

private slots:
    void fontBeforeInit()
    {
        const TFont font;
        QVERIFY(font.Name.isEmpty());
        QCOMPARE(font.Size, 0);
        QVERIFY(!font.Bold);
        QVERIFY(!font.Italic);
        QVERIFY(!font.UnderLine);
        QCOMPARE(font.Colour, QColor(0, 0, 0));
    }

    // Init overwrites every field, including ones set beforehand, and it names the font System,
    // where a default-constructed font has an empty name.
    void fontInitResetsEveryField()
    {
        TFont font;
        font.Name = QStringLiteral("DejaVu Serif");
        font.Size = 36;
        font.Bold = true;
        font.Italic = true;
        font.UnderLine = true;
        font.Colour = QColor(0xFF, 0x00, 0xFF);

        font.Init();
        QCOMPARE(font.Name, QStringLiteral("System"));
        QCOMPARE(font.Size, 0);
        QVERIFY(!font.Bold);
        QVERIFY(!font.Italic);
        QVERIFY(!font.UnderLine);
        QCOMPARE(font.Colour, QColor(0, 0, 0));
    }

    // Receivers keep what they were given, so a copy must not share with the original.
    void fontCopiesAreIndependent()
    {
        TFont font;
        font.Init();
        font.Size = 18;
        const TFont given = font;
        font.Size = 36;
        font.Name = QStringLiteral("Other");
        QCOMPARE(given.Size, 18);
        QCOMPARE(given.Name, QStringLiteral("System"));
    }

    void fontVersion() { QCOMPARE(QByteArray(TFont::Version), QByteArray("2.0.5")); }

    void versionNumber_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("reported");

        // The three fields are weighted 100, 10 and 1, so 2.0.5 gives 2*100 + 0*10 + 5 = 205.
        // Fields that do not read as numbers count as 0, and an empty field counts as 0 too.
        QTest::newRow("2.0.5") << QStringLiteral("2.0.5") << 205 << false;
        QTest::newRow("2.0.6") << QStringLiteral("2.0.6") << 206 << false;
        // Only a field count other than three is reported; an empty string is reported like a
        // single field.
        QTest::newRow("two fields") << QStringLiteral("2.0") << 0 << true;
        QTest::newRow("four fields") << QStringLiteral("2.0.5.1") << 0 << true;
        QTest::newRow("empty") << QString() << 0 << true;
        QTest::newRow("one field") << QStringLiteral("205") << 0 << true;
        QTest::newRow("not numbers") << QStringLiteral("x.y.z") << 0 << false;
        QTest::newRow("empty middle field") << QStringLiteral("2..5") << 205 << false;
        QTest::newRow("all fields empty") << QStringLiteral("..") << 0 << false;
        // The weights do not keep two-digit fields apart.
        QTest::newRow("two-digit minor") << QStringLiteral("1.10.0") << 200 << false;
        QTest::newRow("two-digit major") << QStringLiteral("12.3.4") << 1234 << false;
        QTest::newRow("trailing text in a field") << QStringLiteral("2.0.5b") << 205 << false;
        // A field too large for int makes the result INT_MAX, with no report.
        QTest::newRow("huge field saturates") << QStringLiteral("99999999999.0.0") << std::numeric_limits<int>::max() << false;
    }

    void versionNumber()
    {
        QFETCH(QString, version);
        QFETCH(int, number);
        QFETCH(bool, reported);

        // The recorder is created before the call, so any box raised during it lands in ui.boxes.
        RecordingUi ui;
        QCOMPARE(CQVGlobals::GetCQVVersion(version), number);
        if (!reported) {
            QVERIFY(ui.boxes.isEmpty());
            return;
        }
        QCOMPARE(ui.boxes.size(), 1);
        // The single box carries code 64 and no title, and its text quotes the string exactly as
        // given.
        QCOMPARE(ui.boxes.first().code, 64);
        QVERIFY(ui.boxes.first().title.isEmpty());
        QCOMPARE(ui.boxes.first().text, QStringLiteral("This version string: ") + version + QStringLiteral(" is not correctly formated"));
    }

    void badVersionMessageText()
    {
        RecordingUi ui;
        QCOMPARE(CQVGlobals::GetCQVVersion(QStringLiteral("2.0")), 0);
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.first().text, QStringLiteral("This version string: 2.0 is not correctly formated"));
    }
};

QTEST_MAIN(TestComponentVersions)
#include "tst_componentversions.moc"
