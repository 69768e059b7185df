// A disabled control looks disabled, as Qt's own do: the kit's controls that
// draw pictures (the arrow pairs, the sliders' track and thumb, the knob)
// show them greyed by the style while disabled, and as before once enabled
// again. The pictures alone are compared: a slider here draws no ruler and
// no value text, and of the knob only the turned picture's canvas is
// grabbed, since texts grey with the palette anyway. Qt's spin box and the
// kit's framework arrows pass the same check.
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/KitCanvas.h"
#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"

#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace {

// The control put in `window`, and the part of it whose pixels tell.
using Make = std::function<QWidget *(QWidget *window)>;

// A slider with neither ruler nor value text: its legend side names no side.
template <typename Slider>
QWidget *pictureSlider(QWidget *window)
{
    auto *slider = new Slider(window);
    slider->Resize(200, 0, 100, QString(), 10, 7);
    slider->SetValue(qint32(40));
    return slider;
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

} // namespace

Q_DECLARE_METATYPE(Make)

class TestKitDisabled : public QObject
{
    Q_OBJECT

private slots:
    void disabledLooksDisabled_data()
    {
        QTest::addColumn<Make>("make");
        QTest::newRow("ArrowUD") << Make([](QWidget *w) { return new ArrowUD(w); });
        QTest::newRow("ArrowLR") << Make([](QWidget *w) { return new ArrowLR(w); });
        QTest::newRow("CSliderH") << Make(&pictureSlider<CSliderH>);
        QTest::newRow("CSliderV") << Make(&pictureSlider<CSliderV>);
        QTest::newRow("RoundButton") << Make([](QWidget *w) -> QWidget * {
            auto *knob = new RoundButton(w);
            return knob->Cnvs();
        });
        QTest::newRow("UpDownArrows") << Make([](QWidget *w) { return new UpDownArrows(w); });
        // Taking no focus, so that the focus it loses while disabled does not
        // tell in the picture after.
        QTest::newRow("QSpinBox") << Make([](QWidget *w) {
            auto *spinBox = new QSpinBox(w);
            spinBox->setFocusPolicy(Qt::NoFocus);
            return spinBox;
        });
    }
    void disabledLooksDisabled()
    {
        QFETCH(Make, make);
        QWidget window;
        QWidget *shown = make(&window);
        window.resize(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage enabled = shown->grab().toImage();

        window.setEnabled(false);
        const QImage disabled = shown->grab().toImage();
        QVERIFY2(differingPixels(enabled, disabled) > 0, "disabled, the control draws what it draws enabled");

        // Qt's own may fade back in through the style's animation.
        window.setEnabled(true);
        QTRY_COMPARE(differingPixels(enabled, shown->grab().toImage()), 0);
    }
};

QTEST_MAIN(TestKitDisabled)
#include "tst_kitdisabled.moc"
