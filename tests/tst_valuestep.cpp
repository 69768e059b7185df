// A picture control's handlers never run inside a paint. Input has the
// control report just before its window repaints, so that what a handler
// changes, and what it queues, reaches the screen in the same update as the
// control; a paint that finds a value no input announced reports it from the
// event loop right after. Nothing but the controls' steps and their handlers
// runs ahead, and only for controls that will be painted.
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/KitCanvas.h"
#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"
#include "support/KitPaints.h"
#include "support/ModalDialogs.h"
#include "support/ValueTimeline.h"
#include "support/WindowRepaints.h"

#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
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

// Counts the paints of a widget.
class Paints : public QObject
{
public:
    explicit Paints(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Records the events a handler posts to it, beside the calls it queues.
class Recorder : public QObject
{
public:
    QStringList seen;

protected:
    void customEvent(QEvent *) override { seen.append(QStringLiteral("event")); }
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

bool showAndSettle(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// A configured slider in a window on screen, its opening report made.
struct ShownSlider
{
    // A view the window may be moved into; it goes after the window, and
    // its scene with it.
    std::unique_ptr<QGraphicsView> view;
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    QPointer<QWidget> window = owner.get();
    QPointer<CSliderH> slider = new CSliderH(owner.get());

    bool show()
    {
        slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
        window->resize(slider->width() + 20, slider->height() + 20);
        return showAndSettle(*window);
    }
    // A drag from the start of the track to x 100: offset 92, the value 868.
    void drag() const { dragTo(slider->Cnvs(), QPoint(20, 10), QPoint(100, 10)); }
    // Moves the window into a graphics scene larger than the view on it.
    void moveIntoView()
    {
        view = std::make_unique<QGraphicsView>();
        auto *scene = new QGraphicsScene(0, 0, 3000, 3000, view.get());
        scene->addWidget(window);
        view->setScene(scene);
        view->resize(window->size() + QSize(40, 40));
        view->centerOn(0, 0);
    }
};

using Handler = std::function<void(ShownSlider &)>;

// A window with one picture control, the window a handler may move it to,
// and the view a window may be shown in.
struct Scene
{
    QPointer<QGraphicsView> view;
    QPointer<QWidget> window = new QWidget;
    QPointer<QWidget> elsewhere = new QWidget;
    QPointer<QWidget> control;
    QPointer<QWidget> canvas;

    ~Scene()
    {
        // The view owns its scene, and the scene the window it shows.
        delete view;
        delete window;
        delete elsewhere;
    }

    CSliderH *addSlider()
    {
        auto *slider = new CSliderH(window);
        slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
        window->resize(slider->width() + 20, slider->height() + 20);
        control = slider;
        canvas = slider->Cnvs();
        return slider;
    }
};

using Report = std::function<void(double)>;
// Builds the scene with its control reporting to `report`, and drives it
// down one road to a report.
using Road = std::function<bool(Scene &, const Report &report)>;
using SceneHandler = std::function<void(Scene &)>;

template <typename Control>
void connectReport(Control *control, const Report &report)
{
    QObject::connect(control, &Control::ValueChanged, control, report);
}

// A configured slider settled on screen, its opening report made.
CSliderH *settledSlider(Scene &scene)
{
    CSliderH *slider = scene.addSlider();
    if (!showAndSettle(*scene.window))
        return nullptr;
    WindowRepaints::deliverPosted();
    return slider;
}


// Two sliders and a knob in one window: the knob below the first slider, the
// upright slider beside both.
struct ThreeControls
{
    QWidget window;
    CSliderH *first = new CSliderH(&window);
    CSliderV *second = new CSliderV(&window);
    RoundButton *knob = new RoundButton(&window);

    ThreeControls()
    {
        first->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
        second->Resize(250, 0, 400, QStringLiteral("mm"), 5, 0, Qt::gray);
        knob->Resize(64, 3, 90);
        second->move(first->width(), 0);
        knob->move(0, first->height());
        window.resize(first->width() + second->width(), std::max(second->height(), first->height() + knob->height()));
    }
};

// A window with a slider, a knob and a label, for the streams of values.
struct StreamStage
{
    QWidget window;
    CSliderH *slider = new CSliderH(&window);
    RoundButton *knob = new RoundButton(&window);
    QLabel *label = new QLabel(QStringLiteral("0"), &window);
    // A plain arrow that changes only the label, to press as the knob's is.
    QToolButton *labelArrow = new QToolButton(&window);

    StreamStage()
    {
        labelArrow->setArrowType(Qt::UpArrow);
        labelArrow->setGeometry(210, slider->height() + 10, 16, 16);
        QObject::connect(labelArrow, &QToolButton::clicked, label,
                         [this] { label->setText(QString::number(label->text().toInt() + 1)); });
        slider->Resize(250, 0, 1000, QStringLiteral("mm"), 5, 0, Qt::gray);
        knob->Resize(64, 3, 0);
        knob->move(slider->width() + 10, 0);
        label->setGeometry(0, slider->height() + 10, 200, 20);
        window.resize(slider->width() + knob->width() + 20, std::max(slider->height() + 40, knob->height()));
    }
};

// One value of a stream: what the driver changes each time it runs.
using StreamStep = std::function<void(StreamStage &, int)>;
// Runs `step` on every pass of the event loop until stopped, the way a
// program's own driver would.
using StreamDriver = std::function<void(StreamStage &, const StreamStep &, const bool &running)>;

struct StreamCounts
{
    int values = 0;
    int windowUpdates = 0;
    // Paints of what the driver changes: the control, or the label.
    int paints = 0;
};

// What a stream changes, whose paints are counted.
using Changed = std::function<QWidget *(StreamStage &)>;

StreamCounts runStream(const StreamDriver &driver, const StreamStep &step, const Changed &changed, int milliseconds)
{
    StreamStage stage;
    if (!showAndSettle(stage.window))
        return {};
    WindowRepaints::deliverPosted();
    StreamCounts counts;
    const WindowRepaints repaints(&stage.window);
    const Paints paints(changed(stage));
    bool running = true;
    const StreamStep counted = [&counts, step](StreamStage &s, int i) {
        ++counts.values;
        step(s, i);
    };
    driver(stage, counted, running);
    QTest::qWait(milliseconds);
    running = false;
    counts.windowUpdates = repaints.count();
    counts.paints = paints.count;
    // Lets the driver see it was stopped before the stage goes.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return counts;
}

} // namespace

Q_DECLARE_METATYPE(StageMaker)
Q_DECLARE_METATYPE(StreamDriver)
Q_DECLARE_METATYPE(Handler)
Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(SceneHandler)

class TestValueStep : public QObject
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
        // Qt's own widgets finish some changes through queued calls; they run
        // from the event loop before the repaint.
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
        // What one handler sets, its control's handler sees in the same
        // round, and so on down the chain.
        QTest::newRow("slider sets a slider, which turns the knob") << StageMaker([](Stage &stage) {
            auto *panel = new QWidget(&stage.window);
            auto *first = new CSliderH(panel);
            auto *second = new CSliderV(panel);
            auto *knob = new RoundButton(panel);
            first->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
            second->Resize(250, 0, 400, QStringLiteral("mm"), 5, 0, Qt::gray);
            knob->Resize(64, 3, 90);
            second->move(first->width(), 0);
            knob->move(0, first->height());
            panel->resize(first->width() + second->width(), second->height());
            QObject::connect(first, &CSliderH::ValueChanged, second, [second](double value) {
                if (value == 868)
                    second->SetValue(200);
            });
            QObject::connect(second, &CSliderV::ValueChanged, knob, [knob](double value) {
                if (value == 200)
                    knob->Resize(64, 3, 0);
            });
            connectEcho(stage, knob);
            stage.control = panel;
            stage.act = [first] { dragTo(first->Cnvs(), QPoint(20, 10), QPoint(100, 10)); };
        }) << QStringLiteral("0");
        // A repaint already waiting when the input comes, with a handler
        // whose change reaches the screen through a queued call.
        QTest::newRow("another widget's repaint waiting, label set through a queued call")
            << StageMaker([](Stage &stage) {
                   auto *other = new QLabel(QStringLiteral("other"), &stage.window);
                   auto *slider = new CSliderH(&stage.window);
                   slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
                   connectEcho(stage, slider, Qt::QueuedConnection);
                   other->move(slider->width() + 4, 0);
                   stage.act = [slider, other] {
                       other->setText(QStringLiteral("busy"));
                       dragTo(slider->Cnvs(), QPoint(20, 10), QPoint(100, 10));
                   };
               })
            << QStringLiteral("868");
        // The same, with the input itself delivered from a queued call, in
        // the pass of posted events that also holds the waiting repaint.
        QTest::newRow("another widget's repaint waiting, input from a queued call") << StageMaker([](Stage &stage) {
            auto *other = new QLabel(QStringLiteral("other"), &stage.window);
            auto *slider = new CSliderH(&stage.window);
            slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
            connectEcho(stage, slider);
            other->move(slider->width() + 4, 0);
            stage.act = [slider, other] {
                other->setText(QStringLiteral("busy"));
                QMetaObject::invokeMethod(
                    slider, [slider] { dragTo(slider->Cnvs(), QPoint(20, 10), QPoint(100, 10)); }, Qt::QueuedConnection);
            };
        }) << QStringLiteral("868");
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
        QVERIFY(showAndSettle(stage.window));
        // Let the opening's own reports and repaints settle.
        QTRY_VERIFY(!stage.echo->text().startsWith(QLatin1String("none")));
        QCoreApplication::processEvents();
        const PaintedTexts painted(stage.echo);
        const WindowRepaints repaints(&stage.window);

        stage.act();
        WindowRepaints::deliverPosted();

        QCOMPARE(stage.echo->text(), shown);
        QVERIFY2(painted.texts.contains(shown), qPrintable(painted.texts.join(QLatin1Char(','))));
        QCOMPARE(repaints.count(), 1);
    }

    // What a handler posts and queues runs from the event loop once the
    // handler is done, in the order it was posted, never in the middle of
    // the report.
    void whatHandlersQueueRunsLaterInTheOrderPosted()
    {
        ShownSlider shown;
        QVERIFY(shown.show());
        Recorder recorder;
        QStringList seenByHandlerEnd;
        connect(shown.slider, &CSliderH::ValueChanged, &recorder, [&recorder, &seenByHandlerEnd] {
            QCoreApplication::postEvent(&recorder, new QEvent(QEvent::User));
            QMetaObject::invokeMethod(
                &recorder, [&recorder] { recorder.seen.append(QStringLiteral("call")); }, Qt::QueuedConnection);
            QTimer::singleShot(0, &recorder, [&recorder] { recorder.seen.append(QStringLiteral("timer")); });
            // Anything run before this return would be foreign code run
            // inside the report.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            seenByHandlerEnd = recorder.seen;
        });

        shown.drag();
        WindowRepaints::deliverPosted();
        QTRY_COMPARE(recorder.seen, QStringList({QStringLiteral("event"), QStringLiteral("call"), QStringLiteral("timer")}));
        QVERIFY(seenByHandlerEnd.isEmpty());
    }

    // A handler that opens a modal box through a zero-time timer opens it
    // from the event loop, so the window is painted under it.
    void aBoxOpenedFromAZeroTimerHasTheWindowPaintedUnderIt()
    {
        ShownSlider shown;
        QVERIFY(shown.show());
        const Paints canvasPaints(shown.slider->Cnvs());
        int paintsWhenShown = -1;
        bool boxShown = false;
        connect(shown.slider, &CSliderH::ValueChanged, shown.slider, [&] {
            QTimer::singleShot(0, [&] {
                QMessageBox box(QMessageBox::Information, QStringLiteral("Value"), QStringLiteral("New value"));
                ModalDialogs::whenShown(box, [&] {
                    boxShown = true;
                    // The thumb's repaint, asked for by the drag, comes while the box is up.
                    paintsWhenShown = QTest::qWaitFor([&] { return canvasPaints.count > 0; }, 2000) ? canvasPaints.count : 0;
                    box.done(QMessageBox::Ok);
                });
                box.exec();
            });
        });

        shown.drag();
        QTRY_VERIFY(boxShown);
        QTRY_VERIFY(paintsWhenShown >= 0);
        QVERIFY2(paintsWhenShown > 0, "the window stayed unpainted under the box");
    }

    // Controls that change in one repaint report in the order the window
    // paints them, whatever order they asked for the repaint in.
    void reportsComeInPaintOrder_data()
    {
        QTest::addColumn<bool>("lowerFirst");
        QTest::newRow("armed in paint order") << true;
        QTest::newRow("armed in reverse order") << false;
    }
    void reportsComeInPaintOrder()
    {
        QFETCH(bool, lowerFirst);
        QWidget window;
        // The knob sits inside a panel created before the sliders: Qt paints
        // the panel and all it holds first, then the sliders in the order
        // they were made.
        auto *panel = new QWidget(&window);
        auto *knob = new RoundButton(panel);
        knob->Resize(64, 3, 90);
        panel->setGeometry(0, 0, knob->width(), knob->height());
        auto *first = new CSliderH(&window);
        auto *second = new CSliderV(&window);
        first->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
        second->Resize(250, 0, 400, QStringLiteral("mm"), 5, 0, Qt::gray);
        first->move(0, panel->height());
        second->move(first->width(), 0);
        window.resize(first->width() + second->width(), std::max(second->height(), panel->height() + first->height()));
        QVERIFY(showAndSettle(window));
        QStringList reports;
        connect(knob, &RoundButton::ValueChanged, &window, [&reports] { reports.append(QStringLiteral("knob")); });
        connect(first, &CSliderH::ValueChanged, &window, [&reports] { reports.append(QStringLiteral("first")); });
        connect(second, &CSliderV::ValueChanged, &window, [&reports] { reports.append(QStringLiteral("second")); });

        const QPoint centre(knob->Cnvs()->width() / 2, knob->Cnvs()->height() / 2);
        const std::function<void()> inputs[] = {
            [&] { dragTo(knob->Cnvs(), centre, centre + QPoint(20, 0)); },
            [&] { first->SetValue(1000); },
            [&] { second->SetValue(200); },
        };
        if (lowerFirst) {
            for (const auto &input : inputs)
                input();
        } else {
            for (auto input = std::rbegin(inputs); input != std::rend(inputs); ++input)
                (*input)();
        }
        const WindowRepaints repaints(&window);
        WindowRepaints::deliverPosted();

        QCOMPARE(reports, QStringList({QStringLiteral("knob"), QStringLiteral("first"), QStringLiteral("second")}));
        QCOMPARE(repaints.count(), 1);
    }

    // A paint that finds a value no input announced (a grab here) draws it,
    // and the report follows from the event loop right after, once: the
    // repaint that follows has nothing new to report.
    void aPaintReportsRightAfterItOnce()
    {
        ShownSlider shown;
        QVERIFY(shown.show());
        CSliderH *slider = shown.slider;
        QSignalSpy spy(slider, &CSliderH::ValueChanged);

        slider->SetValue(1000);
        slider->grab();
        QCOMPARE(spy.count(), 0);
        KitPaints::deliverReports();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 1000.0);
        WindowRepaints::deliverPosted();
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
    }

