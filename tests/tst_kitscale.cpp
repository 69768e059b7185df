#include "kit/KitScale.h"
#include "kit/KitText.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

// The design's pixel sizes follow the desktop's font: exactly the design at
// the default font, in proportion otherwise.
class TestKitScale : public QObject
{
    Q_OBJECT

private:
    QFont m_startFont;

    static QFont pointFont(double points)
    {
        QFont f = QApplication::font();
        f.setPointSizeF(points);
        return f;
    }

private slots:
    void initTestCase()
    {
        m_startFont = QApplication::font();
        // The rule counts points on the screen's logical resolution, which
        // is 96 dpi on the platform the tests run on.
        QVERIFY(QGuiApplication::primaryScreen());
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
    }
    void cleanup() { QApplication::setFont(m_startFont); }

    // The platform's default font is the font the design was drawn with.
    void defaultFontIsTheDesign()
    {
        QCOMPARE(KitScale::pixelSizeOf(m_startFont), KitScale::kDesignFontPixels);
        QCOMPARE(KitScale::designScale(), 1.0);
    }

    void scaleFor_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<double>("scale");
        QFont pixels;
        pixels.setPixelSize(24);
        QTest::newRow("9 pt") << pointFont(9) << 1.0;
        QTest::newRow("11 pt") << pointFont(11) << 11.0 / 9.0;
        QTest::newRow("18 pt") << pointFont(18) << 2.0;
        QTest::newRow("24 px") << pixels << 2.0;
        QTest::newRow("6 pt, smaller than the design") << pointFont(6) << 6.0 / 9.0;
        QTest::newRow("absurd size, bounded") << pointFont(4000) << 16.0;
    }
    void scaleFor()
    {
        QFETCH(QFont, font);
        QFETCH(double, scale);
        QCOMPARE(KitScale::scaleFor(font), scale);
    }

    void scaled_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("result");
        QTest::newRow("scale 1 keeps the design") << 147 << 1.0 << 147;
        QTest::newRow("rounded to nearest, up") << 25 << 1.5 << 38;
        QTest::newRow("rounded to nearest, down") << 20 << 14.0 / 9.0 << 31;
        QTest::newRow("shrinks below the design") << 12 << 0.75 << 9;
        QTest::newRow("zero stays") << 0 << 2.0 << 0;
        QTest::newRow("negative stays") << -5 << 2.0 << -5;
        QTest::newRow("saturates") << 2'000'000'000 << 16.0 << 2'147'483'647;
    }
    void scaled()
    {
        QFETCH(int, design);
        QFETCH(double, scale);
        QFETCH(int, result);
        QCOMPARE(KitScale::scaled(design, scale), result);
    }

    // A control's font given in pixels grows with the application's font,
    // also after the application's font changed.
    void fontSizeFollowsTheDesktop_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("pixels");
        QTest::newRow("9 pt, 12 px") << 9.0 << 12 << 12;
        QTest::newRow("9 pt, 36 px") << 9.0 << 36 << 36;
        QTest::newRow("14 pt, 12 px") << 14.0 << 12 << 19;
        QTest::newRow("18 pt, 11 px") << 18.0 << 11 << 22;
        QTest::newRow("6 pt, 1 px stays visible") << 6.0 << 1 << 1;
    }
    void fontSizeFollowsTheDesktop()
    {
        QFETCH(double, points);
        QFETCH(int, given);
        QFETCH(int, pixels);
        QApplication::setFont(pointFont(points));
        QCOMPARE(KitText::fontFor(QStringLiteral("System"), given, false, false, false).pixelSize(), pixels);
        // The default size stays the application's own.
        QCOMPARE(KitText::fontFor(QStringLiteral("System"), 0, false, false, false).pointSizeF(), points);
    }
};

QTEST_MAIN(TestKitScale)
#include "tst_kitscale.moc"
