// The kit's controls from the keyboard alone: Tab reaches each slider, knob
// and numeric field once, as the control a reader hears; the style's focus
// ring shows while the focus is there and only then; the keys of sliders,
// knobs and numeric fields step them, one report a key press, after the
// paint. The mouse's own rule stays: a focus the mouse gave keeps the keys
// only while the mouse is over the slider.
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/KitCanvas.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "kit/UpDownArrows.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"
#include "support/RecordingUi.h"
#include "support/KitPaints.h"
#include "support/SliderChecks.h"
#include "support/ValueTimeline.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>

namespace {

// A mid grey passed as the colour argument of Resize to the key tables' sliders and to the knobs
// below.
const QColor kGrey(0x7F, 0x7F, 0x7F);

// A key as a user presses it: a key code, or a character typed.
struct Key
{
    // The Qt key code sent when no character is typed.
    int code = 0;
    // A character to type; when it is non-zero it is sent and the code is ignored.
    char typed = 0;
    // Sent with either form of the key; the default is no modifier.
    Qt::KeyboardModifiers modifiers;
};

// Sends one press and release to the widget, as a character when one is set and as a key code
// otherwise.
void press(QWidget *widget, const Key &key)
{
    // The character is checked first, so a Key with both members set types the character.
    if (key.typed)
        QTest::keyClick(widget, key.typed, key.modifiers);
    else
        QTest::keyClick(widget, Qt::Key(key.code), key.modifiers);
}

// Builds a Key that press sends by its code, with no character and, unless given, no modifier.
Key code(int key, Qt::KeyboardModifiers modifiers = {})
{
    return {key, 0, modifiers};
}

// Builds a Key that press sends as a typed character, with no modifier.
Key typed(char c)
{
    return {0, c, {}};
}

// Tells the slider's canvas that the pointer has left it, without moving the real mouse; sendEvent
// delivers the event at once, so the canvas has handled it when leave returns.
void leave(CSliderBase &slider)
{
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(slider.Cnvs(), &leaveEvent);
}

// A window with a line edit before and after the control, so that Tab can
// bring the focus onto it and take it away again.
struct FocusWindow
{
    // The window owns both edits and, after show reparents it, the control, so all of them are
    // deleted with it at the end of a test.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit *before = new QLineEdit(window.get());
    QLineEdit *after = new QLineEdit(window.get());

    // Returns false if the window never becomes active, and otherwise whether the edit before the
    // control takes the focus within qWaitFor's timeout.
    bool show(QWidget *control)
    {
        before->setGeometry(0, 0, 60, 20);
        // Reparenting moves ownership of the control to the window, so a test may create it with
        // new and never delete it.
        control->setParent(window.get());
        control->move(0, 30);
        // The edit after sits 10 pixels below the control's bottom: a control 50 high placed at y
        // 30 puts it at y 90.
        after->setGeometry(0, control->y() + control->height() + 10, 60, 20);
        // The control comes between the two edits in Tab order.
        QWidget::setTabOrder(before, control);
        // Together with the previous call this puts the control between the two edits, so one Tab
        // reaches it and a second one leaves it.
        QWidget::setTabOrder(control, after);
        // The window is at least 200 wide and reaches 40 pixels below the last edit's top: with
        // that edit at y 90 it is 130 high.
        window->resize(std::max(200, control->width() + 20), after->y() + 40);
        window->show();
        // Keyboard focus only goes to widgets of the active window, so activation must come before
        // setFocus.
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        before->setFocus();
        return QTest::qWaitFor([this] { return before->hasFocus(); });
    }

    // Tab from the edit before the control: the focus comes as a keyboard
    // user brings it.
    void tabOnto() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // The same key as tabOnto; sent while the control has the focus, it moves on to the edit
    // after, by the order set in show.
    void tabAway() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
};

// What follows a key press on a picture control: nothing reported at once,
// then one report from the event loop, after the paint, when the key changed
// the value, none when it did not; and every promise of the value step held.
void checkReportsOfOneKey(QSignalSpy &reports, bool changed, ValueTimeline &timeline)
{
    // Checked straight after the key press: a report that came synchronously from the key handler
    // fails here.
    QCOMPARE(reports.count(), 0);
    // QTRY_COMPARE spins the event loop until the report arrives or its timeout passes.
    if (changed)
        QTRY_COMPARE(reports.count(), 1);
    // A further 50 ms lets any second, late report arrive, so that the count below catches it.
    QTest::qWait(50);
    QCOMPARE(reports.count(), changed ? 1 : 0);
    // The timeline's list of broken promises must be empty; its lines become the failure message.
    const QStringList broken = timeline.broken(true);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
}

// The slider of the key tables: ticks every 50 pixels on a track of 250;
// the horizontal one from 500 to 1500, the vertical one from 0 to 400.
CSliderBase *keySlider(bool vertical)
{
    // The cast gives both arms of the conditional the common type CSliderBase *.
    CSliderBase *slider = vertical ? static_cast<CSliderBase *>(new CSliderV) : new CSliderH;
    // Five ticks over 250 pixels put a tick every 50 pixels; 400 units over 250 pixels make 1.6
    // units a pixel, and 1000 units over 250 pixels make 4 units a pixel.
    if (vertical)
        slider->Resize(250, 0, 400, QStringLiteral("mm"), 5, 0, kGrey);
    else
        slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, kGrey);
    return slider;
}

