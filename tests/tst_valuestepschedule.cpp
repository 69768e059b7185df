// Random schedules against the picture controls: values set from code, by
// the mouse and by the keys, arrows pressed, paints asked for by hand (repaint, grab, render),
// controls hidden and shown, a control's font changed (its track laid out
// anew, its value held), passes of the event loop, and handlers that set
// other controls, open a modal box, delete or move a control, or start a
// stream of values. After each schedule settles, every promise of the value
// step is checked on what the controls painted and reported (ValueTimeline),
// and every stream must have left its window painting.
//
// A failing schedule prints its seed and what it did. Every seed that ever
// failed stays below as a row of its own; QUORVANE_SCHEDULE_SEED and
// QUORVANE_SCHEDULES choose the random run.
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/KitCanvas.h"
#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"
#include "support/ModalDialogs.h"
#include "support/SliderChecks.h"
#include "support/ValueTimeline.h"
#include "support/WindowRepaints.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

class Schedule
{
public:
    explicit Schedule(quint32 seed)
        : m_rng(seed)
        , m_keys(seed ^ 0x5bd1e995u)
        , m_fonts(seed ^ 0x9e3779b9u)
    {
    }

    ~Schedule()
    {
        // Boxes and streams belong to the windows; the windows go last.
        m_window.reset();
        m_elsewhere.reset();
    }

    // Runs the schedule and returns what broke; empty when every promise held.
    QStringList run()
    {
        if (!build())
            return {QStringLiteral("the windows did not come on screen")};
        const int actions = bounded(4, 13);
        for (int i = 0; i < actions; ++i)
            act(true);
        settle();
        QStringList broken = m_problems;
        broken += m_timeline.broken(true);
        return broken;
    }

    QString done() const { return m_done.join(QStringLiteral(", ")); }

private:
    enum Handler { Nothing, SetOther, HoldSelf, OpenBox, DeleteControl, MoveControl, HideOther, StartStream, GrabOther };

