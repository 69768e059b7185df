// Every control of the kit as a Qt programmer meets it: made and shown with no
// set-up call of the kit, it draws; it tells a layout the size it needs for
// its texts and pictures at its font, the size it takes when it lays itself
// out; and a new font reaches the layout.
#include "dates/TCalendar.h"
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"

#include <QLineEdit>
#include <QSet>
#include <QVBoxLayout>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Make = std::function<QWidget *()>;
// The control's own layout step with a text of its kind, as its owner runs it.
using LayOut = std::function<void(QWidget *)>;

template <typename T>
Make make()
{
    return [] { return new T; };
}

template <typename T>
LayOut layOut(std::function<void(T *)> step)
{
    return [step](QWidget *w) { step(static_cast<T *>(w)); };
}

QFont pixelFont(int pixels)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    return f;
}

// Whether the picture shows more than one colour: something was drawn.
bool drawsSomething(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
            if (colours.size() > 1)
                return true;
        }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(LayOut)

class TestKitSizes : public QObject
{
    Q_OBJECT

private slots:
    void controls_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<LayOut>("layOut");
        // Whether the control has a text that a larger font makes taller.
        QTest::addColumn<bool>("grows");

        QTest::newRow("horizontal slider") << make<CSliderH>() << layOut<CSliderH>([](CSliderH *s) {
            s->Resize(200, 0, 100, QStringLiteral("mm"), 10, 0);
        }) << true;
        QTest::newRow("vertical slider") << make<CSliderV>() << layOut<CSliderV>([](CSliderV *s) {
            s->Resize(200, 0, 400, QStringLiteral("pixels"), 8, 1);
        }) << true;
        QTest::newRow("knob") << make<RoundButton>() << layOut<RoundButton>([](RoundButton *k) {
            k->Resize(64, 3, 45, QStringLiteral("RButtonBlue"), QColor(0x7F, 0x7F, 0x7F));
        }) << true;
        QTest::newRow("label") << make<STText>()
                               << layOut<STText>([](STText *l) { l->SetText(QStringLiteral("Height (in pixels)")); })
                               << true;
        QTest::newRow("rotated label") << make<STTextO>() << layOut<STTextO>([](STTextO *l) {
            l->SetText(QStringLiteral("The horse is jumping"), 90);
        }) << true;
        QTest::newRow("rotated label, flat") << make<STTextO>() << layOut<STTextO>([](STTextO *l) {
            l->SetText(QStringLiteral("The horse is jumping"), 0);
        }) << true;
        QTest::newRow("button") << make<TPB>()
                                << layOut<TPB>([](TPB *b) { b->SetText(QStringLiteral("A very long button")); })
                                << true;
        QTest::newRow("button within bounds") << make<TPB>() << layOut<TPB>([](TPB *b) {
            b->SetText(QStringLiteral("OK"), 80, 200);
        }) << true;
        QTest::newRow("popup") << make<TPUMenu>() << layOut<TPUMenu>([](TPUMenu *m) {
            m->SetPopup(QStringLiteral("Metres,Feet,Inches"), 0);
        }) << true;
        QTest::newRow("up-down arrows") << make<ArrowUD>() << layOut<ArrowUD>([](ArrowUD *a) { a->Open(); })
                                        << false;
        QTest::newRow("left-right arrows") << make<ArrowLR>() << layOut<ArrowLR>([](ArrowLR *a) { a->Open(); })
                                           << false;
        QTest::newRow("numeric field") << make<CEditNum>()
                                       << layOut<CEditNum>([](CEditNum *f) { f->Resize(5, 60); }) << true;
        const auto combi = [](CombiEditNumBase *c) {
            c->SetText(QStringLiteral("Relative height"));
            c->Resize(3, 50);
        };
        QTest::newRow("numeric field with arrows") << make<CombiEditNumStd>() << layOut<CombiEditNumStd>(combi)
                                                   << true;
        QTest::newRow("numeric field with up-down arrows") << make<CombiEditNumUD>()
                                                           << layOut<CombiEditNumUD>(combi) << true;
        QTest::newRow("numeric field with left-right arrows") << make<CombiEditNumLR>()
                                                              << layOut<CombiEditNumLR>(combi) << true;
        QTest::newRow("month grid") << make<TCalendar>() << layOut<TCalendar>([](TCalendar *g) { g->Open(); })
                                    << false;
    }

    // Made and shown with no call of the kit, in a layout: the control has
    // its size, is laid out whole, and draws.
    void completeAsMade_data() { controls_data(); }
    void completeAsMade()
    {
        QFETCH(Make, make);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QWidget *control = make();
        layout->addWidget(control);
        layout->addStretch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A label without text is as wide as its text: no width, one line high.
        const QSize hint = control->sizeHint();
        QVERIFY2(hint.isValid() && hint.height() > 0,
                 qPrintable(QStringLiteral("%1x%2").arg(hint.width()).arg(hint.height())));
        QCOMPARE(control->minimumSizeHint(), hint);
        QVERIFY(control->isVisible());
        QVERIFY(control->width() >= hint.width());
        QVERIFY(control->height() >= hint.height());
        const QVariant text = control->property("text");
        if (!text.isValid() || !text.toString().isEmpty())
            QVERIFY(drawsSomething(control));
    }

    // At two fonts: the hint is the size the control's own layout step gives
    // it, and grows with the font.
    void hintIsTheLaidOutSize_data() { controls_data(); }
    void hintIsTheLaidOutSize()
    {
        QFETCH(Make, make);
        QFETCH(LayOut, layOut);
        QFETCH(bool, grows);
        QSize hints[2];
        const int pixels[2] = {12, 26};
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<QWidget> control(make());
            control->setFont(pixelFont(pixels[i]));
            layOut(control.get());
            hints[i] = control->sizeHint();
            QVERIFY(!hints[i].isEmpty());
            QCOMPARE(control->size(), hints[i]);
            QCOMPARE(control->minimumSizeHint(), hints[i]);
            // Laid out again, nothing changes.
            layOut(control.get());
            QCOMPARE(control->sizeHint(), hints[i]);
        }
        QVERIFY(hints[1].width() >= hints[0].width());
        QVERIFY(hints[1].height() >= hints[0].height());
        if (grows)
            QVERIFY2(hints[1].height() > hints[0].height() || hints[1].width() > hints[0].width(),
                     qPrintable(QStringLiteral("%1x%2").arg(hints[1].width()).arg(hints[1].height())));
    }

    // A new font on a shown control reaches its layout: the control is laid
    // out at its new hint.
    void newFontReachesTheLayout_data() { controls_data(); }
    void newFontReachesTheLayout()
    {
        QFETCH(Make, make);
        QFETCH(LayOut, layOut);
        QFETCH(bool, grows);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QWidget *control = make();
        layOut(control);
        layout->addWidget(control);
        layout->addStretch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize before = control->sizeHint();

        control->setFont(pixelFont(30));
        const QSize after = control->sizeHint();
        if (grows)
            QVERIFY(after.height() > before.height() || after.width() > before.width());
        QTRY_VERIFY(control->height() >= after.height() && control->width() >= after.width());
    }

    // At a desktop font larger than the design's, a field's width is the
    // design's scaled once: a new font on the control, or a new caption,
    // lays it out again at that width, never scaled anew.
    void fieldWidthScaledOnce_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<bool>("combined");
        QTest::newRow("numeric field") << make<CEditNum>() << false;
        QTest::newRow("numeric field with arrows") << make<CombiEditNumStd>() << true;
        QTest::newRow("numeric field with up-down arrows") << make<CombiEditNumUD>() << true;
        QTest::newRow("numeric field with left-right arrows") << make<CombiEditNumLR>() << true;
    }
    void fieldWidthScaledOnce()
    {
        QFETCH(Make, make);
        QFETCH(bool, combined);
        const QFont designFont = QApplication::font();
        QApplication::setFont(pixelFont(18));
        const auto restore = qScopeGuard([&designFont] { QApplication::setFont(designFont); });
        const std::unique_ptr<QWidget> control(make());
        auto *combi = qobject_cast<CombiEditNumBase *>(control.get());
        auto *field = combined ? combi->EditNumC() : qobject_cast<CEditNum *>(control.get());
        if (combi)
            combi->Resize(3, 50);
        else
            field->Resize(5, 50);
        QCOMPARE(field->EF()->width(), 75);

        control->setFont(pixelFont(20));
        QCOMPARE(field->EF()->width(), 75);
        control->setFont(pixelFont(18));
        QCOMPARE(field->EF()->width(), 75);
        if (combi) {
            combi->setCaption(QStringLiteral("Relative height"));
            QCOMPARE(field->EF()->width(), 75);
        }
    }
};

QTEST_MAIN(TestKitSizes)
#include "tst_kitsizes.moc"
