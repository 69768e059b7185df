/*
 * Tests TPB, a push button that sizes itself to its caption. The static formulas sizeFor and
 * boundedWidth are checked through data rows with fixed numbers. The widget calls SetText, Open
 * and Resize are checked against oneLineSize, which recomputes the expected size from the button's
 * own font metrics. ResetText and SetTextFont change only the caption or font, so the size waits
 * for the next sizing call, and every sizing call keeps the button's position. captionInk compares
 * a formula-sized button with one 24 pixels taller, so any clipping of the caption would show.
 */
#include "support/ImageChecks.h"
#include "kit/TPB.h"
#include "kit/TFont.h"
#include "platform/TextFunctions.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The size a one-line caption should give in the button's font.
QSize oneLineSize(const TPB &button, const QString &caption)
{
    const QFontMetricsF metrics(button.font());
    // The caption's room is one line height plus 4 pixels, and twice that room is added to the
    // width as margin.
    const double h = metrics.height() + 4;
    // For a 16-pixel line and a 60-pixel caption, h is 20 and the width is 60 + 40 = 100.
    return {Fw::toInt32(metrics.horizontalAdvance(caption) + 2 * h), Fw::toInt32(h)};
}

// A caption of blank-separated words, laid out wider than pixels.
QString captionWiderThan(const QFont &font, double pixels)
{
    QString caption = QStringLiteral("word");
    // The loop stops only once the caption is strictly wider than pixels, and the result always
    // holds at least one word.
    while (QFontMetricsF(font).horizontalAdvance(caption) <= pixels)
        caption += QStringLiteral(" word");
    return caption;
}

// The pixels of the caption as the button shows it: where its picture
// differs from the same button without a caption.
QImage captionInk(TPB &button)
{
    const QImage shown = button.grab().toImage();
    const QString caption = button.text();
    // ResetText changes the caption without resizing, so the blank picture has the same size as
    // the shown one and the two can be compared pixel by pixel.
    button.ResetText(QString());
    const QImage blank = button.grab().toImage();
    // Restores the caption so the button is left as it was found.
    button.ResetText(caption);
    return ImageChecks::differences(shown, blank);
}

} // namespace

class TestTPB : public QObject
{
    Q_OBJECT

private slots:
    void sizeFor_data()
    {
        QTest::addColumn<double>("stringWidth");
        QTest::addColumn<double>("stringHeight");
        QTest::addColumn<QSize>("size");
        // h = 16 + 4 = 20 and width = 60 + 2 × 20 = 100.
        QTest::newRow("16 high, 60 wide") << 60.0 << 16.0 << QSize(100, 20);
        // 60.9 + 40 = 100.9 is cut to 100, not rounded up.
        QTest::newRow("fractional width truncates") << 60.9 << 16.0 << QSize(100, 20);
        // h = 20.5, so the width is 60 + 41 = 101, while the height 20.5 is cut to 20.
        QTest::newRow("fractional height counts twice in the width") << 60.0 << 16.5 << QSize(101, 20);
        // h = 32 + 4 = 36 and width = 60 + 72 = 132.
        QTest::newRow("two lines") << 60.0 << 32.0 << QSize(132, 36);
        // The empty caption still gets the 2 × 20 margin.
        QTest::newRow("empty caption") << 0.0 << 16.0 << QSize(40, 20);
    }
    void sizeFor()
    {
        QFETCH(double, stringWidth);
        QFETCH(double, stringHeight);
        QFETCH(QSize, size);
        QCOMPARE(TPB::sizeFor(stringWidth, stringHeight), size);
    }

    void boundedWidth_data()
    {
        QTest::addColumn<int>("natural");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("below the minimum") << 80 << 100 << 200 << 100;
        QTest::newRow("between") << 150 << 100 << 200 << 150;
        QTest::newRow("above the maximum") << 250 << 100 << 200 << 200;
        // With crossed bounds the maximum is applied last, so the result is maxWidth whatever the
        // natural width.
        QTest::newRow("crossed bounds, narrow") << 80 << 200 << 100 << 100;
        QTest::newRow("crossed bounds, middle") << 150 << 200 << 100 << 100;
        QTest::newRow("crossed bounds, wide") << 250 << 200 << 100 << 100;
    }
    void boundedWidth()
    {
        QFETCH(int, natural);
        QFETCH(int, minWidth);
        QFETCH(int, maxWidth);
        QFETCH(int, width);
        QCOMPARE(TPB::boundedWidth(natural, minWidth, maxWidth), width);
    }

