/*
 * Checks STTextO, a label that draws its text turned by a right angle and sizes itself to the
 * turned text. geometryFor and anchorFor are tested on numbers alone. geometryFor keeps 90, -90 or
 * 180 and takes any other angle as 0. It adds a margin of a third of the line height to the text
 * length, and swaps width and height when upright. anchorFor gives the baseline point in the
 * control that the text is drawn from. The widget tests grab the control and find red ink with
 * inkBounds, drawn through redFont descriptors, to check where and along which direction the text
 * lands. They also check how the default and desktop fonts are followed and that the descriptor is
 * copied.
 */
#include "kit/STTextO.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QtTest>

#include <limits>

namespace {

// Pure red lets text ink be told apart from the background and from black text.
const QColor kInk(255, 0, 0);

// The rectangle covered by text ink (reddish pixels) in a grab of the control.
QRect inkBounds(QWidget &control)
{
    const QImage image = control.grab().toImage();
    // The box starts as a null QRect and grows by uniting single pixels, so it stays null when no
    // pixel matches.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red must exceed both green and blue by 60. Antialiased red edges count, while grey,
            // white and black never do.
            if (c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// Init first so every other field keeps its default, and only the size and colour change.
TFont redFont(int size)
{
    TFont f;
    f.Init();
    f.Size = size;
    f.Colour = kInk;
    return f;
}

} // namespace

class TestSTTextO : public QObject
{
    Q_OBJECT

private slots:
    void geometryFor_data()
    {
        QTest::addColumn<double>("stringWidth");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("rot");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QSize>("size");
        // 60.7 plus margin 5 is 65.7, which becomes 65. At 90 or -90 the same numbers are swapped
        // into 16 × 65.
        QTest::newRow("0") << 60.7 << 16 << 0 << 0 << 5 << QSize(65, 16);
        QTest::newRow("90 swaps") << 60.7 << 16 << 90 << 90 << 5 << QSize(16, 65);
        QTest::newRow("-90 swaps") << 60.7 << 16 << -90 << -90 << 5 << QSize(16, 65);
        QTest::newRow("180") << 60.7 << 16 << 180 << 180 << 5 << QSize(65, 16);
        // Angles other than 0, 90, -90 and 180 fall back to 0, including 270 and -180, although
        // those describe the same turns as -90 and 180.
        QTest::newRow("45 is taken as 0") << 60.7 << 16 << 45 << 0 << 5 << QSize(65, 16);
        QTest::newRow("270 is taken as 0") << 60.7 << 16 << 270 << 0 << 5 << QSize(65, 16);
        QTest::newRow("-180 is taken as 0") << 60.7 << 16 << -180 << 0 << 5 << QSize(65, 16);
        // With no text, the length is the margin alone.
        QTest::newRow("empty text is margin long") << 0.0 << 16 << 0 << 0 << 5 << QSize(5, 16);
        QTest::newRow("empty text at 90") << 0.0 << 16 << 90 << 90 << 5 << QSize(16, 5);
        // The margin is the line height over 3: 18 gives 6, so the length is 10 + 6 = 16, and 2
        // gives 0, so the length stays 10.
        QTest::newRow("height 18 gives margin 6") << 10.0 << 18 << 0 << 0 << 6 << QSize(16, 18);
        QTest::newRow("height 2 gives margin 0") << 10.0 << 2 << 0 << 0 << 0 << QSize(10, 2);
        // No widget is larger than QWIDGETSIZE_MAX: a wider text or a taller line is held there.
        QTest::newRow("text wider than a widget") << 1e12 << 16 << 0 << 0 << 5 << QSize(QWIDGETSIZE_MAX, 16);
        QTest::newRow("text wider than a widget at 90") << 1e12 << 16 << 90 << 90 << 5 << QSize(16, QWIDGETSIZE_MAX);
        // At the Int32 maximum height the margin is 2147483647 / 3 = 715827882, and both sides are
        // held to QWIDGETSIZE_MAX.
        QTest::newRow("line at the Int32 maximum") << 10.0 << std::numeric_limits<qint32>::max() << -90 << -90
                                                   << 715827882 << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    void geometryFor()
    {
        QFETCH(double, stringWidth);
        QFETCH(int, textHeight);
        QFETCH(int, angle);
        QFETCH(int, rot);
        QFETCH(int, margin);
        QFETCH(QSize, size);
        const STTextO::Geometry g = STTextO::geometryFor(stringWidth, textHeight, angle);
        QCOMPARE(g.Rot, rot);
        QCOMPARE(g.Margin, margin);
        QCOMPARE(QSize(g.Width, g.Height), size);
    }

    void anchorFor_data()
    {
        QTest::addColumn<int>("rot");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("anchor");
        // Ascent 13 of a 16-pixel line: the descent is 3.
        QTest::newRow("0: centre of the width, on the baseline") << 0 << QSize(65, 16) << QPoint(32, 13);
        // At 0 the anchor sits at half the width, 65 / 2 = 32, and at the ascent, 13, down. At 90
        // the same numbers turn: the baseline is 13 in from the left and the anchor halfway down
        // the length.
        QTest::newRow("90: ascenders towards the left") << 90 << QSize(16, 65) << QPoint(13, 32);
        // With the ascenders facing right, the baseline lies the descent, 3, in from the left.
        QTest::newRow("-90: ascenders towards the right") << -90 << QSize(16, 65) << QPoint(3, 32);
        // Upside down, the baseline lies the descent, 3, below the top.
        QTest::newRow("180: ascenders towards the bottom") << 180 << QSize(65, 16) << QPoint(32, 3);
    }
    void anchorFor()
    {
        QFETCH(int, rot);
        QFETCH(QSize, size);
        QFETCH(QPoint, anchor);
        QCOMPARE(STTextO::anchorFor(rot, size, 13, 16), anchor);
    }

    void creation()
    {
        QWidget window;
        STTextO label(&window);
        // As large as its empty text: a line high, a third of a line long.
        const int line = QFontMetrics(QGuiApplication::font()).height();
        // int(line / 3.0) truncates the third of a line that an empty text is long.
        const QRect made(32, 32, int(line / 3.0), line);
        QCOMPARE(label.geometry(), made);
        QCOMPARE(label.sizeHint(), made.size());
        QCOMPARE(label.Rot(), 0);
        label.Open();
        QCOMPARE(label.geometry(), made);
        // Nothing to draw before the first text.
        QVERIFY(inkBounds(label).isNull());
    }

    void sizesToTheTurnedText_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("rot");
        QTest::addColumn<bool>("upright");
        QTest::newRow("0") << 0 << 0 << false;
        QTest::newRow("90") << 90 << 90 << true;
        QTest::newRow("-90") << -90 << -90 << true;
        QTest::newRow("180") << 180 << 180 << false;
        QTest::newRow("45 behaves as 0") << 45 << 0 << false;
    }
    void sizesToTheTurnedText()
    {
        QFETCH(int, angle);
        QFETCH(int, rot);
        QFETCH(bool, upright);

        QWidget window;
        STTextO label(&window);
        label.move(40, 50);
        const QString text = QStringLiteral("Rotated sample");
        const TFont font = redFont(20);
        // The three-argument SetText sets the text, angle and descriptor together and resizes to
        // the result.
        label.SetText(text, angle, font);

        // The expected metrics are recomputed from the application font at 20 pixels, and the
        // label must agree with them.
        QFont f = QGuiApplication::font();
        f.setPixelSize(20);
        const int height = QFontMetrics(f).height();
        const int margin = Fw::toInt32(height / 3.0);
        const int length = Fw::toInt32(QFontMetricsF(f).horizontalAdvance(text) + margin);
        QCOMPARE(label.Rot(), rot);
        QCOMPARE(label.TextHeight(), height);
        QCOMPARE(label.TextAscent(), QFontMetrics(f).ascent());
        QCOMPARE(label.Margin(), margin);
        QCOMPARE(label.size(), upright ? QSize(height, length) : QSize(length, height));
        QCOMPARE(label.pos(), QPoint(40, 50));
        // Rotation is -rot in radians, using this approximation of pi, so 90 gives about -1.5708.
        QCOMPARE(label.Rotation(), -rot * 3.14159265 / 180);

        // The ink is drawn inside the control, along the text's direction.
        const QRect ink = inkBounds(label);
        QVERIFY(!ink.isNull());
        // All the ink lies inside the control, so the size and anchor cut no glyph off.
        QVERIFY(QRect(QPoint(0, 0), label.size()).contains(ink));
        // Upright turns give ink taller than wide, and level ones give ink wider than tall.
        if (upright)
            QVERIFY2(ink.height() > ink.width(), qPrintable(QStringLiteral("ink %1 x %2").arg(ink.width()).arg(ink.height())));
        else
            QVERIFY2(ink.width() > ink.height(), qPrintable(QStringLiteral("ink %1 x %2").arg(ink.width()).arg(ink.height())));
    }

    // A lone "I" at the start of the text, followed by blanks, shows where the
    // text begins, and "T" (no descender) which side its ascenders face.
    void turnsCounterClockwise_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("where");
        QTest::newRow("0 reads left to right") << 0 << "left";
        QTest::newRow("90 reads bottom to top") << 90 << "bottom";
        QTest::newRow("-90 reads top to bottom") << -90 << "top";
        QTest::newRow("180 reads upside down") << 180 << "right";
    }
    void turnsCounterClockwise()
    {
        QFETCH(int, angle);
        QFETCH(QString, where);
        QWidget window;
        STTextO label(&window);
        // The trailing blanks lengthen the text without adding ink. The single glyph therefore
        // marks the text's start, and its side of the baseline.
        label.SetText(QStringLiteral("T          "), angle, redFont(24));
        const QRect ink = inkBounds(label);
        QVERIFY(!ink.isNull());
        const QPoint centre = ink.center();
        const int midX = label.width() / 2;
        const int midY = label.height() / 2;
        // The ascent and descent are the bands on either side of the baseline across the control's
        // thickness.
        const int ascent = label.TextAscent();
        const int descent = label.TextHeight() - ascent;
        // The glyph sits at the start of the text and on the ascender side of the baseline.
        if (where == QLatin1String("left")) {
            QVERIFY(centre.x() < midX);
            // At 0 the baseline is at y = ascent, so ink above it ends no lower than the ascent.
            QVERIFY(ink.bottom() <= ascent);
        } else if (where == QLatin1String("bottom")) {
            QVERIFY(centre.y() > midY);
            // At 90 the ascenders face left, so the ink ends at or left of the baseline at x =
            // ascent.
            QVERIFY(ink.right() <= ascent);
        } else if (where == QLatin1String("top")) {
            QVERIFY(centre.y() < midY);
            // At -90 the baseline is the descent in from the left. One pixel of slack allows for
            // antialiasing.
            QVERIFY(ink.left() >= descent - 1);
        } else {
            QVERIFY(centre.x() > midX);
            // At 180 the baseline is the descent below the top, with the same one-pixel slack.
            QVERIFY(ink.top() >= descent - 1);
        }
    }

    void lineHeight16GivesMargin5()
    {
        int size = 0;
        // Searches pixel sizes 8 to 30 for a 16-pixel line so that 16 / 3 = 5 can be checked on a
        // real font. The test skips if no size gives one.
        for (int candidate = 8; candidate <= 30 && size == 0; ++candidate) {
            QFont f = QGuiApplication::font();
            f.setPixelSize(candidate);
            if (QFontMetrics(f).height() == 16)
                size = candidate;
        }
        if (size == 0)
            QSKIP("No pixel size of the default font gives a 16-pixel line");
        QWidget window;
        STTextO label(&window);
        label.SetText(QStringLiteral("abc"), 0, redFont(size));
        QCOMPARE(label.TextHeight(), 16);
        QCOMPARE(label.Margin(), 5);
        QCOMPARE(label.height(), 16);
    }

    void twoArgumentFormUsesTheDefaultFont()
    {
        QWidget window;
        STTextO label(&window);
        const QString text = QStringLiteral("Default");
        TFont big = redFont(40);
        big.Bold = true;
        label.SetText(text, 0, big);
        // The two-argument form drops the earlier descriptor: the height and colour return to the
        // application font's, and the text turns to 90.
        label.SetText(text, 90);

        const QFont standard = QGuiApplication::font();
        const int height = QFontMetrics(standard).height();
        QCOMPARE(label.TextHeight(), height);
        QCOMPARE(label.size(),
                 QSize(height, Fw::toInt32(QFontMetricsF(standard).horizontalAdvance(text) + Fw::toInt32(height / 3.0))));
        QCOMPARE(label.Rot(), 90);
        // Black text now: no red ink left.
        QVERIFY(inkBounds(label).isNull());
    }

    // A label given its own font keeps it, colour and all, when the
    // desktop's font changes; its size, a design size, follows the desktop's
    // font as a label given the same font then would.
    void ownFontFollowsADesktopFontChange()
    {
        QWidget window;
        STTextO label(&window);
        label.SetText(QStringLiteral("Own"), 90, redFont(20));
        const QSize before = label.size();
        QFont desktop = QGuiApplication::font();
        const QFont first = desktop;
        // The guard restores the desktop font even when a failed comparison returns early.
        const auto restore = qScopeGuard([first] { QApplication::setFont(first); });
        desktop.setPixelSize(30);
        QApplication::setFont(desktop);
        // Delivers the font-change events so the label remeasures before it is compared.
        QCoreApplication::sendPostedEvents();
        // A label made after the change with the same descriptor is the reference for size and
        // picture.
        STTextO fresh(&window);
        fresh.SetText(QStringLiteral("Own"), 90, redFont(20));
        QCOMPARE(label.TextHeight(), fresh.TextHeight());
        QCOMPARE(label.size(), fresh.size());
        QVERIFY(label.size() != before);
        QVERIFY(!inkBounds(label).isNull());
        // Identical grabs show the glyphs and the colour match a fresh label's.
        QCOMPARE(label.grab().toImage(), fresh.grab().toImage());

        // Restoring the font shows the label follows the change back as well.
        QApplication::setFont(first);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(label.size(), before);
    }

    void emptyText()
    {
        QWidget window;
        STTextO label(&window);
        label.SetText(QString(), -90, redFont(18));
        const int height = label.TextHeight();
        // At -90 an empty text gives a control a line wide and one margin long.
        QCOMPARE(label.size(), QSize(height, Fw::toInt32(height / 3.0)));
        QVERIFY(inkBounds(label).isNull());
    }

    void descriptorIsCopied()
    {
        QWidget window;
        STTextO label(&window);
        TFont font = redFont(20);
        label.SetText(QStringLiteral("Copy"), 0, font);
        const QSize before = label.size();
        // Changing the caller's descriptor alters neither the size nor the red ink, so the label
        // kept its own copy.
        font.Size = 40;
        font.Colour = QColor(0, 0, 0);
        QCOMPARE(label.size(), before);
        QVERIFY(!inkBounds(label).isNull());
    }
};

// Also creates the QApplication that setFont acts on.
QTEST_MAIN(TestSTTextO)
#include "tst_sttexto.moc"
