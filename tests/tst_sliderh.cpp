/*
 * Tests the horizontal slider CSliderH and the static arithmetic of CSliderBase behind it: turning
 * canvas coordinates into thumb offsets and values, key steps between ticks, ruler and thumb
 * drawing, sizes, outline and value text. Sliders are set up through Resize and painted through
 * KitPaints::grab. Reports follow painting, so tests paint before reading the spy, and paint again
 * to prove an unchanged value is not reported twice. The mouse helpers act on the canvas at row
 * 10. Each test's slider lives in m_slider until cleanup.
 */
#include "kit/CSliderH.h"
#include "kit/Pictures.h"
#include "platform/TextFunctions.h"
#include "support/ImageChecks.h"
#include "support/KitPaints.h"
#include "support/SliderChecks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using SliderChecks::hover;
using SliderChecks::valueFont;

// Passed as the colour of Resize; the outline test shows that giving a colour makes the slider
// draw its outline.
const QColor kGrey(0x7F, 0x7F, 0x7F);

// A window that records the keys its children leave to it.
class KeyRecorder : public QWidget
{
public:
    // Counts presses that reach the window; keysStepFromTickToTick expects exactly one per click.
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keys;
        // Accepting stops the key here, so it is counted once.
        event->accept();
    }
};

void press(CSliderBase &slider, int x)
{
    // Press and release at one point place the thumb; by pressPlacesThumb, canvas x becomes track
    // offset x - 8, held between 0 and the track length.
    QTest::mousePress(slider.Cnvs(), Qt::LeftButton, {}, QPoint(x, 10));
    QTest::mouseRelease(slider.Cnvs(), Qt::LeftButton, {}, QPoint(x, 10));
}

void drag(CSliderBase &slider, int fromX, int toX)
{
    QTest::mousePress(slider.Cnvs(), Qt::LeftButton, {}, QPoint(fromX, 10));
    // The move carries the left button among the held buttons while no button changes, which makes
    // it a drag; only its end point decides where the thumb stays.
    QMouseEvent move(QEvent::MouseMove, QPointF(toX, 10), slider.Cnvs()->mapToGlobal(QPointF(toX, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider.Cnvs(), &move);
    QTest::mouseRelease(slider.Cnvs(), Qt::LeftButton, {}, QPoint(toX, 10));
}

void leave(CSliderBase &slider)
{
    // A Leave sent straight to the canvas clears PointeurOn, after which the keys no longer act.
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(slider.Cnvs(), &leaveEvent);
}

// The columns of the ruler that carry a tick, read at row y.
QList<int> tickColumns(const QImage &ruler, int y)
{
    QList<int> columns;
    for (int x = 0; x < ruler.width(); ++x) {
        // A tick pixel is fully opaque black; the base line is black too, so callers must read a
        // row it does not lie on.
        if (qAlpha(ruler.pixel(x, y)) == 255 && (ruler.pixel(x, y) & 0xFFFFFF) == 0)
            columns.append(x);
    }
    return columns;
}

// An opaque pixel where two pictures of the same size differ, in rows at or
// below minY.
QPoint differingPixel(const QPixmap &a, const QPixmap &b, int minY)
{
    const QImage ia = a.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage ib = b.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = minY; y < ia.height(); ++y) {
        for (int x = 0; x < ia.width(); ++x) {
            // Only pixels opaque in both pictures count, so a pixel found here tells one picture
            // from the other whatever lies under it.
            if (qAlpha(ia.pixel(x, y)) == 255 && qAlpha(ib.pixel(x, y)) == 255 && ia.pixel(x, y) != ib.pixel(x, y))
                return QPoint(x, y);
        }
    }
    // (-1, -1) when no such pixel exists; callers check x.
    return QPoint(-1, -1);
}

} // namespace

class TestSliderH : public QObject
{
    Q_OBJECT

private:
    // Tests that build their own slider assign it here too, so each slider is destroyed by cleanup
    // at the latest.
    std::unique_ptr<CSliderH> m_slider;

    // The slider of most cases: an integer slider from 500 to 1500 on a
    // 250-pixel track with 5 ruler intervals.
    CSliderH &integerSlider(qint32 legPos = 0)
    {
        m_slider = std::make_unique<CSliderH>();
        // 1000 units over 250 pixels make each pixel 4 units, and 5 intervals put ticks every 50
        // pixels.
        m_slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, legPos, kGrey);
        return *m_slider;
    }

