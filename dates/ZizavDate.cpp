/*
 * Fills the date controls' shared texts from a fixed table of three languages, chosen by
 * KitLanguage::Current(). SetLangageDate copies one row of the table into the namespace's globals
 * and also reaches DlgDate::Instance() to label its copy and paste buttons, so that dialog must be
 * obtainable whenever it runs. The Get and help-tag functions read the table directly at every
 * call, so they follow a change of language without waiting for SetLangageDate. Every lookup goes
 * through textsFor, which turns an out-of-range language into null, and so into an empty text or
 * no change at all.
 */
#include "dates/ZizavDate.h"

#include "dates/DlgDate.h"
#include "kit/KitLanguage.h"
#include "platform/TextFunctions.h"

#include <QToolButton>

#include <array>
#include <utility>

namespace ZizavDate {

// Definitions of the header's globals; they hold whatever the last successful SetLangageDate
// wrote, in the language of that call.
QString StrOkDate;
QString StrCancelDate;
QString StrFormat;
QString StrInitialValue;
QString StrGoToDate;
QString StrCalandarTitle;
QString StrYearChoice;
QString StrMonthChoice;
QString StrYear;
QString StrMonth;
qint32 PBHeightDate = 0;

namespace {

// One language's row: null-terminated UTF-16 literals. Months and days are indexed from zero here,
// while their callers count from one.
struct LanguageTexts {
    const char16_t *okDate;
    const char16_t *cancelDate;
    const char16_t *format;
    const char16_t *initials; // Sunday first, one letter each
    const char16_t *goToDate;
    const char16_t *calandarTitle;
    const char16_t *yearChoice;
    const char16_t *monthChoice;
    const char16_t *year;
    const char16_t *month;
    const char16_t *copyTag;
    const char16_t *pasteTag;
    std::array<const char16_t *, 12> months;
    std::array<const char16_t *, 7> days;
};

// English, French, German, in the order of the language index (KitLanguage).
const std::array<LanguageTexts, 3> kTexts = {{
    {u"Ok", u"Cancel", u"DD/MM/YYYY", u"SMTWTFS", u"Go to date:", u"Calendar", u"Year choice",
     u"Month choice", u"Year", u"Month", u"Copy date", u"Paste date",
     {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August",
      u"September", u"October", u"November", u"December"},
     {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"}},
    {u"Ok", u"Annuler", u"JJ/MM/AAAA", u"DLMMJVS", u"Aller à la date:", u"Calendrier",
     u"Choix de l'année", u"Choix du mois", u"Année", u"Mois", u"Copier la date", u"Coller la date",
     {u"Janvier", u"Février", u"Mars", u"Avril", u"Mai", u"Juin", u"Juillet", u"Août",
      u"Septembre", u"Octobre", u"Novembre", u"Décembre"},
     {u"Dimanche", u"Lundi", u"Mardi", u"Mercredi", u"Jeudi", u"Vendredi", u"Samedi"}},
    {u"Ok", u"Abbrechen", u"TT/MM/JJJJ", u"SMDMDFS", u"Gehe zu Datum:", u"Kalender", u"Jahr Wahl",
     u"Month Wahl", u"Jahr", u"Monat", u"Kopiere Datum", u"Einfügen Datum",
     // "Mars" is what the German table has always said for March.
     {u"Januar", u"Februar", u"Mars", u"April", u"Mai", u"Juni", u"Juli", u"August",
      u"September", u"Oktober", u"November", u"Dezember"},
     {u"Sonntag", u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag", u"Samstag"}},
}};

// Index 0 is English, 1 French, 2 German; a negative index or one of 3 and above gives null, so an
// unknown language never reads outside the table.
const LanguageTexts *textsFor(qint32 langage)
{
    if (langage < 0 || langage >= qint32(kTexts.size()))
        return nullptr;
    return &kTexts[size_t(langage)];
}

// Reads up to the literal's terminating zero, which every entry in kTexts has.
QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// Puts a tab after each initial, the last one included: "SMTWTFS" gives 7 letters and 7 tabs, 14
// characters in all.
QString initialsLine(const LanguageTexts &texts)
{
    QString line;
    for (const QChar initial : text(texts.initials)) {
        line += initial;
        line += QLatin1Char('\t');
    }
    return line;
}

// Numbers in the long date go through the platform's text function as a double.
QString intText(qint32 n)
{
    return Fw::Str(double(n));
}

} // namespace

void SetLangageDate()
{
    // The whole block is skipped for an unknown language, so the strings and the buttons' tooltips
    // keep their previous values.
    if (const LanguageTexts *texts = textsFor(KitLanguage::Current())) {
        StrOkDate = text(texts->okDate);
        StrCancelDate = text(texts->cancelDate);
        StrFormat = text(texts->format);
        StrInitialValue = initialsLine(*texts);
        StrGoToDate = text(texts->goToDate);
        StrCalandarTitle = text(texts->calandarTitle);
        StrYearChoice = text(texts->yearChoice);
        StrMonthChoice = text(texts->monthChoice);
        StrYear = text(texts->year);
        StrMonth = text(texts->month);
        // Fetching the dialog here ties this call to DlgDate; each of the two buttons takes the
        // same text as its tooltip and its accessible name.
        DlgDate &dialog = DlgDate::Instance();
        // The buttons show only a picture: a reader hears them by their tips.
        for (const auto &[button, tag] :
             {std::pair{dialog.BBCopy(), texts->copyTag}, std::pair{dialog.BBPaste(), texts->pasteTag}}) {
            button->setToolTip(text(tag));
            button->setAccessibleName(text(tag));
        }
    }
    // Set outside the if, so it becomes 20 even when the language is unknown.
    PBHeightDate = 20;
}

QString GetMonthStr(qint32 month)
{
    const LanguageTexts *texts = textsFor(KitLanguage::Current());
    if (!texts || month < 1 || month > 12)
        return QString();
    // The month counts from 1, so 3 reads months[2], the third name of the row.
    return text(texts->months[size_t(month - 1)]);
}

QString GetDayStr(qint32 dayOfWeek)
{
    const LanguageTexts *texts = textsFor(KitLanguage::Current());
    if (!texts || dayOfWeek < 1 || dayOfWeek > 7)
        return QString();
    return text(texts->days[size_t(dayOfWeek - 1)]);
}

// Builds the whole-date caption from the weekday and month names, in the word order of the
// language. An out-of-range weekday or month leaves an empty name but keeps the separators.
QString GetLongDate(qint32 day, qint32 dayOfWeek, qint32 month, qint32 year)
{
    const QString weekday = GetDayStr(dayOfWeek);
    const QString monthName = GetMonthStr(month);
    // 0 gives "Weekday, Month D, YYYY"; 1 gives "Weekday D Month YYYY"; 2 gives "Weekday D Month,
    // YYYY". Any other language returns an empty text.
    switch (KitLanguage::Current()) {
    case 0:
        return weekday + QStringLiteral(", ") + monthName + u' ' + intText(day) + QStringLiteral(", ") + intText(year);
    case 1:
        return weekday + u' ' + intText(day) + u' ' + monthName + u' ' + intText(year);
    case 2:
        return weekday + u' ' + intText(day) + u' ' + monthName + QStringLiteral(", ") + intText(year);
    default:
        return QString();
    }
}

// Builds the text on every call from the current language rather than reading StrInitialValue, so
// it is right even before SetLangageDate has run.
QString GetInitialValue()
{
    const LanguageTexts *texts = textsFor(KitLanguage::Current());
    return texts ? initialsLine(*texts) : QString();
}

// Takes the language as a parameter instead of the current one, so a caller can ask for any row of
// the table.
QString CopyHelpTag(qint32 langage)
{
    const LanguageTexts *texts = textsFor(langage);
    return texts ? text(texts->copyTag) : QString();
}

QString PasteHelpTag(qint32 langage)
{
    const LanguageTexts *texts = textsFor(langage);
    return texts ? text(texts->pasteTag) : QString();
}

} // namespace ZizavDate
