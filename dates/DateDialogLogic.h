#pragma once

#include "kit/KitExport.h"
#include "platform/Date.h"

#include <QString>

// The arithmetic and layout rules behind the date dialog and the year-or-month
// dialog, kept apart from the widgets so they can be checked from tables.
namespace DateDialogLogic QUORVANE_KIT_EXPORT {

// --- Moving the working date ------------------------------------------------
// Each keeps the time of day. A day that the target month lacks becomes that
// month's last day (31 January + 1 month is the 28th or 29th of February), so
// a step never lands in the month after the one asked for. Years before 1 do
// not exist in the calendar and years after 9999 are beyond Date's range; a
// move there leaves the date as it was.
Date WithMonth(const Date &date, int month);
Date WithYear(const Date &date, int year);
Date NextMonth(const Date &date);
Date PreviousMonth(const Date &date);
Date NextYear(const Date &date);
Date PreviousYear(const Date &date);

// A field's value is handed on only when the text on screen is that value:
// not empty, not an unfinished sign, and not a text that the field refused
// with its red warning (the field then still holds the value from before).
bool FieldHoldsItsValue(const QString &text, double value);

// The date dialog's result: the working date with the time of day it was
// loaded with replaced by the time in the three fields.
double ResultSeconds(double workingSeconds, qint32 loadedHour, qint32 loadedMinute, qint32 loadedSecond,
                     double hourField, double minuteField, double secondField);

// --- Date dialog layout ------------------------------------------------------
struct DlgDateSizes {
    int windowWidth = 250;
    int calendarTop = 32;
    int calendarHeight = 136;
    int stepperHeight = 20; // the month row's buttons
    int hourFieldHeight = 0;
    int fullDateHeight = 20;
    int copyHeight = 28;
    int pasteWidth = 28;
    int okHeight = 20;
    // The design's gaps and margins grow by this (KitScale).
    double scale = 1.0;
};
struct DlgDatePlaces {
    int monthRowTop = 0;
    int timeRowTop = 0;
    int fullDateTop = 0;
    int copyLeft = 0;
    int copyTop = 0;
    int pasteLeft = 0;
    int pasteTop = 0;
    int okTop = 0;
    int windowHeight = 0;
};
// Stacks the rows from the calendar down and sizes the window to them.
DlgDatePlaces StackDlgDate(const DlgDateSizes &sizes);

struct TimeFieldLefts {
    int hour = 0;
    int minute = 0;
    int second = 0;
};
// Hour at the left margin, second at the right one, minute centred by the
// second field's width (the three are laid out alike).
TimeFieldLefts PlaceTimeFields(int windowWidth, int secondFieldWidth, int margin = 20);

// Heights of the month grid for a month that fits in five weeks, and
// otherwise: the heading and five or six rows.
int CalendarHeight(bool reduceWeek, int rowHeight = 20, int headingHeight = 17);

// --- Year-or-month dialog layout -----------------------------------------------
struct DlgAskDatePlaces {
    int fieldLeft = 0;
    int okLeft = 0;
    int cancelLeft = 0;
    int buttonsTop = 0;
    int windowHeight = 0;
};
// The year or month field stands this far below the window's top edge.
inline constexpr int kAskFieldTop = 14;
// The field centred, the buttons 10 below it at both margins, 20 below them to
// the bottom edge, those gaps grown by `scale`; the window's width is
// whatever the user left it.
DlgAskDatePlaces PlaceDlgAskDate(int windowWidth, int fieldWidth, int fieldTop, int fieldHeight, int cancelWidth,
                                 int buttonHeight, double scale = 1.0);
// The narrowest window in which the field and both buttons stand whole
// between the margins.
int DlgAskDateWidth(int fieldWidth, int okWidth, int cancelWidth, double scale = 1.0);

} // namespace DateDialogLogic
