/*
 * Tests the static date texts and formatters of ZizavDate and how they reach the DlgDate dialog.
 * Each test picks a language with KitLanguage::SetCurrent, where rows 0, 1 and 2 expect English,
 * French and German. It then either calls SetLangageDate, which fills the static Str* fields and
 * PBHeightDate, or calls lookup functions that read the current language directly. Static state
 * carries from one test slot to the next: init resets the language to 0 but never the texts. So
 * the empty-text check relies on running before any SetLangageDate call, and the unknown-language
 * test loads German first. For the whole run, picture lookups are pointed at an empty temporary
 * folder.
 */
#include "dates/DlgDate.h"
#include "dates/ZizavDate.h"
#include "kit/KitLanguage.h"
#include "platform/FileRef.h"
#include "platform/FileRef_p.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Qt Test runs the private slots in declaration order, so that order is part of the test:
// textsAreEmptyBeforeFirstSetLangageDate must stay the first test slot after initTestCase.
class TestZizavDate : public QObject
{
    Q_OBJECT

private slots:
    // SetLangageDate labels the date dialog, which needs no pictures here.
    void initTestCase()
    {
        // QTemporaryDir creates the folder empty when the member is built; if that failed, the run
        // stops here rather than handing a missing path to the resources hook.
        QVERIFY(m_noPictures.isValid());
        // Set once, before any test builds the date dialog, so every later picture lookup in the
        // run gets this empty folder.
        FileRefHooks::setResourcesFolderForTests(m_noPictures.path());
    }
    // Called before every test function and every data row, so each starts in language 0; the
    // static texts filled by SetLangageDate are not touched and carry over between tests.
    void init() { KitLanguage::SetCurrent(0); }
    void cleanupTestCase()
    {
        // The language and the resources hook are put back before the temporary folder is removed
        // along with the test object.
        KitLanguage::SetCurrent(0);
        FileRefHooks::setResourcesFolderForTests(QString());
    }

    // Runs first: nothing has set the texts yet.
    void textsAreEmptyBeforeFirstSetLangageDate()
    {
        // A list of pointers lets one loop check all ten static strings without copying them;
        // every one must still be empty.
        for (const QString *text : {&ZizavDate::StrOkDate, &ZizavDate::StrCancelDate, &ZizavDate::StrFormat,
                                    &ZizavDate::StrInitialValue, &ZizavDate::StrGoToDate, &ZizavDate::StrCalandarTitle,
                                    &ZizavDate::StrYearChoice, &ZizavDate::StrMonthChoice, &ZizavDate::StrYear,
                                    &ZizavDate::StrMonth})
            QVERIFY(text->isEmpty());
        // The button height also starts at zero and is set only by SetLangageDate.
        QCOMPARE(ZizavDate::PBHeightDate, 0);
    }

