#pragma once

#include "kit/KitExport.h"

#include <QDate>

// A wall-clock date and time: TotalSeconds counts seconds from 1904-01-01
// 00:00:00 in local calendar time, every day exactly 86,400 seconds long, so
// adding k x 86,400 moves exactly k calendar days at the same clock time
// whatever the daylight-saving rules of the machine.
//
// The supported range is 1 January of year 1, 00:00:00, to 31 December 9999,
// 23:59:59: every total and every setter argument gives a date in it, values
// beyond it being clamped to its ends and NaN reading as the origin.
class QUORVANE_KIT_EXPORT Date
{
public:
    // The current local date and time.
    Date();
    explicit Date(double totalSeconds);

    double TotalSeconds() const;
    void SetTotalSeconds(double seconds);

    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const; // 1 Sunday to 7 Saturday

    // Each keeps the other fields. Values outside their range carry over into
    // the neighbouring field (month 13 is January of the next year, day 0 the
    // last day of the previous month), as date arithmetic expects; a result
    // beyond the supported range is clamped to its ends.
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);

    QDate calendarDate() const;

    // Wall-clock seconds of a calendar date and time of day.
    static double secondsOf(const QDate &date, int hour, int minute, int second);

    // The ends of the supported range, in total seconds.
    static double earliestSeconds();
    static double latestSeconds();

private:
    double m_totalSeconds = 0.0;
};
