/*
 * Tests the RoundButton knob through its public calls, its static layout and angle helpers, and
 * the pixels it paints. Each test that calls button() gets a fresh knob that has been through
 * Open, and cleanup destroys it after the test. A knob reports its angle through ValueChanged only
 * when it paints, not when Resize, a drag or an arrow changes it. So most tests set the knob up,
 * paint it once with KitPaints::grab, and only then attach a QSignalSpy, which then counts just
 * the reports that follow.
 */
#include "kit/Pictures.h"
#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"
#include "support/ImageChecks.h"
#include "support/KitPaints.h"
#include "support/TextInk.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The sign the degree label puts after the number, as in "90" followed by it.
const QString kDegree = QString(QChar(0x00B0));

// Compares colour channels only and ignores alpha: (100,100,100) and (150,40,100) at tolerance 60
// differ by 50, 60 and 0, so they count as near.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Fully opaque, with red above 150 and both green and blue below 110.
bool strongRed(QRgb c)
{
    return qAlpha(c) == 255 && qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110;
}

// A pixel of the arrow of "RButtonWithArrow" with red all around it, so
// that a drawing off by a pixel still lands on red.
QPoint redInteriorPixel(const QImage &picture)
{
    // The scan stops two pixels short of every edge, so the 5 by 5 window around a pixel never
    // reads outside the picture; the first such pixel in row order is returned.
    for (int y = 2; y < picture.height() - 2; ++y) {
        for (int x = 2; x < picture.width() - 2; ++x) {
            bool allRed = true;
            for (int dy = -2; dy <= 2 && allRed; ++dy) {
                for (int dx = -2; dx <= 2 && allRed; ++dx)
                    allRed = strongRed(picture.pixel(x + dx, y + dy));
            }
            if (allRed)
                return QPoint(x, y);
        }
    }
    // Returned when no pixel has a full 5 by 5 block of red; the caller checks x against this.
    return QPoint(-1, -1);
}

// Presses at the canvas centre, sends one move with the left button held, and releases at the end
// point; dy counts upward, so it is subtracted from y: on a 66 pixel canvas, dx 0 and dy 10 go
// from (33,33) to (33,23).
void drag(RoundButton &button, int dx, int dy)
{
    QWidget *canvas = button.Cnvs();
    const QPoint centre(canvas->width() / 2, canvas->height() / 2);
    const QPoint to(centre.x() + dx, centre.y() - dy);
    QTest::mousePress(canvas, Qt::LeftButton, {}, centre);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
}

// Uses the same shortened pi as the kit, so 90 gives 1.570796325, the exact value the knob
// reports.
double radians(int degrees)
{
    return degrees / 180.0 * 3.14159265;
}

} // namespace

class TestRoundButton : public QObject
{
    Q_OBJECT

private:
    // Owned here so that a test's knob outlives its body; cleanup resets it.
    std::unique_ptr<RoundButton> m_button;

    // Each call replaces any earlier knob with a new one that has been through Open.
    RoundButton &button()
    {
        m_button = std::make_unique<RoundButton>();
        m_button->Open();
        return *m_button;
    }

private slots:
    // The later tests take their pixels from these pictures and turn them inside a 128 pixel
    // square, so every picture must load and the arrow must be 128 by 128.
    void initTestCase()
    {
        QVERIFY2(Pictures::RButtonWithArrow() && Pictures::RButtonYingYang() && Pictures::RButtonBlueButterfly(),
                 "the knob pictures must be in the build's Resources folder");
        QCOMPARE(Pictures::RButtonWithArrow()->size(), QSize(128, 128));
    }

    // Destroys the knob after each test, so no window or signal carries over into the next one.
    void cleanup() { m_button.reset(); }

