// The real program on a virtual X display, used with the keyboard alone, by
// real key events: in each language Tab and Shift+Tab walk the main window
// and the dialogs (preferences, about box, date dialog, year and month
// choice). Every stop must show the focus (its pixels change between focus in
// and focus out) and take keys; every control a mouse user can use must be
// reached; the menus open with Alt and a letter; each slider, knob and numeric
// field, and the date's day, month, year and time, are set by keys alone,
// with one report in the log per key press.
#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dates/TCalendar.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "kit/ActionLabel.h"
#include "kit/CSliderBase.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/PictureArrow.h"
#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumBase.h"
#include "numeric/CombiEditNumStd.h"
#include "shell/MainMenuBar.h"
#include "shell/Startup.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "support/XvfbChild.h"
#ifdef QUORVANE_HAVE_XTEST
#include "support/KeyDelivery.h"
#include "support/XTestInput.h"
#endif

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr const char *kChildArgument = "--walk-with-keys";

#ifdef QUORVANE_HAVE_XTEST

// Keysyms of the keys a keyboard user presses here.
constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kShiftL = 0xffe1;
constexpr std::uint32_t kAltL = 0xffe9;
constexpr std::uint32_t kReturn = 0xff0d;
constexpr std::uint32_t kEscape = 0xff1b;
constexpr std::uint32_t kHome = 0xff50;
constexpr std::uint32_t kLeft = 0xff51;
constexpr std::uint32_t kUp = 0xff52;
constexpr std::uint32_t kRight = 0xff53;
constexpr std::uint32_t kDown = 0xff54;
constexpr std::uint32_t kPageDown = 0xff56;
constexpr std::uint32_t kSpace = 0x20;
constexpr std::uint32_t kEnd = 0xff57;
constexpr std::uint32_t kBackSpace = 0xff08;
constexpr std::uint32_t kDigit7 = 0x37;

KeyDelivery *g_keys = nullptr;
QString g_language;

// Limits of the waits for the program's answers: each wait ends as soon as
// the answer comes, and these only end the ones that never will, on a machine
// busy with twice as many jobs as it has cores.
constexpr int kAnswerMs = 20000;
// A control reports its value when it paints; a second report of one step
// would come with the next paint, well within this.
constexpr int kSecondReportMs = 300;

void say(const QString &kind, const QStringList &fields)
{
    XvfbChild::say(kind + u':' + g_language + u'\t' + fields.join(u'\t'));
}

bool waitFor(const std::function<bool()> &condition, int ms = kAnswerMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// One key, pressed and released on the X server; returns once the program
// has received it and handled what it posted.
void tap(std::uint32_t keysym, std::uint32_t modifier = 0)
{
    if (!g_keys->tap(keysym, modifier, kAnswerMs))
        say(QStringLiteral("FAIL"), {QStringLiteral("key %1").arg(keysym, 0, 16), QStringLiteral("never reached the program")});
}

QImage shot(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int differing(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

// A control by the names of its window's children on the way down to it.
QString nameOf(const QWidget *widget)
{
    QStringList parts;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            parts.prepend(w->objectName());
    }
    if (parts.isEmpty())
        parts << QString::fromLatin1(widget->metaObject()->className());
    return parts.join(u'/');
}

template <class T>
T *ownerOf(QWidget *widget)
{
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto *found = qobject_cast<T *>(w))
            return found;
    }
    return nullptr;
}

int logReports(const QString &start)
{
    int count = 0;
    for (const QString &line : MW::Instance().TextArea1->toPlainText().split(u'\n'))
        count += line.startsWith(start) ? 1 : 0;
    return count;
}

// The control a focused widget stands for, and its name in the log (empty
// for a control that does not log).
struct Operated
{
    QWidget *control = nullptr;
    QString logName;
};

