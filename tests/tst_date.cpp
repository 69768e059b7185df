/*
 * Tests Date, which holds a total of seconds counted from 1904-01-01 00:00:00 and exposes calendar
 * and clock fields, using Date::secondsOf as the reference conversion. Rows check the fields read
 * back from totals, and setters that rewrite one field while keeping the rest and the fraction of
 * a second. Other rows check day counting under a chosen TZ, clamping of totals and setter
 * arguments to years 1 to 9999, and rounding of totals just below a whole second. The last test
 * covers the DateHooks clock that a default-constructed Date reads, and cleanup resets that hook
 * after every test function.
 */
#include "platform/Date.h"
#include "platform/Date_p.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

// The setter a table row names: 'y' year, 'm' month, anything else day.
void setField(Date &d, char field, int value)
{
    if (field == 'y')
        d.SetYear(value);
    else if (field == 'm')
        d.SetMonth(value);
    else
        d.SetDay(value);
}

} // namespace

class TestDate : public QObject
{
    Q_OBJECT

private slots:
    // An empty function returns Date to its ordinary clock, as clockSeam shows, so no fixed clock
    // leaks into the next test.
    void cleanup() { DateHooks::setClock({}); }

    void fieldsFromSeconds_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("dayOfWeek");
        // Total 0 is midnight at the epoch. DayOfWeek counts 1 for Sunday through 7 for Saturday,
        // so this Friday is 6.
        QTest::newRow("epoch") << 0.0 << QDate(1904, 1, 1) << 0 << 0 << 0 << 6; // a Friday
        // Negative totals reach back before the epoch: -1 is the last second of the previous day,
        // not 00:00:00 of the same day.
        QTest::newRow("one second before the epoch") << -1.0 << QDate(1903, 12, 31) << 23 << 59 << 59 << 5;
        // This steps back one day plus 1 h 1 min 1 s from midnight on 1 January 1904, which is
        // 22:58:59 on 30 December 1903.
        QTest::newRow("a day and a bit before") << -86400.0 - 3661.0 << QDate(1903, 12, 30) << 22 << 58 << 59 << 4;
        QTest::newRow("leap day") << Date::secondsOf(QDate(2024, 2, 29), 13, 45, 10) << QDate(2024, 2, 29) << 13 << 45 << 10 << 5;
        QTest::newRow("a Sunday") << Date::secondsOf(QDate(2026, 2, 1), 0, 0, 0) << QDate(2026, 2, 1) << 0 << 0 << 0 << 1;
        QTest::newRow("a Saturday") << Date::secondsOf(QDate(2026, 12, 12), 23, 59, 59) << QDate(2026, 12, 12) << 23 << 59 << 59 << 7;
    }
    void fieldsFromSeconds()
    {
        QFETCH(double, seconds);
        QFETCH(QDate, date);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(int, dayOfWeek);
        const Date d(seconds);
        QCOMPARE(d.calendarDate(), date);
        QCOMPARE(d.Year(), date.year());
        QCOMPARE(d.Month(), date.month());
        QCOMPARE(d.Day(), date.day());
        QCOMPARE(d.Hour(), hour);
        QCOMPARE(d.Minute(), minute);
        QCOMPARE(d.Second(), second);
        QCOMPARE(d.DayOfWeek(), dayOfWeek);
        // The reverse conversion must return the exact total, so secondsOf and the Date fields
        // agree.
        QCOMPARE(Date::secondsOf(date, hour, minute, second), seconds);
    }

    void settersKeepOtherFields_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<char>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("year") << QDate(2020, 8, 15) << 'y' << 2031 << QDate(2031, 8, 15);
        QTest::newRow("month") << QDate(2020, 8, 15) << 'm' << 3 << QDate(2020, 3, 15);
        QTest::newRow("day") << QDate(2020, 8, 15) << 'd' << 1 << QDate(2020, 8, 1);
        // Out-of-range setter values are carried rather than rejected: month 13 of 2026 becomes
        // January 2027, and day 0 becomes the last day of the month before.
        QTest::newRow("month 13 carries into next year") << QDate(2026, 12, 5) << 'm' << 13 << QDate(2027, 1, 5);
        QTest::newRow("month 0 carries into previous year") << QDate(2026, 1, 5) << 'm' << 0 << QDate(2025, 12, 5);
        QTest::newRow("day 0 is last day of previous month") << QDate(2026, 3, 10) << 'd' << 0 << QDate(2026, 2, 28);
        QTest::newRow("day 31 of February carries") << QDate(2026, 2, 10) << 'd' << 31 << QDate(2026, 3, 3);
    }
    void settersKeepOtherFields()
    {
        QFETCH(QDate, start);
        QFETCH(char, field);
        QFETCH(int, value);
        QFETCH(QDate, expected);
        // The quarter second shows that a setter keeps the fraction as well as hour, minute and
        // second.
        Date d(Date::secondsOf(start, 7, 8, 9) + 0.25);
        setField(d, field, value);
        QCOMPARE(d.calendarDate(), expected);
        QCOMPARE(d.Hour(), 7);
        QCOMPARE(d.Minute(), 8);
        QCOMPARE(d.Second(), 9);
        QCOMPARE(d.TotalSeconds() - Date::secondsOf(expected, 7, 8, 9), 0.25);
    }

    // Days are counted on the wall clock: a week across a daylight-saving
    // change is still seven days at the same clock time.
    void weekAcrossDaylightSaving_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Paris") << QByteArray("Europe/Paris");
        QTest::newRow("New York") << QByteArray("America/New_York");
    }
    void weekAcrossDaylightSaving()
    {
        QFETCH(QByteArray, zone);
        // The old TZ is saved for restoring, and tzset makes the C library's local-time functions
        // read the new zone.
        const QByteArray old = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        Date d(Date::secondsOf(QDate(2026, 3, 25), 12, 0, 0));
        for (int i = 0; i < 7; ++i)
            d.SetTotalSeconds(d.TotalSeconds() + 86400);
        QCOMPARE(d.calendarDate(), QDate(2026, 4, 1));
        QCOMPARE(d.Hour(), 12);
        if (old.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", old);
        tzset();
    }

    // Totals beyond what a date can hold are clamped to the ends of 1 January
    // of year 1 to 31 December 9999; NaN reads as the origin. Each setter then
    // works on the clamped date and stays in range.
    void totalsAtTheEdges_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        // These are the totals of the earliest and latest second a Date holds, and every
        // out-of-range total below is expected to become one of them.
        const double first = Date::secondsOf(QDate(1, 1, 1), 0, 0, 0);
        const double last = Date::secondsOf(QDate(9999, 12, 31), 23, 59, 59);
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("kept");
        QTest::newRow("1e19") << 1e19 << last;
        QTest::newRow("-1e19") << -1e19 << first;
        QTest::newRow("1e300") << 1e300 << last;
        QTest::newRow("-1e300") << -1e300 << first;
        QTest::newRow("infinity") << inf << last;
        QTest::newRow("-infinity") << -inf << first;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("first second") << first << first;
        QTest::newRow("last second") << last << last;
        // Even half a second past the last is clamped, and the fraction is dropped.
        QTest::newRow("half a second past the last") << last + 0.5 << last;
    }
    void totalsAtTheEdges()
    {
        QFETCH(double, total);
        QFETCH(double, kept);
        // The constructor and SetTotalSeconds must clamp the same way.
        Date d(total);
        QCOMPARE(d.TotalSeconds(), kept);
        Date set;
        set.SetTotalSeconds(total);
        QCOMPARE(set.TotalSeconds(), kept);
        const QDate date = d.calendarDate();
        QVERIFY(date >= QDate(1, 1, 1) && date <= QDate(9999, 12, 31));
        // Setting each field to its current value must leave the clamped total as it is, so no
        // setter pushes a date at either end out of range.
        Date year = d;
        year.SetYear(d.Year());
        Date month = d;
        month.SetMonth(d.Month());
        Date day = d;
        day.SetDay(d.Day());
        for (const Date &after : {year, month, day})
            QCOMPARE(after.TotalSeconds(), kept);
    }

    // Setter arguments anywhere in the Int32 range: the arithmetic is done in
    // 64 bits and the result clamped to the range's ends.
    void settersAtTheEdges_data()
    {
        const int intMax = std::numeric_limits<int>::max();
        const int intMin = std::numeric_limits<int>::min();
        const double first = Date::secondsOf(QDate(1, 1, 1), 0, 0, 0);
        const double last = Date::secondsOf(QDate(9999, 12, 31), 23, 59, 59);
        QTest::addColumn<char>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("expected");
        // Such values would overflow 32-bit arithmetic: INT_MAX months is more than 178 million
        // years.
        QTest::newRow("SetMonth(INT_MIN)") << 'm' << intMin << first;
        QTest::newRow("SetMonth(INT_MAX)") << 'm' << intMax << last;
        QTest::newRow("SetYear(INT_MAX)") << 'y' << intMax << last;
        QTest::newRow("SetYear(INT_MIN)") << 'y' << intMin << first;
        // Year 0 lies before the first allowed year and clamps to the first second, and 10000
        // clamps to the last.
        QTest::newRow("SetYear(0)") << 'y' << 0 << first;
        QTest::newRow("SetYear(10000)") << 'y' << 10000 << last;
        QTest::newRow("SetDay(INT_MIN)") << 'd' << intMin << first;
        QTest::newRow("SetDay(INT_MAX)") << 'd' << intMax << last;
        // Inside the range, years 9999 and 1 keep 07:08:09.25 as it was.
        QTest::newRow("SetYear(9999) keeps the clock") << 'y' << 9999
                                                       << Date::secondsOf(QDate(9999, 8, 15), 7, 8, 9) + 0.25;
        QTest::newRow("SetYear(1) keeps the clock") << 'y' << 1 << Date::secondsOf(QDate(1, 8, 15), 7, 8, 9) + 0.25;
    }
    void settersAtTheEdges()
    {
        QFETCH(char, field);
        QFETCH(int, value);
        QFETCH(double, expected);
        Date d(Date::secondsOf(QDate(2020, 8, 15), 7, 8, 9) + 0.25);
        setField(d, field, value);
        QCOMPARE(d.TotalSeconds(), expected);
    }

    // A total a hair below a whole second has a fraction that rounds to 1: it
    // reads as the next second, and no setter moves the clock.
    void fractionRoundingToOne_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        // -1e-20 is below zero, yet it reads as 00:00:00 on 1 January 1904 rather than 23:59:59
        // the day before.
        QTest::newRow("-1e-20") << -1e-20 << QDate(1904, 1, 1) << 0 << 0 << 0;
        QTest::newRow("-1e-17") << -1e-17 << QDate(1904, 1, 1) << 0 << 0 << 0;
        // Far enough below 0 for the fraction to stay below 1.
        QTest::newRow("-1e-16") << -1e-16 << QDate(1903, 12, 31) << 23 << 59 << 59;
    }
    void fractionRoundingToOne()
    {
        QFETCH(double, total);
        QFETCH(QDate, date);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        // '-' leaves the Date as constructed, and the other three set one field to its current
        // value, which must not change the reading.
        for (const char field : {'-', 'y', 'm', 'd'}) {
            Date d(total);
            if (field == 'y')
                d.SetYear(d.Year());
            else if (field == 'm')
                d.SetMonth(d.Month());
            else if (field == 'd')
                d.SetDay(d.Day());
            QCOMPARE(d.calendarDate(), date);
            QCOMPARE(d.Hour(), hour);
            QCOMPARE(d.Minute(), minute);
            QCOMPARE(d.Second(), second);
            // The total may move by the rounding, but by less than a second.
            QVERIFY(std::fabs(d.TotalSeconds() - total) < 1.0);
        }
    }

    // Far from the origin a fraction a hair below 1 no longer fits beside the
    // seconds: a setter that moves the date there keeps the clock's second.
    void farSettersKeepTheSecond_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<char>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("date");
        // Each total first reads as 23:59:59, and after the setter moves the date the clock still
        // shows 23:59:59 rather than rolling over.
        QTest::newRow("month 0 of 1903") << -1.3290712280733809e-11 << 'm' << 0 << QDate(1902, 12, 31);
        QTest::newRow("year 9999") << -1e-16 << 'y' << 9999 << QDate(9999, 12, 31);
        QTest::newRow("year 1") << -1e-16 << 'y' << 1 << QDate(1, 12, 31);
    }
    void farSettersKeepTheSecond()
    {
        QFETCH(double, total);
        QFETCH(char, field);
        QFETCH(int, value);
        QFETCH(QDate, date);
        Date d(total);
        QCOMPARE(d.Second(), 59);
        setField(d, field, value);
        QCOMPARE(d.calendarDate(), date);
        QCOMPARE(d.Hour(), 23);
        QCOMPARE(d.Minute(), 59);
        QCOMPARE(d.Second(), 59);
    }

    void clockSeam()
    {
        const double fixed = Date::secondsOf(QDate(2026, 2, 14), 9, 30, 0);
        // The hook replaces the clock that a default-constructed Date reads, so Date() takes this
        // exact total.
        DateHooks::setClock([fixed] { return fixed; });
        QCOMPARE(Date().TotalSeconds(), fixed);
        DateHooks::setClock({});
        const Date now;
        // With the hook emptied, Date() follows the system clock and lands on today's date.
        QCOMPARE(now.calendarDate(), QDate::currentDate());
        // A clock that says nothing sensible still gives a date in range.
        DateHooks::setClock([] { return std::numeric_limits<double>::quiet_NaN(); });
        // A NaN from the clock reads as total 0, and 1e300 clamps to the last day, just as totals
        // given directly do.
        QCOMPARE(Date().TotalSeconds(), 0.0);
        DateHooks::setClock([] { return 1e300; });
        QCOMPARE(Date().calendarDate(), QDate(9999, 12, 31));
    }
};

// QTEST_APPLESS_MAIN runs these tests without building an application object.
QTEST_APPLESS_MAIN(TestDate)
#include "tst_date.moc"
