/*
 * Qt Test cases for the vertical slider. Thumb positions run from 0 at the top of the track, the
 * maximum, down to the track length at the bottom, the minimum. Each test builds a fresh slider
 * into m_slider, and cleanup destroys it after every test function. The slider reports its value
 * through ValueChanged when it is painted, so tests call KitPaints::grab before they count
 * signals. Other cases check keyboard stepping, geometry taken from the picture sizes and font
 * height, the rotated text shape, baseline clamping, ruler ticks and which thumb picture is drawn.
 */
#include "kit/CSliderV.h"
#include "kit/CSliderV_p.h"
#include "kit/Pictures.h"
#include "platform/TextFunctions.h"
#include "support/ImageChecks.h"
#include "support/KitPaints.h"
#include "support/SliderChecks.h"

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using SliderChecks::hover;
using SliderChecks::valueFont;

const QColor kGrey(0x7F, 0x7F, 0x7F);

// Canvas row y maps to thumb position y - 8, so tests press at the wanted position plus 8; for
// example, 258 gives Pos 250.
void press(CSliderBase &slider, int y)
{
    QTest::mouseClick(slider.Cnvs(), Qt::LeftButton, {}, QPoint(10, y));
}

// The rows of the ruler that carry a tick, read at column x.
QList<int> tickRows(const QImage &ruler, int x)
{
    // Only pixels that are exactly opaque black count, so antialiased or transparent pixels never
    // show up as ticks.
    QList<int> rows;
    for (int y = 0; y < ruler.height(); ++y) {
        if (ruler.pixel(x, y) == qRgb(0, 0, 0))
            rows.append(y);
    }
    return rows;
}

} // namespace

class TestSliderV : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture; each helper or test replaces it, which destroys the previous slider.
    std::unique_ptr<CSliderV> m_slider;

    // From 0 at the bottom to 400 at the top of a 250-pixel track.
    CSliderV &integerSlider(qint32 legPos = 0)
    {
        m_slider = std::make_unique<CSliderV>();
        // Range 0 to 400 over 250 pixels with 5 ticks, so the ticks fall 50 pixels apart at
        // positions 0, 50, …, 250.
        m_slider->Resize(250, 0, 400, QStringLiteral("mm"), 5, legPos, kGrey);
        return *m_slider;
    }