    // Made and shown with no Resize, the knob is drawn from its first
    // settings and reports its angle once, as after a Resize.
    void withoutResizeTheKnobIsCompleteAsMade()
    {
        RoundButton &b = button();
        QSignalSpy spy(&b, &RoundButton::ValueChanged);
        // Built from its first settings: size 96, margin 5, a square picture.
        QCOMPARE(b.size(), QSize(127, 135));
        QCOMPARE(b.sizeHint(), QSize(127, 135));
        QCOMPARE(b.Cnvs()->geometry(), QRect(5, 32, 98, 98));
        QVERIFY(b.Inited());
        // A canvas that is not one flat colour shows that it was drawn from the first settings.
        QVERIFY(!ImageChecks::uniform(KitPaints::grab(*b.Cnvs()).toImage()));
        const QImage image = KitPaints::grab(b).toImage();
        QCOMPARE(b.STDegre()->text(), QStringLiteral("0") + kDegree);
        // The spy was made before the grab, so this single report comes from that first paint.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 0.0);
        QVERIFY(b.outlined());
        // With no Resize the knob keeps its outline, grey 0x7F, at the middle of its left edge.
        QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(0x7F, 0x7F, 0x7F));
        QCOMPARE(b.GetAngle(), 0.0);
    }

    void firstPaintReportsTheAngleOnce()
    {
        RoundButton &b = button();
        QSignalSpy spy(&b, &RoundButton::ValueChanged);
        b.Resize(32, 0, 90);
        // Resize only stores the angle; the report waits for the next paint.
        QCOMPARE(spy.count(), 0); // reported while painting, not by Resize
        KitPaints::grab(b);
        QCOMPARE(spy.count(), 1);
        // Compared with == because QCOMPARE on doubles is fuzzy; the report must equal 90 times
        // the kit's pi over 180 exactly.
        QVERIFY(spy.at(0).at(0).toDouble() == 1.570796325);
        QVERIFY(b.GetAngle() == 1.570796325);
        QCOMPARE(b.STDegre()->text(), QStringLiteral("90") + kDegree);
        // A second paint at an unchanged angle reports nothing more.
        KitPaints::grab(b);
        QCOMPARE(spy.count(), 1);
        // A Resize that is given no colour turns the outline off and keeps the arrow picture.
        QVERIFY(!b.outlined());
        QCOMPARE(b.ButtonName(), QStringLiteral("RButtonWithArrow"));
    }

    void sizeIsHeldWithinLimits_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("held");
        // The size is held between 32 and 128; negative sizes and the Int32 maximum land on the
        // two ends.
        QTest::newRow("too big") << 200 << 128;
        QTest::newRow("too small") << 10 << 32;
        QTest::newRow("upper limit") << 128 << 128;
        QTest::newRow("lower limit") << 32 << 32;
        QTest::newRow("inside") << 64 << 64;
        QTest::newRow("negative") << -5 << 32;
        QTest::newRow("Int32 maximum") << std::numeric_limits<qint32>::max() << 128;
    }
    void sizeIsHeldWithinLimits()
    {
        QFETCH(int, size);
        QFETCH(int, held);
        // The static clamp and Resize must agree, for both the size and the width the knob
        // reports.
        QCOMPARE(RoundButton::clampSize(size), held);
        RoundButton &b = button();
        b.Resize(size, 0, 0);
        QCOMPARE(b.Size(), held);
        QCOMPARE(b.RButtonWidth(), held);
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QRect>("canvas");
        QTest::addColumn<QRect>("arrows");
        QTest::addColumn<QPoint>("label");
        QTest::addColumn<QSize>("control");
        // In every row the canvas is the size plus 2 wide, at x equal to the margin and y equal to
        // the label height plus twice the margin: size 64 with margin 3 gives (3, 22+3+3 = 28), 66
        // square.
        QTest::newRow("64, margin 3") << QSize(128, 128) << 64 << 3 << QRect(3, 28, 66, 66) << QRect(71, 45, 11, 31)
                                      << QPoint(16, 3) << QSize(91, 97);
        QTest::newRow("first settings") << QSize(128, 128) << 96 << 5 << QRect(5, 32, 98, 98)
                                        << QRect(105, 65, 11, 31) << QPoint(34, 5) << QSize(127, 135);
        // At size 32 the label is wider than the canvas, so centring it puts it at x = 17 - 20 =
        // -3, left of the control.
        QTest::newRow("label left of the control") << QSize(128, 128) << 32 << 0 << QRect(0, 22, 34, 34)
                                                   << QRect(36, 23, 11, 31) << QPoint(-3, 0) << QSize(53, 56);
        // A picture half as tall as it is wide gives a canvas 64 * 64 / 128 + 2 = 34 high, and
        // everything below it moves up.
        QTest::newRow("wide picture") << QSize(128, 64) << 64 << 3 << QRect(3, 28, 66, 34) << QRect(71, 29, 11, 31)
                                      << QPoint(16, 3) << QSize(91, 65);
        // An empty picture size gives the same layout as the square 128 picture.
        QTest::newRow("missing picture lays out as a square") << QSize() << 64 << 3 << QRect(3, 28, 66, 66)
                                                              << QRect(71, 45, 11, 31) << QPoint(16, 3)
                                                              << QSize(91, 97);
    }
    void layout()
    {
        QFETCH(QSize, picture);
        QFETCH(int, size);
        QFETCH(int, margin);
        QFETCH(QRect, canvas);
        QFETCH(QRect, arrows);
        QFETCH(QPoint, label);
        QFETCH(QSize, control);
        // The label size is passed in, so the layout can be checked without a font.
        const RoundButton::Layout l = RoundButton::layoutFor(picture, size, margin, QSize(40, 22));
        QCOMPARE(l.canvas, canvas);
        QCOMPARE(l.arrows, arrows);
        QCOMPARE(l.label.topLeft(), label);
        QCOMPARE(l.label.size(), QSize(40, 22));
        QCOMPARE(l.control, control);
    }

    void wildMarginsStayPlaceable_data()
    {
        QTest::addColumn<int>("margin");
        // The two extreme margins must not overflow the placement: the canvas left edge is held at
        // plus or minus QWIDGETSIZE_MAX while its size stays 66.
        QTest::newRow("Int32 maximum") << std::numeric_limits<qint32>::max();
        QTest::newRow("Int32 minimum") << std::numeric_limits<qint32>::min();
    }
    void wildMarginsStayPlaceable()
    {
        QFETCH(int, margin);
        const RoundButton::Layout l = RoundButton::layoutFor(QSize(128, 128), 64, margin, QSize(40, 22));
        QCOMPARE(l.canvas.left(), margin > 0 ? QWIDGETSIZE_MAX : -QWIDGETSIZE_MAX);
        QCOMPARE(l.canvas.size(), QSize(66, 66));
        RoundButton &b = button();
        b.Resize(64, margin, 0, QString(), Qt::red);
        // The knob keeps the margin exactly as given; only the placement is held.
        QCOMPARE(b.Margin(), margin);
        QCOMPARE(b.Cnvs()->x(), l.canvas.left());
    }

    void resizeLaysTheControlOut()
    {
        RoundButton &b = button();
        // The same settings as the "64, margin 3" row, now applied to the real child widgets.
        b.Resize(64, 3, 0);
        QCOMPARE(b.Cnvs()->geometry(), QRect(3, 28, 66, 66));
        QCOMPARE(b.UDRot()->geometry(), QRect(71, 45, 11, 31));
        QCOMPARE(b.STDegre()->geometry(), QRect(16, 3, 40, 22));
        QCOMPARE(b.size(), QSize(91, 97));
        QCOMPARE(b.RButtonWidth(), 64);
        // Size 64 draws the 128 pixel picture at 64/128 = 0.5.
        QCOMPARE(b.Zoom(), 0.5);
    }

    void dragPointsTheKnob_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("phi");
        // The angle is read counterclockwise from the right, with up as 90; the diagonals fall on
        // the 45 degree steps between.
        QTest::newRow("right") << 10 << 0 << 0;
        QTest::newRow("up") << 0 << 10 << 90;
        QTest::newRow("left") << -10 << 0 << 180;
        QTest::newRow("down") << 0 << -10 << 270;
        QTest::newRow("down left") << -10 << -10 << 225;
        QTest::newRow("down right") << 10 << -10 << 315;
        QTest::newRow("up left") << -10 << 10 << 135;
        // A drag that ends on the centre gives 0, not the 45 the knob had before.
        QTest::newRow("the centre itself") << 0 << 0 << 0;
    }
    void dragPointsTheKnob()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, phi);
        RoundButton &b = button();
        // The knob is set to 45 and painted first, so its opening report is out before the spy
        // exists.
        b.Resize(64, 3, 45);
        KitPaints::grab(b);
        QSignalSpy spy(&b, &RoundButton::ValueChanged);
        drag(b, dx, dy);
        QCOMPARE(b.Phi(), phi);
        KitPaints::grab(b);
        QCOMPARE(spy.count(), 1);
        // One report for the drag, and it is sent only by the paint that follows.
        QCOMPARE(spy.at(0).at(0).toDouble(), radians(phi));
        QCOMPARE(b.STDegre()->text(), QString::number(phi) + kDegree);
    }

    void dragAngle()
    {
        // Just below the horizontal the kit's pi, a little short of the real
        // one, still gives 270 straight down.
        QCOMPARE(RoundButton::dragAngle(33, 43, 66, 66), 270);
        // On a 66 by 66 canvas the centre is (33,33); a point 30 above it gives 90, and one on the
        // left edge gives 180.
        QCOMPARE(RoundButton::dragAngle(33, 3, 66, 66), 90);
        QCOMPARE(RoundButton::dragAngle(0, 33, 66, 66), 180);
        // Only the direction from the centre counts: a point a million pixels up and left still
        // gives 135.
        QCOMPARE(RoundButton::dragAngle(-1000000, -1000000, 66, 66), 135);
    }

    void pressWithoutDragKeepsTheAngle()
    {
        RoundButton &b = button();
        b.Resize(64, 3, 45);
        KitPaints::grab(b);
        QSignalSpy spy(&b, &RoundButton::ValueChanged);
        // A click has no move between press and release, so the knob keeps 45 even though (60,60)
        // lies down and to the right.
        QTest::mouseClick(b.Cnvs(), Qt::LeftButton, {}, QPoint(60, 60));
        KitPaints::grab(b);
        QCOMPARE(b.Phi(), 45);
        QCOMPARE(spy.count(), 0);
    }

    void arrowsStepOneDegree_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("phi");
        // One step up that reaches 360 or more subtracts 360 (359 to 0, 400 to 41); one step down
        // that goes below 0 adds 360 (0 to 359, -5 to 354). Otherwise the angle only moves by one,
        // so 400 down gives 399.
        QTest::newRow("down from 0 wraps") << 0 << false << 359;
        QTest::newRow("up from 359 wraps") << 359 << true << 0;
        QTest::newRow("up") << 10 << true << 11;
        QTest::newRow("down") << 10 << false << 9;
        QTest::newRow("down from 400") << 400 << false << 399;
        QTest::newRow("up from 400") << 400 << true << 41;
        QTest::newRow("down from -5") << -5 << false << 354;
        // At the Int32 ends the wrap is applied without overflowing: up from the maximum gives
        // maximum - 359.
        QTest::newRow("up from Int32 maximum") << std::numeric_limits<qint32>::max() << true
                                               << std::numeric_limits<qint32>::max() - 359;
        QTest::newRow("down from Int32 minimum") << std::numeric_limits<qint32>::min() << false
                                                 << std::numeric_limits<qint32>::min() + 359;
    }
    void arrowsStepOneDegree()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, phi);
        RoundButton &b = button();
        b.Resize(64, 3, start);
        KitPaints::grab(b);
        QSignalSpy spy(&b, &RoundButton::ValueChanged);
        QToolButton *arrow = up ? b.UDRot()->upArrow() : b.UDRot()->downArrow();
        QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
        // The arrow changes the angle at once, but the report again waits for the paint.
        QCOMPARE(b.Phi(), phi);
        QCOMPARE(spy.count(), 0);
        KitPaints::grab(b);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), radians(phi));
    }

    void angleIsKeptAsGiven()
    {
        RoundButton &b = button();
        QSignalSpy spy(&b, &RoundButton::ValueChanged);
        // An angle outside 0 to 359 is neither reduced for the label nor for the report: 400 shows
        // as 400 degrees and is reported as radians(400).
        b.Resize(64, 3, 400);
        KitPaints::grab(b);
        QCOMPARE(b.STDegre()->text(), QStringLiteral("400") + kDegree);
        QCOMPARE(spy.at(0).at(0).toDouble(), radians(400));
        // A later Resize reports only a changed angle.
        b.Resize(128, 3, 400, QStringLiteral("RButtonBlue"));
        KitPaints::grab(b);
        // The same angle with a new size and picture is not reported again; only a changed angle
        // is.
        QCOMPARE(spy.count(), 1);
        b.Resize(128, 3, 10, QStringLiteral("RButtonBlue"));
        KitPaints::grab(b);
        QCOMPARE(spy.count(), 2);
    }

    void pictureNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("offset");
        // Names match only in exact case; empty, other-case and unknown names fall back to the
        // arrow. The offset is the angle at which the picture is drawn unturned: 45 for the
        // butterfly, 90 for the others.
        QTest::newRow("butterfly") << "RButtonBlueButterfly" << "RButtonBlueButterfly" << 45;
        QTest::newRow("arrow") << "RButtonWithArrow" << "RButtonWithArrow" << 90;
        QTest::newRow("ying yang") << "RButtonYingYang" << "RButtonYingYang" << 90;
        QTest::newRow("blue") << "RButtonBlue" << "RButtonBlue" << 90;
        QTest::newRow("empty") << "" << "RButtonWithArrow" << 90;
        QTest::newRow("other case") << "rbuttonblue" << "RButtonWithArrow" << 90;
        QTest::newRow("unknown") << "Tessik128x128" << "RButtonWithArrow" << 90;
    }
    void pictureNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(int, offset);
        RoundButton &b = button();
        b.Resize(64, 3, 0, name);
        QCOMPARE(b.ButtonName(), stored);
        QCOMPARE(b.Offset(), offset);
        // Resize with a name but no colour leaves the knob unoutlined.
        QVERIFY(!b.outlined());
    }

    // A knob decodes its picture only as it is first drawn: one given its
    // picture before it is shown, while shown, or only ever rendered draws
    // the same pixels, and never the picture it had before.
    void pictureIsTheLastGivenWhenItIsTaken_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("before it is shown") << "before";
        QTest::newRow("while it is shown") << "shown";
        QTest::newRow("never shown, rendered") << "rendered";
    }
    void pictureIsTheLastGivenWhenItIsTaken()
    {
        QFETCH(QString, when);
        const auto knobPixels = [](RoundButton &knob) { return KitPaints::grab(*knob.Cnvs()).toImage(); };
        RoundButton reference;
        // The reference knob is given its picture before it is shown, and it is shown before it is
        // grabbed.
        reference.Resize(64, 3, 0, QStringLiteral("RButtonBlue"));
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        const QImage expected = knobPixels(reference);
        RoundButton yingYang;
        yingYang.Resize(64, 3, 0, QStringLiteral("RButtonYingYang"));
        // Proves the comparison can tell two pictures apart, so a knob that kept its old picture
        // would fail.
        QVERIFY(knobPixels(yingYang) != expected);

        // Starts with the default arrow picture, which the "shown" case may already have drawn
        // before Resize names the blue one.
        RoundButton b;
        if (when == QLatin1String("shown")) {
            b.show();
            QVERIFY(QTest::qWaitForWindowExposed(&b));
        }
        b.Resize(64, 3, 0, QStringLiteral("RButtonBlue"));
        if (when == QLatin1String("before")) {
            b.show();
            QVERIFY(QTest::qWaitForWindowExposed(&b));
        }
        // Confirms that the "rendered" case was never shown and was drawn only by the grab.
        QCOMPARE(b.isVisible(), when != QLatin1String("rendered"));
        QCOMPARE(knobPixels(b), expected);
    }

    void fiveArgumentFormDrawsTheOutline()
    {
        RoundButton &b = button();
        const QColor colour(0x77, 0x77, 0x77);
        // An empty name still falls back to the arrow; the colour turns the outline on.
        b.Resize(64, 3, 0, QString(), colour);
        QCOMPARE(b.ButtonName(), QStringLiteral("RButtonWithArrow"));
        QVERIFY(b.outlined());
        const QImage image = KitPaints::grab(b).toImage();
        const int w = b.width();
        const int h = b.height();
        // The outline is checked at the middle of the left, right and bottom edges.
        QVERIFY(ImageChecks::shows(image, QPoint(0, h / 2), colour));
        QVERIFY(ImageChecks::shows(image, QPoint(w - 1, h / 2), colour));
        QVERIFY(ImageChecks::shows(image, QPoint(w / 2, h - 1), colour));

        // An owner may switch the outline off; the next paint honours it.
        b.setOutlined(false);
        const QImage plain = KitPaints::grab(b).toImage();
        // The paint after setOutlined(false) no longer shows the colour at the left edge.
        QVERIFY(ImageChecks::lacks(plain, QPoint(0, h / 2), colour));
    }

    void knobIsTurnedToTheAngle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("phi");
        QTest::addColumn<int>("clockwise"); // quarter turns the picture is drawn turned by
        QTest::newRow("arrow at 90 is unturned") << "RButtonWithArrow" << 90 << 0;
        QTest::newRow("arrow at 0 points right") << "RButtonWithArrow" << 0 << 1;
        QTest::newRow("arrow at 180 points left") << "RButtonWithArrow" << 180 << 3;
        QTest::newRow("butterfly at 45 is unturned") << "RButtonBlueButterfly" << 45 << 0;
        QTest::newRow("butterfly at -45 quarter turn") << "RButtonBlueButterfly" << -45 << 1;
    }
    void knobIsTurnedToTheAngle()
    {
        QFETCH(QString, name);
        QFETCH(int, phi);
        QFETCH(int, clockwise);
        RoundButton &b = button();
        // Size 128 with margin 0 matches the 128 pixel picture, so picture and canvas pixels are
        // compared at the same coordinates.
        b.Resize(128, 0, phi, name);
        const QImage picture = (name == QLatin1String("RButtonWithArrow") ? Pictures::RButtonWithArrow()
                                                                           : Pictures::RButtonBlueButterfly())
                                   ->toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        const QImage canvas = ImageChecks::canvasImage(b.Cnvs());
        // Sample a few opaque pixels of the picture and find them again,
        // turned about the knob's centre.
        int checked = 0;
        // A 7 by 7 grid every 16 pixels from 8; only fully opaque samples are checked.
        for (int y = 8; y < 120; y += 16) {
            for (int x = 8; x < 120; x += 16) {
                const QRgb expected = picture.pixel(x, y);
                if (qAlpha(expected) != 255)
                    continue;
                QPoint at(x, y);
                // One clockwise quarter turn in a 128 square maps (x, y) to (127 - y, x): (8,24)
                // goes to (103,8), from near the top to near the right.
                for (int turn = 0; turn < clockwise; ++turn)
                    at = QPoint(127 - at.y(), at.x());
                // The 60-per-channel tolerance checks where the picture went, not its exact
                // colours.
                QVERIFY2(near(canvas.pixel(at), expected, 60),
                         qPrintable(QStringLiteral("picture pixel %1,%2").arg(x).arg(y)));
                ++checked;
            }
        }
        // At least 11 opaque samples must have been checked, so a mostly transparent picture
        // cannot pass trivially.
        QVERIFY(checked > 10);
        if (name == QLatin1String("RButtonWithArrow")) {
            // The red of the arrow, followed through the same turns, must land on strong red,
            // which fixes which way the arrow points.
            const QPoint red = redInteriorPixel(picture);
            QVERIFY(red.x() >= 0);
            QPoint at = red;
            for (int turn = 0; turn < clockwise; ++turn)
                at = QPoint(127 - at.y(), at.x());
            QVERIFY(strongRed(canvas.pixel(at)));
        }
    }

    void handlerSeesTheReportedAngle()
    {
        RoundButton &b = button();
        b.Resize(64, 3, 30);
        double seen = -1;
        // The handler runs during the report, so the angle must already be stored when
        // ValueChanged is sent.
        connect(&b, &RoundButton::ValueChanged, &b, [&](double) { seen = b.GetAngle(); });
        KitPaints::grab(b);
        QCOMPARE(seen, radians(30));
    }

    // Part of a turned knob repainted (a drag, an arrow, the focus coming
    // and going) leaves on the screen what a fresh paint of it shows.
    void partialRepaintEqualsAFreshPaint_data()
    {
        QTest::addColumn<int>("phi");
        QTest::addColumn<bool>("focused");
        // Angles on and off the quarter turns, each painted with and without focus.
        for (const int phi : {0, 1, 30, 45, 70, 89, 135, 200, 271, 315}) {
            QTest::addRow("%d degrees", phi) << phi << false;
            QTest::addRow("%d degrees, focused", phi) << phi << true;
        }
    }
    void partialRepaintEqualsAFreshPaint()
    {
        QFETCH(int, phi);
        QFETCH(bool, focused);
        QWidget window;
        // Parented in a plain window, so the screen grab of that window covers the knob.
        auto *knob = new RoundButton(&window);
        knob->Resize(64, 3, phi, QStringLiteral("RButtonBlueButterfly"), QColor(0x7F, 0x7F, 0x7F));
        // Strong focus lets setFocus give it focus, so the focus row really paints the focused
        // state.
        knob->setFocusPolicy(Qt::StrongFocus);
        window.resize(knob->size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (focused) {
            knob->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(knob->hasFocus());
        }
        // A full paint first, so the screen starts from a complete picture before each part is
        // repainted.
        window.repaint();
        QWidget *canvas = knob->Cnvs();
        QScreen *screen = window.screen();
        // The offscreen platform grabs its screen in logical pixels at a
        // scale factor, which no device-pixel paint can be compared with.
        if (screen->grabWindow(window.winId()).size() != window.grab().size())
            QSKIP("this platform's screen grab is not in device pixels at this scale");
        // Strips across the knob at several offsets, each repainted alone.
        for (const QRect &part : {QRect(7, 9, 23, 31), QRect(30, 0, 5, 66), QRect(0, 41, 66, 3), QRect(13, 13, 40, 40)}) {
            // Repaints only this strip of the canvas; the rest of the screen keeps the earlier
            // paint.
            canvas->repaint(part);
            // The screen holds what the partial repaint left, while grab paints the whole window
            // afresh; both are converted to RGB32 so that only the pixels are compared.
            const QImage shown = screen->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), fresh.size());
            QVERIFY2(shown == fresh, qPrintable(QStringLiteral("part %1,%2 %3x%4")
                                                    .arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height())));
        }
    }

    void shownKnobReportsWhileTheUserTurnsIt()
    {
        RoundButton &b = button();
        QSignalSpy spy(&b, &RoundButton::ValueChanged);
        b.Resize(64, 3, 0);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        // A shown knob reports on its own first paint, which comes later from the event loop,
        // hence the waiting compare.
        QTRY_COMPARE(spy.count(), 1);
        drag(b, 0, 10);
        QTRY_COMPARE(spy.count(), 2);
        // Dragging up from 0 gives 90 as the second report.
        QCOMPARE(spy.at(1).at(0).toDouble(), radians(90));
        QToolButton *down = b.UDRot()->downArrow();
        QTest::mouseClick(down, Qt::LeftButton, {}, down->rect().center());
        QTRY_COMPARE(spy.count(), 3);
        // The down arrow from 90 gives 89, reported when the shown knob next paints.
        QCOMPARE(spy.at(2).at(0).toDouble(), radians(89));
        QTRY_COMPARE(b.STDegre()->text(), QStringLiteral("89") + kDegree);
    }

    // A small knob under a large desktop font: every angle's degrees lie
    // whole inside the knob, as they do at the design font, however much
    // wider than the knob the label is.
    void degreesWholeAtLargeFonts_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("margin");
        QTest::newRow("default font, 32, margin 0") << 0 << 32 << 0;
        QTest::newRow("18 pt, 32, margin 0") << 18 << 32 << 0;
        QTest::newRow("18 pt, 32, margin 3") << 18 << 32 << 3;
        QTest::newRow("26 pt, 48, margin 5") << 26 << 48 << 5;
    }
    void degreesWholeAtLargeFonts()
    {
        QFETCH(int, points);
        QFETCH(int, size);
        QFETCH(int, margin);
        const QFont designFont = QApplication::font();
        // Puts the application font back however the test ends, even when a compare returns early.
        const auto restore = qScopeGuard([&designFont] { QApplication::setFont(designFont); });
        // A points value of 0 keeps the design font.
        if (points) {
            QFont font = designFont;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        RoundButton b;
        b.Resize(size, margin, 0);
        const QSize built = b.size();
        QLabel *label = b.STDegre();
        // Turns through every whole angle, paints, and checks that the label text follows the
        // angle.
        for (int phi = 0; phi < 360; ++phi) {
            b.TurnTo(phi);
            KitPaints::grab(b);
            QCOMPARE(label->text(), QString::number(phi) + kDegree);
            for (const TextInk::DrawnText &drawn : TextInk::drawnTexts(label)) {
                // The ink of each drawn text, moved into the knob's coordinates, must lie whole
                // inside the knob, even when the label is wider than the knob.
                const QRect ink = TextInk::inkOf(drawn).translated(label->pos());
                QVERIFY2(b.rect().contains(ink),
                         qPrintable(QStringLiteral("%1 inks %2 to %3 in a knob %4 wide")
                                        .arg(label->text()).arg(ink.left()).arg(ink.right()).arg(b.width())));
            }
        }
        // Turning never changes the knob's size.
        QCOMPARE(b.size(), built);
    }
};

QTEST_MAIN(TestRoundButton)
#include "tst_roundbutton.moc"
