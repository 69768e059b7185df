#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"
#include "platform/TextFunctions.h"
#include "shell/Pictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

QFont valueFont()
{
    QFont f = QApplication::font();
    f.setPixelSize(12);
    return f;
}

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
        m_shot = m_window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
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
        // Text: reading upward right of the track, centred at x 31 on the
        // formula's height, and nowhere else in that band.
        const double w = QFontMetricsF(valueFont()).horizontalAdvance(QStringLiteral("80 pixels"));
        const int y = Fw::toInt32(static_cast<double>(top + 3) + (250 - w) / 2.0);
        const int ascent = QFontMetrics(valueFont()).ascent();
        const QPoint origin = c->mapTo(&m_window, QPoint(31 - ascent, y - Fw::toInt32(w / 2)));
        const QRect text(origin, QSize(ascent, Fw::toInt32(w)));
        QVERIFY(darkPixels(m_shot, text) > 10);
        QCOMPARE(darkPixels(m_shot, text.translated(0, -Fw::toInt32(w) - 10)), 0);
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
