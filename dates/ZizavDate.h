#pragma once

#include "kit/KitExport.h"

#include <QString>

// The language table of the date controls: captions and titles of the two
// date dialogs, the weekday initials of the month grid, and month, weekday
// and whole-date names in the interface language (KitLanguage::Current()).
namespace ZizavDate QUORVANE_KIT_EXPORT {

inline constexpr const char *Version = "2.0.5";

// Empty (and PBHeightDate 0) until the first SetLangageDate.
extern QString StrOkDate;
extern QString StrCancelDate;
extern QString StrFormat;
extern QString StrInitialValue;
extern QString StrGoToDate;
extern QString StrCalandarTitle;
extern QString StrYearChoice;
extern QString StrMonthChoice;
extern QString StrYear;
extern QString StrMonth;
extern qint32 PBHeightDate;

// Assigns the texts above for the current language and gives the copy and
// paste buttons of the date dialog their tooltips. An unknown language keeps
// every text and tooltip as it was; PBHeightDate becomes 20 in every case.
void SetLangageDate();

// These read the language at every call and keep nothing. Numbers out of
// range, or an unknown language, give the empty text.
QString GetMonthStr(qint32 month);    // 1 January .. 12 December
QString GetDayStr(qint32 dayOfWeek);  // 1 Sunday .. 7 Saturday
QString GetLongDate(qint32 day, qint32 dayOfWeek, qint32 month, qint32 year);

// The weekday initials of the current language, Sunday first, each followed
// by a tab (the form of StrInitialValue), so the month grid can label its
// columns in the language in force even before SetLangageDate has run.
QString GetInitialValue();

// The tooltips of the date dialog's copy and paste buttons for a language;
// empty texts for an unknown one.
QString CopyHelpTag(qint32 langage);
QString PasteHelpTag(qint32 langage);

} // namespace ZizavDate
