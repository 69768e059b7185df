#include "platform/Date.h"

#include <QtTest>

#include <cstdlib>
#include <ctime>

class TestDate : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Date::setClock({}); }

    void fieldsFromSeconds_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("dayOfWeek");
        QTest::newRow("epoch") << 0.0 << QDate(1904, 1, 1) << 0 << 0 << 0 << 6; // a Friday
        QTest::newRow("one second before the epoch") << -1.0 << QDate(1903, 12, 31) << 23 << 59 << 59 << 5;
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
        Date d(Date::secondsOf(start, 7, 8, 9) + 0.25);
        if (field == 'y')
            d.SetYear(value);
        else if (field == 'm')
            d.SetMonth(value);
        else
            d.SetDay(value);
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

    void clockSeam()
    {
        const double fixed = Date::secondsOf(QDate(2026, 2, 14), 9, 30, 0);
        Date::setClock([fixed] { return fixed; });
        QCOMPARE(Date().TotalSeconds(), fixed);
        Date::setClock({});
        const Date now;
        QCOMPARE(now.calendarDate(), QDate::currentDate());
    }
};

QTEST_APPLESS_MAIN(TestDate)
#include "tst_date.moc"
