/*
 * Holds widget-free arithmetic for the date dialogs: month and year stepping, a field-text check,
 * recombining time fields into seconds, and layout positions. Stepping goes through moved, which
 * rejects targets outside years 1 to 9999 and clamps the day to the target month's length. The
 * layout functions take measured sizes and a scale. They return placement structs whose tops stack
 * below one another, with gaps passed through KitScale::scaled.
 */
#include "dates/DateDialogLogic.h"

#include "kit/KitScale.h"
#include "platform/TextFunctions.h"

#include <QDate>

#include <algorithm>
#include <limits>

namespace DateDialogLogic {

namespace {

// The day of `date` moved to year/month, clamped to that month's length.
Date moved(const Date &date, int year, int month)
{
    // An out-of-range target returns the date unchanged. PreviousYear in year 1 and NextMonth from
    // December 9999 are therefore no-ops.
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return date;
    const int lastDay = QDate(year, month, 1).daysInMonth();
    Date result = date;
    // Through the 1st, so that no field carries over on the way.
    result.SetDay(1);
    result.SetYear(year);
    result.SetMonth(month);
    // Day 31 of January moved to February of a non-leap year becomes the 28th.
    result.SetDay(std::min(date.Day(), lastDay));
    return result;
}

} // namespace

Date WithMonth(const Date &date, int month)
{
    return moved(date, date.Year(), month);
}

Date WithYear(const Date &date, int year)
{
    return moved(date, year, date.Month());
}

Date NextMonth(const Date &date)
{
    return date.Month() == 12 ? moved(date, date.Year() + 1, 1) : moved(date, date.Year(), date.Month() + 1);
}

Date PreviousMonth(const Date &date)
{
    return date.Month() == 1 ? moved(date, date.Year() - 1, 12) : moved(date, date.Year(), date.Month() - 1);
}

Date NextYear(const Date &date)
{
    // Guards the increment against int overflow. moved still refuses anything past 9999.
    return date.Year() < std::numeric_limits<int>::max() ? WithYear(date, date.Year() + 1) : date;
}

Date PreviousYear(const Date &date)
{
    return WithYear(date, date.Year() - 1);
}

// Text with no digit at all, including empty or blank text, never matches. Otherwise the trimmed
// text is converted by Fw::CDbl and compared exactly with value.
bool FieldHoldsItsValue(const QString &text, double value)
{
    const QString trimmed = text.trimmed();
    if (!std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    return Fw::CDbl(trimmed) == value;
}

// Subtracts the loaded time of day and adds the field values. With working 45296 (loaded 12, 34,
// 56) and fields 13, 0, 0: 45296 - 43200 - 2040 - 56 + 46800 gives 46800.
double ResultSeconds(double workingSeconds, qint32 loadedHour, qint32 loadedMinute, qint32 loadedSecond,
                     double hourField, double minuteField, double secondField)
{
    return workingSeconds - double(Fw::saturatingMul(loadedHour, 3600)) - double(Fw::saturatingMul(loadedMinute, 60))
           - double(loadedSecond) + hourField * 3600.0 + minuteField * 60.0 + secondField;
}

// Each row's top is the previous top plus that row's height plus a scaled gap: 6 between rows, 10
// before copy/paste and before OK, and 20 below OK. Paste sits right-aligned at the same top as
// copy.
DlgDatePlaces StackDlgDate(const DlgDateSizes &sizes)
{
    const auto gap = [&sizes](int pixels) { return KitScale::scaled(pixels, sizes.scale); };
    DlgDatePlaces places;
    places.monthRowTop = sizes.calendarTop + sizes.calendarHeight + gap(6);
    places.timeRowTop = places.monthRowTop + sizes.stepperHeight + gap(6);
    places.fullDateTop = places.timeRowTop + sizes.hourFieldHeight + gap(6);
    places.copyLeft = gap(20);
    places.copyTop = places.fullDateTop + sizes.fullDateHeight + gap(10);
    places.pasteLeft = sizes.windowWidth - gap(20) - sizes.pasteWidth;
    places.pasteTop = places.copyTop;
    places.okTop = places.copyTop + sizes.copyHeight + gap(10);
    places.windowHeight = places.okTop + sizes.okHeight + gap(20);
    return places;
}

TimeFieldLefts PlaceTimeFields(int windowWidth, int secondFieldWidth, int margin)
{
    TimeFieldLefts lefts;
    lefts.hour = margin;
    lefts.second = windowWidth - margin - secondFieldWidth;
    // The minute field's left is half of the width not taken by the second field: a width of 300
    // with a 60 px second field gives 120.
    lefts.minute = Fw::toInt32(double(windowWidth - secondFieldWidth) / 2.0);
    return lefts;
}

int CalendarHeight(bool reduceWeek, int rowHeight, int headingHeight)
{
    // The heading plus five week rows when reduceWeek is set, otherwise six.
    return headingHeight + (reduceWeek ? 5 : 6) * rowHeight;
}

DlgAskDatePlaces PlaceDlgAskDate(int windowWidth, int fieldWidth, int fieldTop, int fieldHeight, int cancelWidth,
                                 int buttonHeight, double scale)
{
    const int margin = KitScale::scaled(20, scale);
    DlgAskDatePlaces places;
    places.fieldLeft = Fw::toInt32(double(windowWidth - fieldWidth) / 2.0);
    places.buttonsTop = fieldTop + fieldHeight + KitScale::scaled(10, scale);
    places.okLeft = margin;
    places.cancelLeft = windowWidth - cancelWidth - margin;
    places.windowHeight = places.buttonsTop + buttonHeight + margin;
    return places;
}

int DlgAskDateWidth(int fieldWidth, int okWidth, int cancelWidth, double scale)
{
    const int margin = KitScale::scaled(20, scale);
    // The window is the wider of two needs: the field with a margin on each side, or both buttons
    // with margins left, between and right. With a margin of 20, a 150 field and two 80 buttons
    // give max(190, 220) = 220.
    return std::max(fieldWidth + 2 * margin, okWidth + cancelWidth + 3 * margin);
}

} // namespace DateDialogLogic