    // A control that will not be painted reports nothing ahead: hidden, moved
    // out of its window's visible area, or not yet painted at all. It reports
    // when it is painted.
    void aControlThatIsNotPaintedReportsNothing_data()
    {
        QTest::addColumn<Handler>("takeAway");
        QTest::addColumn<Handler>("bringBack");
        QTest::newRow("hidden") << Handler([](ShownSlider &s) { s.slider->hide(); })
                                << Handler([](ShownSlider &s) { s.slider->show(); });
        QTest::newRow("beyond the window's right edge")
            << Handler([](ShownSlider &s) { s.slider->move(s.window->width() + 10, 0); })
            << Handler([](ShownSlider &s) { s.slider->move(0, 0); });
        QTest::newRow("inside a parent that clips it away") << Handler([](ShownSlider &s) {
            auto *clip = new QWidget(s.window);
            clip->setObjectName(QStringLiteral("clip"));
            clip->setGeometry(0, 0, 5, 5);
            s.slider->setParent(clip);
            s.slider->move(10, 10);
            clip->show();
            s.slider->show();
        }) << Handler([](ShownSlider &s) { s.window->findChild<QWidget *>(QStringLiteral("clip"))->resize(s.window->size()); });
        QTest::newRow("its window not shown") << Handler([](ShownSlider &s) { s.window->hide(); })
                                             << Handler([](ShownSlider &s) { s.window->show(); });
        // A graphics view paints what it shows when it decides to, which
        // nothing outside it can foresee.
        QTest::newRow("in a graphics view not shown") << Handler([](ShownSlider &s) { s.moveIntoView(); })
                                                     << Handler([](ShownSlider &s) { s.view->show(); });
        QTest::newRow("in a graphics view scrolled away from it") << Handler([](ShownSlider &s) {
            s.moveIntoView();
            s.view->centerOn(2500, 2500);
            s.view->show();
        }) << Handler([](ShownSlider &s) { s.view->centerOn(0, 0); });
    }
    void aControlThatIsNotPaintedReportsNothing()
    {
        QFETCH(Handler, takeAway);
        QFETCH(Handler, bringBack);
        ShownSlider shown;
        QVERIFY(shown.show());
        takeAway(shown);
        QCoreApplication::processEvents();
        QSignalSpy spy(shown.slider.data(), &CSliderH::ValueChanged);

        shown.slider->SetValue(1000);
        WindowRepaints::deliverPosted();
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);

