#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/Pictures.h"
#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"
#include "platform/TextFunctions.h"
#include "support/ImageChecks.h"
#include "support/KitPaints.h"
#include "support/SliderChecks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using SliderChecks::valueFont;

QRgb pixelOf(const QPixmap *picture, int x, int y)
{
    return picture->toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

bool dark(QRgb c)
{
    return qGray(c) < 110;
}

int darkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (dark(image.pixel(x, y)))
                ++count;
        }
    }
    return count;
}

// The first row of a picture's column x that is fully opaque.
int opaqueRow(const QPixmap *picture, int x)
{
    const QImage image = picture->toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) == 255)
            return y;
    }
    return -1;
}

// A slider that draws all but its value text, so that comparing it with a
// real one shows exactly the text's ink.
template <class Slider>
class WithoutText : public Slider
{
public:
    using Slider::Slider;

protected:
    void paintValueText(QPainter &, const QString &) const override {}
};

// The bounds of the pixels in which two pictures of the same size differ.
QRect differingArea(const QImage &a, const QImage &b)
{
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The ink of text written upright with room all around, relative to the
// start of its baseline: what the slider must show of it, whole.
QRect inkOf(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const QPoint origin(20, 20 + metrics.ascent());
    QImage blank(metrics.horizontalAdvance(text) + 40, metrics.height() + 40, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QImage written = blank;
    QPainter p(&written);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(origin, text);
    p.end();
    return differingArea(written, blank).translated(-origin);
}

} // namespace

// One window holding a slider of each kind and a rotary button, drawn as the
// user would see it; a few pixels are checked where each part belongs.
class TestKitScreenshot : public QObject
{
    Q_OBJECT

private:
    QWidget m_window;
    CSliderH *m_sliderH = nullptr;
    CSliderV *m_sliderV = nullptr;
    RoundButton *m_knob = nullptr;
    QImage m_shot;

    QRgb at(QWidget *canvas, int x, int y) const
    {
        const QPoint p = canvas->mapTo(&m_window, QPoint(x, y));
        return m_shot.pixel(p);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(Pictures::LineHorM() && Pictures::LineVerM() && Pictures::RButtonWithArrow(),
                 "the kit pictures must be in the build's Resources folder");
        m_window.resize(520, 360);
        m_sliderH = new CSliderH(&m_window);
        m_sliderH->Resize(250, 500, 1500, QStringLiteral("$"), 5, 0, QColor(0x7F, 0x7F, 0x7F));
        m_sliderH->SetValue(1000);
        m_sliderH->move(10, 10);
        m_sliderV = new CSliderV(&m_window);
        m_sliderV->Resize(250, 0, 400, QStringLiteral("pixels"), 8, 0, QColor(0x7F, 0x7F, 0x7F));
        m_sliderV->SetValue(80);
        m_sliderV->move(400, 10);
        m_knob = new RoundButton(&m_window);
        m_knob->Open();
        m_knob->Resize(64, 3, 0, QStringLiteral("RButtonWithArrow"), QColor(0x77, 0x77, 0x77));
        m_knob->move(10, 120);

        QSignalSpy h(m_sliderH, &CSliderBase::ValueChanged);
        QSignalSpy v(m_sliderV, &CSliderBase::ValueChanged);
        QSignalSpy k(m_knob, &RoundButton::ValueChanged);
        m_shot = ImageChecks::logicalImage(&m_window);
        KitPaints::deliverReports();
        QCOMPARE(h.count(), 1);
        QCOMPARE(v.count(), 1);
        QCOMPARE(k.count(), 1);
    }

    void horizontalSlider()
    {
        QWidget *c = m_sliderH->Cnvs();
        const int shift = m_sliderH->Shift();
        // Track: the stretched middle piece, clear of thumb, ruler and text.
        const int row = opaqueRow(Pictures::LineHorM(), 8) + 2;
        QVERIFY(row > 1);
        QCOMPARE(at(c, 40, shift + row), pixelOf(&m_sliderH->LineHor(), 40 - Pictures::LineLeft()->width(), row));
        // Ruler: ticks 16 pixels below the track's top, from 8 pixels in.
        for (int k : {0, 1, 3, 5})
            QCOMPARE(at(c, 8 + CSliderBase::tickOffset(250, k, 5), shift + 16 + 3), qRgb(0, 0, 0));
        QVERIFY(at(c, 8 + 20, shift + 16 + 3) != qRgb(0, 0, 0));
        // Thumb: the downward pointer at offset 125, a third of the track down.
        const int thumbTop = Fw::toInt32(Pictures::LineLeft()->height() / 3.0);
        QCOMPARE(qAlpha(pixelOf(Pictures::PointeurDown(), 5, 12)), 255);
        QCOMPARE(at(c, 125 + 5, thumbTop + 12), pixelOf(Pictures::PointeurDown(), 5, 12));
        // Text: "1000 $" centred over the ruler along the top edge.
        const QFontMetricsF metrics(valueFont());
        const double w = metrics.horizontalAdvance(QStringLiteral("1000 $"));
        const int x = Fw::toInt32(8.0 + (250 - w) / 2.0);
        const int ascent = QFontMetrics(valueFont()).ascent();
        const QRect text = QRect(c->mapTo(&m_window, QPoint(x, 0)), QSize(Fw::toInt32(w), ascent));
        QVERIFY(darkPixels(m_shot, text) > 10);
        QCOMPARE(darkPixels(m_shot, text.translated(-Fw::toInt32(w) - 10, 0)), 0);
        QCOMPARE(darkPixels(m_shot, text.translated(Fw::toInt32(w) + 10, 0)), 0);
        // Outline around the whole slider.
        QCOMPARE(m_shot.pixel(m_sliderH->mapTo(&m_window, QPoint(0, m_sliderH->height() / 2))),
                 qRgb(0x7F, 0x7F, 0x7F));
    }

    void verticalSlider()
    {
        QWidget *c = m_sliderV->Cnvs();
        const int top = Pictures::LineTop()->height();
        // Track: the stretched middle piece down the left of the canvas.
        QCOMPARE(at(c, 12, top + 40), pixelOf(&m_sliderV->LineVer(), 12, 40));
        // Ruler: ticks across the left third, 8 pixels down.
        for (int k : {0, 4, 8})
            QCOMPARE(at(c, 4, 8 + CSliderBase::tickOffset(250, k, 8)), qRgb(0, 0, 0));
        // Thumb: the left-pointing thumb at offset 200.
        QCOMPARE(m_sliderV->Pos(), 200);
        QCOMPARE(qAlpha(pixelOf(Pictures::PointeurLeft(), 10, 8)), 255);
        QCOMPARE(at(c, 10, 200 + 8), pixelOf(Pictures::PointeurLeft(), 10, 8));
        // Text: reading upward right of the track, centred on the formula's
        // height, its baseline at x 31 unless that would put the descenders
        // past the canvas's right edge, and nowhere else in that band.
        const double w = QFontMetricsF(valueFont()).horizontalAdvance(QStringLiteral("80 pixels"));
        const int y = Fw::toInt32(static_cast<double>(top + 3) + (250 - w) / 2.0);
        const QFontMetrics metrics(valueFont());
        const int ascent = metrics.ascent();
        const int baseline = std::min(31, c->width() - (metrics.height() - ascent));
        const QPoint origin = c->mapTo(&m_window, QPoint(baseline - ascent, y - Fw::toInt32(w / 2)));
        const QRect text(origin, QSize(ascent, Fw::toInt32(w)));
        QVERIFY(darkPixels(m_shot, text) > 10);
        QCOMPARE(darkPixels(m_shot, text.translated(0, -Fw::toInt32(w) - 10)), 0);
    }

    // The value text must show whole: the descenders of "pixels" and the
    // tops of its digits and of its "l" all on the canvas, the font's whole
    // line height inside it, on either side of either slider.
    void valueTextInkStaysOnTheCanvas_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("legPos");
        QTest::newRow("horizontal, text above") << false << 0;
        QTest::newRow("horizontal, text below") << false << 1;
        QTest::newRow("vertical, text right of the track") << true << 0;
        QTest::newRow("vertical, text left of the track") << true << 1;
    }
    void valueTextInkStaysOnTheCanvas()
    {
        QFETCH(bool, vertical);
        QFETCH(int, legPos);
        std::unique_ptr<CSliderBase> slider;
        std::unique_ptr<CSliderBase> bare;
        if (vertical) {
            slider = std::make_unique<CSliderV>();
            bare = std::make_unique<WithoutText<CSliderV>>();
        } else {
            slider = std::make_unique<CSliderH>();
            bare = std::make_unique<WithoutText<CSliderH>>();
        }
        // The maximum puts the thumb at the far end, clear of the text.
        for (CSliderBase *s : {slider.get(), bare.get()}) {
            s->Resize(250, 0, 400, QStringLiteral("pixels"), 8, legPos, QColor(0x7F, 0x7F, 0x7F));
            s->SetValue(400);
        }
        const QImage shot = ImageChecks::canvasImage(slider->Cnvs());
        const QImage without = ImageChecks::canvasImage(bare->Cnvs());
        QCOMPARE(slider->valueText(), QStringLiteral("400 pixels"));

        const QFontMetrics metrics(valueFont());
        const int ascent = metrics.ascent();
        const int descent = metrics.height() - ascent;
        const QRect expected = inkOf(valueFont(), slider->valueText());
        QVERIFY2(expected.top() < -ascent / 2 && expected.bottom() > 0, "the text must reach up and down");
        QVERIFY(expected.top() >= -ascent && expected.bottom() < descent);

        // Turned a quarter to read upward, the text's rows become columns,
        // its tops on the left.
        const QRect ink = differingArea(shot, without);
        QVERIFY(!ink.isEmpty());
        const int across = vertical ? ink.width() : ink.height();
        const int along = vertical ? ink.height() : ink.width();
        QCOMPARE(across, expected.height());
        QVERIFY2(qAbs(along - expected.width()) <= 1, qPrintable(QStringLiteral("%1 long").arg(along)));

        // The line's whole height lies on the canvas, and its baseline left
        // the usual place only as far as that needed.
        const int baseline = (vertical ? ink.left() : ink.top()) - expected.top();
        const int room = vertical ? shot.width() : shot.height();
        QVERIFY2(baseline - ascent >= 0 && baseline + descent <= room,
                 qPrintable(QStringLiteral("baseline %1 of %2").arg(baseline).arg(room)));
        const int usual = vertical ? (legPos == 0 ? 31 : slider->Shift() + 1) : (legPos == 0 ? ascent : room - descent);
        QVERIFY(baseline == usual || baseline - ascent == 0 || baseline + descent == room);
    }

    void rotaryButton()
    {
        QWidget *c = m_knob->Cnvs();
        QCOMPARE(c->geometry(), QRect(3, 28, 66, 66));
        // At 0 degrees the arrow of the knob points right: red right of the
        // centre, not left of it.
        auto red = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110; };
        QVERIFY(red(at(c, 32 + 20, 32)));
        QVERIFY(!red(at(c, 4, 32)));
        // The degrees above the knob, the arrows beside it, the outline around.
        const QRect label(m_knob->STDegre()->mapTo(&m_window, QPoint(0, 0)), m_knob->STDegre()->size());
        QVERIFY(darkPixels(m_shot, label) > 5);
        const QRect arrows(m_knob->UDRot()->mapTo(&m_window, QPoint(0, 0)), m_knob->UDRot()->size());
        QCOMPARE(arrows.topLeft(), m_knob->mapTo(&m_window, QPoint(71, 45)));
        QCOMPARE(m_shot.pixel(m_knob->mapTo(&m_window, QPoint(m_knob->width() - 1, m_knob->height() / 2))),
                 qRgb(0x77, 0x77, 0x77));
    }
};

QTEST_MAIN(TestKitScreenshot)
#include "tst_kitscreenshot.moc"
