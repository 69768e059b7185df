/*
 * Checks how STText sizes and places itself around its text. SetText measures the text in the
 * current font and gives ST() that size. It then gives the label that size plus the margin on
 * every side. Style setters only change how later texts are measured. The width rule is tested
 * directly through labelWidth, and the widget tests recompute it with expectedLabelSize, widened
 * to the inked extent that TextInk reports so an italic overhang counts. Rows built from a Setter
 * run the same checks after different preparations, and further tests cover the opening defaults,
 * empty texts, a copied TFont descriptor and the colour actually painted.
 */
#include "kit/STText.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"
#include "support/TextInk.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// The label size a text should get in the label's current font.
QSize expectedLabelSize(const STText &label, const QString &text)
{
    // Measuring in ST()'s own font means the size, bold and family set before SetText are all
    // reflected. The integer line height is both the label height and the base of the bold extra.
    const QFont f = label.ST()->font();
    const int height = QFontMetrics(f).height();
    // The advance stays fractional so the bold extra is added before the one conversion to int.
    // For example, 59.9 plain gives 59, but 59.9 + 0.3 × 16 = 64.7 gives 64, as the labelWidth
    // rows expect.
    double width = QFontMetricsF(f).horizontalAdvance(text);
    if (f.bold())
        width += 0.3 * height;
    return {Fw::toInt32(width), height};
}

// How far right the label's text inks as the label draws it: a glyph may
// reach past the advance (italics), and the label must not cut it.
int inkedWidth(QWidget *label)
{
    // Starting at 0 means a text with no ink gives width 0, so the caller's max falls back to the
    // advance.
    int width = 0;
    for (const TextInk::DrawnText &drawn : TextInk::drawnTexts(label)) {
        const QRect ink = TextInk::inkOf(drawn);
        // right() + 1 turns the last inked column into a width. Empty rectangles are skipped so
        // their coordinates never enter the maximum.
        if (!ink.isEmpty())
            width = std::max(width, ink.right() + 1);
    }
    return width;
}

using Setter = std::function<void(STText &)>;

} // namespace

// Registering Setter lets addColumn<Setter> and QFETCH carry lambdas through data rows.
Q_DECLARE_METATYPE(Setter)

class TestSTText : public QObject
{
    Q_OBJECT

private slots:
    // These rows drive the static labelWidth without a widget. For example, 10.5 + 0.3 × 10 = 13.5
    // becomes 13, which shows the bold extra and the fraction are summed before a single
    // truncation, and 0.0 stays 0.
    void labelWidth_data()
    {
        QTest::addColumn<double>("stringWidth");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain truncates") << 59.9 << 16 << false << 59;
        QTest::newRow("bold adds 0.3 x height before truncating") << 59.9 << 16 << true << 64;
        QTest::newRow("bold fractions add up") << 10.5 << 10 << true << 13;
        QTest::newRow("empty plain") << 0.0 << 16 << false << 0;
    }
    void labelWidth()
    {
        QFETCH(double, stringWidth);
        QFETCH(int, textHeight);
        QFETCH(bool, bold);
        QFETCH(int, expected);
        QCOMPARE(STText::labelWidth(stringWidth, textHeight, bold), expected);
    }