QImage imageOf(QWidget *widget)
{
    // grab renders the widget as it would be painted now, so two images can be compared pixel for
    // pixel.
    return widget->grab().toImage();
}

} // namespace

// Lets Key serve as a column type of QTest data tables.
Q_DECLARE_METATYPE(Key)

class TestKitKeys : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test function, so every test sees the same style.
    void initTestCase()
    {
        // Fusion draws the focus ring only for a focus the keyboard moved,
        // as most desktop styles do; the tests move it with Tab.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    // ---- Sliders ------------------------------------------------------------

    void sliderKeys_data()
    {
        // Whether the slider is CSliderV or CSliderH.
        QTest::addColumn<bool>("vertical");
        // The thumb's offset in pixels before the key.
        QTest::addColumn<int>("start");
        QTest::addColumn<Key>("key");
        // The thumb's offset in pixels after the key.
        QTest::addColumn<int>("expected");
        // Ticks every 50 pixels on a track of 250; the thumb at 60.
        QTest::newRow("H right steps like +") << false << 60 << code(Qt::Key_Right) << 100;
        QTest::newRow("H up steps like +") << false << 60 << code(Qt::Key_Up) << 100;
        QTest::newRow("H +") << false << 60 << typed('+') << 100;
        QTest::newRow("H left steps like -") << false << 60 << code(Qt::Key_Left) << 50;
        QTest::newRow("H down steps like -") << false << 60 << code(Qt::Key_Down) << 50;
        QTest::newRow("H -") << false << 60 << typed('-') << 50;
        // Two ticks up from 60 pass 100 and stop at 150; two ticks down pass 50 and stop at 0.
        QTest::newRow("H page up: two ticks") << false << 60 << code(Qt::Key_PageUp) << 150;
        QTest::newRow("H page down: two ticks") << false << 60 << code(Qt::Key_PageDown) << 0;
        // From 200, two ticks would reach 300, but the track ends at 250.
        QTest::newRow("H page up stops at the end") << false << 200 << code(Qt::Key_PageUp) << 250;
        QTest::newRow("H home: the minimum") << false << 60 << code(Qt::Key_Home) << 0;
        QTest::newRow("H end: the maximum") << false << 60 << code(Qt::Key_End) << 250;
        QTest::newRow("H keypad right") << false << 60 << code(Qt::Key_Right, Qt::KeypadModifier) << 100;
        // Already at the end, the key changes nothing, so the test expects no report at all.
        QTest::newRow("H right at the end") << false << 250 << code(Qt::Key_Right) << 250;
        // The vertical slider's maximum is at the top, offset 0.
        QTest::newRow("V up steps like +") << true << 60 << code(Qt::Key_Up) << 50;
        QTest::newRow("V right steps like +") << true << 60 << code(Qt::Key_Right) << 50;
        QTest::newRow("V +") << true << 60 << typed('+') << 50;
        QTest::newRow("V down steps like -") << true << 60 << code(Qt::Key_Down) << 100;
        QTest::newRow("V left steps like -") << true << 60 << code(Qt::Key_Left) << 100;
        QTest::newRow("V -") << true << 60 << typed('-') << 100;
        // Page Up goes two ticks toward the top, 60 to 0; Page Down goes two ticks toward the
        // bottom, 60 to 150.
        QTest::newRow("V page up: two ticks") << true << 60 << code(Qt::Key_PageUp) << 0;
        QTest::newRow("V page down: two ticks") << true << 60 << code(Qt::Key_PageDown) << 150;
        // The minimum of the vertical slider is at the bottom, offset 250.
        QTest::newRow("V home: the minimum") << true << 60 << code(Qt::Key_Home) << 250;
        QTest::newRow("V end: the maximum") << true << 60 << code(Qt::Key_End) << 0;
    }
    void sliderKeys()
    {
        QFETCH(bool, vertical);
        QFETCH(int, start);
        QFETCH(Key, key);
        QFETCH(int, expected);
        FocusWindow w;
        CSliderBase *slider = keySlider(vertical);
        ValueTimeline timeline;
        timeline.watch(slider, QStringLiteral("slider"));
        QSignalSpy reports(slider, &CSliderBase::ValueChanged);
        QVERIFY(w.show(slider));
        // One point serves both orientations: the same 8 pixels are added to x and y, and the next
        // check requires the click to leave the thumb at offset start.
        QTest::mouseClick(slider->Cnvs(), Qt::LeftButton, {}, QPoint(start + 8, start + 8));
        QCOMPARE(slider->Pos(), start);
        // The click may have given the slider the focus; it goes back to the edit so that the
        // focus the keys meet is the one Tab brings.
        w.before->setFocus();
        QTRY_VERIFY(w.before->hasFocus());
        w.tabOnto();
        QVERIFY(slider->Cnvs()->hasFocus());
        // The value the click shows: horizontal 500 + 60 × 4 = 740, vertical (250 − 60) × 400 /
        // 250 = 304.
        const double startValue = vertical ? (250 - start) * 400 / 250.0 : 500 + start * 4.0;
        // The click's report comes from the event loop, so the test waits for it before clearing
        // the spy.
        QTRY_VERIFY(!reports.isEmpty() && reports.last().at(0).toDouble() == startValue);
        // Only reports caused by the key are left to count.
        reports.clear();

        // The press goes to the slider, while the focus check above is on its canvas.
        press(slider, key);
        QCOMPARE(slider->Pos(), expected);
        // A key that leaves the thumb where it was must bring no report.
        checkReportsOfOneKey(reports, expected != start, timeline);
    }

    // A thumb that code set beyond an end of the track: a key toward the
    // track goes to the first tick inside it, a page one tick further.
    void sliderKeysFromBeyondTheTrack_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("value");
        QTest::addColumn<Key>("key");
        QTest::addColumn<double>("expected");
        // H: 500..1500 over 250 pixels, ticks every 200; V: 0..400, ticks every 80.
        QTest::newRow("H below the minimum, +") << false << 400 << typed('+') << 500.0;
        QTest::newRow("H below the minimum, right") << false << 400 << code(Qt::Key_Right) << 500.0;
        QTest::newRow("H below the minimum, page up") << false << 400 << code(Qt::Key_PageUp) << 700.0;
        QTest::newRow("H far below the minimum, +") << false << 100 << typed('+') << 500.0;
        // A - from below the minimum lands on 500 as well.
        QTest::newRow("H below the minimum, -") << false << 400 << typed('-') << 500.0;
        QTest::newRow("H above the maximum, -") << false << 1600 << typed('-') << 1500.0;
        // From 1600, Page Down passes 1500 and stops one tick further, at 1300.
        QTest::newRow("H above the maximum, page down") << false << 1600 << code(Qt::Key_PageDown) << 1300.0;
        QTest::newRow("V above the maximum, -") << true << 440 << typed('-') << 400.0;
        QTest::newRow("V above the maximum, down") << true << 440 << code(Qt::Key_Down) << 400.0;
        // From 440, Page Down passes 400 and stops one tick further, at 320.
        QTest::newRow("V above the maximum, page down") << true << 440 << code(Qt::Key_PageDown) << 320.0;
        QTest::newRow("V below the minimum, +") << true << -40 << typed('+') << 0.0;
        QTest::newRow("V below the minimum, page up") << true << -40 << code(Qt::Key_PageUp) << 80.0;
    }
    void sliderKeysFromBeyondTheTrack()
    {
        QFETCH(bool, vertical);
        QFETCH(int, value);
        QFETCH(Key, key);
        QFETCH(double, expected);
        FocusWindow w;
        CSliderBase *slider = keySlider(vertical);
        ValueTimeline timeline;
        timeline.watch(slider, QStringLiteral("slider"));
        QSignalSpy reports(slider, &CSliderBase::ValueChanged);
        QVERIFY(w.show(slider));
        // SetValue puts the thumb beyond the track; its report must carry that out-of-range value
        // before any key is pressed.
        slider->SetValue(value);
        w.tabOnto();
        QVERIFY(slider->Cnvs()->hasFocus());
        QTRY_VERIFY(!reports.isEmpty() && reports.last().at(0).toDouble() == value);
        reports.clear();

        press(slider, key);
        // Every row moves the value, so exactly one report is required.
        checkReportsOfOneKey(reports, true, timeline);
        // The reported value is checked, not Pos, since the start is off the track.
        QCOMPARE(reports.last().at(0).toDouble(), expected);
    }

    void keysOnAStreamOfPressesReportEachMove()
    {
        FocusWindow w;
        auto *slider = new CSliderH;
        // Ten ticks over 250 pixels put a tick every 25 pixels and every 100 units.
        slider->Resize(250, 500, 1500, QStringLiteral("mm"), 10, 0, kGrey);
        ValueTimeline timeline;
        timeline.watch(slider, QStringLiteral("slider"));
        QSignalSpy reports(slider, &CSliderBase::ValueChanged);
        QVERIFY(w.show(slider));
        w.tabOnto();
        // One report comes after the Tab and the first paint; it is cleared so that only the keys'
        // reports are counted.
        QTRY_COMPARE(reports.count(), 1);
        reports.clear();
        // Each press waits for its own report before the next press, so a report merged with
        // another, or one lost, shows in the count.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(slider, Qt::Key_Right);
            QTRY_COMPARE(reports.count(), i + 1);
        }
        // Five steps of 100 from 500 make 1000.
        QCOMPARE(reports.last().at(0).toDouble(), 1000.0);
        const QStringList broken = timeline.broken(true);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
    }

    // The mouse's rule for the focus it gives, and the keyboard's own.
    void keysFollowWhereTheFocusCameFrom_data()
    {
        // Whether the focus came by Tab or by the pointer coming over the slider.
        QTest::addColumn<bool>("byTab");
        // Whether the pointer then left the slider.
        QTest::addColumn<bool>("pointerLeft");
        // Whether the window then lost its activation and got it back.
        QTest::addColumn<bool>("windowAgain");
        // Whether a step key must move the thumb at the end.
        QTest::addColumn<bool>("keysAct");
        QTest::newRow("mouse focus, pointer over") << false << false << false << true;
        QTest::newRow("mouse focus, pointer left") << false << true << false << false;
        QTest::newRow("mouse focus, pointer left, window active again") << false << true << true << false;
        QTest::newRow("Tab focus") << true << false << false << true;
        QTest::newRow("Tab focus, pointer came and left") << true << true << false << true;
        QTest::newRow("Tab focus, window active again") << true << true << true << true;
    }
    void keysFollowWhereTheFocusCameFrom()
    {
        QFETCH(bool, byTab);
        QFETCH(bool, pointerLeft);
        QFETCH(bool, windowAgain);
        QFETCH(bool, keysAct);
        FocusWindow w;
        auto *slider = new CSliderH;
        slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, kGrey);
        QVERIFY(w.show(slider));
        // Without Tab, the pointer comes over the slider, and the next check requires that to have
        // given it the focus.
        if (byTab)
            w.tabOnto();
        else
            SliderChecks::hover(*slider);
        QVERIFY(slider->hasFocus());
        if (pointerLeft) {
            // With Tab focus the pointer first comes over the slider, so the Leave that follows is
            // one a real pointer could send.
            if (byTab)
                SliderChecks::hover(*slider);
            leave(*slider);
        }
        if (windowAgain) {
            // Another window takes the activation for a moment, so the slider's window loses it
            // and must get it back with the focus still on the slider.
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            other.close();
            w.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
            QTRY_VERIFY(slider->hasFocus());
        }
        // The key code and the typed character are each checked on their own against keysAct.
        for (const Key &key : {code(Qt::Key_Right), typed('+')}) {
            const int before = slider->Pos();
            press(slider, key);
            QCOMPARE(slider->Pos() != before, keysAct);
        }
    }

    // Tab stops once on each slider, knob and numeric field, and the widget
    // Qt announces as focused is the control a reader hears, named and with
    // its value, not the surface it draws on.
    void tabVisitsEachControlOnce()
    {
        QWidget window;
        auto *first = new QLineEdit(&window);
        auto *horizontal = new CSliderH(&window);
        auto *vertical = new CSliderV(&window);
        auto *knob = new RoundButton(&window);
        auto *field = new CombiEditNumStd(&window);
        horizontal->setAccessibleName(QStringLiteral("across"));
        vertical->setAccessibleName(QStringLiteral("upright"));
        knob->setAccessibleName(QStringLiteral("knob"));
        horizontal->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, kGrey);
        vertical->Resize(200, 0, 400, QStringLiteral("mm"), 5, 0, kGrey);
        knob->Resize(64, 3, 90);
        // Reached with Tab as the main window's knobs are.
        knob->setFocusPolicy(Qt::StrongFocus);
        // Open and Resize come before the field is placed, in the same order as in
        // fieldKeysStepAsTheArrows.
        field->Open();
        field->Resize(3, 50);
        horizontal->move(0, 30);
        vertical->move(0, 100);
        knob->move(100, 100);
        field->move(200, 100);
        window.resize(400, 420);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());

        // The numeric field's stop is its line edit and not the field; its arrows are no stop; the
        // last Tab wraps back to the first edit.
        const QList<QWidget *> stops = {horizontal, vertical, knob, field->EditNumC()->EF(), first};
        for (QWidget *stop : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), stop);
        }
        // Backtab from the first edit walks the same stops backwards, starting from the field's
        // edit at index 3 and ending on the horizontal slider.
        for (qsizetype i = stops.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), stops.at(i));
        }
        for (QWidget *control : std::initializer_list<QWidget *>{horizontal, vertical, knob}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
            QVERIFY(iface);
            // The knob is announced as a dial, each slider as a slider.
            QCOMPARE(iface->role(), qobject_cast<RoundButton *>(control) ? QAccessible::Dial : QAccessible::Slider);
            QCOMPARE(iface->text(QAccessible::Name), control->accessibleName());
            QVERIFY(iface->valueInterface());
            // A focus given with TabFocusReason must show in the state of the control's own
            // interface.
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(iface->state().focused);
        }
    }

    // ---- Focus rings ---------------------------------------------------------

    void focusRingShowsOnlyWithTheFocus_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"horizontal slider", "vertical slider", "knob", "push button", "popup"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void focusRingShowsOnlyWithTheFocus()
    {
        QFETCH(QString, kind);
        FocusWindow w;
        QWidget *control = nullptr;
        QWidget *surface = nullptr;
        // control is what Tab must focus and surface is what is grabbed; for sliders and the knob
        // they differ, since these draw on their canvas.
        if (kind == QLatin1String("horizontal slider")) {
            auto *slider = new CSliderH;
            slider->Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, kGrey);
            control = slider;
            surface = slider->Cnvs();
        } else if (kind == QLatin1String("vertical slider")) {
            auto *slider = new CSliderV;
            slider->Resize(200, 0, 400, QStringLiteral("mm"), 5, 1);
            control = slider;
            surface = slider->Cnvs();
        } else if (kind == QLatin1String("knob")) {
            auto *knob = new RoundButton;
            knob->Resize(64, 3, 90, QStringLiteral("RButtonBlue"), kGrey);
            knob->setFocusPolicy(Qt::StrongFocus);
            control = knob;
            surface = knob->Cnvs();
        } else if (kind == QLatin1String("push button")) {
            // The push button and the menu draw on themselves, so control and surface are one
            // widget.
            auto *button = new TPB(QStringLiteral("Check"));
            button->Open();
            control = surface = button;
        } else {
            auto *menu = new TPUMenu;
            menu->SetPopup(QStringLiteral("One,Two"), 0);
            control = surface = menu;
        }
        QVERIFY(w.show(control));
        // Pending paints and reports run first, so the picture without focus is the settled one.
        QTest::qWait(20);
        KitPaints::deliverReports();
        const QImage without = imageOf(surface);
        w.tabOnto();
        QCOMPARE(QApplication::focusWidget(), control);
        const QImage with = imageOf(surface);
        // At least one pixel must differ once the focus is there.
        QVERIFY2(with != without, "no pixel changes with the focus");
        w.tabAway();
        QCOMPARE(QApplication::focusWidget(), w.after);
        // Once the focus has gone, the picture must equal the first one pixel for pixel.
        QCOMPARE(imageOf(surface), without);
    }

    void labelsAreNoTabStops()
    {
        STText label;
        STTextO turned;
        // Neither kind of label takes the focus by Tab or by click.
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
        QCOMPARE(turned.focusPolicy(), Qt::NoFocus);
    }

    // ---- Knobs ---------------------------------------------------------------

    void knobKeys_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<Key>("key");
        QTest::addColumn<int>("expected");
        // A step key moves the knob one degree and a page key ten.
        QTest::newRow("up") << 10 << code(Qt::Key_Up) << 11;
        QTest::newRow("right") << 10 << code(Qt::Key_Right) << 11;
        QTest::newRow("+") << 10 << typed('+') << 11;
        QTest::newRow("down") << 10 << code(Qt::Key_Down) << 9;
        QTest::newRow("left") << 10 << code(Qt::Key_Left) << 9;
        QTest::newRow("-") << 10 << typed('-') << 9;
        QTest::newRow("page up") << 10 << code(Qt::Key_PageUp) << 20;
        QTest::newRow("page down") << 10 << code(Qt::Key_PageDown) << 0;
        // Angles wrap round the circle: 359 + 1 gives 0 and 0 − 1 gives 359.
        QTest::newRow("up past 359") << 359 << code(Qt::Key_Up) << 0;
        QTest::newRow("down past 0") << 0 << code(Qt::Key_Down) << 359;
        // 355 + 10 = 365 wraps to 5, and 5 − 10 = −5 wraps to 355.
        QTest::newRow("page up past 359") << 355 << code(Qt::Key_PageUp) << 5;
        QTest::newRow("page down past 0") << 5 << code(Qt::Key_PageDown) << 355;
        QTest::newRow("keypad up") << 10 << code(Qt::Key_Up, Qt::KeypadModifier) << 11;
        // A modifier other than Keypad turns a step key into no step; the keypad row above still
        // steps.
        QTest::newRow("control up is no step") << 10 << code(Qt::Key_Up, Qt::ControlModifier) << 10;
        QTest::newRow("other key") << 10 << typed('a') << 10;
        QTest::newRow("home") << 10 << code(Qt::Key_Home) << 0;
        QTest::newRow("end") << 10 << code(Qt::Key_End) << 359;
        QTest::newRow("home at 0") << 0 << code(Qt::Key_Home) << 0;
        QTest::newRow("end at 359") << 359 << code(Qt::Key_End) << 359;
        QTest::newRow("control home is no step") << 10 << code(Qt::Key_Home, Qt::ControlModifier) << 10;
    }
    void knobKeys()
    {
        QFETCH(int, start);
        QFETCH(Key, key);
        QFETCH(int, expected);
        FocusWindow w;
        auto *knob = new RoundButton;
        // The third argument is the starting angle: in the rows that leave the knob where it was,
        // Phi must still read start.
        knob->Resize(64, 3, start);
        knob->setFocusPolicy(Qt::StrongFocus);
        ValueTimeline timeline;
        timeline.watch(knob, QStringLiteral("knob"));
        QSignalSpy reports(knob, &RoundButton::ValueChanged);
        QVERIFY(w.show(knob));
        w.tabOnto();
        QCOMPARE(QApplication::focusWidget(), knob);
        // One report comes after the Tab; it is cleared so that only the key's report counts.
        QTRY_COMPARE(reports.count(), 1);
        reports.clear();
        press(knob, key);
        QCOMPARE(knob->Phi(), expected);
        checkReportsOfOneKey(reports, expected != start, timeline);
        // After a failure or an unchanged angle the spy may be empty, and first() would then read
        // a missing report.
        if (QTest::currentTestFailed() || expected == start)
            return;
        // The value reported is GetAngle, a double, and not the whole degree that Phi gives.
        QCOMPARE(reports.first().at(0).toDouble(), knob->GetAngle());
    }

    // A reader's client may send any number of degrees; only a finite one
    // turns the knob, to its own place on the circle however large.
    void knobIgnoresAnglesWithoutDegrees_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("expected");
        // NaN and both infinities leave the knob at its starting 45.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 45;
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 45;
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 45;
        QTest::newRow("1e308") << 1e308 << int(std::fmod(1e308, 360.0));
        // fmod keeps the sign of a negative angle, so 360 is added to bring the remainder back
        // into 0..359.
        QTest::newRow("-1e308") << -1e308 << int(360.0 + std::fmod(-1e308, 360.0));
        QTest::newRow("largest") << std::numeric_limits<double>::max()
                                 << int(std::fmod(std::numeric_limits<double>::max(), 360.0));
        QTest::newRow("half a turn") << 180.0 << 180;
        // Fractions are rounded to the nearest degree, so 90.6 gives 91.
        QTest::newRow("rounded to a whole degree") << 90.6 << 91;
        // 36090 degrees are a hundred full turns plus 90.
        QTest::newRow("many turns") << 100 * 360.0 + 90 << 90;
        // −1 is one degree back from 0, which is 359.
        QTest::newRow("backwards") << -1.0 << 359;
        // 1e15 + 90 is a whole number a double holds exactly, so its remainder modulo 360 gives
        // its place.
        QTest::newRow("huge, keeping its place on the circle") << 1e15 + 90 << int(std::fmod(1e15 + 90, 360.0));
    }
    void knobIgnoresAnglesWithoutDegrees()
    {
        QFETCH(double, angle);
        QFETCH(int, expected);
        RoundButton knob;
        knob.Resize(64, 3, 45);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&knob);
        QVERIFY(iface && iface->valueInterface());
        // The angle is set through the accessibility value interface, the way a screen reader's
        // client would set it.
        iface->valueInterface()->setCurrentValue(angle);
        QCOMPARE(knob.Phi(), expected);
    }

    // ---- Numeric fields -------------------------------------------------------

    void fieldKeysStepAsTheArrows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("up");
        for (const char *kind : {"Std", "UD", "LR"}) {
            const QString k = QString::fromLatin1(kind);
            // With a step of 3, up from 5 is 8 and down is 2.
            QTest::addRow("%s up", kind) << k << 5 << 0 << 20 << true;
            QTest::addRow("%s down", kind) << k << 5 << 0 << 20 << false;
            // These rows start one below the maximum and one above the minimum, so a step of 3
            // would cross the limit.
            QTest::addRow("%s up at the maximum", kind) << k << 19 << 0 << 20 << true;
            QTest::addRow("%s down at the minimum", kind) << k << 1 << 0 << 20 << false;
            // A minimum above the maximum: any message box this raises becomes part of the result
            // compared below.
            QTest::addRow("%s minimum above the maximum warns", kind) << k << 15 << 20 << 10 << true;
        }
    }
    void fieldKeysStepAsTheArrows()
    {
        QFETCH(QString, kind);
        QFETCH(int, start);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, up);
        // Two fields alike: the keys step one, the arrows the other.
        const auto make = [&kind, start, min, max](QWidget *parent) {
            CombiEditNumBase *field = nullptr;
            if (kind == QLatin1String("Std"))
                field = new CombiEditNumStd(parent);
            else if (kind == QLatin1String("UD"))
                field = new CombiEditNumUD(parent);
            else
                field = new CombiEditNumLR(parent);
            field->Open();
            field->Resize(3, 50);
            field->SetValue(qint32(start));
            field->SetStep(qint32(3));
            field->SetMinValue(qint32(min));
            field->SetMaxValue(qint32(max));
            return field;
        };
        QWidget window;
        CombiEditNumBase *byKeys = make(&window);
        CombiEditNumBase *byArrows = make(&window);
        // The two fields are stacked, so the one stepped by arrows does not cover the one stepped
        // by keys.
        byArrows->move(0, 100);
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // A RecordingUi in scope collects the boxes shown during the three steps; the result is
        // the shown text, the value, the number of reports and the boxes' texts.
        const auto run = [](CombiEditNumBase *field, const std::function<void()> &step) {
            RecordingUi ui;
            QSignalSpy reports(field, &CombiEditNumBase::CValueChanged);
            for (int i = 0; i < 3; ++i)
                step();
            QStringList boxes;
            for (const RecordingUi::Box &box : ui.boxes)
                boxes.append(box.text);
            return std::make_tuple(field->EditNumC()->EF()->text(), field->GetValue(), reports.count(), boxes);
        };
        // The key presses go to the line edit, so it must hold the focus first.
        QLineEdit *entry = byKeys->EditNumC()->EF();
        entry->setFocus();
        QTRY_VERIFY(entry->hasFocus());
        // Three presses of Up, or of Down, with the focus staying in the entry.
        const auto keyed = run(byKeys, [entry, up] { QTest::keyClick(entry, up ? Qt::Key_Up : Qt::Key_Down); });
        QWidget *arrow = nullptr;
        // Each kind of field holds one of three kinds of arrow pair, whose accessors have
        // different names; the first pair found gives the arrow.
        if (auto *pair = byArrows->findChild<UpDownArrows *>())
            arrow = up ? pair->upArrow() : pair->downArrow();
        else if (auto *pair = byArrows->findChild<ArrowUD *>())
            arrow = up ? pair->UpArrow() : pair->DownArrow();
        else if (auto *pair = byArrows->findChild<ArrowLR *>())
            arrow = up ? pair->RightArrow() : pair->LeftArrow();
        QVERIFY(arrow);
        const auto clicked = run(byArrows, [arrow] {
            // Each click lands in the middle of the arrow.
            QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
        });
        // Keys and arrows must agree in text, value, number of reports and boxes shown.
        QCOMPARE(keyed, clicked);
        // The key is the field's: the focus stays in it.
        QVERIFY(entry->hasFocus());
        // The arrows are reached through their field, not by Tab of their own.
        QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
    }

    void fieldKeysWithModifiersAreNoStep()
    {
        CombiEditNumStd field;
        field.Open();
        field.Resize(3, 50);
        field.SetValue(qint32(5));
        field.SetStep(qint32(3));
        // Control and Alt turn Up and Down into no step, so the field still reads 5.
        QTest::keyClick(field.EditNumC()->EF(), Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(field.EditNumC()->EF(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(field.EditNumC()->EF()->text(), QStringLiteral("5"));
        // The keypad modifier keeps the step: 5 + 3 = 8.
        QTest::keyClick(field.EditNumC()->EF(), Qt::Key_Up, Qt::KeypadModifier);
        QCOMPARE(field.EditNumC()->EF()->text(), QStringLiteral("8"));
    }

    // ---- Exact values -----------------------------------------------------------

    // Every place of the thumb that stands for a whole value shows that value,
    // whether a press or SetValue put it there; a place between two values of
    // an integer slider shows the smaller one in size (truncation toward zero).
    void wholeValuesAreExact_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("real");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("V integer 0..400 over 250") << true << false << 250 << 0 << 400;
        QTest::newRow("V integer 0..400 over 200") << true << false << 200 << 0 << 400;
        QTest::newRow("H integer 500..1500 over 250") << false << false << 250 << 500 << 1500;
        QTest::newRow("H integer -1000..1000 over 300") << false << false << 300 << -1000 << 1000;
        QTest::newRow("V integer -7..93 over 137") << true << false << 137 << -7 << 93;
        QTest::newRow("H integer 0..9 over 50") << false << false << 50 << 0 << 9;
        QTest::newRow("H integer 0..1000000 over 640") << false << false << 640 << 0 << 1000000;
        QTest::newRow("H real -1000..1000 over 300") << false << true << 300 << -1000 << 1000;
        QTest::newRow("V real -1000..1000 over 300") << true << true << 300 << -1000 << 1000;
        QTest::newRow("V real 0..400 over 250") << true << true << 250 << 0 << 400;
        QTest::newRow("H real 0..10 over 333") << false << true << 333 << 0 << 10;
    }
    void wholeValuesAreExact()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, real);
        QFETCH(int, length);
        QFETCH(int, min);
        QFETCH(int, max);
        // The unique_ptr owns the slider, which is never shown here; clicks and grabs still reach
        // its canvas.
        std::unique_ptr<CSliderBase> slider(vertical ? static_cast<CSliderBase *>(new CSliderV) : new CSliderH);
        // A real slider takes double bounds and a format string; an integer one takes int bounds.
        if (real)
            slider->Resize(length, double(min), double(max), QStringLiteral("mm"), 5, 0, QStringLiteral("-####.0##"));
        else
            slider->Resize(length, min, max, QStringLiteral("mm"), 5, 0);
        // The track must have exactly the length asked for, since every expected value below
        // depends on it.
        QCOMPARE(slider->Largeur(), length);
        const qint64 range = qint64(max) - min;
        int whole = 0;
        // Every pixel offset of the track, both ends included, is pressed once.
        for (int offset = 0; offset <= length; ++offset) {
            // The distance from the minimum's end; the vertical slider has its minimum at the
            // bottom.
            const qint64 along = vertical ? length - offset : offset;
            QTest::mouseClick(slider->Cnvs(), Qt::LeftButton, {}, QPoint(offset + 8, offset + 8));
            QCOMPARE(slider->Pos(), offset);
            KitPaints::grab(*slider->Cnvs());
            // scaled is value × length: on 0..400 over 250, offset 105 of the vertical slider
            // gives along 145 and scaled 58000, which divides by 250 into 232.
            const qint64 scaled = qint64(min) * length + along * range;
            // Only a place whose scaled value divides by the length stands for a whole value;
            // every real value between is left unchecked.
            if (scaled % length == 0) {
                ++whole;
                // Integer division of qint64 values, so a large range over many pixels does not
                // overflow.
                QCOMPARE(slider->GetValue(), double(scaled / length));
            } else if (!real) {
                // C++ division truncates toward zero, as the slider's values do.
                QCOMPARE(slider->GetValue(), double(scaled / length));
            }
        }
        // The two ends, offsets 0 and length, always give whole values, so fewer than two points
        // to a broken loop.
        QVERIFY(whole >= 2);

        // SetValue of a whole value whose place is whole gives it back.
        for (qint64 v = min; v <= max; v += std::max<qint64>(1, range / 2000)) {
            // Values whose place falls between two pixels are skipped: on 0..400 over 250, 8 is
            // kept because 8 × 250 = 2000 divides by 400.
            if ((v - min) * length % range != 0)
                continue;
            if (real)
                slider->SetValue(double(v));
            else
                slider->SetValue(qint32(v));
            // The grab makes the slider paint before its value is read.
            KitPaints::grab(*slider->Cnvs());
            QCOMPARE(slider->GetValue(), double(v));
        }
    }

    // The keys land on the ticks' own values, whatever the track's length
    // in pixels: a tick's place is a whole pixel only now and then.
    void keysLandOnTicks_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("real");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("ticks");
        // 0 ticks: the kit's first form, as a new slider has it.
        for (const bool vertical : {false, true}) {
            const char *kind = vertical ? "V" : "H";
            // A length and tick count of 0 make no Resize call, so the slider keeps the form it
            // was constructed with.
            QTest::addRow("%s as made", kind) << vertical << false << 0 << 0 << 0 << 0;
            // Most of these lengths do not divide by the tick count, so most ticks fall between
            // two pixels.
            for (const int length : {250, 251, 257, 263, 299, 333, 401}) {
                QTest::addRow("%s integer 0..400, 8 ticks, over %d", kind, length)
                    << vertical << false << length << 0 << 400 << 8;
                QTest::addRow("%s real -1000..1000, 10 ticks, over %d", kind, length)
                    << vertical << true << length << -1000 << 1000 << 10;
            }
            QTest::addRow("%s integer 500..1500, 5 ticks, over 263", kind) << vertical << false << 263 << 500 << 1500 << 5;
            QTest::addRow("%s integer 0..100, 3 ticks, over 250", kind) << vertical << false << 250 << 0 << 100 << 3;
            QTest::addRow("%s integer -7..93, 7 ticks, over 137", kind) << vertical << false << 137 << -7 << 93 << 7;
            QTest::addRow("%s real 0..10, 3 ticks, over 333", kind) << vertical << true << 333 << 0 << 10 << 3;
        }
    }
    void keysLandOnTicks()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, real);
        QFETCH(int, length);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, ticks);
        std::unique_ptr<CSliderBase> slider(vertical ? static_cast<CSliderBase *>(new CSliderV) : new CSliderH);
        if (ticks > 0 && real)
            slider->Resize(length, double(min), double(max), QStringLiteral("mm"), ticks, 0, QStringLiteral("-####.0##"));
        else if (ticks > 0)
            slider->Resize(length, min, max, QStringLiteral("mm"), ticks, 0);
        // The slider is shown and exposed before the checks run.
        slider->show();
        QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
        SliderChecks::checkKeysLandOnTicks(*slider);
    }

    void theIssuesExample()
    {
        // A vertical integer slider of 0..400 over 250 pixels: the place of 232.
        CSliderV slider;
        // Eight ticks over 0..400 put a tick every 50 units.
        slider.Resize(250, 0, 400, QStringLiteral("pixels"), 8, 0, kGrey);
        slider.SetValue(qint32(232));
        // (400 − 232) × 250 / 400 = 105 pixels from the top.
        QCOMPARE(slider.Pos(), 105);
        // The spy starts after SetValue, so the single report counted comes with the paint that
        // the grab forces.
        QSignalSpy reports(&slider, &CSliderBase::ValueChanged);
        KitPaints::grab(slider);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first().at(0).toDouble(), 232.0);
        // valueText is the number followed by the unit.
        QCOMPARE(slider.valueText(), QStringLiteral("232 pixels"));
    }

    // Up from 200 on that slider with a tick every 50 shows 250, not 251,
    // and Down from 300 comes back to 250 too.
    void upFrom200Gives250()
    {
        CSliderV slider;
        slider.Resize(250, 0, 400, QStringLiteral("pixels"), 8, 0, kGrey);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        // Ticks every 50 units put 200 at offset 125 and the next one, 250, at 93.75, which is no
        // whole pixel.
        slider.SetValue(qint32(200));
        KitPaints::grab(slider);
        // The pointer over the slider gives it the focus, so the keys act without Tab.
        SliderChecks::hover(slider);
        QSignalSpy reports(&slider, &CSliderBase::ValueChanged);
        // No pixel shows 250: offset 94 gives 249.6, truncated to 249, and offset 93 gives 251.2,
        // truncated to 251. The key must still give the tick's own 250.
        QTest::keyClick(&slider, Qt::Key_Up);
        KitPaints::grab(*slider.Cnvs());
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first().at(0).toDouble(), 250.0);
        QCOMPARE(slider.valueText(), QStringLiteral("250 pixels"));
        slider.SetValue(qint32(300));
        KitPaints::grab(slider);
        reports.clear();
        QTest::keyClick(&slider, Qt::Key_Down);
        KitPaints::grab(*slider.Cnvs());
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first().at(0).toDouble(), 250.0);
        // A press anywhere gives the value of the pixel again.
        QTest::mouseClick(slider.Cnvs(), Qt::LeftButton, {}, QPoint(10, 105 + 8));
        KitPaints::grab(*slider.Cnvs());
        QCOMPARE(slider.GetValue(), 232.0);
    }
};

// QTEST_MAIN creates the QApplication that the widgets, styles and events above need, then runs
// every private slot in order.
QTEST_MAIN(TestKitKeys)
#include "tst_kitkeys.moc"