private slots:
    void initTestCase()
    {
        // Every drawing test depends on these pictures; failing here gives one clear message
        // instead of many broken comparisons.
        QVERIFY2(Pictures::LineLeft() && Pictures::LineHorM() && Pictures::PointeurDown(),
                 "the slider pictures must be in the build's Resources folder");
    }

    void cleanup() { m_slider.reset(); }

    void firstPaintReportsOnceThenSetValueReports()
    {
        CSliderH &slider = integerSlider();
        QSignalSpy spy(&slider, &CSliderBase::ValueChanged);
        QCOMPARE(slider.Largeur(), 250);

        // The first paint reports the start value, 500, once; a second paint with nothing changed
        // reports nothing.
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 500.0);
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 1);

        slider.SetValue(1000);
        // (1000 - 500) * 250 / 1000 = 125 pixels along the track.
        QCOMPARE(slider.Pos(), 125);
        QCOMPARE(spy.count(), 1); // reported while painting, not by SetValue
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toDouble(), 1000.0);
        QCOMPARE(slider.GetValue(), 1000.0);
    }

    void pressPlacesThumb_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("pos");
        QTest::addColumn<double>("value");
        // Offset is x - 8 held to 0..250 and the value is 500 + 4 * offset: x 100 gives 92 and
        // 868, x 250 gives 242 and 1468, while x 3 and x 265 are held at the ends.
        QTest::newRow("left of the thumb's middle") << 3 << 0 << 500.0;
        QTest::newRow("thumb's middle at the start") << 8 << 0 << 500.0;
        QTest::newRow("inside") << 100 << 92 << 868.0;
        QTest::newRow("near the end") << 250 << 242 << 1468.0;
        QTest::newRow("end") << 258 << 250 << 1500.0;
        QTest::newRow("beyond the end") << 265 << 250 << 1500.0;
    }
    void pressPlacesThumb()
    {
        QFETCH(int, x);
        QFETCH(int, pos);
        QFETCH(double, value);
        CSliderH &slider = integerSlider();
        slider.SetValue(1000);
        // Painting here sends the report for 1000 before the spy exists, so the spy counts only
        // what the press causes.
        KitPaints::grab(slider);
        QSignalSpy spy(&slider, &CSliderBase::ValueChanged);
        press(slider, x);
        QCOMPARE(slider.Pos(), pos);
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), value);
    }

    void dragBeyondTheEndStaysAtTheEnd()
    {
        CSliderH &slider = integerSlider();
        // Only the end of each drag counts: 400 is held at 250, -50 at 0, and 58 gives 58 - 8 =
        // 50.
        drag(slider, 258, 400);
        QCOMPARE(slider.Pos(), 250);
        drag(slider, 100, -50);
        QCOMPARE(slider.Pos(), 0);
        drag(slider, 20, 58);
        QCOMPARE(slider.Pos(), 50);
    }

    // Only the left button places the thumb; a right click at 100 leaves it at 0.
    void rightButtonDoesNotMoveTheThumb()
    {
        CSliderH &slider = integerSlider();
        QTest::mouseClick(slider.Cnvs(), Qt::RightButton, {}, QPoint(100, 10));
        QCOMPARE(slider.Pos(), 0);
    }

    void keysStepFromTickToTick_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<int>("expected");
        // Ticks lie every 50 pixels. A forward step skips a tick 8 pixels or less ahead, so 42 and
        // 45 both go to 100; a back step from a tick goes to the one before. Without hover the
        // keys do nothing.
        QTest::newRow("+ from 0") << 0 << "+" << true << 50;
        QTest::newRow("+ from 42 passes the near tick") << 42 << "+" << true << 100;
        QTest::newRow("+ from 45") << 45 << "+" << true << 100;
        QTest::newRow("+ at the end") << 250 << "+" << true << 250;
        QTest::newRow("- from 60") << 60 << "-" << true << 50;
        QTest::newRow("- from a tick") << 50 << "-" << true << 0;
        QTest::newRow("- at the start") << 0 << "-" << true << 0;
        QTest::newRow("other key") << 60 << "a" << true << 60;
        QTest::newRow("+ without hover") << 0 << "+" << false << 0;
        QTest::newRow("- without hover") << 60 << "-" << false << 60;
    }
    void keysStepFromTickToTick()
    {
        QFETCH(int, start);
        QFETCH(QString, key);
        QFETCH(bool, hovered);
        QFETCH(int, expected);
        KeyRecorder window;
        auto *slider = new CSliderH(&window);
        slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, kGrey);
        // Pressing at start + 8 sets the start offset by the same x - 8 rule.
        press(*slider, start + 8);
        QCOMPARE(slider->Pos(), start);
        if (hovered)
            hover(*slider);
        // keyClick takes a char, so only the first letter of the row's key is sent.
        QTest::keyClick(slider->Cnvs(), key.at(0).toLatin1());
        QCOMPARE(slider->Pos(), expected);
        // The key is never consumed: the window sees it too.
        QCOMPARE(window.keys, 1);
    }

    void keysStopActingWhenTheMouseLeaves()
    {
        CSliderH &slider = integerSlider();
        // While hovered, '+' moves from 0 to 50; after the Leave the same key leaves it at 50.
        hover(slider);
        QVERIFY(slider.PointeurOn());
        QTest::keyClick(slider.Cnvs(), '+');
        QCOMPARE(slider.Pos(), 50);
        leave(slider);
        QVERIFY(!slider.PointeurOn());
        QTest::keyClick(slider.Cnvs(), '+');
        QCOMPARE(slider.Pos(), 50);
    }

    void backStepOnAShortTrack()
    {
        // Ticks every 5 pixels: the back step from the end lands on the tick before it.
        m_slider = std::make_unique<CSliderH>();
        m_slider->Resize(50, 0, 9, QString(), 10, 0, kGrey);
        QCOMPARE(m_slider->Largeur(), 50);
        // A press at 58 puts the thumb at the end of the 50-pixel track.
        press(*m_slider, 58);
        hover(*m_slider);
        QTest::keyClick(m_slider->Cnvs(), '-');
        QCOMPARE(m_slider->Pos(), 45);
    }

    void keySteps_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("forward");
        // Between ticks the steps go to the neighbouring ticks, and forward skips a tick 8 or
        // fewer pixels ahead (42 gives 100, 41 gives 50). Spacing is truncated, 100 / 3 to 33, and
        // results are not held to the track, so 0 steps back to -33 and -25 to -50. Zero or
        // negative intervals leave the offset as it is, and offsets near the int limit step by 50
        // without overflow.
        QTest::newRow("on a tick") << 50 << 250 << 5 << 0 << 100;
        QTest::newRow("between ticks") << 60 << 250 << 5 << 50 << 100;
        QTest::newRow("8 short of a tick") << 42 << 250 << 5 << 0 << 100;
        QTest::newRow("9 short of a tick") << 41 << 250 << 5 << 0 << 50;
        QTest::newRow("uneven ticks") << 0 << 100 << 3 << -33 << 33;
        QTest::newRow("no ticks") << 60 << 250 << 0 << 60 << 60;
        QTest::newRow("negative ticks") << 60 << 250 << -4 << 60 << 60;
        QTest::newRow("no track") << 0 << 0 << 5 << 0 << 0;
        QTest::newRow("far outside the track") << 2000000000 << 250 << 5 << 1999999950 << 2000000050;
        QTest::newRow("left of the track") << -25 << 250 << 5 << -50 << 0;
        QTest::newRow("a tick left of the track") << -50 << 250 << 5 << -100 << 0;
    }
    void keySteps()
    {
        QFETCH(int, pos);
        QFETCH(int, largeur);
        QFETCH(int, ticks);
        QFETCH(int, back);
        QFETCH(int, forward);
        QCOMPARE(CSliderBase::backStep(pos, largeur, ticks), back);
        QCOMPARE(CSliderBase::forwardStep(pos, largeur, ticks), forward);
    }

    void offsetForCoordinate_data()
    {
        QTest::addColumn<qint64>("c");
        QTest::addColumn<int>("expected");
        // The coordinate is 64-bit, so a value past the int32 range is held at 250 without
        // wrapping; otherwise the offset is c - 8 held to 0..250.
        QTest::newRow("negative") << qint64(-100) << 0;
        QTest::newRow("7") << qint64(7) << 0;
        QTest::newRow("8") << qint64(8) << 0;
        QTest::newRow("9") << qint64(9) << 1;
        QTest::newRow("end") << qint64(258) << 250;
        QTest::newRow("past the end") << qint64(259) << 250;
        QTest::newRow("huge") << qint64(std::numeric_limits<qint32>::max()) + 8 << 250;
    }
    void offsetForCoordinate()
    {
        QFETCH(qint64, c);
        QFETCH(int, expected);
        QCOMPARE(CSliderBase::offsetForCoordinate(c, 250), expected);
    }

    void valueMapping_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("distance");
        // (v - min) * 250 / (max - min) with no clamping, so 0 gives -125. Equal bounds give 0
        // instead of a division by zero, and across the full int32 range the difference 2^31 does
        // not fit an int32 yet gives 125.
        QTest::newRow("middle") << 1000 << 500 << 1500 << 125;
        QTest::newRow("below the range") << 0 << 500 << 1500 << -125;
        QTest::newRow("equal bounds") << 7 << 7 << 7 << 0;
        QTest::newRow("full Int32 range") << 0 << std::numeric_limits<qint32>::min()
                                          << std::numeric_limits<qint32>::max() << 125;
    }
    void valueMapping()
    {
        QFETCH(int, v);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, distance);
        QCOMPARE(CSliderBase::integerDistance(v, min, max, 250), distance);
    }

    void integerValueAt_data()
    {
        QTest::addColumn<qint64>("along");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        // min + along * (max - min) / largeur, truncated toward zero: 500 + 92 * 4 = 868, and -3 +
        // 1 * 3 / 2 = -1.5 becomes -1. A range wider than int32 still reaches max at the end, an
        // offset before the track is not held to min (500 - 500 = 0), and a zero track gives min.
        QTest::newRow("truncates") << qint64(92) << 250 << 500 << 1500 << 868;
        QTest::newRow("negative truncates toward zero") << qint64(1) << 2 << -3 << 0 << -1;
        QTest::newRow("range wider than Int32") << qint64(250) << 250 << std::numeric_limits<qint32>::min()
                                                << std::numeric_limits<qint32>::max()
                                                << std::numeric_limits<qint32>::max();
        QTest::newRow("before the track") << qint64(-125) << 250 << 500 << 1500 << 0;
        QTest::newRow("no track") << qint64(0) << 0 << 500 << 1500 << 500;
    }
    void integerValueAt()
    {
        QFETCH(qint64, along);
        QFETCH(int, largeur);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QCOMPARE(CSliderBase::integerValueAt(along, largeur, min, max), value);
    }

    void valueOutsideTheBoundsIsReportedUntilTheThumbMoves()
    {
        CSliderH &slider = integerSlider();
        QSignalSpy spy(&slider, &CSliderBase::ValueChanged);
        slider.SetValue(2000);
        // Out-of-range values are kept: 2000 sits at (2000 - 500) / 4 = 375, past the 250-pixel
        // track, and is reported as 2000 until a press moves the thumb back onto the track.
        QCOMPARE(slider.Pos(), 375);
        KitPaints::grab(slider);
        QCOMPARE(spy.last().at(0).toDouble(), 2000.0);
        press(slider, 100);
        QCOMPARE(slider.Pos(), 92);
    }

    void equalBoundsAndNoTicksDoNotBreakTheSlider()
    {
        m_slider = std::make_unique<CSliderH>();
        QSignalSpy spy(m_slider.get(), &CSliderBase::ValueChanged);
        // With equal bounds and no intervals the offset stays 0, '+' has no tick to reach, and 7
        // is reported once.
        m_slider->Resize(250, 7, 7, QString(), 0, 0, kGrey);
        m_slider->SetValue(7);
        QCOMPARE(m_slider->Pos(), 0);
        hover(*m_slider);
        QTest::keyClick(m_slider->Cnvs(), '+');
        QCOMPARE(m_slider->Pos(), 0);
        KitPaints::grab(*m_slider);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 7.0);

        // Real bounds make a real slider; here a value above the equal bounds is reported as the
        // bound, 1.5, unlike the integer slider's 2000 above.
        m_slider->Resize(250, 1.5, 1.5, QString(), 5, 0);
        m_slider->SetValue(3.0);
        QCOMPARE(m_slider->Pos(), 0);
        KitPaints::grab(*m_slider);
        QCOMPARE(spy.last().at(0).toDouble(), 1.5);
    }

    void startValueEqualToTheSentinelIsNotReported()
    {
        m_slider = std::make_unique<CSliderH>();
        // With this minimum as start value the first paint sends no report, though GetValue still
        // returns it.
        m_slider->Resize(250, -12345678, 0, QString(), 5, 0);
        QSignalSpy spy(m_slider.get(), &CSliderBase::ValueChanged);
        KitPaints::grab(*m_slider);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_slider->GetValue(), -12345678.0);
    }

    void secondResizeReportsOnlyAChangedStartValue()
    {
        CSliderH &slider = integerSlider();
        slider.SetValue(1000);
        KitPaints::grab(slider);
        QSignalSpy spy(&slider, &CSliderBase::ValueChanged);
        // The same Resize again puts the thumb back at the start, so the value goes from 1000 to
        // 500 and is reported once; a Resize that keeps the start value but changes length,
        // intervals and legPos reports nothing.
        slider.Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, kGrey);
        QCOMPARE(slider.Pos(), 0);
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 500.0);
        slider.Resize(300, 500, 1500, QStringLiteral("mm"), 10, 1, kGrey);
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 1);
    }

    void valueIsRememberedWithoutAHandler()
    {
        CSliderH &slider = integerSlider();
        KitPaints::grab(slider);
        QSignalSpy spy(&slider, &CSliderBase::ValueChanged);
        // Nothing is reported for an unchanged value, yet GetValue still gives the value of the
        // first paint.
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(slider.GetValue(), 500.0);
    }

    // Made with no Resize, the slider has its first form (0 to 100 over a
    // track of kDefaultLength, ten ticks, the text above), draws it, and
    // follows the mouse as after a Resize.
    void newSliderIsCompleteAsMade()
    {
        m_slider = std::make_unique<CSliderH>();
        QSignalSpy spy(m_slider.get(), &CSliderBase::ValueChanged);
        QVERIFY(m_slider->Inited());
        QCOMPARE(m_slider->Largeur(), CSliderBase::kDefaultLength);
        QCOMPARE(m_slider->MinValue(), 0.0);
        QCOMPARE(m_slider->MaxValue(), 100.0);
        QCOMPARE(m_slider->kTicks(), 10);
        QCOMPARE(m_slider->LegPos(), 0);
        QCOMPARE(m_slider->size(), m_slider->sizeHint());
        QVERIFY(!ImageChecks::uniform(KitPaints::grab(*m_slider).toImage()));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 0.0);
        // x 108 is offset 100 by the same x - 8 rule as after a Resize.
        press(*m_slider, 108);
        QCOMPARE(m_slider->Pos(), 100);
        KitPaints::grab(*m_slider);
        QCOMPARE(m_slider->GetValue(), 50.0);
        QCOMPARE(spy.count(), 2);
    }

    void geometry_data()
    {
        QTest::addColumn<int>("legPos");
        QTest::newRow("text above") << 0;
        QTest::newRow("text below") << 1;
    }
    void geometry()
    {
        QFETCH(int, legPos);
        CSliderH &slider = integerSlider(legPos);
        const int lineHeight = Pictures::LineHorM()->height();
        // Two thirds of the line picture's height plus the value font's height and one pixel,
        // rounded by Fw::toInt32.
        const int canvasHeight = Fw::toInt32(2 * lineHeight / 3.0 + QFontMetrics(valueFont()).height() + 1.0);
        QCOMPARE(slider.Margin(), 3);
        // A 3-pixel margin on every side: the canvas starts at (3, 3), is as wide as the track
        // plus the right-end picture, and the slider is 6 pixels larger each way.
        QCOMPARE(slider.Cnvs()->geometry(), QRect(3, 3, 250 + Pictures::LineRight()->width(), canvasHeight));
        QCOMPARE(slider.size(), slider.Cnvs()->size() + QSize(6, 6));
        QCOMPARE(slider.Shift(), legPos == 0 ? canvasHeight - lineHeight : 0);
        QCOMPARE(slider.LineHor().size(), QSize(250 - 16, lineHeight));
        QCOMPARE(slider.Ruler().size(), QSize(250, Fw::toInt32(lineHeight / 3.0)));
    }

    void lengthIsRaisedToTheBoundTexts()
    {
        m_slider = std::make_unique<CSliderH>();
        // A requested length of 5 is raised to the width of the widest bound text, here 1000000 in
        // the value font.
        m_slider->Resize(5, 0, 1000000, QString(), 5, 0);
        const double widest = QFontMetricsF(valueFont()).horizontalAdvance(QStringLiteral("1000000"));
        QCOMPARE(m_slider->Largeur(), Fw::toInt32(widest));

        // Real bounds are measured in the slider's format.
        m_slider->Resize(5, -1000.0, 1000.0, QStringLiteral("mm"), 5, 0, QStringLiteral("-####.0##"));
        const double real = QFontMetricsF(valueFont()).horizontalAdvance(QStringLiteral("-1000.0"));
        QCOMPARE(m_slider->Largeur(), Fw::toInt32(real));
    }

    void hugeLengthIsCapped()
    {
        m_slider = std::make_unique<CSliderH>();
        // Length and interval count are both extreme; the track is held at kMaxLength, and a press
        // far to the right reaches its end.
        m_slider->Resize(std::numeric_limits<qint32>::max(), 0, 100, QString(), 1000000000, 1, kGrey);
        QCOMPARE(m_slider->Largeur(), CSliderBase::kMaxLength);
        press(*m_slider, 100000);
        QCOMPARE(m_slider->Pos(), CSliderBase::kMaxLength);
    }

    void rulerTicks_data()
    {
        QTest::addColumn<int>("legPos");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<int>>("columns");
        // Tick i sits at i * (length - 1) / ticks, truncated: 201 pixels and 10 intervals give
        // every 20, while 250 pixels and 5 give 0, 49, 99, 149, 199, 249. Zero or negative
        // intervals draw the base line alone.
        QTest::newRow("201 pixels, 10 ticks") << 0 << 201 << 10
                                              << QList<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
        QTest::newRow("text below") << 1 << 201 << 10
                                    << QList<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
        QTest::newRow("uneven division truncates") << 0 << 250 << 5 << QList<int>{0, 49, 99, 149, 199, 249};
        QTest::newRow("one tick interval") << 0 << 100 << 1 << QList<int>{0, 99};
        QTest::newRow("negative ticks: base line only") << 0 << 100 << -2 << QList<int>{};
        QTest::newRow("no ticks: base line only") << 1 << 100 << 0 << QList<int>{};
    }
    void rulerTicks()
    {
        QFETCH(int, legPos);
        QFETCH(int, length);
        QFETCH(int, ticks);
        QFETCH(QList<int>, columns);
        m_slider = std::make_unique<CSliderH>();
        m_slider->Resize(length, 0, 10, QString(), ticks, legPos, kGrey);
        const QImage ruler = m_slider->Ruler().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(tickColumns(ruler, 4), columns);

        // The base line runs the ruler's whole length; the ticks meet it and
        // reach row 1, one pixel shorter when the text is below.
        const int base = legPos == 0 ? ruler.height() - 1 : 1;
        for (int x = 0; x < ruler.width(); ++x)
            QCOMPARE(ruler.pixel(x, base), qRgb(0, 0, 0));
        // No row puts a tick at column 10, so it must stay transparent there; row 0, above the
        // ticks, is empty.
        QCOMPARE(qAlpha(ruler.pixel(10, 4)), columns.contains(10) ? 255 : 0);
        QCOMPARE(qAlpha(ruler.pixel(2, 0)), 0);
        if (!columns.isEmpty()) {
            QCOMPARE(qAlpha(ruler.pixel(columns.last(), 1)), 255);
            // The last tick reaches row 1; the bottom row under it is opaque only when the base
            // line lies there, with the text above.
            QCOMPARE(qAlpha(ruler.pixel(columns.last(), ruler.height() - 1)), legPos == 0 ? 255 : 0);
        }
    }

    void tickOffsets()
    {
        QCOMPARE(CSliderBase::tickOffset(201, 0, 10), 0);
        QCOMPARE(CSliderBase::tickOffset(201, 10, 10), 200);
        // 3 * 299 / 7 = 128.1, truncated to 128; zero intervals give 0 instead of dividing by
        // zero.
        QCOMPARE(CSliderBase::tickOffset(300, 3, 7), 128);
        QCOMPARE(CSliderBase::tickOffset(300, 3, 0), 0);
    }

    void manyTicksFillTheRulerQuickly()
    {
        m_slider = std::make_unique<CSliderH>();
        QElapsedTimer timer;
        timer.start();
        // With more intervals than pixels every one of the 60 columns is a tick; the time limit
        // fails a drawing that takes a step for each requested interval.
        m_slider->Resize(60, 0, 10, QString(), std::numeric_limits<qint32>::max(), 0, kGrey);
        QVERIFY(timer.elapsed() < 2000);
        const QImage ruler = m_slider->Ruler().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(tickColumns(ruler, 4).size(), 60);
    }

    void legPosTwoDrawsOnlyTheThumbAndStillReports()
    {
        m_slider = std::make_unique<CSliderH>();
        QSignalSpy spy(m_slider.get(), &CSliderBase::ValueChanged);
        const int height = m_slider->Cnvs()->height();
        m_slider->Resize(250, 0, 100, QStringLiteral("mm"), 5, 2, kGrey);
        QCOMPARE(m_slider->Cnvs()->height(), height); // the height of the first form stays
        QCOMPARE(tickColumns(m_slider->Ruler().toImage().convertToFormat(QImage::Format_ARGB32), 4), QList<int>{});
        m_slider->SetValue(40);
        const QImage image = ImageChecks::canvasImage(m_slider->Cnvs());
        // The report of 40 is counted only after the canvas paint and deliverReports.
        KitPaints::deliverReports();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 40.0);

        // The track's middle shows nothing; the downward thumb is at its place.
        const QRgb background = image.pixel(200, 1);
        for (int x = 150; x < 250; ++x)
            QCOMPARE(image.pixel(x, 12), background);
        const QImage thumb = Pictures::PointeurDown()->toImage().convertToFormat(QImage::Format_ARGB32);
        // A pixel opaque in both thumb pictures and different between them. At its place the
        // canvas must show the plain thumb, drawn from x 100, the offset of 40 on a 0..100 track
        // 250 pixels wide, and from a third of the left-end picture's height.
        const QPoint opaque = differingPixel(*Pictures::PointeurDown(), *Pictures::PointeurDownOn(), 0);
        QVERIFY(opaque.x() >= 0);
        const int thumbTop = Fw::toInt32(Pictures::LineLeft()->height() / 3.0);
        // The comparison is skipped when that pixel falls below the canvas.
        if (thumbTop + opaque.y() < image.height())
            QCOMPARE(image.pixel(100 + opaque.x(), thumbTop + opaque.y()), thumb.pixel(opaque));
    }

    void hoveredThumbUsesItsHighlightedPicture()
    {
        CSliderH &slider = integerSlider(0);
        // The search starts at canvas row font height + 1, the first row under the value text,
        // counted in the thumb picture's rows, so the compared pixel is not covered by text.
        const int thumbTop = Fw::toInt32(Pictures::LineLeft()->height() / 3.0);
        // Below the text, where only the thumb is drawn over the track.
        const QPoint p = differingPixel(*Pictures::PointeurDown(), *Pictures::PointeurDownOn(),
                                        QFontMetrics(valueFont()).height() + 1 - thumbTop);
        QVERIFY(p.x() >= 0);
        const QImage rest = ImageChecks::canvasImage(slider.Cnvs());
        QCOMPARE(rest.pixel(p.x(), thumbTop + p.y()),
                 Pictures::PointeurDown()->toImage().convertToFormat(QImage::Format_ARGB32).pixel(p));
        // Hovering switches that same pixel to the highlighted picture.
        hover(slider);
        const QImage hovered = ImageChecks::canvasImage(slider.Cnvs());
        QCOMPARE(hovered.pixel(p.x(), thumbTop + p.y()),
                 Pictures::PointeurDownOn()->toImage().convertToFormat(QImage::Format_ARGB32).pixel(p));
    }

    void outline_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("drawn");
        // Only the forms given a colour draw the outline; Type is 0 for the integer forms and 1
        // for the real ones.
        QTest::newRow("integer with colour") << 1 << true;
        QTest::newRow("real with format") << 2 << false;
        QTest::newRow("real") << 3 << false;
        QTest::newRow("integer") << 4 << false;
        QTest::newRow("real with format and colour") << 5 << true;
    }
    void outline()
    {
        QFETCH(int, form);
        QFETCH(bool, drawn);
        const QColor red(0xFF, 0, 0);
        m_slider = std::make_unique<CSliderH>();
        switch (form) {
        case 1: m_slider->Resize(250, 0, 10, QString(), 5, 0, red); break;
        case 2: m_slider->Resize(250, 0.0, 10.0, QString(), 5, 0, QStringLiteral("-#.0")); break;
        case 3: m_slider->Resize(250, 0.0, 10.0, QString(), 5, 0); break;
        case 4: m_slider->Resize(250, 0, 10, QString(), 5, 0); break;
        case 5: m_slider->Resize(250, 0.0, 10.0, QString(), 5, 0, QStringLiteral("-#.0"), red); break;
        }
        QCOMPARE(m_slider->Outline(), drawn);
        QCOMPARE(m_slider->Type(), form == 1 || form == 4 ? 0 : 1);
        const QImage image = KitPaints::grab(*m_slider).toImage();
        const int w = m_slider->width();
        const int middle = m_slider->height() / 2;
        QCOMPARE(ImageChecks::shows(image, QPoint(0, middle), red), drawn);
        QCOMPARE(ImageChecks::shows(image, QPoint(w - 1, middle), red), drawn);
        QCOMPARE(ImageChecks::shows(image, QPoint(w / 2, 0), red), drawn);
        // Rounded corners leave the corner pixel itself free.
        QVERIFY(ImageChecks::lacks(image, QPoint(0, 0), red));
    }

    void valueText_data()
    {
        QTest::addColumn<bool>("real");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        // A unit follows the value after a space; a real slider uses its format only when it has a
        // unit, giving 100.0 mm but a plain 100.
        QTest::newRow("integer with unit") << false << "$" << "1000 $";
        QTest::newRow("integer without unit") << false << "" << "1000";
        QTest::newRow("real with unit uses the format") << true << "mm" << "100.0 mm";
        QTest::newRow("real without unit ignores the format") << true << "" << "100";
    }
    void valueText()
    {
        QFETCH(bool, real);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        m_slider = std::make_unique<CSliderH>();
        if (real) {
            m_slider->Resize(300, -1000.0, 1000.0, unit, 10, 1, QStringLiteral("-####.0##"), kGrey);
            m_slider->SetValue(100.0);
        } else {
            m_slider->Resize(250, 500, 1500, unit, 5, 0, kGrey);
            m_slider->SetValue(1000);
        }
        KitPaints::grab(*m_slider);
        QCOMPARE(m_slider->valueText(), text);
    }

    void realSliderFormats()
    {
        m_slider = std::make_unique<CSliderH>();
        m_slider->Resize(300, 0.0, 1.0, QStringLiteral("m"), 10, 0);
        // A real slider given no format gets this one and prints 0.5 as .5, with no leading zero;
        // an integer Resize without a colour gets -#####, and with a colour no format at all.
        QCOMPARE(m_slider->XFormat(), QStringLiteral("-#####.0###"));
        m_slider->SetValue(0.5);
        KitPaints::grab(*m_slider);
        QCOMPARE(m_slider->valueText(), QStringLiteral(".5 m"));
        m_slider->Resize(300, 0, 100, QStringLiteral("m"), 10, 0);
        QCOMPARE(m_slider->XFormat(), QStringLiteral("-#####"));
        m_slider->Resize(300, 0, 100, QStringLiteral("m"), 10, 0, kGrey);
        QCOMPARE(m_slider->XFormat(), QString());
    }

    void shownSliderReportsWhileTheUserDrags()
    {
        CSliderH &slider = integerSlider();
        QSignalSpy spy(&slider, &CSliderBase::ValueChanged);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        // Once the slider is shown it paints through the event loop, so the checks wait with QTRY;
        // the report of 868 comes on the press, before any release.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 500.0);
        QTest::mousePress(slider.Cnvs(), Qt::LeftButton, {}, QPoint(100, 10));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toDouble(), 868.0);
        QTest::mouseMove(slider.Cnvs(), QPoint(258, 10));
        QTest::mouseRelease(slider.Cnvs(), Qt::LeftButton, {}, QPoint(258, 10));
        QTRY_COMPARE(slider.Pos(), 250);
        QTRY_COMPARE(spy.last().at(0).toDouble(), 1500.0);
    }
};

QTEST_MAIN(TestSliderH)
#include "tst_sliderh.moc"