    void creationAndOpening()
    {
        QWidget window;
        STText label(&window);
        // Opened as made, and as large as its empty text: no width, the label's height.
        QCOMPARE(label.geometry(), QRect(32, 32, 0, 20));
        QCOMPARE(label.sizeHint(), QSize(0, 20));
        QCOMPARE(label.ST()->geometry(), QRect(0, 0, 0, 20));
        QCOMPARE(label.ST()->objectName(), QStringLiteral("ST"));
        QCOMPARE(label.Margin(), 0);
        // Texts come from the language tables and are shown as they are, never as markup.
        QCOMPARE(label.ST()->textFormat(), Qt::PlainText);

        // A window's Open keeps the size the window gave.
        label.setGeometry(10, 20, 80, 30);
        // Open after setGeometry keeps the caller's 80 × 30 and leaves ST() at its created 0 × 20.
        // It sets a 12-pixel, plain, black font without resizing anything.
        label.Open();
        QCOMPARE(label.Margin(), 0);
        QCOMPARE(label.geometry(), QRect(10, 20, 80, 30));
        QCOMPARE(label.ST()->geometry(), QRect(0, 0, 0, 20));
        QCOMPARE(label.ST()->font().pixelSize(), 12);
        QVERIFY(!label.ST()->font().bold());
        QVERIFY(!label.ST()->font().italic());
        QVERIFY(!label.ST()->font().underline());
        QCOMPARE(label.ST()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }

    // Each row prepares the label (opened or not), then sets a text.
    void setTextSizes_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<Setter>("prepare");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("margin");

        // A no-op preparation for rows that vary only the opening or the text.
        const Setter nothing = [](STText &) {};
        QTest::newRow("plain") << true << nothing << "Hello world" << 0;
        // This label is never opened, and its margin must still be 0.
        QTest::newRow("opened as made: the margin is 0") << false << nothing << "Hello" << 0;
        QTest::newRow("margin 5") << true << Setter([](STText &l) { l.SetTextMargin(5); }) << "Hi" << 5;
        QTest::newRow("bold") << true << Setter([](STText &l) { l.SetTextBold(true); }) << "Hello world" << 0;
        QTest::newRow("italic") << true << Setter([](STText &l) { l.SetTextItalic(true); }) << "Hello world" << 0;
        QTest::newRow("underline") << true << Setter([](STText &l) { l.SetTextUnderline(true); }) << "Hello world"
                                   << 0;
        QTest::newRow("size 24") << true << Setter([](STText &l) { l.SetTextSize(24); }) << "Hello" << 0;
        // The expected height is one font line, so a newline must not make ST() two lines tall.
        QTest::newRow("line break measured one line high") << true << nothing << "one\ntwo" << 0;
        const qint32 max = std::numeric_limits<qint32>::max();
        const qint32 min = std::numeric_limits<qint32>::min();
        // Margins at the Int32 limits check that positions and sizes are clamped rather than
        // overflowing when doubled and added to the text size.
        QTest::newRow("margin at the Int32 maximum") << true << Setter([max](STText &l) { l.SetTextMargin(max); })
                                                     << "Hi" << max;
        QTest::newRow("margin at the Int32 minimum") << true << Setter([min](STText &l) { l.SetTextMargin(min); })
                                                     << "Hi" << min;
    }
    void setTextSizes()
    {
        QFETCH(bool, open);
        QFETCH(Setter, prepare);
        QFETCH(QString, text);
        QFETCH(int, margin);

        QWidget window;
        STText label(&window);
        // The label is moved before SetText so the final pos check shows that SetText resizes
        // without moving the label.
        label.move(7, 9);
        if (open)
            label.Open();
        // prepare runs after Open and before SetText because style setters affect only texts set
        // after them.
        prepare(label);
        label.SetText(text);

        QSize expected = expectedLabelSize(label, text);
        // The advance can fall short of an italic glyph's overhang, so the expected width is the
        // larger of the advance and the inked right edge.
        expected.setWidth(std::max(expected.width(), inkedWidth(label.ST())));
        QCOMPARE(label.ST()->size(), expected);
        // Nothing is placed or sized beyond what a widget can be: a wilder
        // margin counts as QWIDGETSIZE_MAX, and the far edges never wrap.
        const int placed = qBound(-QWIDGETSIZE_MAX, margin, QWIDGETSIZE_MAX);
        // The sums are done in 64 bits and held to 0..QWIDGETSIZE_MAX. At the Int32 maximum
        // margin, placed is QWIDGETSIZE_MAX and the doubled sum is held at QWIDGETSIZE_MAX. At the
        // minimum, the sum goes negative and gives 0.
        const auto bounded = [](qint64 v) { return int(std::clamp<qint64>(v, 0, QWIDGETSIZE_MAX)); };
        QCOMPARE(label.ST()->pos(), QPoint(placed, placed));
        QCOMPARE(label.size(), QSize(bounded(expected.width() + 2 * qint64(placed)),
                                     bounded(expected.height() + 2 * qint64(placed))));
        // A right edge left of the left edge would mean a wrapped width. The checks require this
        // to hold even at the extreme margins.
        QVERIFY(label.ST()->geometry().right() >= label.ST()->geometry().left());
        QVERIFY(label.ST()->geometry().bottom() >= label.ST()->geometry().top());
        // Margin() reports the value as given, unclamped, although placement used the bounded one.
        QCOMPARE(label.Margin(), margin);
        QCOMPARE(label.pos(), QPoint(7, 9));
        QCOMPARE(label.ST()->text(), text);
    }

    void styleChangesTheMeasure()
    {
        QWidget window;
        STText label(&window);
        label.Open();
        const QString text = QStringLiteral("Measured text");

        // The width and height found here are the baselines for the style changes below.
        label.SetText(text);
        const int plain = label.width();
        const int lineHeight = label.height();
        QVERIFY(plain > 0);

        // Italic and underline leave the line height alone. Italic may widen the ink, so only the
        // height is compared.
        label.SetTextItalic(true);
        label.SetTextUnderline(true);
        // Setters affect only later measurement, so the text is set again after each change.
        label.SetText(text);
        QCOMPARE(label.height(), lineHeight);

        label.SetTextItalic(false);
        label.SetTextUnderline(false);
        label.SetTextBold(true);
        label.SetText(text);
        QFont bold = label.ST()->font();
        QVERIFY(bold.bold());
        const double boldAdvance = QFontMetricsF(bold).horizontalAdvance(text);
        // Bold follows the labelWidth rule: the bold advance plus 0.3 of the line height,
        // converted once.
        QCOMPARE(label.width(), Fw::toInt32(boldAdvance + 0.3 * QFontMetrics(bold).height()));
        QVERIFY(label.width() > plain);

        // A 24-pixel size gives a taller line, and the height follows the new font's metrics.
        label.SetTextSize(24);
        label.SetText(text);
        QCOMPARE(label.height(), QFontMetrics(label.ST()->font()).height());
        QVERIFY(label.height() > lineHeight);
    }

