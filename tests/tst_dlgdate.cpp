/*
 * Exercises the DlgDate date-and-time dialog, its small year-or-month companion DlgAskDate, and
 * the widget-free rules in DateDialogLogic through Qt Test. Every test shares the one DlgDate
 * instance, so `open()` hides it, loads a starting time and shows it without a modal loop, letting
 * the test click and type directly. `init()` installs a RecordingUi so that warning boxes and
 * beeps are recorded rather than waiting for a click. `initTestCase()` writes solid-colour icon
 * pictures into a temporary resources folder and fixes the clock. Modal runs are driven by
 * `whenShown()`, which queues the test's reaction from inside the modal loop. Qt Test runs the
 * slots in declaration order, so `newDialogHasNothingToPaste` must stay first to see the instance
 * as created.
 */
#include "dates/DateDialogLogic.h"
#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dates/TCalendar.h"
#include "dates/ZizavDate.h"
#include "kit/KitLanguage.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/Date.h"
#include "platform/Date_p.h"
#include "platform/FileRef.h"
#include "platform/FileRef_p.h"
#include "support/RecordingUi.h"
#include "support/WindowTexts.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Returns the dialog's seconds value for a calendar date and time of day, defaulting to midnight.
// Elsewhere the tests treat a time as midnight plus hour*3600 + minute*60 + second. For example,
// at(2026, 2, 14, 10, 30, 15) is at(2026, 2, 14) + 37815.
double at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return Date::secondsOf(QDate(year, month, day), hour, minute, second);
}

// The icon pictures are written in these solid colours, so the centre pixel of a button's icon
// tells which picture it shows.
const QColor kCopyColour(0, 0, 255);
const QColor kPasteOffColour(128, 128, 128);
const QColor kPasteOnColour(0, 200, 0);

// The pictures are saved as JPEG, which is lossy, so each channel may drift. A tolerance below 24
// per channel still tells the three colours apart; for example, (10, 5, 240) is near (0, 0, 255).
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

// Renders the icon at 24x24 and samples its centre pixel. Returns an invalid colour when the
// rendered image is null.
QColor iconColour(const QToolButton *button)
{
    const QImage image = button->icon().pixmap(QSize(24, 24)).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Reaches the line edit inside a combined numeric field; the tests type into it and read its text.
QLineEdit *edit(const CombiEditNumStd *field)
{
    return field->EditNumC()->EF();
}

// Replaces a field's text as a user does: select everything, type over it.
void typeInto(QLineEdit *line, const QString &text)
{
    // Clearing happens through key events rather than setText, so the field's own key handling
    // runs. An empty `text` leaves the field empty, which the "empty hour" case needs.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(line, text);
}

// Runs `reaction` once the dialog shown next is on screen, from the event
// loop of its own modal run.
void whenShown(QDialog *dialog, std::function<void()> reaction)
{
    // With a 0 ms delay, the timer fires the next time any event loop runs. Because the caller
    // opens the dialog right after this call, that is the dialog's own modal loop. This must
    // therefore be called before the call that shows the dialog. Using the dialog as context drops
    // the timer if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [dialog, reaction] {
        // If the dialog never opened, the test only warns and skips the reaction; the caller's
        // later checks then report the failure.
        if (!dialog->isVisible()) {
            qWarning("expected dialog is not shown");
            return;
        }
        reaction();
        // Never leave a modal loop running, whatever the reaction did.
        if (dialog->isVisible())
            dialog->hide();
    });
}

} // namespace

// Each private slot is one test; a slot named X_data supplies the rows that X is run with.
class TestDlgDate : public QObject
{
    Q_OBJECT

private:
    // A singleton: state such as the copied date-time and the widget values carries from one test
    // to the next.
    DlgDate &dialog() { return DlgDate::Instance(); }

    // Shows the dialog as its caller does (without the modal loop, so the test
    // can drive it) starting from `seconds`.
    DlgDate &open(double seconds)
    {
        // Hiding first makes the following show() a new showing, even when the previous test left
        // the dialog visible.
        DlgDate &dlg = dialog();
        dlg.hide();
        // Set before show(), because each showing loads the calendar and the time fields from
        // TotalSeconds (see eachShowingStartsAfresh).
        dlg.SetTotalSeconds(seconds);
        dlg.show();
        return dlg;
    }

    // The hour field's height, called h below; every row under the time row moves down by it.
    int hourFieldHeight() { return dialog().CEditNumH()->height(); }

private slots:
    void initTestCase()
    {
        // The pictures need a writable folder.
        QVERIFY(m_resources.isValid());
        // The three names are the pictures the dialog loads, each filled with one of the colours
        // above.
        const QList<QPair<QString, QColor>> pictures{{"IconCopy28x28.jpg", kCopyColour},
                                                     {"IconPasteDisabled28x28.jpg", kPasteOffColour},
                                                     {"IconPasteEnabled28x28.jpg", kPasteOnColour}};
        for (const auto &picture : pictures) {
            QImage image(28, 28, QImage::Format_RGB32);
            image.fill(picture.second);
            QVERIFY(image.save(m_resources.filePath(picture.first)));
        }
        // Points the dialog's resource lookup at the temporary folder before the first test
        // creates the instance.
        FileRefHooks::setResourcesFolderForTests(m_resources.path());
        // Fixes "now" at 14 February 2026, 09:00, so anything that reads the clock gives the same
        // result on every run.
        DateHooks::setClock([] { return at(2026, 2, 14, 9, 0, 0); });
    }
    void cleanupTestCase()
    {
        // Undoes both hooks. An empty folder path and an empty function clear them.
        DlgDate::Instance().hide();
        FileRefHooks::setResourcesFolderForTests(QString());
        DateHooks::setClock({});
    }
    // Every test runs with recorded boxes: the fields warn of a number out of
    // their bounds, and no box may ever wait for a click here.
    void init()
    {
        // Language 0 is English (see the language rows), so tests that switch language need not
        // switch back.
        KitLanguage::SetCurrent(0);
        // A fresh recorder per test, so the boxes and beeps a test counts are its own.
        m_ui = std::make_unique<RecordingUi>();
    }
    void cleanup()
    {
        // Hiding both dialogs ends any showing left open, so the next `open()` starts a new one;
        // the recorder goes last, after nothing can still raise a box.
        DlgAskDate::Instance().hide();
        dialog().hide();
        m_ui.reset();
    }

    // --- The window as created ------------------------------------------------

