/*
 * Checks TCalendar, a 6 × 7 month grid that starts on the Sunday on or before the 1st. Its
 * shown-month days are untagged, the days outside it are tagged Outside and painted grey, and
 * today's cell is tagged Today and painted red. Open fixes today and the working date from the
 * clock and writes the year, the month and the long date into the host labels. BuildMonth is
 * tested as a pure function on its 42 cells. The Fixture opens a grid under a fixed clock, and
 * show then sets a working date, rebuilds and sizes it. Other tests cover clicks inside and
 * outside the month, the heading never sorting, the language in force, and consecutive days across
 * daylight-saving changes. init and cleanup reset the language, clock and TZ around each test.
 */
#include "dates/TCalendar.h"
#include "dates/ZizavDate.h"
#include "kit/KitLanguage.h"
#include "platform/Date.h"
#include "platform/Date_p.h"

#include <QHeaderView>
#include <QtTest>

#include <ctime>

namespace {

double at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    // Local seconds for a date and time through Date::secondsOf. The time defaults to midnight.
    return Date::secondsOf(QDate(year, month, day), hour, minute, second);
}

QDate cellDate(const TCalendar::GridCell &cell)
{
    // Comparing as QDate makes a failure print a readable date.
    return QDate(cell.year, cell.month, cell.day);
}

// A grid with its host labels, opened on a fixed "today".
struct Fixture {
    explicit Fixture(double now)
    {
        // The clock is fixed only around Open. todayStaysTheDayTheGridOpened relies on the grid
        // keeping that day afterwards.
        DateHooks::setClock([now] { return now; });
        calendar.SetYearLabel(&year);
        calendar.SetMonthLabel(&month);
        calendar.SetSTFullDate(&fullDate);
        calendar.Open();
        DateHooks::setClock({});
        window.resize(260, 200);
        calendar.setParent(&window);
        calendar.move(20, 32);
    }
    void show(double workingDate)
    {
        // UpDateDate after SetMyDate refills the cells and host labels for the new working date.
        // The resize fixes the size that click positions are taken from.
        calendar.SetMyDate(Date(workingDate));
        calendar.UpDateDate();
        calendar.resize(210, 137);
    }

    QWidget window;
    QLabel year;
    QLabel month;
    QLabel fullDate;
    // The calendar is declared last so it is destroyed first. Otherwise the window, destroyed
    // first, would delete it as a child while it is still a member.
    TCalendar calendar;
};

void setTimeZone(const QByteArray &zone)
{
    // An empty value removes TZ, which returns to the system zone when none was set at the start.
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    // tzset makes the C library reread TZ, so local-time conversions follow the zone at once.
    tzset();
}

} // namespace

class TestTCalendar : public QObject
{
    Q_OBJECT

private slots:
    // Language 0 is the one whose names the English expectations use.
    void init() { KitLanguage::SetCurrent(0); }
    // Runs after every test, even a failed one, so no clock or zone leaks into the next.
    void cleanup()
    {
        DateHooks::setClock({});
        setTimeZone(m_originalZone);
    }
    void initTestCase() { m_originalZone = qgetenv("TZ"); }