std::optional<Operated> valueControlOf(QWidget *stop)
{
    MW &window = MW::Instance();
    const QList<QPair<QWidget *, QString>> logged{
        {static_cast<QWidget *>(window.CSliderH1), QStringLiteral("SliderH1")},
        {static_cast<QWidget *>(window.CSliderH2), QStringLiteral("SliderH2")},
        {static_cast<QWidget *>(window.CSliderV1), QStringLiteral("SliderV1")},
        {static_cast<QWidget *>(window.CSliderV2), QStringLiteral("SliderV2")},
        {static_cast<QWidget *>(window.RoundButton1), QStringLiteral("RoundButton1")},
        {static_cast<QWidget *>(window.RoundButton2), QStringLiteral("RoundButton2")},
        {static_cast<QWidget *>(window.CEditNum1), QStringLiteral("CEditNum1")}};
    for (const auto &[control, name] : logged) {
        if (stop == control || control->isAncestorOf(stop) || stop->isAncestorOf(control))
            return Operated{control, name};
    }
    if (auto *slider = ownerOf<CSliderBase>(stop))
        return Operated{slider, QString()};
    if (auto *knob = ownerOf<RoundButton>(stop))
        return Operated{knob, QString()};
    if (auto *combined = ownerOf<CombiEditNumBase>(stop))
        return Operated{combined, QString()};
    if (auto *field = ownerOf<CEditNum>(stop))
        return Operated{field, QString()};
    return std::nullopt;
}

double valueOf(QWidget *control)
{
    if (auto *slider = qobject_cast<CSliderBase *>(control))
        return slider->GetValue();
    if (auto *combined = qobject_cast<CombiEditNumBase *>(control))
        return combined->GetValue();
    if (auto *field = qobject_cast<CEditNum *>(control))
        return field->GetValue();
    return 0;
}

// The controls whose keys worked in this language's walk.
QList<QPointer<QWidget>> g_steppedByKeys;

// A field with no arrows has no step of its own: its key is typing.
bool isBareField(QWidget *control)
{
    return qobject_cast<CEditNum *>(control) && !ownerOf<CombiEditNumBase>(control);
}

// Up once (a digit typed at the end, for a field with no arrows): a value
// control takes one step and reports it once; Down (Backspace) puts it back.
bool stepsWithKeys(const Operated &operated)
{
    const bool typed = isBareField(operated.control);
    const QString report = operated.logName + QStringLiteral(" = ");
    const double value = valueOf(operated.control);
    if (typed)
        tap(kEnd);
    const int before = operated.logName.isEmpty() ? 0 : logReports(report);
    const auto changedNow = [&] {
        return operated.logName.isEmpty() ? valueOf(operated.control) != value : logReports(report) != before;
    };
    tap(typed ? kDigit7 : kUp);
    // The report comes when the control paints; a doubled one, soon after.
    const bool changed = waitFor(changedNow);
    if (changed && !operated.logName.isEmpty())
        QTest::qWait(kSecondReportMs);
    const int after = operated.logName.isEmpty() ? 0 : logReports(report);
    say(QStringLiteral("SET"), {nameOf(operated.control), QString::number(changed ? 1 : 0),
                                QString::number(after - before), operated.logName.isEmpty() ? QStringLiteral("0")
                                                                                           : QStringLiteral("1")});
    if (changed) {
        const int stepped = after;
        tap(typed ? kBackSpace : kDown);
        if (operated.logName.isEmpty())
            waitFor([&] { return valueOf(operated.control) == value; });
        else
            waitFor([&] { return logReports(report) != stepped; });
        g_steppedByKeys << operated.control;
    }
    return changed;
}

