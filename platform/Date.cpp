#include "platform/Date.h"

#include <QDateTime>

#include <cmath>

namespace {

const QDate kEpoch(1904, 1, 1);
constexpr qint64 kSecondsPerDay = 86400;

Date::Clock &clockOverride()
{
    static Date::Clock clock;
    return clock;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

double systemNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    return Date::secondsOf(now.date(), t.hour(), t.minute(), t.second()) + t.msec() / 1000.0;
}

} // namespace

Date::Date()
    : m_totalSeconds(clockOverride() ? clockOverride()() : systemNow())
{
}

Date::Date(double totalSeconds)
    : m_totalSeconds(totalSeconds)
{
}

void Date::setClock(Clock clock)
{
    clockOverride() = std::move(clock);
}

double Date::secondsOf(const QDate &date, int hour, int minute, int second)
{
    return double(kEpoch.daysTo(date)) * kSecondsPerDay + hour * 3600.0 + minute * 60.0 + second;
}

qint64 Date::wholeSeconds() const
{
    if (!std::isfinite(m_totalSeconds))
        return 0;
    return qint64(std::floor(m_totalSeconds));
}

double Date::fraction() const
{
    return std::isfinite(m_totalSeconds) ? m_totalSeconds - std::floor(m_totalSeconds) : 0.0;
}

QDate Date::calendarDate() const
{
    return kEpoch.addDays(floorDiv(wholeSeconds(), kSecondsPerDay));
}

int Date::Year() const { return calendarDate().year(); }
int Date::Month() const { return calendarDate().month(); }
int Date::Day() const { return calendarDate().day(); }

int Date::Hour() const
{
    return int((wholeSeconds() - floorDiv(wholeSeconds(), kSecondsPerDay) * kSecondsPerDay) / 3600);
}

int Date::Minute() const
{
    return int((wholeSeconds() - floorDiv(wholeSeconds(), kSecondsPerDay) * kSecondsPerDay) % 3600 / 60);
}

int Date::Second() const
{
    return int((wholeSeconds() - floorDiv(wholeSeconds(), kSecondsPerDay) * kSecondsPerDay) % 60);
}

int Date::DayOfWeek() const
{
    // QDate counts Monday 1 to Sunday 7.
    return calendarDate().dayOfWeek() % 7 + 1;
}

void Date::setFields(int year, int month, int day)
{
    const qint64 monthIndex = qint64(year) * 12 + (month - 1);
    const int normalisedYear = int(floorDiv(monthIndex, 12));
    const int normalisedMonth = int(monthIndex - qint64(normalisedYear) * 12) + 1;
    const QDate date = QDate(normalisedYear, normalisedMonth, 1).addDays(qint64(day) - 1);
    const qint64 timeOfDay = wholeSeconds() - floorDiv(wholeSeconds(), kSecondsPerDay) * kSecondsPerDay;
    m_totalSeconds = double(kEpoch.daysTo(date)) * kSecondsPerDay + double(timeOfDay) + fraction();
}

void Date::SetYear(int year) { setFields(year, Month(), Day()); }
void Date::SetMonth(int month) { setFields(Year(), month, Day()); }
void Date::SetDay(int day) { setFields(Year(), Month(), day); }