    void referenceGrids_data()
    {
        QTest::addColumn<QDate>("working");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<int>("leadingOutside");
        QTest::addColumn<int>("trailingOutside");
        QTest::addColumn<bool>("reduceWeek");
        // 1 February 2026 is a Sunday: no grey cell before it, 14 grey days of March after.
        QTest::newRow("February 2026") << QDate(2026, 2, 14) << QDate(2026, 2, 1) << 0 << 14 << true;
        // 1 March 2019 is a Friday; the 31st opens row 5.
        QTest::newRow("March 2019") << QDate(2019, 3, 31) << QDate(2019, 2, 24) << 5 << 6 << false;
        // 1 August 2020 is a Saturday.
        QTest::newRow("August 2020") << QDate(2020, 8, 1) << QDate(2020, 7, 26) << 6 << 5 << false;
        // 1 December 2026 is a Tuesday, so 2 November days lead, and 42 − 2 − 31 = 9 January days
        // trail. In every row, reduceWeek is true exactly when the trailing grey cells fill the
        // last row, 7 or more.
        QTest::newRow("December 2026") << QDate(2026, 12, 25) << QDate(2026, 11, 29) << 2 << 9 << true;
        // January's grid opens in the previous year's December, so the year must step back as
        // well.
        QTest::newRow("January begins in December") << QDate(2027, 1, 10) << QDate(2026, 12, 27) << 5 << 6 << false;
        QTest::newRow("working date on a first Sunday") << QDate(2026, 11, 1) << QDate(2026, 11, 1) << 0 << 12 << true;
        // The first and last months a date can hold: the grid runs on past them.
        QTest::newRow("January of year 1") << QDate(1, 1, 10) << QDate(-1, 12, 31) << 1 << 10 << true;
        // As QDate has no year 0, year 1's grid opens on 31 December of year -1. December 9999's
        // grid likewise runs on past the last month.
        QTest::newRow("December 9999") << QDate(9999, 12, 31) << QDate(9999, 11, 28) << 3 << 8 << true;
    }
    void referenceGrids()
    {
        QFETCH(QDate, working);
        QFETCH(QDate, firstCell);
        QFETCH(int, leadingOutside);
        QFETCH(int, trailingOutside);
        QFETCH(bool, reduceWeek);

        // The time 13:14:15 must not shift any cell, because only the date counts.
        const TCalendar::MonthGrid grid =
            TCalendar::BuildMonth(Date(Date::secondsOf(working, 13, 14, 15)), 0, 0, 0);
        QCOMPARE(cellDate(grid.cells[0]), firstCell);
        QCOMPARE(QDate(grid.cells[0].year, grid.cells[0].month, grid.cells[0].day).dayOfWeek(), 7);
        QCOMPARE(grid.reduceWeek, reduceWeek);
        QCOMPARE(grid.shownMonth, working.month());
        for (int i = 0; i < 42; ++i) {
            const TCalendar::GridCell &cell = grid.cells[size_t(i)];
            QCOMPARE(cellDate(cell), firstCell.addDays(i));
            // Cells before leadingOutside and in the last trailingOutside belong to the
            // neighbouring months and are tagged Outside. The rest have an empty tag.
            const bool outside = i < leadingOutside || i >= 42 - trailingOutside;
            QCOMPARE(cell.tag, outside ? QStringLiteral("Outside") : QString());
            QCOMPARE(cell.month == working.month(), !outside);
        }
    }