// What a key does at a stop: empty when nothing known answers keys there.
QString keysAt(QWidget *stop)
{
    if (std::optional<Operated> operated = valueControlOf(stop))
        return stepsWithKeys(*operated) ? QStringLiteral("up and down") : QString();
    if (auto *grid = qobject_cast<TCalendar *>(stop)) {
        const double before = grid->MyDate().TotalSeconds();
        tap(kRight);
        const bool moved = grid->MyDate().TotalSeconds() != before;
        tap(kLeft);
        return moved && grid->MyDate().TotalSeconds() == before ? QStringLiteral("arrows") : QString();
    }
    if (qobject_cast<QAbstractButton *>(stop) || qobject_cast<ActionLabel *>(stop))
        return QStringLiteral("space");
    if (auto *line = qobject_cast<QLineEdit *>(stop))
        return line->isReadOnly() ? QString() : QStringLiteral("typing");
    if (qobject_cast<QComboBox *>(stop))
        return QStringLiteral("arrows");
    if (qobject_cast<QAbstractScrollArea *>(stop))
        return QStringLiteral("scrolling and selecting");
    return {};
}

// Tab round the active window's focus chain, then Shift+Tab back round it.
QList<QPointer<QWidget>> walk(const QString &window)
{
    g_steppedByKeys.clear();
    // A first Tab: from then on the window shows focus the way a keyboard user sees it.
    tap(kTab);
    QWidget *start = QApplication::focusWidget();
    QList<QPointer<QWidget>> stops;
    if (!start) {
        say(QStringLiteral("FAIL"), {window, QStringLiteral("no focus")});
        return stops;
    }
    QWidget *current = start;
    for (int i = 0; i < 80; ++i) {
        stops << current;
        const QString keys = keysAt(current);
        const QImage focused = shot(current);
        tap(kTab);
        if (!waitFor([current] { return QApplication::focusWidget() != current; })) {
            say(QStringLiteral("FAIL"), {window, nameOf(current), QStringLiteral("Tab does not leave it")});
            break;
        }
        const int shown = differing(focused, shot(current));
        say(QStringLiteral("STOP"), {window, QString::number(i), nameOf(current), QString::number(shown), keys});
        if (shown == 0)
            say(QStringLiteral("FAIL"), {window, nameOf(current), QStringLiteral("shows no focus")});
        if (keys.isEmpty())
            say(QStringLiteral("FAIL"), {window, nameOf(current), QStringLiteral("no key changes it")});
        current = QApplication::focusWidget();
        if (current == start)
            break;
    }
    QStringList forth;
    for (const QPointer<QWidget> &stop : stops)
        forth.prepend(stop ? nameOf(stop) : QString());
    QStringList back;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        QWidget *from = QApplication::focusWidget();
        tap(kTab, kShiftL);
        waitFor([from] { return QApplication::focusWidget() != from; });
        if (QWidget *at = QApplication::focusWidget())
            back << nameOf(at);
    }
    // Shift+Tab from the first stop visits them all in the reverse order.
    if (back != forth)
        say(QStringLiteral("FAIL"), {window, QStringLiteral("Shift+Tab: ") + back.join(u',') + QStringLiteral(" instead of ")
                                                 + forth.join(u',')});
    return stops;
}

// Every control of the window a mouse user can use is a stop, lies within
// one, holds one, or is an arrow of a control that steps with Up and Down.
void checkReached(QWidget *window, const QString &name, const QList<QPointer<QWidget>> &stops)
{
    const auto reached = [&stops](QWidget *control) {
        for (const QPointer<QWidget> &stop : stops) {
            if (stop && (stop == control || stop->isAncestorOf(control) || control->isAncestorOf(stop)
                         || control->focusProxy() == stop))
                return true;
        }
        return false;
    };
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window) || !control->isEnabled())
            continue;
        const bool arrow = qobject_cast<PictureArrow *>(control)
                           || (qobject_cast<QAbstractButton *>(control)
                               && qobject_cast<UpDownArrows *>(control->parentWidget()));
        const bool usable = arrow || qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
                            || (qobject_cast<QLineEdit *>(control) && !qobject_cast<QLineEdit *>(control)->isReadOnly())
                            || qobject_cast<QAbstractItemView *>(control) || qobject_cast<ActionLabel *>(control)
                            || qobject_cast<CSliderBase *>(control) || qobject_cast<RoundButton *>(control)
                            || qobject_cast<QAbstractSlider *>(control) || qobject_cast<QAbstractScrollArea *>(control);
        if (!usable || qobject_cast<QMenuBar *>(control) || ownerOf<QMenuBar>(control))
            continue;
        bool ok = false;
        if (arrow) {
            std::optional<Operated> owner = valueControlOf(control);
            ok = owner && g_steppedByKeys.contains(owner->control);
        } else {
            ok = reached(control);
        }
        if (!ok)
            say(QStringLiteral("FAIL"), {name, nameOf(control), QStringLiteral("a mouse user can use it, the keyboard cannot reach it")});
    }
}

