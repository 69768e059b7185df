// What the user chose stays through every change of the desktop: each
// control that holds a value is given one off its design grid, by the mouse
// or the keys as a user gives it, in the main window and stretched in a plain
// QVBoxLayout. Then the application font goes to 14 and 18 points and back,
// the window moves to a screen of another scale and back, and the language
// goes to German and back to English. After each change the value is the one
// the user set and no change has been reported, as QSlider, QDial and
// QDoubleSpinBox keep theirs.
#include "shell/AutoLangModule.h"
#include "showcase/MW.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/KitCanvas.h"
#include "kit/RoundButton.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"
#include "support/ShellFixture.h"
#include "support/WindowSettle.h"
#include "support/WindowTexts.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Where the control lives.
enum class Host { MainWindow, Layout };

// The kinds of control that hold a value.
enum class Kind { SliderH, RealSliderH, SliderV, RealSliderV, Knob, Field, CombiStd, CombiUD, CombiLR };

QFont fontAt(double points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

// A control of the kind made as a program makes it, and the signal it
// reports its value with.
QWidget *makeControl(Kind kind)
{
    switch (kind) {
    case Kind::SliderH: {
        auto *slider = new CSliderH;
        slider->Resize(200, 0, 1000, QString(), 10, CSliderBase::TextAbove);
        return slider;
    }
    case Kind::RealSliderH: {
        auto *slider = new CSliderH;
        slider->Resize(200, -1000.0, 1000.0, QStringLiteral("mm"), 10, CSliderBase::TextBelow);
        return slider;
    }
    case Kind::SliderV: {
        auto *slider = new CSliderV;
        slider->Resize(200, 0, 1000, QString(), 10, CSliderBase::TextRight);
        return slider;
    }
    case Kind::RealSliderV: {
        auto *slider = new CSliderV;
        slider->Resize(200, -1000.0, 1000.0, QStringLiteral("mm"), 10, CSliderBase::TextLeft);
        return slider;
    }
    case Kind::Knob: {
        auto *knob = new RoundButton;
        knob->setFocusPolicy(Qt::StrongFocus);
        return knob;
    }
    case Kind::Field: {
        auto *field = new CEditNum;
        field->setRealValues(true);
        return field;
    }
    case Kind::CombiStd:
    case Kind::CombiUD:
    case Kind::CombiLR: {
        CombiEditNumBase *combi = nullptr;
        if (kind == Kind::CombiStd)
            combi = new CombiEditNumStd;
        else if (kind == Kind::CombiUD)
            combi = new CombiEditNumUD;
        else
            combi = new CombiEditNumLR;
        combi->SetText(QStringLiteral("Width"));
        combi->Resize(3, 50);
        combi->setRealValues(true);
        return combi;
    }
    }
    return nullptr;
}

QWidget *controlOf(MW &window, Kind kind)
{
    switch (kind) {
    case Kind::SliderH: return window.CSliderH1;
    case Kind::RealSliderH: return window.CSliderH2;
    case Kind::SliderV: return window.CSliderV1;
    case Kind::RealSliderV: return window.CSliderV2;
    case Kind::Knob: return window.RoundButton1;
    case Kind::Field: return window.CEditNum1;
    case Kind::CombiStd: return window.CombiEditNumStd1;
    case Kind::CombiUD: return window.CombiEditNumUD1;
    case Kind::CombiLR: return window.CombiEditNumLR1;
    }
    return nullptr;
}

// The value as the control reports it: the knob's angle in radians, the
// others' value property.
double valueOf(QWidget *control)
{
    if (auto *knob = qobject_cast<RoundButton *>(control))
        return knob->GetAngle();
    return control->property("value").toDouble();
}

// A spy on the signal the control reports a new value with.
std::unique_ptr<QSignalSpy> spyOn(QWidget *control)
{
    if (auto *slider = qobject_cast<CSliderBase *>(control))
        return std::make_unique<QSignalSpy>(slider, &CSliderBase::ValueChanged);
    if (auto *knob = qobject_cast<RoundButton *>(control))
        return std::make_unique<QSignalSpy>(knob, &RoundButton::ValueChanged);
    if (auto *field = qobject_cast<CEditNum *>(control))
        return std::make_unique<QSignalSpy>(field, &CEditNum::ValueChanged);
    return std::make_unique<QSignalSpy>(qobject_cast<CombiEditNumBase *>(control), &CombiEditNumBase::CValueChanged);
}

// The user sets a value: a press at 37 % of a slider's track, whose place
// stands for no tick; the knob turned a page and three degrees; 7.37 typed
// into a field. Waits until the control has reported it.
bool setByUser(QWidget *control)
{
    const auto spy = spyOn(control);
    if (auto *slider = qobject_cast<CSliderBase *>(control)) {
        const bool across = qobject_cast<CSliderH *>(slider) != nullptr;
        const int along = CSliderBase::kThumbHalf + int(std::lround(0.37 * slider->Largeur()));
        const QPoint at = across ? QPoint(along, slider->Cnvs()->height() / 2)
                                 : QPoint(slider->Cnvs()->width() / 2, along);
        QTest::mousePress(slider->Cnvs(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(slider->Cnvs(), Qt::LeftButton, {}, at);
    } else if (auto *knob = qobject_cast<RoundButton *>(control)) {
        knob->setFocus(Qt::TabFocusReason);
        QTest::keyClick(knob, Qt::Key_PageUp);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(knob, Qt::Key_Right);
    } else {
        auto *field = qobject_cast<CEditNum *>(control);
        if (!field)
            field = qobject_cast<CombiEditNumBase *>(control)->EditNumC();
        field->EF()->setFocus(Qt::TabFocusReason);
        field->EF()->selectAll();
        QTest::keyClicks(field->EF(), QStringLiteral("7.37"));
    }
    return QTest::qWaitFor([&] { return !spy->isEmpty(); }, 5000);
}

// The second screen of the offscreen platform's set-up below, of another scale.
QScreen *otherScreen(QWidget &window)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != window.screen())
            return screen;
    }
    return nullptr;
}