    // Rows are keyed by language number 0, 1 and 2; each list follows the column order given in
    // the comment below, with the weekday initials last.
    void setLangageDate_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QStringList>("texts");
        // Ok, Cancel, format, go to, calendar title, year choice, month choice, year, month, initials
        QTest::newRow("English") << 0
                                 << QStringList{"Ok", "Cancel", "DD/MM/YYYY", "Go to date:", "Calendar", "Year choice",
                                                "Month choice", "Year", "Month", "S\tM\tT\tW\tT\tF\tS\t"};
        QTest::newRow("French") << 1
                                << QStringList{"Ok", "Annuler", "JJ/MM/AAAA", "Aller à la date:", "Calendrier",
                                               "Choix de l'année", "Choix du mois", "Année", "Mois",
                                               "D\tL\tM\tM\tJ\tV\tS\t"};
        QTest::newRow("German") << 2
                                << QStringList{"Ok", "Abbrechen", "TT/MM/JJJJ", "Gehe zu Datum:", "Kalender", "Jahr Wahl",
                                               "Month Wahl", "Jahr", "Monat", "S\tM\tD\tM\tD\tF\tS\t"};
    }
    void setLangageDate()
    {
        QFETCH(int, langage);
        QFETCH(QStringList, texts);
        KitLanguage::SetCurrent(langage);
        ZizavDate::SetLangageDate();
        // Built in the same order as the data lists, which puts StrInitialValue last, so the two
        // lists compare element by element.
        const QStringList actual{ZizavDate::StrOkDate,      ZizavDate::StrCancelDate,    ZizavDate::StrFormat,
                                 ZizavDate::StrGoToDate,    ZizavDate::StrCalandarTitle, ZizavDate::StrYearChoice,
                                 ZizavDate::StrMonthChoice, ZizavDate::StrYear,          ZizavDate::StrMonth,
                                 ZizavDate::StrInitialValue};
        QCOMPARE(actual, texts);
        // SetLangageDate sets the height to 20 for every known language.
        QCOMPARE(ZizavDate::PBHeightDate, 20);

        // Seven one-letter headings, each ended by a tab: 14 characters, an empty eighth field.
        QCOMPARE(ZizavDate::StrInitialValue.size(), 14);
        // Splitting "S\tM\tT\tW\tT\tF\tS\t" at tabs gives seven letters plus the empty string
        // after the last tab, hence 8 fields.
        const QStringList fields = ZizavDate::StrInitialValue.split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 8);
        QVERIFY(fields.last().isEmpty());
        // GetInitialValue returns the same text for the current language as the field that
        // SetLangageDate stored.
        QCOMPARE(ZizavDate::GetInitialValue(), ZizavDate::StrInitialValue);
    }

    // 3 lies just past the highest known language and -1 just below the lowest.
    void unknownLanguageKeepsTexts_data()
    {
        QTest::addColumn<int>("langage");
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
    }
    void unknownLanguageKeepsTexts()
    {
        QFETCH(int, langage);
        // German is loaded first so that kept texts can be told apart from the English ones that
        // init leaves as the current language.
        KitLanguage::SetCurrent(2);
        ZizavDate::SetLangageDate();
        // Zeroing the height shows whether the unknown-language call below still sets it.
        ZizavDate::PBHeightDate = 0;
        KitLanguage::SetCurrent(langage);
        ZizavDate::SetLangageDate();
        QCOMPARE(ZizavDate::StrCancelDate, QStringLiteral("Abbrechen"));
        QCOMPARE(ZizavDate::StrMonthChoice, QStringLiteral("Month Wahl"));
        // The height is set again even though the texts are kept.
        QCOMPARE(ZizavDate::PBHeightDate, 20);
        // The lookup functions read the current language themselves and return empty strings for
        // an unknown one, while the stored fields keep German.
        QCOMPARE(ZizavDate::GetMonthStr(1), QString());
        QCOMPARE(ZizavDate::GetDayStr(1), QString());
        QCOMPARE(ZizavDate::GetLongDate(9, 3, 3, 2010), QString());
        QCOMPARE(ZizavDate::GetInitialValue(), QString());
        // CopyHelpTag takes the language as an argument and also returns an empty string for an
        // unknown one.
        QCOMPARE(ZizavDate::CopyHelpTag(langage), QString());
    }

    // Rows "0-1" to "2-12" cover every language and month. The table is indexed by month - 1, so
    // month 3 in language 2 expects german[2], "Mars".
    void monthNames_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("name");
        const QStringList english{"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
        const QStringList french{"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                 "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
        const QStringList german{"Januar", "Februar", "Mars",      "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
        const QList<QStringList> tables{english, french, german};
        for (int langage = 0; langage < 3; ++langage)
            for (int month = 1; month <= 12; ++month)
                QTest::addRow("%d-%d", langage, month) << langage << month << tables[langage][month - 1];
        // One out-of-range month below and two above or below, each in a different language; all
        // expect an empty name.
        QTest::newRow("month 0") << 0 << 0 << QString();
        QTest::newRow("month 13") << 1 << 13 << QString();
        QTest::newRow("month -1") << 2 << -1 << QString();
    }
    void monthNames()
    {
        QFETCH(int, langage);
        QFETCH(int, month);
        QFETCH(QString, name);
        KitLanguage::SetCurrent(langage);
        QCOMPARE(ZizavDate::GetMonthStr(month), name);
    }

    // Days run from 1 to 7 with 1 as Sunday, so dayOfWeek 3 expects tables[langage][2], Tuesday.
    void dayNames_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("dayOfWeek");
        QTest::addColumn<QString>("name");
        const QList<QStringList> tables{
            {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
            {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
            {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}};
        for (int langage = 0; langage < 3; ++langage)
            for (int day = 1; day <= 7; ++day)
                QTest::addRow("%d-%d", langage, day) << langage << day << tables[langage][day - 1];
        QTest::newRow("day 0") << 0 << 0 << QString();
        QTest::newRow("day 8") << 1 << 8 << QString();
    }
    void dayNames()
    {
        QFETCH(int, langage);
        QFETCH(int, dayOfWeek);
        QFETCH(QString, name);
        KitLanguage::SetCurrent(langage);
        QCOMPARE(ZizavDate::GetDayStr(dayOfWeek), name);
    }

    // Columns follow the argument order of GetLongDate: day, day of week, month, year. English
    // puts commas after the weekday and the day, French uses none, and German uses one before the
    // year.
    void longDate_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("dayOfWeek");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << 0 << 9 << 3 << 3 << 2010 << "Tuesday, March 9, 2010";
        QTest::newRow("French") << 1 << 9 << 3 << 3 << 2010 << "Mardi 9 Mars 2010";
        QTest::newRow("German keeps its Mars") << 2 << 9 << 3 << 3 << 2010 << "Dienstag 9 Mars, 2010";
        // Month 13 has no name, so the spaces on either side of it end up side by side.
        QTest::newRow("no month leaves two blanks") << 0 << 9 << 3 << 13 << 2010 << "Tuesday,  9, 2010";
        // The weekday comes only from the argument: with 1 the same day, month and year read
        // Sunday.
        QTest::newRow("weekday taken as given") << 0 << 9 << 1 << 3 << 2010 << "Sunday, March 9, 2010";
        // Day 0 and year -5 are printed as given, with no range check; month 8 in French is Août.
        QTest::newRow("zero and negative numbers") << 1 << 0 << 2 << 8 << -5 << "Lundi 0 Août -5";
        QTest::newRow("French accents") << 1 << 31 << 7 << 12 << 2026 << "Samedi 31 Décembre 2026";
    }
    void longDate()
    {
        QFETCH(int, langage);
        QFETCH(int, day);
        QFETCH(int, dayOfWeek);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, text);
        KitLanguage::SetCurrent(langage);
        QCOMPARE(ZizavDate::GetLongDate(day, dayOfWeek, month, year), text);
    }

    // CopyHelpTag and PasteHelpTag take the language as an argument, so this test never calls
    // SetCurrent.
    void helpTags_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("paste");
        QTest::newRow("English") << 0 << "Copy date" << "Paste date";
        QTest::newRow("French") << 1 << "Copier la date" << "Coller la date";
        QTest::newRow("German") << 2 << "Kopiere Datum" << "Einfügen Datum";
    }
    void helpTags()
    {
        QFETCH(int, langage);
        QFETCH(QString, copy);
        QFETCH(QString, paste);
        QCOMPARE(ZizavDate::CopyHelpTag(langage), copy);
        QCOMPARE(ZizavDate::PasteHelpTag(langage), paste);
    }

    // The tooltips go to the date dialog's own copy and paste buttons; an
    // unknown language leaves them as they were.
    void helpTagsOfTheDateDialog()
    {
        KitLanguage::SetCurrent(2);
        ZizavDate::SetLangageDate();
        // Instance returns one shared dialog, so all three steps below check the same two buttons.
        DlgDate &dialog = DlgDate::Instance();
        QCOMPARE(dialog.BBCopy()->toolTip(), QStringLiteral("Kopiere Datum"));
        QCOMPARE(dialog.BBPaste()->toolTip(), QStringLiteral("Einfügen Datum"));
        // Language 3 is unknown, so the tooltips and the calendar title keep the German texts.
        KitLanguage::SetCurrent(3);
        ZizavDate::SetLangageDate();
        QCOMPARE(dialog.BBCopy()->toolTip(), QStringLiteral("Kopiere Datum"));
        QCOMPARE(dialog.BBPaste()->toolTip(), QStringLiteral("Einfügen Datum"));
        QCOMPARE(ZizavDate::StrCalandarTitle, QStringLiteral("Kalender"));
        // Switching back to English shows that the buttons still follow later calls.
        KitLanguage::SetCurrent(0);
        ZizavDate::SetLangageDate();
        QCOMPARE(dialog.BBCopy()->toolTip(), QStringLiteral("Copy date"));
        QCOMPARE(dialog.BBPaste()->toolTip(), QStringLiteral("Paste date"));
        QCOMPARE(ZizavDate::StrCalandarTitle, QStringLiteral("Calendar"));
    }

    // Compares the Version C string, read as Latin-1, with the expected release text.
    void version() { QCOMPARE(QString::fromLatin1(ZizavDate::Version), QStringLiteral("2.0.5")); }

private:
    // Empty folder handed to FileRefHooks in initTestCase; it exists as long as the test object
    // does.
    QTemporaryDir m_noPictures;
};

// QTEST_MAIN provides main() and the application object that the dialog needs; the moc include
// that follows is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestZizavDate)
#include "tst_zizavdate.moc"