// Runs `inside` once `dialog` is shown by the key that `open` presses, and
// waits until the dialog has gone again.
void inDialog(QDialog &dialog, const std::function<void()> &open, const std::function<void()> &inside)
{
    // The key opens the dialog in a modal loop of its own: `inside` runs from
    // that loop, once the dialog is up, never waiting below it.
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [&dialog, inside, poll](int triesLeft) {
        if (dialog.isVisible() && QApplication::activeWindow() == &dialog) {
            QTest::qWait(150);
            inside();
            *poll = nullptr;
        } else if (triesLeft > 0) {
            QTimer::singleShot(50, &dialog, [poll, triesLeft] {
                if (*poll)
                    (*poll)(triesLeft - 1);
            });
        } else {
            say(QStringLiteral("FAIL"), {QString::fromLatin1(dialog.metaObject()->className()), QStringLiteral("did not open")});
            *poll = nullptr;
        }
    };
    // Polled every 50 ms, for as long as any other wait for the program.
    (*poll)(kAnswerMs / 50);
    open();
    if (!waitFor([&dialog] { return !dialog.isVisible(); }, 120000)) {
        say(QStringLiteral("FAIL"), {QString::fromLatin1(dialog.metaObject()->className()), QStringLiteral("stayed open")});
        dialog.hide();
    }
    QTest::qWait(150);
}

// Tab until `target` has the focus.
bool focusByTab(QWidget *target)
{
    for (int i = 0; i < 60 && QApplication::focusWidget() != target; ++i)
        tap(kTab);
    return QApplication::focusWidget() == target;
}

// The menu bar's menus, opened by Alt and their letter in this language.
void menusByAlt(const QString &letters)
{
    const QStringList names{QStringLiteral("FichierMenu"), QStringLiteral("EditMenu"), QStringLiteral("AideMenu")};
    for (int i = 0; i < names.size(); ++i) {
        QMenu *menu = MainMenuBar::Instance().findChild<QMenu *>(names[i]);
        tap(letters.at(i).toLower().unicode(), kAltL);
        const bool opened = waitFor([menu] { return QApplication::activePopupWidget() == menu; });
        say(QStringLiteral("MENU"), {names[i], QString(letters.at(i)), QString::number(opened ? 1 : 0)});
        tap(kEscape);
        if (QApplication::activePopupWidget())
            tap(kEscape);
        tap(kEscape);
    }
}

// Opens an item of the Help menu with the keys: Alt and the menu's letter,
// Down until the item is active, then Return.
void openHelpItem(QChar helpLetter, const QString &item)
{
    QMenu *help = MainMenuBar::Instance().findChild<QMenu *>(QStringLiteral("AideMenu"));
    tap(helpLetter.toLower().unicode(), kAltL);
    waitFor([help] { return QApplication::activePopupWidget() == help; });
    for (int i = 0; i < 8 && (!help->activeAction() || help->activeAction()->objectName() != item); ++i)
        tap(kDown);
    if (!help->activeAction() || help->activeAction()->objectName() != item) {
        say(QStringLiteral("FAIL"), {item, QStringLiteral("not reached in the Help menu (open: %1, at: %2, active window: %3)")
                                               .arg(QApplication::activePopupWidget() == help ? 1 : 0)
                                               .arg(help->activeAction() ? help->activeAction()->objectName() : QString())
                                               .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                                                 : QStringLiteral("none"))});
        tap(kEscape);
        tap(kEscape);
        return;
    }
    tap(kReturn);
}