    // First test: the instance is created here.
    void newDialogHasNothingToPaste()
    {
        // The instance is created by this first call and must be the same object Instance()
        // returns afterwards.
        DlgDate &dlg = dialog();
        QCOMPARE(&dlg, &DlgDate::Instance());
        QCOMPARE(dlg.ClipBoardTime(), 0.0);
        QVERIFY(!dlg.HasClipBoardTime());
        QCOMPARE(dlg.TotalSeconds(), 0.0);
        QVERIFY(!dlg.IsOk());
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.PasteIconEnabled());
        QVERIFY(near(iconColour(dlg.BBPaste()), kPasteOffColour));
        QVERIFY(near(iconColour(dlg.BBCopy()), kCopyColour));
        // Before its first showing the window has its design size; `activationLayout` checks the
        // size it takes once shown (314 + h).
        QCOMPARE(dlg.size(), QSize(250, 372));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Calandar"));
        QCOMPARE(dlg.BBCopy()->pos(), QPoint(17, 288));
        QCOMPARE(dlg.BBPaste()->pos(), QPoint(191, 292));
        // No close box: the dialog ends through Ok, Cancel or Escape.
        QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
        // As the default button, Ok is what Return presses when focus is on no other push button.
        QVERIFY(dlg.PBOk()->isDefault());
    }

    // --- Activation -----------------------------------------------------------

    void activationLayout_data()
    {
        // A six-week month needs a 137-pixel grid and a five-week month 117, one 20-pixel row
        // less. March 2019 starts on a Friday and has 31 days, so with Sunday-first weeks it spans
        // six rows.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("calendarHeight");
        QTest::newRow("February 2026, five weeks") << at(2026, 2, 14, 10, 30, 15) << 117;
        QTest::newRow("March 2019, six weeks") << at(2019, 3, 31, 23, 59, 59) << 137;
        QTest::newRow("August 2020, six weeks") << at(2020, 8, 1) << 137;
        QTest::newRow("December 2026, five weeks") << at(2026, 12, 25, 6) << 117;
    }
    void activationLayout()
    {
        QFETCH(double, seconds);
        QFETCH(int, calendarHeight);
        DlgDate &dlg = open(seconds);
        const int h = hourFieldHeight();
        const int w = dlg.CEditNumS()->width();
        QVERIFY(h > 0);
        // The window and everything below the time row move with h. For example, h = 32 gives a
        // 250x346 window with Ok at y = 306.
        QCOMPARE(dlg.size(), QSize(250, 314 + h));
        QCOMPARE(dlg.BBPaste()->pos(), QPoint(202, 236 + h));
        QCOMPARE(dlg.BBCopy()->pos(), QPoint(20, 236 + h));
        QCOMPARE(dlg.PBOk()->geometry(), QRect(17, 274 + h, 100, 20));
        QCOMPARE(dlg.PBCancel()->geometry(), QRect(133, 274 + h, 100, 20));
        QCOMPARE(dlg.STFullDate()->y(), 206 + h);
        // The grid's top and left are fixed; only its height follows the number of weeks.
        QCOMPARE(dlg.TCalendar1()->geometry(), QRect(20, 32, 210, calendarHeight));
        // The rows below the grid stay where a 136-pixel grid puts them.
        for (QWidget *monthRow : {static_cast<QWidget *>(dlg.BBMoinsMonth()), static_cast<QWidget *>(dlg.STMonth()),
                                  static_cast<QWidget *>(dlg.BBPlusMonth())})
            QCOMPARE(monthRow->y(), 174);
        QCOMPARE(dlg.CEditNumH()->pos(), QPoint(20, 200));
        // The minute field is centred, truncated to whole pixels. For example, w = 55 gives (250 -
        // 55) / 2 = 97.5, placed at 97.
        QCOMPARE(dlg.CEditNumMN()->pos(), QPoint(int((250 - w) / 2.0), 200));
        // The second field ends 20 pixels from the right edge, mirroring the hour field's left
        // margin of 20.
        QCOMPARE(dlg.CEditNumS()->pos(), QPoint(230 - w, 200));
        QCOMPARE(dlg.CEditNumMN()->width(), w);
        QCOMPARE(dlg.CEditNumH()->height(), dlg.CEditNumS()->height());

        // Every field, label and the grid must be loaded from the same starting seconds.
        const Date date(seconds);
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), seconds);
        QCOMPARE(edit(dlg.CEditNumH())->text(), QString::number(date.Hour()));
        QCOMPARE(edit(dlg.CEditNumMN())->text(), QString::number(date.Minute()));
        QCOMPARE(edit(dlg.CEditNumS())->text(), QString::number(date.Second()));
        QCOMPARE(dlg.Hour(), date.Hour());
        QCOMPARE(dlg.Minute(), date.Minute());
        QCOMPARE(dlg.Second(), date.Second());
        QCOMPARE(dlg.STYear()->text(), QString::number(date.Year()));
        QCOMPARE(dlg.STMonth()->text(), ZizavDate::GetMonthStr(date.Month()));
        QCOMPARE(dlg.STFullDate()->text(),
                 ZizavDate::GetLongDate(date.Day(), date.DayOfWeek(), date.Month(), date.Year()));
        // Sunday-first initials for English, the language that `init()` sets.
        QCOMPARE(dlg.TCalendar1()->Headings(), (QStringList{"S", "M", "T", "W", "T", "F", "S"}));
    }

    void languageOfTheDialog_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("texts"); // title, Ok, Cancel, copy tip, paste tip, month
        QTest::newRow("English") << 0 << QStringList{"Calendar", "Ok", "Cancel", "Copy date", "Paste date", "February"};
        QTest::newRow("French") << 1
                                << QStringList{"Calendrier", "Ok", "Annuler", "Copier la date", "Coller la date",
                                               "Février"};
        QTest::newRow("German") << 2
                                << QStringList{"Kalender", "Ok", "Abbrechen", "Kopiere Datum", "Einfügen Datum",
                                               "Februar"};
    }
    void languageOfTheDialog()
    {
        // `langage` is 0, 1 or 2: English, French or German.
        QFETCH(int, langage);
        QFETCH(QStringList, texts);
        KitLanguage::SetCurrent(langage);
        DlgDate &dlg = open(at(2026, 2, 14, 10));
        const QStringList actual{dlg.windowTitle(),          dlg.PBOk()->text(),          dlg.PBCancel()->text(),
                                 dlg.BBCopy()->toolTip(), dlg.BBPaste()->toolTip(), dlg.STMonth()->text()};
        QCOMPARE(actual, texts);
        // The grid headings must follow the chosen language too.
        QCOMPARE(dlg.TCalendar1()->Headings().join(QString()), QString(ZizavDate::StrInitialValue).remove(QLatin1Char('\t')));
    }

    void eachShowingStartsAfresh()
    {
        DlgDate &dlg = open(at(2026, 2, 14, 10, 30, 15));
        // Changes to the month and the hour are accepted with Ok, and must not survive into the
        // next showing.
        QTest::mouseClick(dlg.BBPlusMonth(), Qt::LeftButton);
        typeInto(edit(dlg.CEditNumH()), QStringLiteral("3"));
        QTest::mouseClick(dlg.PBOk(), Qt::LeftButton);
        QVERIFY(dlg.IsOk());
        QVERIFY(!dlg.isVisible());
        // No new input: the next showing starts from the same TotalSeconds again.
        dlg.show();
        QVERIFY(!dlg.IsOk());
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), at(2026, 2, 14, 10, 30, 15));
        QCOMPARE(edit(dlg.CEditNumH())->text(), QStringLiteral("10"));
        QCOMPARE(dlg.GetValue(), at(2026, 2, 14, 10, 30, 15));
    }

    // Coming back to the dialog (from a box, the year-or-month dialog or another
    // application) is no new showing: what the user chose stays.
    void regainingTheFocusKeepsTheChoice()
    {
        // One year forward and minute 45 are the choices that must survive losing and regaining
        // activation.
        DlgDate &dlg = open(at(2026, 2, 14, 10, 30, 15));
        QTest::mouseClick(dlg.BBPlusYear(), Qt::LeftButton);
        typeInto(edit(dlg.CEditNumMN()), QStringLiteral("45"));
        // Sent directly, so the handlers run without depending on the window manager.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&dlg, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&dlg, &activate);
        // A real activation as well, processed by the event loop before the checks.
        dlg.activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(dlg.TCalendar1()->MyDate().Year(), 2027);
        QCOMPARE(edit(dlg.CEditNumMN())->text(), QStringLiteral("45"));
        QCOMPARE(dlg.GetValue(), at(2027, 2, 14, 10, 45, 15));
    }

    // --- Navigation -------------------------------------------------------------

    void monthAndYearButtons_data()
    {
        // The rows cover year wrap, day clamping to a shorter month (29 February in leap 2024, 28
        // in 2025) and years far outside 1904–5000; the year dialog refuses years below 1904, but
        // the buttons do not.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<double>("result");
        QTest::newRow("December + 1 month") << at(2025, 12, 17, 13, 14, 15) << "+month" << 1 << at(2026, 1, 17, 13, 14, 15);
        QTest::newRow("January - 1 month") << at(2026, 1, 17, 13, 14, 15) << "-month" << 1 << at(2025, 12, 17, 13, 14, 15);
        QTest::newRow("eleven back from December") << at(2025, 12, 5, 8) << "-month" << 11 << at(2025, 1, 5, 8);
        QTest::newRow("twelve back from December") << at(2025, 12, 5, 8) << "-month" << 12 << at(2024, 12, 5, 8);
        QTest::newRow("31 January + 1 month") << at(2024, 1, 31, 20) << "+month" << 1 << at(2024, 2, 29, 20);
        QTest::newRow("31 January 2025 + 1 month") << at(2025, 1, 31, 20) << "+month" << 1 << at(2025, 2, 28, 20);
        QTest::newRow("29 February 2024 + 1 year") << at(2024, 2, 29, 7, 8, 9) << "+year" << 1 << at(2025, 2, 28, 7, 8, 9);
        QTest::newRow("29 February 2024 - 1 year") << at(2024, 2, 29, 7, 8, 9) << "-year" << 1 << at(2023, 2, 28, 7, 8, 9);
        QTest::newRow("years have no stop at 1904") << at(1905, 6, 1) << "-year" << 3 << at(1902, 6, 1);
        QTest::newRow("years have no stop at 5000") << at(4999, 6, 1) << "+year" << 3 << at(5002, 6, 1);
    }
    void monthAndYearButtons()
    {
        QFETCH(double, seconds);
        QFETCH(QString, button);
        QFETCH(int, clicks);
        QFETCH(double, result);
        DlgDate &dlg = open(seconds);
        // Any name other than the first three selects BBMoinsYear.
        QToolButton *target = button == QLatin1String("+month") ? dlg.BBPlusMonth()
                              : button == QLatin1String("-month") ? dlg.BBMoinsMonth()
                              : button == QLatin1String("+year")  ? dlg.BBPlusYear()
                                                                   : dlg.BBMoinsYear();
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), result);
        QCOMPARE(dlg.GetValue(), result);
        const Date date(result);
        QCOMPARE(dlg.STMonth()->text(), ZizavDate::GetMonthStr(date.Month()));
        QCOMPARE(dlg.STYear()->text(), QString::number(date.Year()));
        // After navigation the grid height must match the new month's week count.
        QCOMPARE(dlg.TCalendar1()->height(), DateDialogLogic::CalendarHeight(dlg.TCalendar1()->ReduceWeek()));
        // The month row does not move with the grid height.
        QCOMPARE(dlg.BBPlusMonth()->y(), 174);
        // The time fields and the remembered time are untouched by navigation.
        QCOMPARE(dlg.Hour(), Date(seconds).Hour());
        QCOMPARE(edit(dlg.CEditNumH())->text(), QString::number(Date(seconds).Hour()));
    }

    void gridClickMovesTheDay()
    {
        // The grid cells need on-screen rectangles before a click can be aimed at one.
        DlgDate &dlg = open(at(2026, 4, 9, 17, 45, 30));
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        TCalendar *grid = dlg.TCalendar1();
        // 1 April 2026 is a Wednesday, so with Sunday-first weeks row 0 holds 1–4 and row 3 holds
        // 19–25, and column 1 is Monday: 20 April.
        QCOMPARE(grid->Cell(3, 1), QStringLiteral("20"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(3, 1)).center());
        QCOMPARE(dlg.STFullDate()->text(), QStringLiteral("Monday, April 20, 2026"));
        // A grid click changes only the day; the time fields are set to zero so the result is that
        // day's midnight.
        typeInto(edit(dlg.CEditNumH()), QStringLiteral("0"));
        typeInto(edit(dlg.CEditNumMN()), QStringLiteral("0"));
        typeInto(edit(dlg.CEditNumS()), QStringLiteral("0"));
        QCOMPARE(dlg.GetValue(), at(2026, 4, 20));
    }

    // With the focus in the grid, keys choose the day, and step the month and
    // the year; the time of day stays, and at the ends of the month the day
    // runs into the neighbouring one.
    void gridKeys_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QList<int>>("keys"); // Qt key codes, Ctrl added as a modifier bit
        QTest::addColumn<double>("result");
        // Ctrl is packed into the same int as the key code and split off again with
        // KeyboardModifierMask when the key is sent.
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("right") << at(2026, 4, 9, 17, 45, 30) << QList<int>{Qt::Key_Right} << at(2026, 4, 10, 17, 45, 30);
        QTest::newRow("left across the month") << at(2026, 4, 1, 8) << QList<int>{Qt::Key_Left} << at(2026, 3, 31, 8);
        QTest::newRow("down a week into May") << at(2026, 4, 28, 8) << QList<int>{Qt::Key_Down} << at(2026, 5, 5, 8);
        QTest::newRow("up a week") << at(2026, 4, 9, 8) << QList<int>{Qt::Key_Up} << at(2026, 4, 2, 8);
        // End goes to the last day of the shown month: February 2026 has 28 days.
        QTest::newRow("home and end") << at(2026, 2, 9, 8) << QList<int>{Qt::Key_End} << at(2026, 2, 28, 8);
        QTest::newRow("home") << at(2026, 2, 9, 8) << QList<int>{Qt::Key_Home} << at(2026, 2, 1, 8);
        // Page Down steps one month and clamps the day: 31 January 2024 becomes 29 February.
        QTest::newRow("page down from 31 January") << at(2024, 1, 31, 20) << QList<int>{Qt::Key_PageDown}
                                                   << at(2024, 2, 29, 20);
        QTest::newRow("page up from January") << at(2026, 1, 17, 13) << QList<int>{Qt::Key_PageUp} << at(2025, 12, 17, 13);
        // Ctrl+Page Down steps one year, clamping 29 February 2024 to 28 February 2025.
        QTest::newRow("ctrl page down a year") << at(2024, 2, 29, 7) << QList<int>{ctrl | Qt::Key_PageDown}
                                               << at(2025, 2, 28, 7);
        QTest::newRow("ctrl page up a year") << at(2026, 6, 3, 7) << QList<int>{ctrl | Qt::Key_PageUp} << at(2025, 6, 3, 7);
        // Digit and letter keys leave the date as it was.
        QTest::newRow("letters choose nothing") << at(2026, 6, 3, 7) << QList<int>{Qt::Key_1, Qt::Key_A} << at(2026, 6, 3, 7);
    }
    void gridKeys()
    {
        QFETCH(double, seconds);
        QFETCH(QList<int>, keys);
        QFETCH(double, result);
        DlgDate &dlg = open(seconds);
        // The window must be active for key events to reach the focused grid.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        TCalendar *grid = dlg.TCalendar1();
        grid->setFocus(Qt::TabFocusReason);
        for (int key : keys)
            QTest::keyClick(grid, Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
                            Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
        QCOMPARE(grid->MyDate().TotalSeconds(), result);
        const Date date(result);
        QCOMPARE(dlg.STMonth()->text(), ZizavDate::GetMonthStr(date.Month()));
        QCOMPARE(dlg.STYear()->text(), QString::number(date.Year()));
        // The chosen day is the one cell selected, and the current one.
        const QList<QTableWidgetItem *> selected = grid->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0)->text(), QString::number(date.Day()));
        QCOMPARE(grid->currentItem(), selected.at(0));
        // Key navigation into a month with a different week count must resize the grid as the
        // buttons do.
        QCOMPARE(grid->height(), DateDialogLogic::CalendarHeight(grid->ReduceWeek()));
        QCOMPARE(dlg.GetValue(), result);
    }

    // Every control a mouse user can use is on the Tab chain, in the order
    // the dialog is read: top to bottom, left to right within a row.
    void tabReachesEveryControl()
    {
        DlgDate &dlg = dialog();
        // Expected to leave nothing to paste, so Tab skips Paste until the copy below.
        dlg.Event_Open();
        open(at(2026, 2, 14, 10));
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // With nothing to paste, Tab passes Paste by, as any disabled button.
        dlg.BBCopy()->setFocus(Qt::TabFocusReason);
        // Paste is disabled, so Tab from Copy lands directly on Ok.
        QTest::keyClick(dlg.BBCopy(), Qt::Key_Tab);
        QCOMPARE(dlg.focusWidget(), dlg.PBOk());
        // A copy makes it a stop.
        QTest::keyClick(dlg.BBCopy(), Qt::Key_Space);
        QVERIFY(dlg.BBPaste()->isEnabled());
        dlg.BBMoinsYear()->setFocus(Qt::TabFocusReason);
        QList<QWidget *> visited;
        // Fourteen presses visit all 14 stops; the month and year labels are stops as well. The
        // last press wraps focus back to BBMoinsYear.
        for (int i = 0; i < 14; ++i) {
            visited << dlg.focusWidget();
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
        }
        const QList<QWidget *> expected{dlg.BBMoinsYear(),       dlg.STYear(),           dlg.BBPlusYear(),
                                        dlg.TCalendar1(),        dlg.BBMoinsMonth(),     dlg.STMonth(),
                                        dlg.BBPlusMonth(),       edit(dlg.CEditNumH()),  edit(dlg.CEditNumMN()),
                                        edit(dlg.CEditNumS()),   dlg.BBCopy(),           dlg.BBPaste(),
                                        dlg.PBOk(),              dlg.PBCancel()};
        QCOMPARE(visited, expected);
        QCOMPARE(dlg.focusWidget(), dlg.BBMoinsYear());
        // Shift+Tab runs the same order backwards.
        QList<QWidget *> back;
        for (int i = 0; i < 14; ++i) {
            // The first Shift+Tab from BBMoinsYear reaches PBCancel. Prepending each stop rebuilds
            // the forward order, so it can be compared with `expected`.
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(dlg.focusWidget());
        }
        QCOMPARE(back, expected);
    }

    // The stepping buttons step with Space, and the labels open their choice
    // with Space or Return, as a click does.
    void buttonsAndLabelsByKeys()
    {
        DlgDate &dlg = open(at(2026, 3, 31, 11, 22, 33));
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.BBPlusYear()->setFocus(Qt::TabFocusReason);
        // 31 March 2026 becomes 31 March 2027.
        QTest::keyClick(dlg.BBPlusYear(), Qt::Key_Space);
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), at(2027, 3, 31, 11, 22, 33));
        DlgAskDate &ask = DlgAskDate::Instance();
        // Each key opens the month choice in its own modal run, so each pass queues its own
        // reaction before pressing the key.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            whenShown(&ask, [&ask] {
                typeInto(edit(ask.YearMonthChoice()), QStringLiteral("4"));
                QTest::keyClick(edit(ask.YearMonthChoice()), Qt::Key_Return);
            });
            dlg.STMonth()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dlg.STMonth(), key);
            QVERIFY(ask.IsOk());
            // Choix is 1 after the month label and 0 after the year label (see below).
            QCOMPARE(ask.Choix(), 1);
            // Month 4 from 31 March clamps to 30 April.
            QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), at(2027, 4, 30, 11, 22, 33));
            // The dialog is still open: Return went to the label, not to Ok.
            QVERIFY(dlg.isVisible());
        }
        // A reader presses the label through its action; the choice opens from the event loop.
        QAccessibleInterface *year = QAccessible::queryAccessibleInterface(dlg.STYear());
        // The year label is exposed as a button named by the year it shows.
        QCOMPARE(year->role(), QAccessible::Button);
        QCOMPARE(year->text(QAccessible::Name), QStringLiteral("2027"));
        QVERIFY(year->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        bool opened = false;
        year->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The reader's call has returned; the choice opens from the event loop.
        QVERIFY(!ask.isVisible());
        // Queued after the action returns, yet still in time, because the ask dialog opens only
        // later from the event loop.
        whenShown(&ask, [&] {
            opened = ask.Choix() == 0;
            // Cancelling ends the ask dialog's modal run, so the year stays 2027.
            ask.PBCancel_Action();
        });
        // Spins the event loop until the queued opening has run, or until the macro's timeout.
        QTRY_VERIFY(opened);
    }

    // Return presses the focused Cancel; elsewhere it presses Ok, the default.
    void returnPressesTheFocusedButton()
    {
        DlgDate &dlg = open(at(2026, 2, 14, 10));
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.PBCancel()->setFocus(Qt::TabFocusReason);
        // Return on the focused Cancel cancels the dialog.
        QTest::keyClick(dlg.PBCancel(), Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.IsOk());
        open(at(2026, 2, 14, 10));
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.BBPlusMonth()->setFocus(Qt::TabFocusReason);
        // A tool button is not a push button, so Return still presses Ok, the default.
        QTest::keyClick(dlg.BBPlusMonth(), Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        QVERIFY(dlg.IsOk());
    }

    // The stepping buttons show "+" and "-"; a reader hears what they step.
    void steppingButtonsAreNamed_data()
    {
        QTest::addColumn<qint32>("language");
        QTest::addColumn<QStringList>("names"); // previous month, next month, previous year, next year
        QTest::newRow("English") << 0 << QStringList{"Previous month", "Next month", "Previous year", "Next year"};
        QTest::newRow("French") << 1 << QStringList{"Mois précédent", "Mois suivant", "Année précédente", "Année suivante"};
        QTest::newRow("German") << 2 << QStringList{"Vorheriger Monat", "Nächster Monat", "Vorheriges Jahr", "Nächstes Jahr"};
    }
    void steppingButtonsAreNamed()
    {
        QFETCH(qint32, language);
        QFETCH(QStringList, names);
        KitLanguage::SetCurrent(language);
        DlgDate &dlg = open(at(2026, 2, 14, 10));
        QStringList heard;
        for (QToolButton *button : {dlg.BBMoinsMonth(), dlg.BBPlusMonth(), dlg.BBMoinsYear(), dlg.BBPlusYear()})
            heard << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        QCOMPARE(heard, names);
        // The visible text stays a bare sign; the words above exist only for assistive readers.
        QCOMPARE(dlg.BBPlusMonth()->text(), QStringLiteral("+"));
    }

    // --- The small dialog from the month and year labels ---------------------------

    void monthLabelChoosesAMonth()
    {
        DlgDate &dlg = open(at(2026, 3, 31, 11, 22, 33));
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // An hour typed before the month choice must still be there afterwards.
        typeInto(edit(dlg.CEditNumH()), QStringLiteral("5"));
        DlgAskDate &ask = DlgAskDate::Instance();
        QString title;
        whenShown(&ask, [&] {
            title = ask.windowTitle();
            typeInto(edit(ask.YearMonthChoice()), QStringLiteral("7"));
            QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        });
        QTest::mouseClick(dlg.STMonth(), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Month choice"));
        QVERIFY(ask.IsOk());
        QCOMPARE(ask.Choix(), 1);
        // July has 31 days, so the day stays 31 and only the month changes.
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), at(2026, 7, 31, 11, 22, 33));
        QCOMPARE(dlg.STMonth()->text(), QStringLiteral("July"));

        // Back in the date dialog: the focus returns, the choice stays.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&dlg, &activate);
        QCoreApplication::processEvents();
        QCOMPARE(dlg.STMonth()->text(), QStringLiteral("July"));
        QCOMPARE(edit(dlg.CEditNumH())->text(), QStringLiteral("5"));
        // The result combines the chosen month with the typed hour 5 and the loaded minute and
        // second.
        QCOMPARE(dlg.GetValue(), at(2026, 7, 31, 5, 22, 33));
    }

    void monthChoiceIntoAShorterMonth()
    {
        DlgDate &dlg = open(at(2026, 5, 31, 8));
        whenShown(&DlgAskDate::Instance(), [] {
            typeInto(edit(DlgAskDate::Instance().YearMonthChoice()), QStringLiteral("6"));
            // Calling the slots directly gives the same result as clicking.
            DlgAskDate::Instance().PBOk_Action();
        });
        dlg.STMonth_MouseDown();
        // June has 30 days, so 31 May becomes 30 June.
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), at(2026, 6, 30, 8));
    }

    void yearLabelChoosesAYear()
    {
        RecordingUi &ui = *m_ui;
        DlgDate &dlg = open(at(2024, 2, 29, 9, 10, 11));
        DlgAskDate &ask = DlgAskDate::Instance();
        QString title;
        int beepsAtRefusedOk = -1;
        bool stayedOpen = false;
        whenShown(&ask, [&] {
            title = ask.windowTitle();
            // The year field starts at the shown year.
            QCOMPARE(edit(ask.YearMonthChoice())->text(), QStringLiteral("2024"));
            // Below 1904: the field warns and refuses, and so does Ok.
            typeInto(edit(ask.YearMonthChoice()), QStringLiteral("1903"));
            const int beeps = ui.beeps;
            // Ok with the refused year beeps once and leaves the ask dialog open.
            QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
            beepsAtRefusedOk = ui.beeps - beeps;
            stayedOpen = ask.isVisible();
            typeInto(edit(ask.YearMonthChoice()), QStringLiteral("2023"));
            QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        });
        dlg.STYear_MouseDown();
        QCOMPARE(title, QStringLiteral("Year choice"));
        QVERIFY(!ui.boxes.isEmpty());
        QVERIFY(ui.boxes.first().text.contains(QLatin1String("1904")));
        QCOMPARE(beepsAtRefusedOk, 1);
        QVERIFY(stayedOpen);
        QVERIFY(ask.IsOk());
        QCOMPARE(ask.Year(), 2023);
        // 29 February 2024 moved to 2023 clamps to 28 February.
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), at(2023, 2, 28, 9, 10, 11));
        QCOMPARE(dlg.STYear()->text(), QStringLiteral("2023"));
    }

    void cancelOrCloseBoxKeepsTheDate_data()
    {
        // Each row cancels either the month or the year choice, through Cancel or through the
        // close box.
        QTest::addColumn<bool>("month");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("month, Cancel") << true << false;
        QTest::newRow("month, close box") << true << true;
        QTest::newRow("year, Cancel") << false << false;
        QTest::newRow("year, close box") << false << true;
    }
    void cancelOrCloseBoxKeepsTheDate()
    {
        QFETCH(bool, month);
        QFETCH(bool, closeBox);
        const double seconds = at(2026, 3, 15, 12);
        DlgDate &dlg = open(seconds);
        DlgAskDate &ask = DlgAskDate::Instance();
        whenShown(&ask, [&] {
            // A value is typed first, so the test shows that the typed value is dropped.
            typeInto(edit(ask.YearMonthChoice()), month ? QStringLiteral("9") : QStringLiteral("2030"));
            if (closeBox)
                ask.close();
            else
                QTest::mouseClick(ask.PBCancel(), Qt::LeftButton);
        });
        month ? dlg.STMonth_MouseDown() : dlg.STYear_MouseDown();
        QVERIFY(!ask.isVisible());
        QVERIFY(!ask.IsOk());
        QCOMPARE(ask.Month(), month ? 3 : ask.Month());
        // The date, both labels and the visible date dialog are all unchanged by the cancelled
        // choice.
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), seconds);
        QCOMPARE(dlg.STMonth()->text(), QStringLiteral("March"));
        QCOMPARE(dlg.STYear()->text(), QStringLiteral("2026"));
        QVERIFY(dlg.isVisible());
    }

    void monthChoiceInFrench()
    {
        KitLanguage::SetCurrent(1);
        DlgDate &dlg = open(at(2026, 3, 15, 12));
        DlgAskDate &ask = DlgAskDate::Instance();
        QString title;
        QString cancel;
        whenShown(&ask, [&] {
            title = ask.windowTitle();
            cancel = ask.PBCancel()->text();
            // Ok with the field untouched keeps March, shown in French as "Mars".
            ask.PBOk_Action();
        });
        dlg.STMonth_MouseDown();
        QCOMPARE(title, QStringLiteral("Choix du mois"));
        QCOMPARE(cancel, QStringLiteral("Annuler"));
        QCOMPARE(dlg.STMonth()->text(), QStringLiteral("Mars"));
    }

    // --- Copy and paste ------------------------------------------------------------

    void pasteBeforeAnyCopyDoesNothing()
    {
        DlgDate &dlg = dialog();
        // tabReachesEveryControl made a copy earlier; after Event_Open there must again be nothing
        // to paste.
        dlg.Event_Open();
        open(at(2026, 2, 14, 10, 30, 15));
        QVERIFY(!dlg.PasteIconEnabled());
        QVERIFY(near(iconColour(dlg.BBPaste()), kPasteOffColour));
        // Unavailable, as its picture shows, and drawn with that picture as it is.
        QVERIFY(!dlg.BBPaste()->isEnabled());
        // grab() paints the button as drawn. Its centre must still be the grey picture, not a
        // further-dimmed version of it.
        const QImage drawn = dlg.BBPaste()->grab().toImage();
        QVERIFY(near(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), kPasteOffColour));
        // A click on the disabled button changes nothing.
        QTest::mouseClick(dlg.BBPaste(), Qt::LeftButton);
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), at(2026, 2, 14, 10, 30, 15));
        QCOMPARE(edit(dlg.CEditNumH())->text(), QStringLiteral("10"));
        QCOMPARE(dlg.GetValue(), at(2026, 2, 14, 10, 30, 15));
    }

    void copyChangePaste()
    {
        DlgDate &dlg = dialog();
        dlg.Event_Open();
        open(at(2026, 2, 14, 10, 30, 15));
        // The copy must take the typed second 59, not the loaded 15.
        typeInto(edit(dlg.CEditNumS()), QStringLiteral("59"));
        QTest::mouseClick(dlg.BBCopy(), Qt::LeftButton);
        QCOMPARE(dlg.ClipBoardTime(), at(2026, 2, 14, 10, 30, 59));
        QVERIFY(dlg.PasteIconEnabled());
        QVERIFY(near(iconColour(dlg.BBPaste()), kPasteOnColour));
        QVERIFY(dlg.BBPaste()->isEnabled());

        // Month and hour are changed so that pasting has something to undo: 14 March, 22:30:59.
        QTest::mouseClick(dlg.BBPlusMonth(), Qt::LeftButton);
        typeInto(edit(dlg.CEditNumH()), QStringLiteral("22"));
        QCOMPARE(dlg.GetValue(), at(2026, 3, 14, 22, 30, 59));

        // Paste restores the date and all three time fields, and keeps the copy.
        QTest::mouseClick(dlg.BBPaste(), Qt::LeftButton);
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), at(2026, 2, 14, 10, 30, 59));
        QCOMPARE(edit(dlg.CEditNumH())->text(), QStringLiteral("10"));
        QCOMPARE(edit(dlg.CEditNumMN())->text(), QStringLiteral("30"));
        QCOMPARE(edit(dlg.CEditNumS())->text(), QStringLiteral("59"));
        QCOMPARE(dlg.Second(), 59);
        QCOMPARE(dlg.STMonth()->text(), QStringLiteral("February"));
        QCOMPARE(dlg.GetValue(), at(2026, 2, 14, 10, 30, 59));
        QCOMPARE(dlg.ClipBoardTime(), at(2026, 2, 14, 10, 30, 59));

        // The copy is the dialog's own: it outlives the showing, not the system clipboard.
        QTest::mouseClick(dlg.PBCancel(), Qt::LeftButton);
        // A new showing at another date: the copy made in the earlier showing is still there to
        // paste.
        open(at(2030, 8, 1, 1, 2, 3));
        QVERIFY(dlg.PasteIconEnabled());
        QVERIFY(near(iconColour(dlg.BBPaste()), kPasteOnColour));
        QTest::mouseClick(dlg.BBPaste(), Qt::LeftButton);
        QCOMPARE(dlg.GetValue(), at(2026, 2, 14, 10, 30, 59));
        QTest::mouseClick(dlg.PBOk(), Qt::LeftButton);
        QVERIFY(dlg.IsOk());
    }

    // Any copied date-time pastes back exactly, the origin and the days before
    // it included: whether a copy was made is not read from its value.
    void copyAtOrBeforeTheOrigin_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("monthBack");
        QTest::addColumn<double>("copied");
        QTest::addColumn<QString>("month");
        QTest::newRow("15 December 1903") << at(1904, 1, 15, 10, 20, 30) << true << at(1903, 12, 15, 10, 20, 30)
                                          << "December";
        // at(1904, 1, 1) is 0 seconds, and a value of 0 must still count as a copy and enable
        // Paste. Earlier dates give negative values.
        QTest::newRow("the origin") << at(1904, 1, 1) << false << 0.0 << "January";
        QTest::newRow("year 1") << at(1, 2, 3, 4, 5, 6) << false << at(1, 2, 3, 4, 5, 6) << "February";
    }
    void copyAtOrBeforeTheOrigin()
    {
        QFETCH(double, start);
        QFETCH(bool, monthBack);
        QFETCH(double, copied);
        QFETCH(QString, month);
        DlgDate &dlg = dialog();
        dlg.Event_Open();
        open(start);
        if (monthBack)
            QTest::mouseClick(dlg.BBMoinsMonth(), Qt::LeftButton);
        QTest::mouseClick(dlg.BBCopy(), Qt::LeftButton);
        QCOMPARE(dlg.ClipBoardTime(), copied);
        QVERIFY(dlg.PasteIconEnabled());
        QVERIFY(near(iconColour(dlg.BBPaste()), kPasteOnColour));

        // Moving away first means the paste has something to restore.
        QTest::mouseClick(dlg.BBPlusYear(), Qt::LeftButton);
        typeInto(edit(dlg.CEditNumH()), QStringLiteral("22"));
        QVERIFY(dlg.GetValue() != copied);
        QTest::mouseClick(dlg.BBPaste(), Qt::LeftButton);
        QCOMPARE(dlg.TCalendar1()->MyDate().TotalSeconds(), copied);
        QCOMPARE(dlg.GetValue(), copied);
        const Date date(copied);
        QCOMPARE(edit(dlg.CEditNumH())->text(), QString::number(date.Hour()));
        QCOMPARE(edit(dlg.CEditNumMN())->text(), QString::number(date.Minute()));
        QCOMPARE(edit(dlg.CEditNumS())->text(), QString::number(date.Second()));
        QCOMPARE(dlg.STMonth()->text(), month);
        QCOMPARE(dlg.STYear()->text(), QString::number(date.Year()));
    }

    // --- Ending the dialog -----------------------------------------------------------

    void okRefusesAFieldWithoutAValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        // Empty and a lone minus hold no number and raise no box; 25 is a number out of bounds and
        // does.
        QTest::newRow("empty hour") << QString() << false;
        QTest::newRow("refused hour 25") << "25" << true;
        QTest::newRow("lone sign") << "-" << false;
    }
    void okRefusesAFieldWithoutAValue()
    {
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        RecordingUi &ui = *m_ui;
        DlgDate &dlg = open(at(2026, 2, 14, 10, 30, 15));
        typeInto(edit(dlg.CEditNumH()), typed);
        QCOMPARE(!ui.boxes.isEmpty(), warned);
        const int beeps = ui.beeps;
        QTest::mouseClick(dlg.PBOk(), Qt::LeftButton);
        // Ok with a field that holds no value beeps once and keeps the dialog open.
        QCOMPARE(ui.beeps, beeps + 1);
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.IsOk());
        // Once the field holds a valid hour, Ok closes the dialog with that hour.
        typeInto(edit(dlg.CEditNumH()), QStringLiteral("12"));
        QTest::mouseClick(dlg.PBOk(), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QVERIFY(dlg.IsOk());
        QCOMPARE(dlg.GetValue(), at(2026, 2, 14, 12, 30, 15));
    }

    // Hour, minute and second typed digit by digit: no box on the way to a
    // number within the bounds, one at the digit that leaves them for good.
    void timeFieldsTypedDigitByDigit_data()
    {
        // `field` indexes hour, minute and second (0, 1, 2); the bounds are 0–23, 0–59 and 0–59.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("boxes");
        QTest::newRow("hour 23") << 0 << "23" << 0;
        QTest::newRow("hour 07") << 0 << "07" << 0;
        QTest::newRow("hour 24") << 0 << "24" << 1;
        QTest::newRow("minute 59") << 1 << "59" << 0;
        QTest::newRow("minute 60") << 1 << "60" << 1;
        QTest::newRow("second 45") << 2 << "45" << 0;
        QTest::newRow("second 99") << 2 << "99" << 1;
    }
    void timeFieldsTypedDigitByDigit()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(int, boxes);
        DlgDate &dlg = open(at(2026, 2, 14, 10, 30, 15));
        CombiEditNumStd *fields[] = {dlg.CEditNumH(), dlg.CEditNumMN(), dlg.CEditNumS()};
        QLineEdit *line = edit(fields[field]);
        // The first key replaces the whole selected text.
        line->selectAll();
        for (const QChar digit : keys) {
            QTest::keyClick(line, digit.toLatin1());
            // A box is allowed only after the last key, since no earlier key should leave the
            // bounds.
            if (m_ui->boxes.size() > 0 && digit != keys.back())
                QFAIL(qPrintable(QStringLiteral("a box at %1").arg(line->text())));
        }
        QCOMPARE(m_ui->boxes.size(), boxes);
        QTest::mouseClick(dlg.PBOk(), Qt::LeftButton);
        // Ok is accepted only when no box was raised.
        QCOMPARE(dlg.IsOk(), boxes == 0);
        if (boxes > 0) {
            // Pressing Ok on the refused value adds no second box.
            QCOMPARE(m_ui->boxes.size(), 1);
            QVERIFY(dlg.isVisible());
            QTest::mouseClick(dlg.PBCancel(), Qt::LeftButton);
            return;
        }
        // The loaded time is 10:30:15; only the typed field changes.
        QList<int> time{10, 30, 15};
        time[field] = keys.toInt();
        QCOMPARE(dlg.GetValue(), at(2026, 2, 14, time[0], time[1], time[2]));
    }

    void refusedValueIsNotRedAtTheNextShowing()
    {
        DlgDate &dlg = open(at(2026, 2, 14, 10, 30, 15));
        typeInto(edit(dlg.CEditNumH()), QStringLiteral("25"));
        QCOMPARE(m_ui->boxes.size(), 1);
        // A refused value is shown in red text.
        QCOMPARE(edit(dlg.CEditNumH())->palette().color(QPalette::Text), QColor(255, 0, 0));
        QTest::mouseClick(dlg.PBCancel(), Qt::LeftButton);
        open(at(2026, 2, 14, 10, 30, 15));
        // The next showing reloads the hour and draws it in black again.
        QCOMPARE(edit(dlg.CEditNumH())->palette().color(QPalette::Text), QColor(0, 0, 0));
        QTest::mouseClick(dlg.PBOk(), Qt::LeftButton);
        QVERIFY(dlg.IsOk());
    }

    void cancelAndEscape()
    {
        DlgDate &dlg = open(at(2026, 2, 14, 10, 30, 15));
        QTest::mouseClick(dlg.PBCancel(), Qt::LeftButton);
        QVERIFY(!dlg.IsOk());
        QVERIFY(!dlg.isVisible());
        open(at(2026, 2, 14, 10, 30, 15));
        // Escape ends the dialog as Cancel does.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.IsOk());
        QVERIFY(!dlg.isVisible());
    }

    // The caller's protocol, with the real modal loop.
    void showModalAndOk()
    {
        DlgDate &dlg = dialog();
        dlg.hide();
        // The quarter second checks that a fraction of a second survives Ok when the time fields
        // are not changed.
        const double seconds = at(2026, 2, 14, 10, 30, 15) + 0.25;
        dlg.SetTotalSeconds(seconds);
        // Queued before ShowModal, so the click happens inside the modal loop and ends it.
        whenShown(&dlg, [&] { QTest::mouseClick(dlg.PBOk(), Qt::LeftButton); });
        dlg.ShowModal();
        QVERIFY(!dlg.isVisible());
        QVERIFY(dlg.IsOk());
        QCOMPARE(dlg.GetValue(), seconds);
        QCOMPARE(dlg.TotalSeconds(), seconds);
    }

    void showModalAndCancel()
    {
        DlgDate &dlg = dialog();
        dlg.hide();
        dlg.SetTotalSeconds(at(2026, 2, 14, 10, 30, 15));
        whenShown(&dlg, [&] {
            // Navigating and then cancelling must leave TotalSeconds at its start value.
            QTest::mouseClick(dlg.BBPlusMonth(), Qt::LeftButton);
            QTest::mouseClick(dlg.PBCancel(), Qt::LeftButton);
        });
        dlg.ShowModal();
        QVERIFY(!dlg.IsOk());
        QCOMPARE(dlg.TotalSeconds(), at(2026, 2, 14, 10, 30, 15));
    }

    // At 11 points the date line holds every date of its language whole: the
    // one shown, and any other weekday and month in its place.
    void dateLineWholeAt11Points_data()
    {
        QTest::addColumn<int>("langage");
        QTest::newRow("English") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("German") << 2;
    }
    void dateLineWholeAt11Points()
    {
        QFETCH(int, langage);
        const QFont designFont = QApplication::font();
        // The application font is restored even when a failed check returns early from the test.
        const auto restore = qScopeGuard([&designFont] { QApplication::setFont(designFont); });
        QFont font = designFont;
        font.setPointSize(11);
        QApplication::setFont(font);
        KitLanguage::SetCurrent(langage);
        DlgDate &dlg = open(at(2023, 9, 27, 12));
        QLabel *line = dlg.STFullDate();
        // 27 September 2023 is a Wednesday, passed as day of week 4, so Sunday counts as 1.
        QCOMPARE(line->text(), ZizavDate::GetLongDate(27, 4, 9, 2023));
        // WindowTexts reports texts that do not fit in their widget; an empty list means the line
        // is shown whole.
        QVERIFY2(WindowTexts::clippedTextsOf(line).isEmpty(), qPrintable(WindowTexts::clippedTextsOf(line).join(u'\n')));
        QVERIFY(line->parentWidget()->rect().contains(line->geometry()));
        const QFontMetricsF metrics(line->font());
        // 7 weekdays by 12 months: each of the 84 long dates must fit the label width.
        for (int dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek) {
            for (int month = 1; month <= 12; ++month) {
                const QString date = ZizavDate::GetLongDate(27, dayOfWeek, month, 2023);
                QVERIFY2(metrics.horizontalAdvance(date) <= line->width(),
                         qPrintable(QStringLiteral("\"%1\" needs %2, has %3")
                                        .arg(date).arg(metrics.horizontalAdvance(date)).arg(line->width())));
            }
        }
    }

    // --- Rules without widgets ---------------------------------------------------------

    void steps_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("31 May + month") << "+month" << 0 << QDate(2025, 5, 31) << QDate(2025, 6, 30);
        QTest::newRow("31 March - month") << "-month" << 0 << QDate(2025, 3, 31) << QDate(2025, 2, 28);
        QTest::newRow("31 March 2024 - month") << "-month" << 0 << QDate(2024, 3, 31) << QDate(2024, 2, 29);
        QTest::newRow("29 February + year") << "+year" << 0 << QDate(2024, 2, 29) << QDate(2025, 2, 28);
        // Only the "month" and "year" steps use the argument; any step name not listed falls
        // through to WithYear.
        QTest::newRow("29 February + 4 years") << "year" << 2028 << QDate(2024, 2, 29) << QDate(2028, 2, 29);
        QTest::newRow("month 7 from 31 May") << "month" << 7 << QDate(2025, 5, 31) << QDate(2025, 7, 31);
        // Month numbers outside 1–12, a year 0, and steps that would leave years 1–9999 all keep
        // the date as it was.
        QTest::newRow("month 13 is no month") << "month" << 13 << QDate(2025, 5, 31) << QDate(2025, 5, 31);
        QTest::newRow("month 0 is no month") << "month" << 0 << QDate(2025, 5, 31) << QDate(2025, 5, 31);
        QTest::newRow("no year before 1") << "-year" << 0 << QDate(1, 6, 1) << QDate(1, 6, 1);
        QTest::newRow("no year after 9999") << "+year" << 0 << QDate(9999, 6, 1) << QDate(9999, 6, 1);
        QTest::newRow("December 9999 + month") << "+month" << 0 << QDate(9999, 12, 31) << QDate(9999, 12, 31);
        QTest::newRow("year 0 does not exist") << "year" << 0 << QDate(2025, 6, 1) << QDate(2025, 6, 1);
        QTest::newRow("January of year 1 - month") << "-month" << 0 << QDate(1, 1, 15) << QDate(1, 1, 15);
    }
    void steps()
    {
        QFETCH(QString, step);
        QFETCH(int, argument);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        // 13:14:15.5, that is 47655.5 seconds, checks that the time of day, fraction included,
        // passes through every step unchanged.
        const double timeOfDay = 13 * 3600 + 14 * 60 + 15.5;
        const Date start(Date::secondsOf(from, 0, 0, 0) + timeOfDay);
        Date result;
        if (step == QLatin1String("+month"))
            result = DateDialogLogic::NextMonth(start);
        else if (step == QLatin1String("-month"))
            result = DateDialogLogic::PreviousMonth(start);
        else if (step == QLatin1String("+year"))
            result = DateDialogLogic::NextYear(start);
        else if (step == QLatin1String("-year"))
            result = DateDialogLogic::PreviousYear(start);
        else if (step == QLatin1String("month"))
            result = DateDialogLogic::WithMonth(start, argument);
        else
            result = DateDialogLogic::WithYear(start, argument);
        QCOMPARE(result.calendarDate(), to);
        QCOMPARE(result.TotalSeconds(), Date::secondsOf(to, 0, 0, 0) + timeOfDay);
    }

    void fieldAcceptance_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        // A field holds its value when its text reads as exactly that value. "75" held as 7 does
        // not, and blanks or a lone sign hold none.
        QTest::newRow("plain value") << "14" << 14.0 << true;
        QTest::newRow("leading zero") << "07" << 7.0 << true;
        QTest::newRow("zero") << "0" << 0.0 << true;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("blanks") << "  " << 0.0 << false;
        QTest::newRow("lone sign") << "-" << 0.0 << false;
        QTest::newRow("refused text, old value kept") << "75" << 7.0 << false;
    }
    void fieldAcceptance()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, accepted);
        QCOMPARE(DateDialogLogic::FieldHoldsItsValue(text, value), accepted);
    }

    void result_data()
    {
        QTest::addColumn<QList<int>>("loaded");
        QTest::addColumn<QList<double>>("fields");
        QTest::addColumn<double>("sinceMidnight");
        QTest::newRow("no change") << QList<int>{10, 30, 15} << QList<double>{10, 30, 15} << 37815.0;
        QTest::newRow("midnight") << QList<int>{10, 30, 15} << QList<double>{0, 0, 0} << 0.0;
        QTest::newRow("last second") << QList<int>{10, 30, 15} << QList<double>{23, 59, 59} << 86399.0;
    }
    void result()
    {
        QFETCH(QList<int>, loaded);
        QFETCH(QList<double>, fields);
        QFETCH(double, sinceMidnight);
        const double day = at(2026, 2, 14);
        // Builds the working seconds from the loaded time; the fields then replace that time. For
        // example, 23:59:59 gives the day plus 86399.
        const double working = day + loaded[0] * 3600.0 + loaded[1] * 60.0 + loaded[2];
        QCOMPARE(DateDialogLogic::ResultSeconds(working, loaded[0], loaded[1], loaded[2], fields[0], fields[1], fields[2]),
                 day + sinceMidnight);
    }

    void stacking_data()
    {
        QTest::addColumn<int>("h");
        QTest::newRow("h 32") << 32;
        QTest::newRow("h 54") << 54;
        QTest::newRow("h 0") << 0;
    }
    void stacking()
    {
        QFETCH(int, h);
        // Only the hour field height feeds the stacking: the month and time rows stay fixed and
        // everything below moves by h. With h = 0 the window is 314 pixels high.
        DateDialogLogic::DlgDateSizes sizes;
        sizes.hourFieldHeight = h;
        const DateDialogLogic::DlgDatePlaces places = DateDialogLogic::StackDlgDate(sizes);
        QCOMPARE(places.monthRowTop, 174);
        QCOMPARE(places.timeRowTop, 200);
        QCOMPARE(places.fullDateTop, 206 + h);
        QCOMPARE(QPoint(places.copyLeft, places.copyTop), QPoint(20, 236 + h));
        QCOMPARE(QPoint(places.pasteLeft, places.pasteTop), QPoint(202, 236 + h));
        QCOMPARE(places.okTop, 274 + h);
        QCOMPARE(places.windowHeight, 314 + h);
    }

    void timeFieldLefts_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("minute");
        // With a 250-pixel window the minute left is (250 - w) / 2, truncated: 54 gives 98 and 55
        // gives 97. A field wider than the window gives a negative left, -25 for 300.
        QTest::newRow("even difference") << 54 << 98;
        QTest::newRow("odd difference truncates") << 55 << 97;
        QTest::newRow("field wider than the window") << 300 << -25;
    }
    void timeFieldLefts()
    {
        QFETCH(int, w);
        QFETCH(int, minute);
        const DateDialogLogic::TimeFieldLefts lefts = DateDialogLogic::PlaceTimeFields(250, w);
        QCOMPARE(lefts.hour, 20);
        QCOMPARE(lefts.minute, minute);
        QCOMPARE(lefts.second, 230 - w);
    }

    // Checks the dialog's version string.
    void version() { QCOMPARE(QString::fromLatin1(DlgDate::Version), QStringLiteral("2.0.5")); }

private:
    // Removed with its pictures when the test object is destroyed.
    QTemporaryDir m_resources;
    // Recreated by `init()` before each test and released by `cleanup()`.
    std::unique_ptr<RecordingUi> m_ui;
};

// QTEST_MAIN creates the QApplication that widgets need; the moc output is included because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestDlgDate)
#include "tst_dlgdate.moc"