void moveToScreen(QWidget &window, QScreen *screen)
{
    window.windowHandle()->setScreen(screen);
    window.move(screen->availableGeometry().topLeft() + QPoint(10, 10));
}

} // namespace

Q_DECLARE_METATYPE(Host)
Q_DECLARE_METATYPE(Kind)

class TestKeptValues : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    QFont m_firstFont;

private slots:
    void initTestCase()
    {
        m_firstFont = fontAt(9);
        QApplication::setFont(m_firstFont);
        m_fixture = std::make_unique<ShellFixture>();
        AutoLangModule::setSystemLocaleForTests(QLocale(QLocale::English, QLocale::UnitedStates));
        ShellFixture::openApplication();
        MW::Instance().show();
        QVERIFY(QTest::qWaitForWindowExposed(&MW::Instance()));
        settle(MW::Instance());
        const QList<QScreen *> screens = QGuiApplication::screens();
        QVERIFY2(screens.size() >= 2, "the offscreen platform offers one screen only");
        QVERIFY(screens.at(0)->devicePixelRatio() != screens.at(1)->devicePixelRatio());
    }

    void cleanupTestCase()
    {
        QApplication::setFont(m_firstFont);
        WindowTexts::applyLanguage(0);
        m_fixture.reset();
    }

    void valueStaysThroughChanges_data()
    {
        QTest::addColumn<Host>("host");
        QTest::addColumn<Kind>("kind");
        const QList<std::pair<const char *, Kind>> kinds{
            {"integer slider across", Kind::SliderH}, {"real slider across", Kind::RealSliderH},
            {"integer slider upright", Kind::SliderV}, {"real slider upright", Kind::RealSliderV},
            {"knob", Kind::Knob}, {"numeric field", Kind::Field},
            {"field with framework arrows", Kind::CombiStd}, {"field with arrows up and down", Kind::CombiUD},
            {"field with arrows left and right", Kind::CombiLR}};
        for (const auto &[name, kind] : kinds) {
            QTest::addRow("main window, %s", name) << Host::MainWindow << kind;
            QTest::addRow("stretched in a layout, %s", name) << Host::Layout << kind;
        }
    }
    void valueStaysThroughChanges()
    {
        QFETCH(Host, host);
        QFETCH(Kind, kind);
        const auto restore = qScopeGuard([this] {
            QApplication::setFont(m_firstFont);
            WindowTexts::applyLanguage(0);
        });

        std::unique_ptr<QWidget> own;
        QWidget *window = &MW::Instance();
        QWidget *control = nullptr;
        if (host == Host::MainWindow) {
            control = controlOf(MW::Instance(), kind);
        } else {
            // Stretched far beyond its hint along a slider's track, and across a field.
            own = std::make_unique<QWidget>();
            auto *layout = new QVBoxLayout(own.get());
            control = makeControl(kind);
            layout->addWidget(control);
            own->resize(520, 520);
            window = own.get();
        }
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        settle(*window);

        QVERIFY2(setByUser(control), "the value the user set was never reported");
        settle(*window);
        const double set = valueOf(control);
        const auto reports = spyOn(control);

        // Whether the value is the one set and nothing was reported, after `change`.
        const auto kept = [&](const QString &change) {
            settle(*window);
            if (valueOf(control) == set && reports->isEmpty())
                return true;
            QTest::qFail(qPrintable(QStringLiteral("after %1: the value %2 is %3, %4 change(s) reported")
                                        .arg(change).arg(set, 0, 'g', 12)
                                        .arg(valueOf(control), 0, 'g', 12).arg(reports->count())),
                         __FILE__, __LINE__);
            return false;
        };
        for (const double points : {14.0, 18.0, 9.0}) {
            QApplication::setFont(fontAt(points));
            if (!kept(QStringLiteral("a font of %1 points").arg(points)))
                return;
        }
        QScreen *first = window->screen();
        moveToScreen(*window, otherScreen(*window));
        QTRY_VERIFY(window->screen() != first);
        if (!kept(QStringLiteral("a move to a screen of another scale")))
            return;
        moveToScreen(*window, first);
        QTRY_COMPARE(window->screen(), first);
        if (!kept(QStringLiteral("a move back")))
            return;
        WindowTexts::applyLanguage(2);
        if (!kept(QStringLiteral("a change to German")))
            return;
        WindowTexts::applyLanguage(0);
        QVERIFY(kept(QStringLiteral("a change back to English")));
    }
};

int main(int argc, char **argv)
{
    // Two screens, the second at twice the scale, so a window can move from
    // one scale to another as it does between a laptop and a large screen.
    QTemporaryDir setUp;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && setUp.isValid()) {
        const QString config = setUp.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [
                {"name": "one", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1},
                {"name": "two", "x": 1920, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "dpr": 2}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    TestKeptValues test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keptvalues.moc"