// Sets the year or month with the choice the label opens, from the keyboard.
void chooseWithLabel(DlgDate &date, QLabel *label, const QString &typed)
{
    if (!focusByTab(label)) {
        say(QStringLiteral("FAIL"), {QStringLiteral("DlgDate"), nameOf(label), QStringLiteral("not reached")});
        return;
    }
    DlgAskDate &ask = DlgAskDate::Instance();
    inDialog(ask, [] { tap(kSpace); }, [&ask, typed] {
        checkReached(&ask, QStringLiteral("DlgAskDate"), walk(QStringLiteral("DlgAskDate")));
        // The number is selected to be typed over.
        QLineEdit *number = ask.YearMonthChoice()->EditNumC()->EF();
        focusByTab(number);
        number->selectAll();
        for (const QChar c : typed)
            tap(c.unicode());
        tap(kReturn);
    });
    Q_UNUSED(date);
}

void walkDateDialog()
{
    MW &window = MW::Instance();
    DlgDate &date = DlgDate::Instance();
    if (!focusByTab(window.PBGetDate)) {
        say(QStringLiteral("FAIL"), {QStringLiteral("MW"), QStringLiteral("Get date not reached")});
        return;
    }
    window.CurrentDate = Date(Date::secondsOf(QDate(2024, 1, 30), 10, 20, 30));
    inDialog(date, [] { tap(kReturn); }, [&date] {
        checkReached(&date, QStringLiteral("DlgDate"), walk(QStringLiteral("DlgDate")));
        TCalendar *grid = date.TCalendar1();
        // The day: two days later, then a week later; the month: the next;
        // the year: the next, by Ctrl+Page Down.
        if (focusByTab(grid)) {
            tap(kRight);
            tap(kRight);
            tap(kDown);
            tap(kPageDown);
            tap(kPageDown, XTestInput::kControlL);
            tap(kHome);
            tap(kRight);
        }
        // Then the year and month by their choices: the year as it is (a
        // year typed digit by digit warns at each keystroke below 1904), and
        // April typed over March.
        chooseWithLabel(date, date.STYear(), QString());
        chooseWithLabel(date, date.STMonth(), QStringLiteral("4"));
        // The time: the hour typed over.
        QLineEdit *hour = date.CEditNumH()->EditNumC()->EF();
        if (focusByTab(hour)) {
            hour->selectAll();
            tap('7');
        }
        say(QStringLiteral("GRID"), {date.STYear()->text(), date.STMonth()->text(), date.STFullDate()->text()});
        focusByTab(date.PBOk());
        tap(kReturn);
    });
    const Date chosen = window.CurrentDate.value_or(Date(0.0));
    say(QStringLiteral("DATE"), {chosen.calendarDate().toString(Qt::ISODate),
                                 QStringLiteral("%1:%2:%3").arg(chosen.Hour()).arg(chosen.Minute()).arg(chosen.Second())});
}