    void sizesToItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("default font") << "Check for update" << 0 << false;
        QTest::newRow("large bold") << "OK" << 30 << true;
        QTest::newRow("empty caption") << "" << 0 << false;
    }
    void sizesToItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QWidget window;
        TPB button(&window);
        // Sizing must change only the size, never this position.
        button.move(12, 34);
        TFont font;
        font.Init();
        font.Size = pixelSize;
        font.Bold = bold;
        button.SetText(caption, font);
        QCOMPARE(button.text(), caption);
        QCOMPARE(button.font().bold(), bold);
        QCOMPARE(button.size(), oneLineSize(button, caption));
        QCOMPARE(button.pos(), QPoint(12, 34));
    }

    void openingSizesToTheCaption()
    {
        QWidget window;
        TPB button(QStringLiteral("Sample button"), &window);
        // The geometry starts larger than the caption needs, so Open has to shrink it while
        // keeping the top-left corner at (5, 6).
        button.setGeometry(5, 6, 300, 70);
        button.Open();
        QCOMPARE(button.geometry(), QRect(QPoint(5, 6), oneLineSize(button, QStringLiteral("Sample button"))));
    }

    void boundsEndToEnd()
    {
        QWidget window;
        TPB button(&window);
        const QString caption = QStringLiteral("Bounded");
        button.SetText(caption);
        const QSize natural = button.size();

        // Both bounds lie above the natural width, so the minimum wins and the height is
        // untouched.
        button.SetText(caption, natural.width() + 50, natural.width() + 100);
        QCOMPARE(button.size(), QSize(natural.width() + 50, natural.height()));
        // Both bounds lie below the natural width, so the maximum wins.
        button.SetText(caption, natural.width() - 100, natural.width() - 50);
        QCOMPARE(button.size(), QSize(natural.width() - 50, natural.height()));
        // Bounds that do not bind give back the unbounded size.
        button.SetText(caption, 0, 10000);
        QCOMPARE(button.size(), natural);

        TFont font;
        font.Init();
        font.Size = 24;
        button.SetText(caption, font, 0, 10000);
        QCOMPARE(button.size(), oneLineSize(button, caption));
        // A 24-pixel font must give a taller button than the default font does.
        QVERIFY(button.height() > natural.height());
    }

    // Several lines, and lines wider than the 1000-pixel wrap width, make the
    // button taller, and twice the taller height widens it.
    void tallCaptions_data()
    {
        QTest::addColumn<bool>("lineBreak");
        QTest::newRow("line break") << true;
        QTest::newRow("wider than the wrap width") << false;
    }
    void tallCaptions()
    {
        QFETCH(bool, lineBreak);
        QWidget window;
        TPB button(&window);
        const QFontMetricsF metrics(button.font());
        // Either caption takes two lines: one by an explicit break, the other by wrapping.
        const QString caption = lineBreak ? QStringLiteral("first\nsecond") : captionWiderThan(button.font(), 1000);
        button.SetText(caption);
        // Two line heights share the single 4-pixel padding.
        const double h = 2 * metrics.height() + 4;
        QCOMPARE(button.height(), Fw::toInt32(h));
        QCOMPARE(button.width(), Fw::toInt32(metrics.horizontalAdvance(caption) + 2 * h));
    }

    void settersWithoutSizing()
    {
        QWidget window;
        TPB button(&window);
        button.SetText(QStringLiteral("Short"));
        const QSize before = button.size();

        TFont font;
        font.Init();
        font.Size = 40;
        font.Colour = QColor(255, 0, 0);
        const QColor textColour = button.palette().color(QPalette::ButtonText);
        // SetTextFont takes the font's size but not its colour, and it does not resize.
        button.SetTextFont(font);
        QCOMPARE(button.size(), before);
        QCOMPARE(button.font().pixelSize(), 40);
        // The colour of a descriptor is not a button's business.
        QCOMPARE(button.palette().color(QPalette::ButtonText), textColour);

        // ResetText alone also keeps the old size, even for a longer caption.
        button.ResetText(QStringLiteral("A much longer caption than before"));
        QCOMPARE(button.size(), before);
        QCOMPARE(button.text(), QStringLiteral("A much longer caption than before"));

        // The next sizing call takes both the new font and the new caption.
        button.Resize();
        QCOMPARE(button.size(), oneLineSize(button, button.text()));
    }

    // The caption is whole: the button shows the same ink as one 24 pixels
    // taller, and it keeps the size of its formula, which leaves just room enough.
    void captionIsWhole_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QString>("caption");
        // Captions with descenders and accented capitals are tried at each pixel size, so clipping
        // at the top or bottom would show.
        for (int size : {10, 12, 16, 20}) {
            for (const char *caption : {"Aggregate jumpy query", "Français", "gjpqy", "Ég"})
                QTest::addRow("%d px, %s", size, caption) << size << QString::fromUtf8(caption);
        }
    }
    void captionIsWhole()
    {
        QFETCH(int, pixelSize);
        QFETCH(QString, caption);
        QWidget window;
        TFont font;
        font.Init();
        font.Size = pixelSize;
        TPB button(&window);
        button.SetText(caption, font);
        QCOMPARE(button.size(), oneLineSize(button, caption));
        TPB taller(&window);
        taller.SetText(caption, font);
        // The taller twin has 24 spare pixels, so its caption cannot be clipped and serves as the
        // reference.
        taller.resize(button.width(), button.height() + 24);
        const QImage ink = captionInk(button);
        QVERIFY(!ink.isNull());
        // Equal ink means the formula-sized button cuts off nothing of the caption.
        QCOMPARE(ink, captionInk(taller));
    }

    void stillAPushButton()
    {
        QWidget window;
        TPB button(&window);
        button.SetText(QStringLiteral("Press"));
        QSignalSpy clicked(&button, &QPushButton::clicked);
        // Clicks at the centre must still emit QPushButton's clicked signal exactly once.
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestTPB)
#include "tst_tpb.moc"
