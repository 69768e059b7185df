// The date type from any total, and through each setter with any Int32.
#include "FuzzCheck.h"

#include "platform/Date.h"

#include <QDate>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstring>

namespace {

const QDate kFirst(1, 1, 1);
const QDate kLast(9999, 12, 31);
const QDate kOrigin(1904, 1, 1);

QString describe(const Date &d)
{
    return QStringLiteral("total %1 reads %2 %3:%4:%5")
        .arg(QString::number(d.TotalSeconds(), 'g', 17), d.calendarDate().toString(Qt::ISODate))
        .arg(d.Hour())
        .arg(d.Minute())
        .arg(d.Second());
}

// The fields lie in their ranges and, read back into a total, give the total
// again; a total beyond the supported range reads as its nearest end.
void checkFields(const Date &d, const QString &how)
{
    const QString context = how + QStringLiteral(": ") + describe(d);
    const QDate date = d.calendarDate();
    FUZZ_CHECK(date.isValid() && date >= kFirst && date <= kLast, context);
    FUZZ_CHECK(d.Year() == date.year() && d.Month() == date.month() && d.Day() == date.day(), context);
    FUZZ_CHECK(d.Hour() >= 0 && d.Hour() < 24 && d.Minute() >= 0 && d.Minute() < 60 && d.Second() >= 0
                   && d.Second() < 60,
               context);
    FUZZ_CHECK(d.DayOfWeek() == date.dayOfWeek() % 7 + 1, context);

    const double total = d.TotalSeconds();
    const double first = Date::secondsOf(kFirst, 0, 0, 0);
    const double last = Date::secondsOf(kLast, 23, 59, 59);
    if (std::isnan(total)) {
        FUZZ_CHECK(date == kOrigin && d.Hour() == 0 && d.Minute() == 0 && d.Second() == 0, context);
    } else if (total < first) {
        FUZZ_CHECK(date == kFirst, context);
    } else if (total >= last + 1.0) {
        FUZZ_CHECK(date == kLast, context);
    } else {
        const double whole = Date::secondsOf(date, d.Hour(), d.Minute(), d.Second());
        // A fraction so close to a whole second that it rounds to 1 counts as that second.
        const double below = std::floor(total);
        FUZZ_CHECK(whole == below || (total - below >= 1.0 && whole == below + 1.0), context + QStringLiteral(" (fields give %1)").arg(whole, 0, 'f', 0));
    }
}

// What a setter should give: the carried-over date, or the nearest end of
// the supported range when it falls beyond.
QDate carried(qint64 year, qint64 month, qint64 day)
{
    const qint64 monthIndex = year * 12 + (month - 1);
    const qint64 y = monthIndex >= 0 ? monthIndex / 12 : -((-monthIndex + 11) / 12);
    const int m = int(monthIndex - y * 12) + 1;
    if (y < 1)
        return kFirst;
    if (y > 9999)
        return kLast;
    const QDate date = QDate(int(y), m, 1).addDays(day - 1);
    return date < kFirst ? kFirst : date > kLast ? kLast : date;
}

void checkSetter(const Date &before, int which, qint32 argument)
{
    Date d = before;
    const QDate was = before.calendarDate();
    QDate expected;
    QString how;
    switch (which) {
    case 0:
        d.SetYear(argument);
        expected = carried(argument, was.month(), was.day());
        how = QStringLiteral("SetYear(%1)");
        break;
    case 1:
        d.SetMonth(argument);
        expected = carried(was.year(), argument, was.day());
        how = QStringLiteral("SetMonth(%1)");
        break;
    default:
        d.SetDay(argument);
        expected = carried(was.year(), was.month(), argument);
        how = QStringLiteral("SetDay(%1)");
        break;
    }
    how = how.arg(argument) + QStringLiteral(" on ") + describe(before);
    FUZZ_CHECK(!std::isnan(d.TotalSeconds()), how);
    checkFields(d, how);
    FUZZ_CHECK(d.calendarDate() == expected,
               how + QStringLiteral(" gives %1, expected %2").arg(d.calendarDate().toString(Qt::ISODate), expected.toString(Qt::ISODate)));
    // Within the range a setter moves the date only: the clock time stays.
    if (expected != kFirst && expected != kLast) {
        FUZZ_CHECK(d.Hour() == before.Hour() && d.Minute() == before.Minute() && d.Second() == before.Second(),
                   how + QStringLiteral(" moves the clock to ") + describe(d));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // Raw bits as often as a plain number, so NaN, infinities and subnormals all come.
    double total = 0.0;
    if (in.ConsumeBool()) {
        const quint64 bits = in.ConsumeIntegral<quint64>();
        std::memcpy(&total, &bits, sizeof total);
    } else {
        total = in.ConsumeFloatingPointInRange<double>(-1e12, 1e12);
    }
    Date d(total);
    checkFields(d, QStringLiteral("Date(%1)").arg(total, 0, 'g', 17));
    Date set;
    set.SetTotalSeconds(total);
    FUZZ_CHECK(set.calendarDate() == d.calendarDate() && set.Second() == d.Second(),
               QStringLiteral("SetTotalSeconds and the constructor disagree on %1").arg(total, 0, 'g', 17));

    while (in.remaining_bytes() > 0) {
        const int which = in.ConsumeIntegralInRange(0, 2);
        const qint32 argument = in.ConsumeIntegral<qint32>();
        checkSetter(d, which, argument);
        switch (which) {
        case 0: d.SetYear(argument); break;
        case 1: d.SetMonth(argument); break;
        default: d.SetDay(argument); break;
        }
    }
    return 0;
}