void runWalks(int language)
{
    static const QStringList kLetters{QStringLiteral("FEH"), QStringLiteral("FDA"), QStringLiteral("ABH")};
    ZizavBasic::Langage = language;
    ZizavBasic::SetLangage();
    g_language = QString::number(language);
    QApplication::setCursorFlashTime(0);
    MW &window = MW::Instance();
    window.activateWindow();
    waitFor([&window] { return QApplication::activeWindow() == &window; });
    QTest::qWait(200);

    checkReached(&window, QStringLiteral("MW"), walk(QStringLiteral("MW")));
    menusByAlt(kLetters.at(language));
    walkDateDialog();

    const QChar help = kLetters.at(language).at(2);
    // Back in the main window before its menus are asked for: with no window
    // manager on the display, nothing else gives it the focus back.
    const auto backInTheWindow = [&window] {
        window.activateWindow();
        waitFor([&window] { return QApplication::activeWindow() == &window; });
        QTest::qWait(200);
    };
    backInTheWindow();
    inDialog(PrefsDlg::Instance(), [help] { openHelpItem(help, QStringLiteral("AidePreferences")); }, [] {
        checkReached(&PrefsDlg::Instance(), QStringLiteral("PrefsDlg"), walk(QStringLiteral("PrefsDlg")));
        tap(kEscape);
    });
    backInTheWindow();
    inDialog(AboutDlg::Instance(), [help] { openHelpItem(help, QStringLiteral("AideApropos")); }, [] {
        checkReached(&AboutDlg::Instance(), QStringLiteral("AboutDlg"), walk(QStringLiteral("AboutDlg")));
        focusByTab(AboutDlg::Instance().PBOk);
        tap(kReturn);
    });
}

int runChild(int argc, char **argv, int language)
{
    return Startup::Run(argc, argv, [language] {
        XvfbChild::whenReady([] { return MW::Instance().TextArea1->toPlainText().contains(QStringLiteral("SliderV2 = ")); },
                             [language] {
                                 static XTestInput input;
                                 static KeyDelivery keys(input);
                                 g_keys = &keys;
                                 if (!input.isOpen()) {
                                     XvfbChild::say(QStringLiteral("NOXTEST"));
                                 } else {
                                     runWalks(language);
                                 }
                                 XvfbChild::say(QStringLiteral("END"));
                                 if (QAction *quit = MainMenuBar::Instance().findChild<QAction *>(QStringLiteral("FileQuit")))
                                     quit->trigger();
                             },
                             // The window's first paints, polled every 50 ms
                             // for up to a minute on a busy machine.
                             1200);
        XvfbChild::endAfter(280000);
    });
}

#endif // QUORVANE_HAVE_XTEST

// The lines of one kind, without the kind and language.
QList<QStringList> linesOf(const QString &output, const QString &kind)
{
    QList<QStringList> found;
    for (const QString &line : output.split(u'\n')) {
        if (line.startsWith(kind + u':'))
            found << line.section(u'\t', 1).split(u'\t');
    }
    return found;
}

// The languages walked: the one QUORVANE_WALK_LANGUAGE names (0 English,
// 1 French, 2 German), so that CTest runs the three side by side, or all three.
QList<int> walkedLanguages()
{
    bool given = false;
    const int language = qEnvironmentVariableIntValue("QUORVANE_WALK_LANGUAGE", &given);
    if (given && language >= 0 && language < 3)
        return {language};
    return {0, 1, 2};
}

} // namespace

class TestKeyboardXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef QUORVANE_HAVE_XTEST
        QSKIP("libxcb-xtest is not installed");