    bool build()
    {
        m_window->setObjectName(QStringLiteral("window"));
        auto *first = new CSliderH(m_window.get());
        auto *upright = new CSliderV(m_window.get());
        auto *real = new CSliderH(m_window.get());
        auto *knob = new RoundButton(m_window.get());
        first->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, Qt::gray);
        upright->Resize(200, 0, 400, QStringLiteral("mm"), 4, 0, Qt::gray);
        real->Resize(200, 0.0, 1.0, QStringLiteral("m"), 4, 1);
        knob->Resize(64, 3, 90);
        upright->move(first->width() + 4, 0);
        real->move(0, first->height() + 4);
        knob->move(0, first->height() + real->height() + 8);
        m_window->resize(first->width() + upright->width() + 8,
                         std::max(upright->height(), knob->y() + knob->height()) + 4);
        m_sliders = {first, upright, real};
        m_knob = knob;
        const QStringList names = {QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("S2")};
        for (int i = 0; i < m_sliders.size(); ++i) {
            m_timeline.watch(m_sliders.at(i).data(), names.at(i));
            connectHandler(m_sliders.at(i).data(), &CSliderBase::ValueChanged, names.at(i));
        }
        m_timeline.watch(knob, QStringLiteral("K"));
        connectHandler(knob, &RoundButton::ValueChanged, QStringLiteral("K"));
        m_elsewhere->resize(m_window->size());
        m_window->show();
        m_elsewhere->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()) || !QTest::qWaitForWindowExposed(m_elsewhere.get()))
            return false;
        WindowRepaints::deliverPosted();
        return true;
    }

    template <typename Control, typename Signal>
    void connectHandler(Control *control, Signal signal, const QString &name)
    {
        const Handler handler = Handler(bounded(0, GrabOther + 1));
        m_done.append(QStringLiteral("%1 handler %2").arg(name).arg(int(handler)));
        QObject::connect(control, signal, control, [this, control, handler](double value) {
            if (m_handlerBudget <= 0)
                return;
            --m_handlerBudget;
            runHandler(control, handler, value);
        });
    }

    void runHandler(QWidget *self, Handler handler, double value)
    {
        switch (handler) {
        case Nothing:
            break;
        case SetOther:
            setSomeValue();
            break;
        case HoldSelf:
            // A handler that holds its own slider within a narrower range.
            if (auto *slider = qobject_cast<CSliderBase *>(self); slider && slider == m_sliders.value(0) && value > 1200)
                slider->SetValue(qint32(1200));
            break;
        case OpenBox:
            openBox();
            break;
        case DeleteControl:
            m_done.append(QStringLiteral("handler deletes a control"));
            delete someControl();
            break;
        case MoveControl:
            if (QWidget *control = someControl()) {
                m_done.append(QStringLiteral("handler moves a control"));
                control->setParent(control->window() == m_window.get() ? m_elsewhere.get() : m_window.get());
                control->move(bounded(0, 40), bounded(0, 40));
                control->show();
            }
            break;
        case HideOther:
            if (QWidget *control = someControl())
                control->setVisible(!control->isVisible());
            break;
        case StartStream:
            startStream();
            break;
        case GrabOther:
            if (QWidget *control = someControl())
                control->grab();
            break;
        }
    }

    int bounded(int low, int high) { return int(m_rng.bounded(low, high)); }

    QList<QWidget *> controls() const
    {
        QList<QWidget *> alive;
        for (const QPointer<CSliderBase> &slider : m_sliders) {
            if (slider)
                alive.append(slider);
        }
        if (m_knob)
            alive.append(m_knob);
        return alive;
    }

    QWidget *someControl()
    {
        const QList<QWidget *> alive = controls();
        return alive.isEmpty() ? nullptr : alive.at(bounded(0, int(alive.size())));
    }

    QWidget *canvasOf(QWidget *control) const
    {
        if (auto *slider = qobject_cast<CSliderBase *>(control))
            return slider->Cnvs();
        return static_cast<RoundButton *>(control)->Cnvs();
    }

    // Sets some control's value from code, or steps the knob with its arrow;
    // returns the control, none when no control is left.
    QWidget *setSomeValue()
    {
        QWidget *control = someControl();
        if (!control)
            return nullptr;
        if (auto *slider = qobject_cast<CSliderBase *>(control)) {
            if (slider == m_sliders.value(2))
                slider->SetValue(m_rng.bounded(1.0));
            else if (slider == m_sliders.value(1))
                slider->SetValue(qint32(bounded(0, 401)));
            else
                slider->SetValue(qint32(bounded(500, 1501)));
        } else {
            auto *knob = static_cast<RoundButton *>(control);
            QToolButton *arrow = m_rng.bounded(2) ? knob->UDRot()->upArrow() : knob->UDRot()->downArrow();
            if (arrow->isVisible())
                QTest::mouseClick(arrow, Qt::LeftButton);
            else
                emit knob->UDRot()->Up();
        }
        return control;
    }

    void dragSomeControl(bool pressOnly)
    {
        QWidget *control = someControl();
        if (!control || !control->isVisible())
            return;
        const QPointer<QWidget> canvas = canvasOf(control);
        const QPoint from(bounded(0, canvas->width()), bounded(0, canvas->height()));
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        if (!pressOnly) {
            for (int i = bounded(1, 5); i > 0; --i) {
                const QPoint to(bounded(0, canvas->width()), bounded(0, canvas->height()));
                QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(canvas, &move);
            }
        }
        if (canvas)
            QTest::mouseRelease(canvas, Qt::LeftButton);
    }

    // A key press on a visible control, as a user whose focus is on it; the
    // mouse comes over a slider first, so its keys act whatever gave the focus.
    void pressSomeKey()
    {
        const QList<QWidget *> alive = controls();
        if (alive.isEmpty())
            return;
        QWidget *control = alive.at(int(m_keys.bounded(int(alive.size()))));
        if (!control->isVisible())
            return;
        static const QList<int> keys = {Qt::Key_Right,    Qt::Key_Left, Qt::Key_Up,  Qt::Key_Down, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Plus, Qt::Key_Minus};
        const int key = keys.at(int(m_keys.bounded(int(keys.size()))));
        m_done.append(QStringLiteral("key %1").arg(key, 0, 16));
        if (auto *slider = qobject_cast<CSliderBase *>(control))
            SliderChecks::hover(*slider);
        if (key == Qt::Key_Plus || key == Qt::Key_Minus)
            QTest::keyClick(control, key == Qt::Key_Plus ? '+' : '-');
        else
            QTest::keyClick(control, Qt::Key(key));
    }

    // A control takes another font, as a program or the desktop gives it:
    // a slider measures its bounds anew and may lay its track out at another
    // length, and the value it holds must stay, painted and reported alike.
    void changeSomeFont()
    {
        const QList<QWidget *> alive = controls();
        if (alive.isEmpty())
            return;
        QWidget *control = alive.at(int(m_fonts.bounded(int(alive.size()))));
        QFont font = control->font();
        font.setPixelSize(int(m_fonts.bounded(8, 60)));
        m_done.append(QStringLiteral("font %1").arg(font.pixelSize()));
        control->setFont(font);
    }

    void act(bool mayOpenBox)
    {
        // Keys and fonts come from generators of their own, so that the
        // seeds kept below still make the schedules they were kept for.
        if (m_keys.bounded(5) == 0)
            pressSomeKey();
        if (m_fonts.bounded(6) == 0)
            changeSomeFont();
        const int action = bounded(0, 13);
        m_done.append(QStringLiteral("action %1").arg(action));
        switch (action) {
        case 0:
        case 1:
            setSomeValue();
            break;
        case 2:
            dragSomeControl(true);
            break;
        case 3:
            dragSomeControl(false);
            break;
        case 4:
            if (QWidget *control = someControl())
                (m_rng.bounded(2) ? control : canvasOf(control))->repaint();
            break;
        case 5:
            if (QWidget *control = someControl())
                control->grab();
            break;
        case 6: {
            QImage image(m_window->size(), QImage::Format_ARGB32_Premultiplied);
            m_window->render(&image);
            break;
        }
        case 7:
            if (QWidget *control = someControl())
                control->setVisible(!control->isVisible());
            break;
        case 8:
            QCoreApplication::sendPostedEvents();
            break;
        case 9:
            QCoreApplication::processEvents();
            break;
        case 10:
            startStream();
            break;
        case 11:
            if (mayOpenBox)
                openBox();
            break;
        case 12:
            m_window->grab();
            break;
        }
    }

    // A handler's modal box: a few more actions while it is up, then it
    // closes on the next pass of the event loop.
    void openBox()
    {
        if (m_boxOpen)
            return;
        m_done.append(QStringLiteral("box"));
        m_boxOpen = true;
        QMessageBox box(QMessageBox::Information, QStringLiteral("Value"), QStringLiteral("New value"), {},
                        m_window.get());
        ModalDialogs::whenShown(box, [this, &box] {
            for (int i = bounded(0, 4); i > 0; --i)
                act(false);
            QTimer::singleShot(0, &box, [&box] { box.done(QMessageBox::Ok); });
        });
        box.exec();
        m_boxOpen = false;
    }

    // A zero-interval timer sets values for a number of passes; the window
    // must repaint while it runs.
    void startStream()
    {
        m_done.append(QStringLiteral("stream"));
        auto *tick = new QTimer(m_window.get());
        // The repaints of both windows, for as long as the stream lasts.
        auto repaints = std::make_shared<std::pair<WindowRepaints, WindowRepaints>>(m_window.get(), m_elsewhere.get());
        tick->setInterval(0);
        ++m_streams;
        QObject::connect(tick, &QTimer::timeout, tick, [this, tick, repaints, left = bounded(3, 30), set = 0]() mutable {
            if (left-- > 0) {
                if (const QPointer<QWidget> control = setSomeValue()) {
                    if (control && control->isVisible() && control->window()->isVisible())
                        ++set;
                    return;
                }
            }
            tick->stop();
            --m_streams;
            // The last value's repaint may come after the stream's end.
            if (set >= 3 && repaints->first.count() + repaints->second.count() == 0)
                m_problems.append(QStringLiteral("the windows did not repaint during a stream"));
            tick->deleteLater();
        });
        tick->start();
    }

    void settle()
    {
        QElapsedTimer clock;
        clock.start();
        while (m_streams > 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (m_streams > 0)
            m_problems.append(QStringLiteral("a stream did not end"));
        // No more handlers: what is checked now is what the controls show.
        m_handlerBudget = 0;
        for (QWidget *control : controls())
            control->show();
        for (int i = 0; i < 3; ++i) {
            WindowRepaints::deliverPosted();
            QCoreApplication::processEvents();
        }
    }

    QRandomGenerator m_rng;
    QRandomGenerator m_keys;
    QRandomGenerator m_fonts;
    std::unique_ptr<QWidget> m_window = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> m_elsewhere = std::make_unique<QWidget>();
    QList<QPointer<CSliderBase>> m_sliders;
    QPointer<RoundButton> m_knob;
    ValueTimeline m_timeline;
    int m_handlerBudget = 12;
    int m_streams = 0;
    bool m_boxOpen = false;
    QStringList m_problems;
    QStringList m_done;
};

quint32 environmentNumber(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class TestValueStepSchedule : public QObject
{
    Q_OBJECT

private slots:
    void everyPromiseHoldsAfterEverySchedule_data()
    {
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<quint32>("schedules");
        // Seeds that once failed, each alone.
        for (const quint32 seed : {20261216u, 20261253u, 20261359u})
            QTest::addRow("seed %u", seed) << seed << 1u;
        QTest::newRow("random run") << environmentNumber("QUORVANE_SCHEDULE_SEED", 20261213)
                                    << environmentNumber("QUORVANE_SCHEDULES", 2000);
    }
    void everyPromiseHoldsAfterEverySchedule()
    {
        QFETCH(quint32, firstSeed);
        QFETCH(quint32, schedules);
        for (quint32 i = 0; i < schedules; ++i) {
            const quint32 seed = firstSeed + i;
            Schedule schedule(seed);
            const QStringList broken = schedule.run();
            if (!broken.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("seed %1 (%2):\n%3")
                                     .arg(seed)
                                     .arg(schedule.done(), broken.join(QLatin1Char('\n')))));
            }
        }
    }
};

QTEST_MAIN(TestValueStepSchedule)
#include "tst_valuestepschedule.moc"