    void februaries_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        QTest::newRow("2024 leap") << 2024 << 29;
        QTest::newRow("2000 leap century") << 2000 << 29;
        QTest::newRow("2023 common") << 2023 << 28;
        QTest::newRow("2100 common century") << 2100 << 28;
    }
    void februaries()
    {
        QFETCH(int, year);
        QFETCH(int, days);
        // The untagged cells are February's days. 2000 is a leap year as a multiple of 400, and
        // 2100 is not, being a century.
        const TCalendar::MonthGrid grid = TCalendar::BuildMonth(Date(at(year, 2, 10, 8)), 0, 0, 0);
        int inMonth = 0;
        int lastDay = 0;
        for (const TCalendar::GridCell &cell : grid.cells) {
            if (cell.tag.isEmpty()) {
                ++inMonth;
                lastDay = cell.day;
                QCOMPARE(cell.month, 2);
            }
        }
        QCOMPARE(inMonth, days);
        QCOMPARE(lastDay, days);
    }

    void todayTag_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("tag");
        QTest::newRow("today in the shown month is red") << QDate(2026, 2, 14) << QDate(2026, 2, 3) << "Today";
        QTest::newRow("today in a trailing cell is grey") << QDate(2026, 3, 1) << QDate(2026, 2, 3) << "Outside";
        QTest::newRow("today in a leading cell is grey") << QDate(2019, 2, 28) << QDate(2019, 3, 3) << "Outside";
    }
    void todayTag()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, shown);
        QFETCH(QString, tag);
        // The fixture's clock sets today, and show then displays a day of the month named in the
        // row.
        Fixture f(Date::secondsOf(today, 9, 30, 0));
        QCOMPARE(f.calendar.TodayYear(), today.year());
        QCOMPARE(f.calendar.TodayMonth(), today.month());
        QCOMPARE(f.calendar.TodayDay(), today.day());
        f.show(Date::secondsOf(shown, 12, 0, 0));
        int tagged = 0;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QString cellTag = f.calendar.CellTag(row, column);
                if (cellTag == QLatin1String("Today"))
                    ++tagged;
                // A day number can appear twice, once inside and once outside, so the colour is
                // checked only where both the number and the tag match.
                if (f.calendar.Cell(row, column) == QString::number(today.day()) && cellTag == tag) {
                    const QColor expected = tag == QLatin1String("Today") ? QColor(255, 0, 0) : QColor(192, 192, 192);
                    QCOMPARE(f.calendar.item(row, column)->foreground().color(), expected);
                }
            }
        }
        // When today falls outside the shown month its cell is Outside, so no cell is tagged
        // Today.
        QCOMPARE(tagged, tag == QLatin1String("Today") ? 1 : 0);
    }

    void openFillsTheCurrentMonth()
    {
        Fixture f(at(2026, 2, 14, 10, 11, 12));
        // Open takes the clock's full time, not just its date, as the working date, and it selects
        // no cell.
        QCOMPARE(f.calendar.MyDate().TotalSeconds(), at(2026, 2, 14, 10, 11, 12));
        QCOMPARE(f.calendar.SelectedRow(), -1);
        QCOMPARE(f.calendar.SelectedColumn(), -1);
        QCOMPARE(f.calendar.Cell(0, 0), QStringLiteral("1"));
        QCOMPARE(f.calendar.CellTag(1, 6), QStringLiteral("Today"));
        QCOMPARE(f.year.text(), QStringLiteral("2026"));
        QCOMPARE(f.month.text(), QStringLiteral("February"));
        // Seven 30-pixel columns make up the 210-pixel width.
        QCOMPARE(f.calendar.size(), QSize(210, 136));
        for (int column = 0; column < 7; ++column)
            QCOMPARE(f.calendar.columnWidth(column), 30);
        QCOMPARE(f.calendar.rowHeight(0), 20);
    }

    void rebuildKeepsWorkingDateAndSelectsItsDay_data()
    {
        QTest::addColumn<double>("working");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("longDate");
        QTest::newRow("31st, never the 31 of the month before")
            << at(2019, 3, 31, 23, 59, 59) + 0.25 << 5 << 0 << "Sunday, March 31, 2019";
        // The row above sits a quarter second before midnight on 31 March 2019 and must select row
        // 5, column 0. This row's working date opens the grid at row 0.
        QTest::newRow("first Sunday") << at(2026, 2, 1, 0, 0, 1) << 0 << 0 << "Sunday, February 1, 2026";
        QTest::newRow("Saturday the 1st") << at(2020, 8, 1, 12) << 0 << 6 << "Saturday, August 1, 2020";
        // A date before 1904 is placed and named like any other.
        QTest::newRow("before 1904") << at(1903, 12, 31, 6) << 4 << 4 << "Thursday, December 31, 1903";
    }
    void rebuildKeepsWorkingDateAndSelectsItsDay()
    {
        QFETCH(double, working);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, longDate);
        Fixture f(at(2026, 2, 14));
        f.show(working);
        // show keeps the exact seconds, fraction included.
        QCOMPARE(f.calendar.MyDate().TotalSeconds(), working);
        QCOMPARE(f.calendar.SelectedRow(), row);
        QCOMPARE(f.calendar.SelectedColumn(), column);
        QCOMPARE(f.fullDate.text(), longDate);
        QCOMPARE(f.year.text(), QString::number(Date(working).Year()));
        // The selected cell is painted with SelectedBackground.
        QCOMPARE(f.calendar.item(row, column)->background().color(), TCalendar::SelectedBackground());
    }

    void clickOnADayOfTheMonth()
    {
        Fixture f(at(2026, 2, 14));
        f.show(at(2026, 4, 9, 17, 45, 30));
        f.window.show();
        // A real click needs the window shown and exposed, so cell rectangles map onto the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const double before = f.calendar.MyDate().TotalSeconds();
        QCOMPARE(f.calendar.SelectedRow(), 1);
        QCOMPARE(f.calendar.SelectedColumn(), 4);

        // 20 April 2026 is a Monday, row 3 column 1.
        QCOMPARE(f.calendar.Cell(3, 1), QStringLiteral("20"));
        // visualItemRect is in viewport coordinates, the ones the viewport's mouse events use.
        QTest::mouseClick(f.calendar.viewport(), Qt::LeftButton, {}, f.calendar.visualItemRect(f.calendar.item(3, 1)).center());
        // The click moves the date by whole days, 20 − 9 = 11, and keeps 17:45:30.
        QCOMPARE(f.calendar.MyDate().TotalSeconds(), before + 11 * 86400.0);
        QCOMPARE(f.fullDate.text(), QStringLiteral("Monday, April 20, 2026"));
        QCOMPARE(f.calendar.SelectedRow(), 3);
        QCOMPARE(f.calendar.SelectedColumn(), 1);
        QCOMPARE(f.calendar.item(3, 1)->background().color(), TCalendar::SelectedBackground());
        // The earlier selection, row 1 column 4, loses its background.
        QCOMPARE(f.calendar.item(1, 4)->background().style(), Qt::NoBrush);
        // The grid is not rebuilt by a click.
        QCOMPARE(f.month.text(), QStringLiteral("April"));

        // The click gave the grid the focus, whose ring the style draws over
        // the chosen day; without the focus the day shows its grey alone.
        f.calendar.clearFocus();
        const QImage picture = f.calendar.grab().toImage();
        // Adding the viewport's offset moves the cell rectangle into the coordinates of the whole
        // table's grab.
        const QRect cell = f.calendar.visualItemRect(f.calendar.item(3, 1)).translated(f.calendar.viewport()->pos());
        // The sample is two pixels in from the corner, inside the cell and off its edge.
        QCOMPARE(QColor(picture.pixel(cell.left() + 2, cell.top() + 2)), TCalendar::SelectedBackground());
    }

    void clickOnAnOutsideDayOnlyMovesTheGreyCell()
    {
        Fixture f(at(2026, 2, 14));
        f.show(at(2026, 4, 9, 17, 45, 30));
        const QString fullDate = f.fullDate.text();
        QCOMPARE(f.calendar.CellTag(0, 0), QStringLiteral("Outside"));
        // A grey cell returns false and keeps the working date and long date, yet the selection
        // moves onto it.
        QCOMPARE(f.calendar.Event_CellClick(0, 0), false);
        QCOMPARE(f.calendar.MyDate().TotalSeconds(), at(2026, 4, 9, 17, 45, 30));
        QCOMPARE(f.fullDate.text(), fullDate);
        QCOMPARE(f.calendar.SelectedRow(), 0);
        QCOMPARE(f.calendar.SelectedColumn(), 0);
        QCOMPARE(f.calendar.item(0, 0)->background().color(), TCalendar::SelectedBackground());
        // Out-of-range cells from a stray call change nothing.
        QCOMPARE(f.calendar.Event_CellClick(6, 7), false);
        QCOMPARE(f.calendar.SelectedRow(), 0);
    }

    void headingClickNeverSorts()
    {
        Fixture f(at(2026, 2, 14));
        f.show(at(2019, 3, 15));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QStringList before;
        for (int i = 0; i < 42; ++i)
            before << f.calendar.Cell(i / 7, i % 7);
        QHeaderView *heading = f.calendar.horizontalHeader();
        // Clicks ten pixels into the fourth heading, where a sortable table would reorder its
        // rows.
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, QPoint(heading->sectionPosition(3) + 10, 5));
        for (int i = 0; i < 42; ++i)
            QCOMPARE(f.calendar.Cell(i / 7, i % 7), before[i]);
        QVERIFY(!f.calendar.isSortingEnabled());
    }

    void headingsFollowTheLanguage()
    {
        // Nothing has run SetLangageDate in this program: the headings still show
        // the initials of the language in force.
        QVERIFY(ZizavDate::StrInitialValue.isEmpty());
        Fixture f(at(2026, 2, 14));
        QCOMPARE(f.calendar.Headings(), (QStringList{"S", "M", "T", "W", "T", "F", "S"}));
        // show after each switch rebuilds the grid, so the headings, month name and long date come
        // from the new language.
        KitLanguage::SetCurrent(1);
        f.show(at(2026, 2, 14));
        QCOMPARE(f.calendar.Headings(), (QStringList{"D", "L", "M", "M", "J", "V", "S"}));
        QCOMPARE(f.month.text(), QStringLiteral("Février"));
        QCOMPARE(f.fullDate.text(), QStringLiteral("Samedi 14 Février 2026"));
        KitLanguage::SetCurrent(2);
        f.show(at(2026, 3, 14));
        QCOMPARE(f.calendar.Headings(), (QStringList{"S", "M", "D", "M", "D", "F", "S"}));
        QCOMPARE(f.month.text(), QStringLiteral("Mars"));
        QCOMPARE(f.fullDate.text(), QStringLiteral("Samstag 14 Mars, 2026"));
    }

    void todayStaysTheDayTheGridOpened()
    {
        Fixture f(at(2026, 2, 14, 23, 59, 59));
        // The clock has passed midnight, but Today stays on 14 February at row 1, column 6, and
        // the 15th at row 2, column 0 stays untagged.
        DateHooks::setClock([] { return at(2026, 2, 15, 0, 0, 5); });
        f.show(at(2026, 2, 20));
        QCOMPARE(f.calendar.CellTag(1, 6), QStringLiteral("Today"));
        QCOMPARE(f.calendar.CellTag(2, 0), QString());
    }

    void daylightSavingChangesKeepConsecutiveDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("working");
        QTest::newRow("Paris spring") << QByteArray("Europe/Paris") << QDate(2026, 3, 29);
        QTest::newRow("Paris autumn") << QByteArray("Europe/Paris") << QDate(2026, 10, 25);
        QTest::newRow("New York spring") << QByteArray("America/New_York") << QDate(2026, 3, 8);
        QTest::newRow("New York autumn") << QByteArray("America/New_York") << QDate(2026, 11, 1);
    }
    void daylightSavingChangesKeepConsecutiveDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, working);
        setTimeZone(zone);
        // The hour that the spring change skips, to make any slip visible.
        const double seconds = Date::secondsOf(working, 2, 30, 0);
        Fixture f(seconds);
        f.show(seconds);
        // The working seconds come back as given, even for a time the spring change skips.
        QCOMPARE(f.calendar.MyDate().TotalSeconds(), seconds);
        const TCalendar::MonthGrid grid = TCalendar::BuildMonth(Date(seconds), 0, 0, 0);
        const QDate first = cellDate(grid.cells[0]);
        QCOMPARE(first.dayOfWeek(), 7);
        QVERIFY(first <= QDate(working.year(), working.month(), 1));
        // Both BuildMonth and the shown texts must step exactly one day per cell, with none
        // repeated or skipped, although the month holds a 23- or 25-hour day.
        for (int i = 0; i < 42; ++i) {
            QCOMPARE(cellDate(grid.cells[size_t(i)]), first.addDays(i));
            QCOMPARE(f.calendar.Cell(i / 7, i % 7), QString::number(first.addDays(i).day()));
        }
        // Stepping by whole days keeps the clock time across the change.
        Date next(seconds + 86400.0);
        QCOMPARE(next.calendarDate(), working.addDays(1));
        // Adding 86400 seconds must land at 2:30 on the next date.
        QCOMPARE(next.Hour(), 2);
        QCOMPARE(next.Minute(), 30);
    }

    // Pins TCalendar::Version to this exact string.
    void version() { QCOMPARE(QString::fromLatin1(TCalendar::Version), QStringLiteral("2.0.5")); }

private:
    // TZ as found before the first test, empty when it was unset. cleanup restores it after every
    // test.
    QByteArray m_originalZone;
};

QTEST_MAIN(TestTCalendar)
#include "tst_tcalendar.moc"
