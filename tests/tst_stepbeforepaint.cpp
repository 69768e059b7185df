// A picture control reports a new value as its window's repaint starts, so
// that what a handler of the report changes reaches the screen in the same
// update as the control, not in a second one.
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Remembers the text a label showed each time it was painted.
class PaintedTexts : public QObject
{
public:
    explicit PaintedTexts(QLabel *label)
        : m_label(label)
    {
        label->installEventFilter(this);
    }
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint)
            texts.append(m_label->text());
        return false;
    }

private:
    QLabel *m_label;
};

void dragTo(QWidget *canvas, QPoint from, QPoint to)
{
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
}

// A window holding one control and a label that shows every value it reports.
struct Stage
{
    QWidget window;
    QLabel *echo = nullptr;
    QWidget *control = nullptr;
    // What the user does to the control.
    std::function<void()> act;
};

using StageMaker = std::function<void(Stage &)>;

void connectEcho(Stage &stage, auto *control, Qt::ConnectionType type = Qt::AutoConnection)
{
    stage.control = control;
    QObject::connect(
        control, &std::remove_pointer_t<decltype(control)>::ValueChanged, stage.echo,
        [echo = stage.echo](double value) { echo->setText(QString::number(value)); }, type);
}

// A configured slider in a window on screen, its opening report made.
struct ShownSlider
{
    QWidget window;
    CSliderH *slider = new CSliderH(&window);

    bool show()
    {
        slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QCoreApplication::processEvents();
        return true;
    }
};

} // namespace

Q_DECLARE_METATYPE(StageMaker)

class TestStepBeforePaint : public QObject
{
    Q_OBJECT

private slots:
    void handlersChangesShowInTheSameUpdate_data()
    {
        QTest::addColumn<StageMaker>("make");
        QTest::addColumn<QString>("shown");

        QTest::newRow("horizontal slider dragged") << StageMaker([](Stage &stage) {
            auto *slider = new CSliderH(&stage.window);
            slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
            connectEcho(stage, slider);
            // x 100 puts the thumb at offset 92: 868 on this slider.
            stage.act = [slider] { dragTo(slider->Cnvs(), QPoint(20, 10), QPoint(100, 10)); };
        }) << QStringLiteral("868");
        // Qt's own widgets finish some changes through queued calls.
        QTest::newRow("horizontal slider dragged, label set through a queued call") << StageMaker([](Stage &stage) {
            auto *slider = new CSliderH(&stage.window);
            slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
            connectEcho(stage, slider, Qt::QueuedConnection);
            stage.act = [slider] { dragTo(slider->Cnvs(), QPoint(20, 10), QPoint(100, 10)); };
        }) << QStringLiteral("868");
        QTest::newRow("vertical slider pressed") << StageMaker([](Stage &stage) {
            auto *slider = new CSliderV(&stage.window);
            slider->Resize(250, 0, 400, QStringLiteral("mm"), 5, 0, Qt::gray);
            connectEcho(stage, slider);
            // At the bottom of the track the value is the minimum.
            stage.act = [slider] { QTest::mousePress(slider->Cnvs(), Qt::LeftButton, {}, QPoint(10, 258)); };
        }) << QStringLiteral("0");
        QTest::newRow("knob dragged") << StageMaker([](Stage &stage) {
            auto *knob = new RoundButton(&stage.window);
            knob->Resize(64, 3, 90);
            connectEcho(stage, knob);
            // From the centre straight to the right: the knob turns to 0 degrees.
            stage.act = [knob] {
                const QPoint centre(knob->Cnvs()->width() / 2, knob->Cnvs()->height() / 2);
                dragTo(knob->Cnvs(), centre, centre + QPoint(20, 0));
            };
        }) << QStringLiteral("0");
    }
    void handlersChangesShowInTheSameUpdate()
    {
        QFETCH(StageMaker, make);
        QFETCH(QString, shown);
        Stage stage;
        stage.echo = new QLabel(QStringLiteral("none"), &stage.window);
        make(stage);
        // The controls size themselves; the label goes below.
        stage.echo->setGeometry(0, stage.control->height() + 4, 200, 20);
        stage.window.resize(stage.control->width() + 20, stage.control->height() + 30);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        // Let the opening's own reports and repaints settle.
        QTRY_VERIFY(!stage.echo->text().startsWith(QLatin1String("none")));
        QCoreApplication::processEvents();
        const PaintedTexts painted(stage.echo);

        stage.act();
        // Exactly the one window repaint the input asked for.
        QCoreApplication::sendPostedEvents(&stage.window, QEvent::UpdateRequest);

        QCOMPARE(stage.echo->text(), shown);
        QVERIFY2(painted.texts.contains(shown), qPrintable(painted.texts.join(QLatin1Char(','))));
    }

    // The paint still reports on its own, once: a grab reports a value that
    // no window repaint has announced, and the repaint that follows has
    // nothing new to report.
    void aPaintStillReportsOnce()
    {
        ShownSlider shown;
        QVERIFY(shown.show());
        CSliderH *slider = shown.slider;
        QSignalSpy spy(slider, &CSliderH::ValueChanged);

        slider->SetValue(1000);
        slider->grab();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 1000.0);
        QCoreApplication::sendPostedEvents(&shown.window, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
    }

    // A window that is not on screen paints nothing, so nothing is reported
    // ahead of its paint either.
    void aHiddenControlReportsNothingAhead()
    {
        ShownSlider shown;
        QVERIFY(shown.show());
        CSliderH *slider = shown.slider;
        slider->hide();
        QSignalSpy spy(slider, &CSliderH::ValueChanged);

        slider->SetValue(1000);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        slider->show();
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 1000.0);
    }
};

QTEST_MAIN(TestStepBeforePaint)
#include "tst_stepbeforepaint.moc"