    void emptyText_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("margin");
        QTest::newRow("opened") << true << 0;
        QTest::newRow("opened as made") << false << 0;
    }
    void emptyText()
    {
        QFETCH(bool, open);
        QFETCH(int, margin);
        QWidget window;
        STText label(&window);
        if (open)
            label.Open();
        // Emptying the text removes the width but keeps a line's height. The outer label adds the
        // margin on both sides.
        label.SetText(QString());
        // The label keeps its height: only its width goes to 0.
        QCOMPARE(label.ST()->size(), QSize(0, 20));
        QCOMPARE(label.size(), QSize(2 * margin, 20 + 2 * margin));

        // Setting a real text first checks that emptying shrinks the width back to 0 rather than
        // keeping the old one.
        label.SetText(QStringLiteral("abc"));
        label.SetText(QString());
        QCOMPARE(label.ST()->width(), 0);
        QCOMPARE(label.width(), 2 * margin);
        // The height kept after emptying is the line height of the font in force, which is the 20
        // checked above.
        QCOMPARE(label.ST()->height(), QFontMetrics(label.ST()->font()).height());
    }

    // Each row changes style, margin, alignment, text or font after the label is sized. Neither
    // the label nor ST() may change geometry, because sizing belongs to SetText.
    void settersDoNotResize_data()
    {
        QTest::addColumn<Setter>("setter");
        QTest::newRow("size") << Setter([](STText &l) { l.SetTextSize(24); });
        QTest::newRow("font name") << Setter([](STText &l) { l.SetTextFont(QStringLiteral("DejaVu Serif")); });
        QTest::newRow("bold") << Setter([](STText &l) { l.SetTextBold(true); });
        QTest::newRow("italic") << Setter([](STText &l) { l.SetTextItalic(true); });
        QTest::newRow("underline") << Setter([](STText &l) { l.SetTextUnderline(true); });
        QTest::newRow("colour") << Setter([](STText &l) { l.SetTextColor(QColor(255, 0, 255)); });
        QTest::newRow("margin") << Setter([](STText &l) { l.SetTextMargin(8); });
        QTest::newRow("align") << Setter([](STText &l) { l.SetTextAlign(3); });
        QTest::newRow("transparent") << Setter([](STText &l) { l.SetTextTransparent(false); });
        // ReSetText replaces the text without the resize that SetText performs.
        QTest::newRow("longer text, no resize") << Setter([](STText &l) { l.ReSetText(QStringLiteral("a much longer text than before")); });
        // A full descriptor, 40 pixels and bold, is taken without resizing either widget.
        QTest::newRow("font descriptor") << Setter([](STText &l) {
            TFont f;
            f.Init();
            f.Size = 40;
            f.Bold = true;
            l.SetTextFont(f);
        });
    }
    void settersDoNotResize()
    {
        QFETCH(Setter, setter);
        QWidget window;
        STText label(&window);
        label.Open();
        label.SetText(QStringLiteral("Short"));
        const QRect outer = label.geometry();
        const QRect inner = label.ST()->geometry();
        setter(label);
        QCOMPARE(label.geometry(), outer);
        QCOMPARE(label.ST()->geometry(), inner);
    }

    void fontDescriptor()
    {
        QWidget window;
        STText label(&window);
        label.Open();
        TFont f;
        f.Init();
        f.Size = 30;
        f.Bold = true;
        f.Italic = true;
        f.Colour = QColor(128, 0, 128);
        // The two-argument SetText applies the descriptor's size, bold, italic and colour before
        // measuring. With a margin of 0, the label size equals the text size in that font.
        label.SetText(QStringLiteral("Sample"), f);

        const QFont applied = label.ST()->font();
        QCOMPARE(applied.pixelSize(), 30);
        QVERIFY(applied.bold());
        QVERIFY(applied.italic());
        QVERIFY(!applied.underline());
        QCOMPARE(label.ST()->palette().color(QPalette::WindowText), QColor(128, 0, 128));
        QCOMPARE(label.size(), expectedLabelSize(label, QStringLiteral("Sample")));

        // The label copied the descriptor: changing it afterwards changes nothing.
        f.Size = 10;
        f.Bold = false;
        f.Colour = QColor(0, 255, 0);
        QCOMPARE(label.ST()->font().pixelSize(), 30);
        QVERIFY(label.ST()->font().bold());
        QCOMPARE(label.ST()->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    }

    void drawsItsTextInItsColour()
    {
        QWidget window;
        window.resize(200, 60);
        STText label(&window);
        label.Open();
        label.SetTextColor(QColor(255, 0, 0));
        // Wide capitals give enough red pixels that antialiasing cannot hide them all.
        label.SetText(QStringLiteral("MMMM"));
        const QImage image = label.grab().toImage();
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            for (int x = 0; x < image.width() && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                // These thresholds accept antialiased near-red pixels, not only exact 255, 0, 0.
                red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(red);
    }
};

// Creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(TestSTText)
#include "tst_sttext.moc"
