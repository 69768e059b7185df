#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/Pictures.h"
#include "kit/RoundButton.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"
#include "support/ImageChecks.h"

#include <QtTest>

#include <memory>

// The outline of every control of the kit that draws one, as the user sees it
// inside a window. The window is grabbed, not the control: a control's own grab
// always starts on a whole device pixel, while in a window it starts wherever
// its place falls among the device pixels, and that is where a stroke lying
// half outside the control is lost. This program also runs at the ratios
// registered in tests/CMakeLists.txt (QT_SCALE_FACTOR); every position here is
// logical and mapped onto the grab's device pixels.

namespace {

enum Kind { Std, UD, LR, SliderH, SliderV, Knob };

const QColor kRed(255, 0, 0);
// The knob and the combined fields take their margin, the sliders always have 3.
constexpr int kMargin = 3;

// One control of the kind, outlined in red, in the window.
QWidget *makeOutlined(int kind, QWidget *window)
{
    switch (kind) {
    case Std:
    case UD:
    case LR: {
        CombiEditNumBase *c = nullptr;
        if (kind == Std)
            c = new CombiEditNumStd(window);
        else if (kind == UD)
            c = new CombiEditNumUD(window);
        else
            c = new CombiEditNumLR(window);
        c->Open();
        c->SetText(QStringLiteral("Width (pixels)"));
        c->Resize(kMargin, 50, kRed);
        return c;
    }
    case SliderH: {
        auto *s = new CSliderH(window);
        s->Resize(150, 0, 10, QString(), 5, 0, kRed);
        return s;
    }
    case SliderV: {
        auto *s = new CSliderV(window);
        s->Resize(150, 0, 10, QString(), 5, 0, kRed);
        return s;
    }
    default: {
        auto *k = new RoundButton(window);
        k->Open();
        k->Resize(64, kMargin, 0, QString(), kRed);
        return k;
    }
    }
}

QImage grabOf(QWidget &window)
{
    return window.grab().toImage();
}

// The places along one straight edge of `area` (in the window's logical
// pixels) where none of the edge pixel's device pixels has the colour.
QString gapsAlong(const QImage &shot, const QRect &area, const char *edge, const QColor &colour)
{
    const bool across = qstrcmp(edge, "top") == 0 || qstrcmp(edge, "bottom") == 0;
    // The rounded corners take up to the margin at each end.
    const int from = (across ? area.left() : area.top()) + kMargin + 1;
    const int to = (across ? area.right() : area.bottom()) - kMargin - 1;
    QList<int> gaps;
    for (int along = from; along <= to; ++along) {
        QPoint p;
        if (qstrcmp(edge, "top") == 0)
            p = QPoint(along, area.top());
        else if (qstrcmp(edge, "bottom") == 0)
            p = QPoint(along, area.bottom());
        else if (qstrcmp(edge, "left") == 0)
            p = QPoint(area.left(), along);
        else
            p = QPoint(area.right(), along);
        if (!ImageChecks::shows(shot, p, colour))
            gaps.append(along);
    }
    if (gaps.isEmpty())
        return {};
    return QStringLiteral("%1 edge lacks the outline at %2 of %3 places, the first at %4, the last at %5")
        .arg(QLatin1String(edge))
        .arg(gaps.size())
        .arg(to - from + 1)
        .arg(gaps.first())
        .arg(gaps.last());
}

} // namespace

class TestKitOutline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(Pictures::LineHorM() && Pictures::RButtonWithArrow(),
                 "the kit pictures must be in the build's Resources folder");
        // A registration at another ratio that did not take would pass
        // silently at 1.
        QWidget probe;
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        if (!factor.isEmpty())
            QCOMPARE(probe.devicePixelRatioF(), factor.toDouble());
        qInfo("device-pixel ratio %g", probe.devicePixelRatioF());
    }

    // Each kind at four places whose left and top edges fall at every
    // fraction of a device pixel that the registered ratios give (whole,
    // a quarter, a half and three quarters at 1.25 and 1.75).
    void edgesAreWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("place");
        const struct {
            const char *name;
            Kind kind;
        } kinds[] = {{"CombiEditNumStd", Std}, {"CombiEditNumUD", UD}, {"CombiEditNumLR", LR},
                     {"CSliderH", SliderH},    {"CSliderV", SliderV}, {"RoundButton", Knob}};
        const QPoint places[] = {{20, 20}, {21, 22}, {22, 23}, {23, 21}};
        for (const auto &k : kinds) {
            for (const QPoint &place : places)
                QTest::addRow("%s at %d,%d", k.name, place.x(), place.y()) << int(k.kind) << place;
        }
    }
    void edgesAreWhole()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, place);
        QWidget window;
        window.resize(400, 300);
        QWidget *control = makeOutlined(kind, &window);
        control->move(place);
        const QImage shot = grabOf(window);
        const QRect area = control->geometry();
        QVERIFY(QRect(QPoint(0, 0), window.size()).contains(area));
        for (const char *edge : {"top", "bottom", "left", "right"}) {
            const QString gaps = gapsAlong(shot, area, edge, kRed);
            QVERIFY2(gaps.isEmpty(), qPrintable(gaps));
        }
    }

    // A slider skips its outline when all it repaints lies more than its
    // margin inside its edges (the canvas under a moving thumb); that holds
    // only while every device pixel of the outline lies outside that part.
    void sliderOutlineStaysOutsideWhatItsShortcutSkips_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("CSliderH at 20,20") << int(SliderH) << QPoint(20, 20);
        QTest::newRow("CSliderH at 21,23") << int(SliderH) << QPoint(21, 23);
        QTest::newRow("CSliderV at 22,21") << int(SliderV) << QPoint(22, 21);
        QTest::newRow("CSliderV at 23,22") << int(SliderV) << QPoint(23, 22);
    }
    void sliderOutlineStaysOutsideWhatItsShortcutSkips()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, place);
        QWidget window;
        window.resize(400, 300);
        auto *slider = static_cast<CSliderBase *>(makeOutlined(kind, &window));
        slider->move(place);
        const QImage outlined = grabOf(window).convertToFormat(QImage::Format_RGB32);
        // The same slider without its outline.
        slider->Resize(150, 0, 10, QString(), 5, 0);
        QVERIFY(!slider->Outline());
        const QImage plain = grabOf(window).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(outlined.size(), plain.size());

        const qreal ratio = outlined.devicePixelRatio();
        const QRectF skipped = QRectF(slider->geometry()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
        int outlinePixels = 0;
        for (int y = 0; y < outlined.height(); ++y) {
            for (int x = 0; x < outlined.width(); ++x) {
                if (outlined.pixel(x, y) == plain.pixel(x, y))
                    continue;
                ++outlinePixels;
                const QPointF centre((x + 0.5) / ratio, (y + 0.5) / ratio);
                QVERIFY2(!skipped.contains(centre),
                         qPrintable(QStringLiteral("outline pixel %1,%2 inside the margin").arg(x).arg(y)));
            }
        }
        QVERIFY(outlinePixels > 0);
    }
};

QTEST_MAIN(TestKitOutline)
#include "tst_kitoutline.moc"