private slots:
    void initTestCase()
    {
        // Every geometry and picture comparison below depends on these pictures loading.
        QVERIFY2(Pictures::LineTop() && Pictures::LineVerM() && Pictures::PointeurLeft(),
                 "the slider pictures must be in the build's Resources folder");
    }

    void cleanup() { m_slider.reset(); }

    void valueGrowsUpward()
    {
        CSliderV &slider = integerSlider();
        QSignalSpy spy(&slider, &CSliderBase::ValueChanged);
        // The first paint reports the starting value; constructing or resizing the slider does
        // not.
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 400.0); // the thumb starts at the top

        // Row 258 is the bottom of the track, so Pos is 250 and the value is 0.
        press(slider, 258);
        QCOMPARE(slider.Pos(), 250);
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toDouble(), 0.0);

        slider.SetValue(80);
        // 80 out of 400 is a fifth of 250 pixels, which is 50 up from the bottom: Pos 200.
        QCOMPARE(slider.Pos(), 200);
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).toDouble(), 80.0);
        // A repaint with an unchanged value reports nothing, so the count stays at 3.
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 3);
    }

    void realSliderMapsBothWays()
    {
        m_slider = std::make_unique<CSliderV>();
        m_slider->Resize(300, -1000.0, 1000.0, QStringLiteral("mm"), 10, 1, QStringLiteral("-####.0##"), kGrey);
        QSignalSpy spy(m_slider.get(), &CSliderBase::ValueChanged);
        m_slider->SetValue(100.0);
        // A value of 100 sits 900 below the top of a 2000-wide range, and 900/2000 × 300 = 135.
        QCOMPARE(m_slider->Pos(), 135);
        KitPaints::grab(*m_slider);
        QCOMPARE(spy.count(), 1);
        // Uses == rather than the fuzzy double QCOMPARE so the reported value must be exact.
        QVERIFY(spy.at(0).at(0).toDouble() == 100.0);
        QCOMPARE(m_slider->valueText(), QStringLiteral("100.0 mm"));
    }

    // Each row is a start position, a key and the expected position. "+" moves up to the previous
    // 50-pixel tick and "-" moves down to the next one. Both stop at the ends, 0 and 250.
    void plusHeadsForTheTop_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("+ from 50") << 50 << "+" << 0;
        QTest::newRow("+ between ticks") << 120 << "+" << 100;
        QTest::newRow("+ at the top") << 0 << "+" << 0;
        QTest::newRow("- from the top") << 0 << "-" << 50;
        QTest::newRow("- between ticks") << 120 << "-" << 150;
        QTest::newRow("- at the bottom") << 250 << "-" << 250;
    }
    void plusHeadsForTheTop()
    {
        QFETCH(int, start);
        QFETCH(QString, key);
        QFETCH(int, expected);
        CSliderV &slider = integerSlider();
        press(slider, start + 8);
        QCOMPARE(slider.Pos(), start);
        QTest::keyClick(slider.Cnvs(), key.at(0).toLatin1());
        // Key presses are ignored until the pointer hovers over the slider.
        QCOMPARE(slider.Pos(), start); // not hovered yet
        hover(slider);
        QTest::keyClick(slider.Cnvs(), key.at(0).toLatin1());
        QCOMPARE(slider.Pos(), expected);
    }

    void geometry_data()
    {
        QTest::addColumn<int>("legPos");
        QTest::newRow("track left, text right") << 0;
        QTest::newRow("text left, track right") << 1;
    }
    void geometry()
    {
        QFETCH(int, legPos);
        CSliderV &slider = integerSlider(legPos);
        const int trackWidth = Pictures::LineVerM()->width();
        const int textHeight = QFontMetrics(valueFont()).height();
        // Canvas width is two thirds of the track picture, plus 1, plus one text line height,
        // rounded by Fw::toInt32.
        const int canvasWidth = Fw::toInt32(2 * trackWidth / 3.0 + 1.0 + textHeight);
        QCOMPARE(slider.StringShapeWidth(), textHeight);
        // The canvas sits 3 pixels in on every side. Its height is the track length plus the
        // height of the top cap picture.
        QCOMPARE(slider.Cnvs()->geometry(), QRect(3, 3, canvasWidth, 250 + Pictures::LineTop()->height()));
        QCOMPARE(slider.size(), slider.Cnvs()->size() + QSize(6, 6));
        // With the text on the left, the track shifts right by the text height minus a third of
        // the track width.
        QCOMPARE(slider.Shift(), legPos == 1 ? Fw::toInt32(textHeight - trackWidth / 3.0) : 0);
        QCOMPARE(slider.LineVer().size(), QSize(trackWidth, 250 - 16));
        QCOMPARE(slider.Ruler().size(), QSize(Fw::toInt32(trackWidth / 3.0), 250));
    }

    void textShapeIsAQuarterTurn()
    {
        m_slider = std::make_unique<CSliderV>();
        // A reference to the private member, so later checks see what Resize and painting store in
        // it.
        const std::optional<CSliderV::StringShape> &shape = CSliderVPrivate::get(m_slider.get())->SH;
        // Made with its first form, the slider has its text shape already.
        QVERIFY(shape.has_value());
        m_slider->Resize(250, 0, 400, QStringLiteral("mm"), 5, 0, kGrey);
        QVERIFY(shape.has_value());
        // A negative quarter turn in radians.
        QCOMPARE(shape->Rotation, -1.5707963249999999);
        QCOMPARE(shape->TextFont, QStringLiteral("System"));
        QCOMPARE(shape->TextSize, 12.0);
        QCOMPARE(shape->FillColor, QColor(0, 0, 0));
        KitPaints::grab(*m_slider);
        // The text is filled in only when the slider paints: the value, a space, then the unit.
        QCOMPARE(shape->Text, QStringLiteral("400 mm"));
    }

    // Expected values follow one rule: the baseline is clamped into the range from ascent to
    // canvasWidth - descent. When that range is empty, the ascent bound wins. For example, 31 on a
    // 10-wide canvas gives 7 from the upper bound, and that is raised to 11.
    void valueTextBaselineKeepsTheTextOnTheCanvas_data()
    {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("canvasWidth");
        QTest::addColumn<int>("ascent");
        QTest::addColumn<int>("descent");
        QTest::addColumn<int>("expected");
        QTest::newRow("right of the track: descent pulled in") << 31 << 31 << 11 << 3 << 28;
        QTest::newRow("right of the track: room for the descent") << 31 << 40 << 11 << 3 << 31;
        QTest::newRow("left of the track: ascent pushed in") << 7 << 31 << 11 << 3 << 11;
        QTest::newRow("left of the track: room for the ascent") << 12 << 31 << 11 << 3 << 12;
        QTest::newRow("text exactly as wide as the canvas") << 31 << 14 << 11 << 3 << 11;
        QTest::newRow("canvas narrower than the text keeps the tops") << 31 << 10 << 11 << 3 << 11;
        QTest::newRow("far outside on the left") << -50 << 31 << 11 << 3 << 11;
    }
    void valueTextBaselineKeepsTheTextOnTheCanvas()
    {
        QFETCH(int, wanted);
        QFETCH(int, canvasWidth);
        QFETCH(int, ascent);
        QFETCH(int, descent);
        QFETCH(int, expected);
        QCOMPARE(CSliderV::valueTextBaseline(wanted, canvasWidth, ascent, descent), expected);
    }

    void rulerTicks_data()
    {
        QTest::addColumn<int>("legPos");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("201 pixels, 10 ticks") << 0 << 201 << 10
                                              << QList<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
        QTest::newRow("text left") << 1 << 201 << 10
                                   << QList<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
        // 250 pixels over 8 intervals gives a spacing of 31. The last tick lands on the final row,
        // 249, not on 248.
        QTest::newRow("8 intervals") << 0 << 250 << 8 << QList<int>{0, 31, 62, 93, 124, 155, 186, 217, 249};
        // A tick count of -1 draws the base line alone.
        QTest::newRow("base line only") << 1 << 100 << -1 << QList<int>{};
    }
    void rulerTicks()
    {
        QFETCH(int, legPos);
        QFETCH(int, length);
        QFETCH(int, ticks);
        QFETCH(QList<int>, rows);
        m_slider = std::make_unique<CSliderV>();
        m_slider->Resize(length, 0, 10, QString(), ticks, legPos, kGrey);
        // The ruler is converted to ARGB32 so that pixel() returns values comparable with qRgb and
        // with alpha.
        const QImage ruler = m_slider->Ruler().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(tickRows(ruler, 4), rows);
        // The base line runs down the side of the ruler that faces the track's middle.
        const int base = legPos == 0 ? 1 : ruler.width() - 1;
        for (int y = 0; y < ruler.height(); ++y)
            QCOMPARE(ruler.pixel(base, y), qRgb(0, 0, 0));
        // The last tick runs from column 1 to the right edge and leaves column 0 transparent,
        // whichever side the text is on.
        if (!rows.isEmpty()) {
            QCOMPARE(ruler.pixel(ruler.width() - 1, rows.last()), qRgb(0, 0, 0));
            QCOMPARE(ruler.pixel(1, rows.last()), qRgb(0, 0, 0));
            QCOMPARE(qAlpha(ruler.pixel(0, rows.last())), 0);
        }
    }

    void thumbFollowsTheTextSide_data()
    {
        QTest::addColumn<int>("legPos");
        QTest::newRow("pointing left at the ruler on the right") << 0;
        QTest::newRow("pointing right at the ruler on the left") << 1;
    }
    void thumbFollowsTheTextSide()
    {
        QFETCH(int, legPos);
        CSliderV &slider = integerSlider(legPos);
        // Value 80 puts the top of the thumb at canvas row 200.
        slider.SetValue(80);
        const QPixmap *picture = legPos == 0 ? Pictures::PointeurLeft() : Pictures::PointeurRight();
        const QImage thumb = picture->toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage image = ImageChecks::canvasImage(slider.Cnvs());
        // The thumb starts at column 0 when the text is on the right, and at the shift when the
        // text is on the left.
        const int left = legPos == 0 ? 0 : slider.Shift();
        // An opaque pixel in the thumb's middle, clear of the value text.
        const QPoint p(thumb.width() / 2, thumb.height() / 2);
        QCOMPARE(qAlpha(thumb.pixel(p)), 255);
        QCOMPARE(image.pixel(left + p.x(), 200 + p.y()), thumb.pixel(p));
    }

    // Made with no Resize, the slider has its first form and draws it.
    void newSliderIsCompleteAsMade()
    {
        m_slider = std::make_unique<CSliderV>();
        QSignalSpy spy(m_slider.get(), &CSliderBase::ValueChanged);
        QVERIFY(m_slider->Inited());
        // With no Resize, the slider takes the default length and a maximum of 100.
        QCOMPARE(m_slider->Largeur(), CSliderBase::kDefaultLength);
        QCOMPARE(m_slider->MaxValue(), 100.0);
        QCOMPARE(m_slider->size(), m_slider->sizeHint());
        // A uniform image would mean nothing was drawn.
        QVERIFY(!ImageChecks::uniform(KitPaints::grab(*m_slider).toImage()));
        // The thumb starts at the top: the maximum.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 100.0);
    }

    void equalBoundsPutTheThumbAtTheMinimum()
    {
        m_slider = std::make_unique<CSliderV>();
        // The minimum equals the maximum, so no value lies between them.
        m_slider->Resize(250, 3, 3, QString(), 5, 0, kGrey);
        m_slider->SetValue(3);
        // With equal bounds the thumb goes to the bottom end, 250.
        QCOMPARE(m_slider->Pos(), 250);
        // The spy is made after SetValue, so it catches only the report made by the paint.
        QSignalSpy spy(m_slider.get(), &CSliderBase::ValueChanged);
        KitPaints::grab(*m_slider);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 3.0);
    }
};

// Generates main, which creates the application object that the widgets need and runs every
// private slot as a test.
QTEST_MAIN(TestSliderV)
#include "tst_sliderv.moc"
