#include "platform/Date.h"

#include "platform/Date_p.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

const QDate kEpoch(1904, 1, 1);
constexpr qint64 kSecondsPerDay = 86400;
constexpr qint64 kFirstYear = 1;
constexpr qint64 kLastYear = 9999;

// Every total is brought into the supported range before it is kept, so that
// no later conversion to whole seconds can leave the 64-bit range.
double clampedTotal(double seconds)
{
    if (std::isnan(seconds))
        return 0.0;
    return std::clamp(seconds, Date::earliestSeconds(), Date::latestSeconds());
}

DateHooks::Clock &clockOverride()
{
    static DateHooks::Clock clock;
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

// A total a hair below a whole second (-1e-20) has a fraction that rounds to
// exactly 1; it then belongs to the next second, so the fraction stays in [0, 1).
qint64 wholeSeconds(double total)
{
    const double whole = std::floor(total);
    return qint64(whole) + (total - whole >= 1.0 ? 1 : 0);
}

double fraction(double total)
{
    const double whole = std::floor(total);
    const double rest = total - whole;
    return rest >= 1.0 ? 0.0 : rest;
}

qint64 timeOfDay(double total)
{
    return wholeSeconds(total) - floorDiv(wholeSeconds(total), kSecondsPerDay) * kSecondsPerDay;
}

// Year, month and day as the setters receive them, any Int32 each: the sums
// are formed in 64 bits, and a date outside the supported years is clamped
// before the calendar is asked about it. The time of day of `total` stays.
double withFields(double total, qint64 year, qint64 month, qint64 day)
{
    const qint64 monthIndex = year * 12 + (month - 1);
    const qint64 normalisedYear = floorDiv(monthIndex, 12);
    if (normalisedYear < kFirstYear || normalisedYear > kLastYear) {
        // The day of month given by SetYear and SetMonth is 1 to 31, so it
        // cannot bring such a month back into range; SetDay keeps the year.
        return normalisedYear < kFirstYear ? Date::earliestSeconds() : Date::latestSeconds();
    }
    const int normalisedMonth = int(monthIndex - normalisedYear * 12) + 1;
    const qint64 days = QDate(int(normalisedYear), normalisedMonth, 1).toJulianDay() + (day - 1) - kEpoch.toJulianDay();
    const double whole = double(days * kSecondsPerDay + timeOfDay(total));
    double result = whole + fraction(total);
    // Far from the origin a fraction a hair below 1 rounds up to the next
    // whole second (at 23:59:59, to the next day): the clock keeps its second.
    if (result >= whole + 1.0)
        result = std::nextafter(whole + 1.0, whole);
    return result;
}

} // namespace

Date::Date()
    : m_totalSeconds(clampedTotal(clockOverride() ? clockOverride()() : systemNow()))
{
}

Date::Date(double totalSeconds)
    : m_totalSeconds(clampedTotal(totalSeconds))
{
}

double Date::TotalSeconds() const
{
    return m_totalSeconds;
}

void Date::SetTotalSeconds(double seconds)
{
    m_totalSeconds = clampedTotal(seconds);
}

double Date::earliestSeconds()
{
    static const double seconds = secondsOf(QDate(int(kFirstYear), 1, 1), 0, 0, 0);
    return seconds;
}

double Date::latestSeconds()
{
    static const double seconds = secondsOf(QDate(int(kLastYear), 12, 31), 23, 59, 59);
    return seconds;
}

void DateHooks::setClock(Clock clock)
{
    clockOverride() = std::move(clock);
}

double Date::secondsOf(const QDate &date, int hour, int minute, int second)
{
    return double(kEpoch.daysTo(date)) * kSecondsPerDay + hour * 3600.0 + minute * 60.0 + second;
}

QDate Date::calendarDate() const
{
    return kEpoch.addDays(floorDiv(wholeSeconds(m_totalSeconds), kSecondsPerDay));
}

int Date::Year() const { return calendarDate().year(); }
int Date::Month() const { return calendarDate().month(); }
int Date::Day() const { return calendarDate().day(); }

int Date::Hour() const
{
    return int(timeOfDay(m_totalSeconds) / 3600);
}

int Date::Minute() const
{
    return int(timeOfDay(m_totalSeconds) % 3600 / 60);
}

int Date::Second() const
{
    return int(timeOfDay(m_totalSeconds) % 60);
}

int Date::DayOfWeek() const
{
    // QDate counts Monday 1 to Sunday 7.
    return calendarDate().dayOfWeek() % 7 + 1;
}

void Date::SetYear(int year) { SetTotalSeconds(withFields(m_totalSeconds, year, Month(), Day())); }
void Date::SetMonth(int month) { SetTotalSeconds(withFields(m_totalSeconds, Year(), month, Day())); }
void Date::SetDay(int day) { SetTotalSeconds(withFields(m_totalSeconds, Year(), Month(), day)); }