        bringBack(shown);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 1000.0);
    }

    // A control added to a window already on screen reports its first value
    // from its first paint, not ahead of it.
    void nothingIsReportedBeforeTheFirstPainting()
    {
        ShownSlider shown;
        QVERIFY(shown.show());
        auto *added = new CSliderH(shown.window);
        const Paints canvasPaints(added->Cnvs());
        int paintsAtReport = -1;
        connect(added, &CSliderH::ValueChanged, shown.window, [&] { paintsAtReport = canvasPaints.count; });
        added->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
        added->show();
        added->SetValue(1000);

        QTRY_VERIFY(paintsAtReport >= 0);
        QCOMPARE(paintsAtReport, 1);
    }

    // A handler may delete its control or the window, or move the control to
    // another window, directly or through a queued call.
    void handlersMayDeleteOrMoveTheControl_data()
    {
        QTest::addColumn<Handler>("handler");
        QTest::addColumn<bool>("windowGone");
        QTest::newRow("deletes its slider") << Handler([](ShownSlider &s) { delete s.slider; }) << false;
        QTest::newRow("deletes the window") << Handler([](ShownSlider &s) { s.owner.reset(); }) << true;
        QTest::newRow("queues the window's deletion") << Handler([](ShownSlider &s) {
            QMetaObject::invokeMethod(qApp, [&s] { s.owner.reset(); }, Qt::QueuedConnection);
        }) << true;
        QTest::newRow("queues the slider's deletion") << Handler([](ShownSlider &s) {
            QMetaObject::invokeMethod(qApp, [slider = s.slider] { delete slider; }, Qt::QueuedConnection);
        }) << false;
        QTest::newRow("moves its slider to another window") << Handler([](ShownSlider &s) {
            auto *other = new QWidget(s.window);
            other->setWindowFlag(Qt::Window);
            other->setObjectName(QStringLiteral("other"));
            other->resize(s.window->size());
            s.slider->setParent(other);
            other->show();
            s.slider->show();
        }) << false;
    }
    void handlersMayDeleteOrMoveTheControl()
    {
        QFETCH(Handler, handler);
        QFETCH(bool, windowGone);
        ShownSlider shown;
        QVERIFY(shown.show());
        // A second control of the same window, armed in the same round, is
        // stepped after the first one's handler ran.
        auto *other = new CSliderH(shown.window);
        other->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
        other->move(0, shown.slider->height());
        other->show();
        QTRY_VERIFY(!other->Cnvs()->visibleRegion().isEmpty());
        QCoreApplication::processEvents();
        bool once = false;
        connect(shown.slider, &CSliderH::ValueChanged, shown.window, [&] {
            if (!std::exchange(once, true))
                handler(shown);
        });

        shown.drag();
        other->SetValue(1000);
        WindowRepaints::deliverPosted();
        QCoreApplication::processEvents();

        QVERIFY(once);
        QCOMPARE(shown.window.isNull(), windowGone);
        if (shown.slider) {
            // A control still there goes on reporting from its new place.
            QTRY_VERIFY(!shown.slider->Cnvs()->visibleRegion().isEmpty());
            QSignalSpy spy(shown.slider.data(), &CSliderH::ValueChanged);
            dragTo(shown.slider->Cnvs(), QPoint(20, 10), QPoint(180, 10));
            QTRY_COMPARE(spy.count(), 1);
        }
    }

    // Every road on which a paint meets a value the control has not
    // reported: the report comes from the event loop after the paint, never
    // inside it, so its handler may delete the control or the window, or move
    // the control to another window.
    void noHandlerRunsInsideAPaint_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<SceneHandler>("handler");
        QTest::addColumn<bool>("windowGone");

        const std::pair<const char *, Road> roads[] = {
            {"first paint of a slider", [](Scene &scene, const Report &report) {
                 connectReport(scene.addSlider(), report);
                 return showAndSettle(*scene.window);
             }},
            {"first paint of a knob", [](Scene &scene, const Report &report) {
                 auto *knob = new RoundButton(scene.window);
                 knob->Resize(64, 3, 90);
                 scene.window->resize(knob->width() + 20, knob->height() + 20);
                 scene.control = knob;
                 scene.canvas = knob->Cnvs();
                 connectReport(knob, report);
                 return showAndSettle(*scene.window);
             }},
            // A handler that holds its own slider within bounds sets a second
            // value while the first is being reported.
            {"second value in one update", [](Scene &scene, const Report &report) {
                 CSliderH *slider = settledSlider(scene);
                 if (!slider)
                     return false;
                 QObject::connect(slider, &CSliderH::ValueChanged, slider, [slider, report](double value) {
                     if (value > 1200)
                         slider->SetValue(1200);
                     else
                         report(value);
                 });
                 slider->SetValue(1400);
                 return true;
             }},
            {"shown again", [](Scene &scene, const Report &report) {
                 CSliderH *slider = settledSlider(scene);
                 if (!slider)
                     return false;
                 slider->hide();
                 slider->SetValue(1000);
                 WindowRepaints::deliverPosted();
                 connectReport(slider, report);
                 slider->show();
                 return true;
             }},
            {"grab of a window never shown", [](Scene &scene, const Report &report) {
                 connectReport(scene.addSlider(), report);
                 scene.window->grab();
                 return true;
             }},
            {"first paint in a graphics view", [](Scene &scene, const Report &report) {
                 connectReport(scene.addSlider(), report);
                 scene.view = new QGraphicsView;
                 auto *graphics = new QGraphicsScene(scene.view);
                 graphics->addWidget(scene.window);
                 scene.view->setScene(graphics);
                 scene.view->resize(scene.window->size() + QSize(40, 40));
                 return showAndSettle(*scene.view);
             }},
        };
        const std::pair<const char *, SceneHandler> handlers[] = {
            {"deletes its control", [](Scene &scene) { delete scene.control; }},
            {"deletes the window", [](Scene &scene) { delete scene.window; }},
            {"moves its control to another window", [](Scene &scene) {
                 scene.control->setParent(scene.elsewhere);
                 scene.elsewhere->resize(scene.control->size() + QSize(20, 20));
                 scene.control->move(10, 10);
                 scene.control->show();
                 scene.elsewhere->show();
             }},
        };
        for (const auto &[roadName, road] : roads) {
            for (const auto &[handlerName, handler] : handlers) {
                QTest::addRow("%s, handler %s", roadName, handlerName)
                    << road << handler << (QByteArray(handlerName) == "deletes the window");
            }
        }
    }
    void noHandlerRunsInsideAPaint()
    {
        QFETCH(Road, road);
        QFETCH(SceneHandler, handler);
        QFETCH(bool, windowGone);
        Scene scene;
        int reports = 0;
        bool inPaint = false;
        const Report report = [&](double) {
            ++reports;
            inPaint = inPaint || (scene.canvas && scene.canvas->testAttribute(Qt::WA_WState_InPaintEvent));
            if (reports == 1)
                handler(scene);
        };

        QVERIFY(road(scene, report));
        QTRY_COMPARE(reports, 1);
        WindowRepaints::deliverPosted();
        QCoreApplication::processEvents();

        QVERIFY(!inPaint);
        QCOMPARE(reports, 1);
        QCOMPARE(scene.window.isNull(), windowGone);
        if (scene.control) {
            // A control still there goes on reporting from its new place.
            QVERIFY(QTest::qWaitForWindowExposed(scene.control->window()));
            QTRY_VERIFY(!scene.canvas->visibleRegion().isEmpty());
            const QPoint centre = scene.canvas->rect().center();
            dragTo(scene.canvas, centre, centre + QPoint(30, 20));
            QTRY_COMPARE(reports, 2);
            QVERIFY(!inPaint);
        }
    }

    // A handler that opens a modal box finds every control that the same
    // input changed painted under it, not only its own.
    void aBoxFindsEveryChangedControlPainted()
    {
        ThreeControls three;
        auto &[window, first, second, knob] = three;
        QVERIFY(showAndSettle(window));
        WindowRepaints::deliverPosted();
        const Paints secondPaints(second->Cnvs());
        const Paints knobPaints(knob->Cnvs());
        bool boxShown = false;
        bool allPainted = false;
        connect(first, &CSliderH::ValueChanged, &window, [&] {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Value"), QStringLiteral("New value"));
            ModalDialogs::whenShown(box, [&] {
                boxShown = true;
                allPainted = QTest::qWaitFor([&] { return secondPaints.count > 0 && knobPaints.count > 0; }, 2000);
                box.done(QMessageBox::Ok);
            });
            box.exec();
        });

        first->SetValue(1000);
        second->SetValue(200);
        knob->Resize(64, 3, 0);
        QTRY_VERIFY(boxShown);
        QVERIFY2(allPainted, "a control changed by the same input stayed unpainted under the box");
    }

    // A value that changes on every pass of the event loop, from a timer, a
    // call that queues itself again (a worker's progress) or a held arrow,
    // leaves the window painting as often as the same driver changing only
    // a label does.
    void aStreamOfValuesKeepsTheWindowPainting_data()
    {
        QTest::addColumn<StreamDriver>("driver");
        QTest::addColumn<bool>("knob");
        const StreamDriver timer = [](StreamStage &stage, const StreamStep &step, const bool &running) {
            auto *tick = new QTimer(&stage.window);
            tick->setInterval(0);
            QObject::connect(tick, &QTimer::timeout, &stage.window, [&stage, step, &running, tick, i = 0]() mutable {
                if (running)
                    step(stage, ++i);
                else
                    tick->stop();
            });
            tick->start();
        };
        const StreamDriver queuedCall = [](StreamStage &stage, const StreamStep &step, const bool &running) {
            auto next = std::make_shared<std::function<void(int)>>();
            *next = [&stage, step, &running, next](int i) {
                if (!running) {
                    *next = nullptr;
                    return;
                }
                step(stage, i);
                QMetaObject::invokeMethod(&stage.window, [next, i] { if (*next) (*next)(i + 1); }, Qt::QueuedConnection);
            };
            QMetaObject::invokeMethod(&stage.window, [next] { (*next)(1); }, Qt::QueuedConnection);
        };
        QTest::newRow("zero timer sets the slider") << timer << false;
        QTest::newRow("queued call sets the slider") << queuedCall << false;
        QTest::newRow("zero timer presses the knob's up arrow") << timer << true;
    }
    void aStreamOfValuesKeepsTheWindowPainting()
    {
        QFETCH(StreamDriver, driver);
        QFETCH(bool, knob);
        const StreamStep setControl = [knob](StreamStage &stage, int i) {
            if (knob)
                QTest::mouseClick(stage.knob->UDRot()->upArrow(), Qt::LeftButton);
            else
                stage.slider->SetValue(qint32(i % 1000));
        };
        const StreamStep setLabel = [knob](StreamStage &stage, int i) {
            if (knob)
                QTest::mouseClick(stage.labelArrow, Qt::LeftButton);
            else
                stage.label->setText(QString::number(i));
        };

        const Changed control = [knob](StreamStage &stage) -> QWidget * {
            return knob ? stage.knob->Cnvs() : stage.slider->Cnvs();
        };

        const StreamCounts label = runStream(driver, setLabel, [](StreamStage &stage) { return stage.label; }, 300);
        const StreamCounts kit = runStream(driver, setControl, control, 300);

        const QByteArray counts =
            QStringLiteral("kit: %1 values, %2 window updates, %3 paints; label: %4 values, %5 window updates, %6 paints")
                .arg(kit.values)
                .arg(kit.windowUpdates)
                .arg(kit.paints)
                .arg(label.values)
                .arg(label.windowUpdates)
                .arg(label.paints)
                .toUtf8();
        qInfo("%s", counts.constData());
        QVERIFY2(kit.values > 100, counts.constData());
        // Counted per value, the window keeps the label's pace: it repaints
        // on every pass the label would. Per unit of time the kit's figures
        // also carry what painting a slider or turning a knob's picture
        // costs beside a label's text, which the log above shows.
        const auto perValue = [](int count, const StreamCounts &stream) { return double(count) / stream.values; };
        QVERIFY2(perValue(kit.windowUpdates, kit) >= 0.9 * perValue(label.windowUpdates, label), counts.constData());
        QVERIFY2(perValue(kit.paints, kit) >= 0.9 * perValue(label.paints, label), counts.constData());
    }

    // Each handler sets the next slider: every slider of the chain shows and
    // reports its value, however long the chain.
    void aChainOfHandlersShowsAndReportsEverySlider_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("16 sliders") << 16;
        QTest::newRow("17 sliders") << 17;
        QTest::newRow("24 sliders") << 24;
    }
    void aChainOfHandlersShowsAndReportsEverySlider()
    {
        QFETCH(int, length);
        QWidget window;
        QList<CSliderH *> sliders;
        ValueTimeline timeline;
        for (int i = 0; i < length; ++i) {
            auto *slider = new CSliderH(&window);
            slider->Resize(100, 0, 100, QString(), 5, 0, Qt::gray);
            slider->move((i % 4) * (slider->width() + 4), (i / 4) * (slider->height() + 4));
            timeline.watch(slider, QStringLiteral("S%1").arg(i));
            sliders.append(slider);
        }
        for (int i = 0; i + 1 < length; ++i) {
            CSliderH *next = sliders.at(i + 1);
            connect(sliders.at(i), &CSliderH::ValueChanged, next, [next](double value) {
                if (value == 50)
                    next->SetValue(50);
            });
        }
        window.resize(4 * (sliders.first()->width() + 4), (length / 4 + 1) * (sliders.first()->height() + 4));
        QVERIFY(showAndSettle(window));
        WindowRepaints::deliverPosted();

        sliders.first()->SetValue(50);
        WindowRepaints::deliverPosted();
        QCoreApplication::processEvents();

        const QStringList broken = timeline.broken(true);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
        for (int i = 0; i < length; ++i) {
            const QString name = QStringLiteral("S%1").arg(i);
            QCOMPARE(timeline.reports(name).value(timeline.reports(name).size() - 1), 50.0);
            QCOMPARE(timeline.paints(name).constLast(), 50.0);
        }
    }

    // Slider A's handler opens a modal box while slider B and the knob wait
    // in the same round; under the box, B is set again and the knob's arrow
    // pressed again. Both show their new values under the box and after it.
    void aControlSetUnderABoxShowsItsValue()
    {
        ThreeControls three;
        auto &[window, first, second, knob] = three;
        ValueTimeline timeline;
        timeline.watch(first, QStringLiteral("A"));
        timeline.watch(second, QStringLiteral("B"));
        timeline.watch(knob, QStringLiteral("knob"));
        QVERIFY(showAndSettle(window));
        WindowRepaints::deliverPosted();
        const double degree = 3.14159265 / 180.0;
        bool boxShown = false;
        QStringList brokenUnderTheBox;
        connect(first, &CSliderH::ValueChanged, &window, [&](double value) {
            if (value != 1000)
                return;
            QMessageBox box(QMessageBox::Information, QStringLiteral("Value"), QStringLiteral("New value"));
            ModalDialogs::whenShown(box, [&] {
                boxShown = true;
                second->SetValue(304);
                QTest::mouseClick(knob->UDRot()->upArrow(), Qt::LeftButton);
                const bool shown = QTest::qWaitFor(
                    [&] {
                        return timeline.paints(QStringLiteral("B")).constLast() == 304
                               && qAbs(timeline.paints(QStringLiteral("knob")).constLast() - 92 * degree) < 1e-9;
                    },
                    2000);
                if (!shown)
                    brokenUnderTheBox.append(QStringLiteral("B or the knob not painted at its new value under the box"));
                if (knob->STDegre()->text() != QStringLiteral("92\u00B0"))
                    brokenUnderTheBox.append(QStringLiteral("the knob's label reads ") + knob->STDegre()->text());
                box.done(QMessageBox::Ok);
            });
            box.exec();
        });

        first->SetValue(1000);
        second->SetValue(200);
        QTest::mouseClick(knob->UDRot()->upArrow(), Qt::LeftButton);
        QTRY_VERIFY(boxShown);
        WindowRepaints::deliverPosted();
        QCoreApplication::processEvents();

        QVERIFY2(brokenUnderTheBox.isEmpty(), qPrintable(brokenUnderTheBox.join(QLatin1Char('\n'))));
        const QStringList broken = timeline.broken(true);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
        QCOMPARE(timeline.reports(QStringLiteral("B")).constLast(), 304.0);
        QCOMPARE(timeline.paints(QStringLiteral("B")).constLast(), 304.0);
        QVERIFY(qAbs(timeline.reports(QStringLiteral("knob")).constLast() - 92 * degree) < 1e-9);
    }

    // Two paints before the event loop runs, each showing a new value: each
    // paint owes its report, in order.
    void twoPaintsBeforeTheEventLoopOweTwoReports_data()
    {
        QTest::addColumn<bool>("byGrab");
        QTest::newRow("two repaints") << false;
        QTest::newRow("two grabs") << true;
    }
    void twoPaintsBeforeTheEventLoopOweTwoReports()
    {
        QFETCH(bool, byGrab);
        ShownSlider shown;
        QVERIFY(shown.show());
        WindowRepaints::deliverPosted();
        ValueTimeline timeline;
        timeline.watch(shown.slider, QStringLiteral("A"));
        const auto paint = [&] {
            if (byGrab)
                shown.slider->grab();
            else
                shown.slider->repaint();
        };

        shown.slider->SetValue(1000);
        paint();
        shown.slider->SetValue(1100);
        paint();
        WindowRepaints::deliverPosted();
        QCoreApplication::processEvents();

        QCOMPARE(timeline.reports(QStringLiteral("A")), QList<double>({1000.0, 1100.0}));
        const QStringList broken = timeline.broken(true);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestValueStep)
#include "tst_valuestep.moc"