#endif
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("xvfb-run is not installed");
        for (const int language : walkedLanguages()) {
            QTemporaryDir dir;
            const XvfbChild::Result run = XvfbChild::runSelf(
                dir.path(), {QLatin1String(kChildArgument), QString::number(language)}, 300000);
            QVERIFY2(run.finished, "the program did not end");
            QVERIFY2(!run.output.contains(QStringLiteral("NOXTEST")), "the display has no XTEST");
            QVERIFY2(run.output.contains(QStringLiteral("\nEND")) || run.output.startsWith(QStringLiteral("END")),
                     qPrintable(run.output + run.errors));
            m_output[language] = run.output;
            std::fprintf(stderr, "---- language %d:\n%s\n", language, qPrintable(run.output));
        }
    }

    void languages_data()
    {
        static const char *const names[] = {"English", "French", "German"};
        QTest::addColumn<int>("language");
        for (const int language : walkedLanguages())
            QTest::newRow(names[language]) << language;
    }

    // Each window has stops, each shows the focus and takes keys, Shift+Tab
    // walks back, and nothing a mouse can use is out of reach.
    void everyStopShowsFocusAndTakesKeys_data() { languages_data(); }
    void everyStopShowsFocusAndTakesKeys()
    {
        QFETCH(int, language);
        const QString &output = m_output[language];
        for (const QString &window : {QStringLiteral("MW"), QStringLiteral("DlgDate"), QStringLiteral("DlgAskDate"),
                                      QStringLiteral("PrefsDlg"), QStringLiteral("AboutDlg")}) {
            bool found = false;
            for (const QStringList &stop : linesOf(output, QStringLiteral("STOP")))
                found = found || stop.value(0) == window;
            QVERIFY2(found, qPrintable(window + QStringLiteral(": no stop")));
        }
        QStringList failures;
        for (const QStringList &failure : linesOf(output, QStringLiteral("FAIL")))
            failures << failure.join(QStringLiteral(": "));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // Each slider, knob and numeric field takes a step from Up, and a control
    // that logs reports it once.
    void valuesStepWithKeys_data() { languages_data(); }
    void valuesStepWithKeys()
    {
        QFETCH(int, language);
        const QList<QStringList> sets = linesOf(m_output[language], QStringLiteral("SET"));
        QStringList controls;
        for (const QStringList &set : sets) {
            controls << set.value(0);
            QVERIFY2(set.value(1) == QStringLiteral("1"), qPrintable(set.join(u' ') + QStringLiteral(": its key changed nothing")));
            const bool logs = set.value(3) == QStringLiteral("1");
            if (logs)
                QVERIFY2(set.value(2) == QStringLiteral("1"), qPrintable(set.join(u' ') + QStringLiteral(": not one report")));
        }
        for (const QString &control :
             {QStringLiteral("CSliderH1"), QStringLiteral("CSliderH2"), QStringLiteral("CSliderV1"),
              QStringLiteral("CSliderV2"), QStringLiteral("RoundButton1"), QStringLiteral("RoundButton2"),
              QStringLiteral("CEditNum1"), QStringLiteral("CombiEditNumStd1"), QStringLiteral("CombiEditNumUD1"),
              QStringLiteral("CombiEditNumLR1")})
            QVERIFY2(controls.contains(control), qPrintable(control + QStringLiteral(" was not set by keys")));
    }

    // Alt and the menu's letter opens it, in each language.
    void menusOpenWithAltAndALetter_data() { languages_data(); }
    void menusOpenWithAltAndALetter()
    {
        QFETCH(int, language);
        const QList<QStringList> menus = linesOf(m_output[language], QStringLiteral("MENU"));
        QCOMPARE(menus.size(), 3);
        for (const QStringList &menu : menus)
            QVERIFY2(menu.value(2) == QStringLiteral("1"), qPrintable(menu.join(u' ')));
    }

    // From 30 January 2024 at 10:20:30 in the grid: two days on (1 February),
    // a week on, the next month, the next year (8 March 2025), its first day
    // and the day after; then the year kept and April chosen by their labels,
    // and the hour typed over: 2 April 2025 at 7:20:30.
    void dateSetWithKeys_data() { languages_data(); }
    void dateSetWithKeys()
    {
        QFETCH(int, language);
        const QList<QStringList> dates = linesOf(m_output[language], QStringLiteral("DATE"));
        QCOMPARE(dates.size(), 1);
        QCOMPARE(dates[0], (QStringList{QStringLiteral("2025-04-02"), QStringLiteral("7:20:30")}));
    }

private:
    QString m_output[3];
};

int main(int argc, char *argv[])
{
#ifdef QUORVANE_HAVE_XTEST
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], kChildArgument) == 0)
            return runChild(argc, argv, QByteArray(argv[i + 1]).toInt());
    }
#endif
    QApplication application(argc, argv);
    TestKeyboardXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboard_xvfb.moc"
