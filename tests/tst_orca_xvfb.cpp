// What a screen reader user hears: Debian's Orca, started on a virtual X
// display with a small window manager, in a private D-Bus session with the
// accessibility bus, listens to the real program while real key presses
// (XTest) walk it. Orca speaks to no synthesiser here: each utterance is a
// "SPEECH OUTPUT" line of its debug log, which the walk reads as it goes.
// Each step of the walk is a key and what Orca must say after it: the name,
// the role word and the value a sighted user sees, matched loosely enough to
// survive Orca's punctuation, strictly on those facts.
#include "shell/NetworkInfo.h"
#include "shell/Startup.h"
#include "shell/ZizavBasic.h"
#include "support/XvfbChild.h"
#ifdef QUORVANE_HAVE_XTEST
#include "support/XTestInput.h"
#endif

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr const char *kChildArgument = "--listen-with-orca";
// The program itself, run by this test's own executable with the maker's
// site on a loopback port that never answers: the update check waits on it,
// goes nowhere online, and asks whether to go on.
constexpr const char *kProgramArgument = "--run-the-program";
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kListener = QStringLiteral(QUORVANE_ORCA_DIR "/listen.py");

// The program is built beside the tests.
QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane");
}

// The program is run as the real one is, from this executable, with the
// site's address given.
QStringList programArguments(const QString &siteRoot)
{
    return {QLatin1String(kProgramArgument), siteRoot};
}

// Keysyms of the keys the walk presses.
constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kShiftL = 0xffe1;
constexpr std::uint32_t kReturn = 0xff0d;
constexpr std::uint32_t kEscape = 0xff1b;
constexpr std::uint32_t kHome = 0xff50;
constexpr std::uint32_t kLeft = 0xff51;
constexpr std::uint32_t kUp = 0xff52;
constexpr std::uint32_t kRight = 0xff53;
constexpr std::uint32_t kDown = 0xff54;
constexpr std::uint32_t kEnd = 0xff57;
constexpr std::uint32_t kPageUp = 0xff55;
constexpr std::uint32_t kPageDown = 0xff56;
constexpr std::uint32_t kControlL = 0xffe3;
constexpr std::uint32_t kAltL = 0xffe9;
constexpr std::uint32_t kF11 = 0xffc8;
// Orca's own modifier in its desktop layout.
constexpr std::uint32_t kInsert = 0xff63;
constexpr std::uint32_t kSpace = 0x0020;
// Orca's review keys on the keypad (without Num Lock): the next item, and
// with Orca's modifier the whole object under the review cursor.
constexpr std::uint32_t kKeypadRight = 0xff98;
constexpr std::uint32_t kKeypadBegin = 0xff9d;

// Orca, Python, the program and the desktop's helpers all start on a machine
// that may be busy with other builds: every wait is for an event, and these
// limits only end a wait that something has already gone wrong with.
constexpr int kStartMs = 90000;
constexpr int kUtteranceMs = 20000;
// Once Orca has spoken after a key and then kept quiet this long without
// saying what was expected, it is not going to: the step has failed. Orca
// says all it makes of one event at once; a Tab that searches for a control
// moves on sooner.
constexpr int kQuietMs = 3000;
constexpr int kSearchQuietMs = 1500;

// One step of the walk: a key (none: what Orca says as the window comes up),
// and what Orca must and must not say after it, as patterns matched without
// regard to case against all it said since the key. With `tabsUpTo`, Tab is
// pressed until Orca says it, at most that many times: the step finds a
// control whose place in the order is checked elsewhere, or not the point.
// A step that `needsTheStepBefore` presses a key whose effect depends on
// where the focus is (Return presses the focused button): it is not taken
// when the step before it failed, nor is any after it, so a walk gone astray
// never presses what it did not mean to (Check Update would go online).
struct Step
{
    QString id;
    std::uint32_t key = 0;
    std::uint32_t modifier = 0;
    QStringList said;
    QStringList notSaid;
    int tabsUpTo = 0;
    bool needsTheStepBefore = false;
    // What ends a search without the step holding: the control was reached
    // and told otherwise, and the keys after it are still meant for it.
    QStringList foundBy = {};
    // A step whose answer comes after a wait of the program's own (a
    // question after a page did not come) listens this long, whatever
    // Orca says or keeps quiet about meanwhile.
    int patienceMs = 0;
};

enum Language { English = 0, French = 1 };

// The program's texts that change with its language. Orca itself runs in
// English in both sessions, so its role words are the same.
struct Texts
{
    QString checkUpdate;
    QString getDate;
    QString log;
    QString popup;
    QStringList timeFields;
    QLocale locale;
};

Texts textsOf(Language language)
{
    if (language == French)
        return {QStringLiteral("Vérifier les mises à jour"), QStringLiteral("Fixer une date"),
                QStringLiteral("Identification de version et relevé des événements"),
                QStringLiteral("Choix de l'icone du Container en bas à droite"),
                {QStringLiteral("Heure"), QStringLiteral("Minute"), QStringLiteral("Seconde")},
                QLocale(QLocale::French, QLocale::France)};
    return {QStringLiteral("Check Update"), QStringLiteral("Get date"), QStringLiteral("Versions ID and events log"),
            QStringLiteral("Right-Bottom Container icon choice"),
            {QStringLiteral("Hour"), QStringLiteral("Minute"), QStringLiteral("Second")},
            QLocale(QLocale::English, QLocale::UnitedKingdom)};
}

QString literally(const QString &text)
{
    return QRegularExpression::escape(text);
}

// A number alone: a value in its whole.
QString number(const QString &value)
{
    return QStringLiteral("(^|[^\\d.,])") + literally(value) + QStringLiteral("($|[^\\d])");
}

// A day of the grid told as a date: its weekday, its number and its month,
// in the last thing Orca said.
QStringList dayTold(const QDate &day, const QLocale &locale)
{
    const QString last = QStringLiteral("(?=[^|]*$)");
    return {literally(locale.dayName(day.dayOfWeek(), QLocale::LongFormat)) + last,
            number(QString::number(day.day())) + last,
            literally(locale.monthName(day.month(), QLocale::LongFormat)) + last};
}

// A day told as a date in one of the things Orca said, among others.
QStringList dateSaid(const QDate &day, const QLocale &locale)
{
    return {QStringLiteral("(^|\\| )(?=[^|]*%1)(?=[^|]*%2)(?=[^|]*%3)(?=[^|]*%4)")
                .arg(literally(locale.dayName(day.dayOfWeek(), QLocale::LongFormat)), number(QString::number(day.day())),
                     literally(locale.monthName(day.month(), QLocale::LongFormat)), QString::number(day.year()))};
}

// The weekdays other than the day's: none of them is said when the day is
// told alone (a whole week read out says them all).
QStringList otherWeekdays(const QDate &day, const QLocale &locale)
{
    QStringList others;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        if (weekday != day.dayOfWeek())
            others << QStringLiteral("\\b") + literally(locale.dayName(weekday, QLocale::LongFormat)) + QStringLiteral("\\b");
    }
    return others;
}

// ---- Keys that land where they are meant to ----------------------------------

// On the upper knob at 90 degrees: End and Home turn it to the ends of the
// turn, and say so in degrees.
QList<Step> knobEndSteps()
{
    const QStringList notRadians{QStringLiteral("\\d\\.\\d\\d")};
    return {Step{QStringLiteral("End on the upper knob turns it to 359"), kEnd, 0, {number(QStringLiteral("359"))},
                 notRadians, 0},
            Step{QStringLiteral("Home on the upper knob turns it to 0"), kHome, 0, {number(QStringLiteral("0"))},
                 notRadians, 0}};
}

// On the right upright slider (0 to 400, a tick every 50) at 200: Up says
// the tick's own value, 250, never the 251 its pixel would give; Down goes
// back to 200.
QList<Step> sliderTickSteps()
{
    return {Step{QStringLiteral("Up on the right upright slider says 250"), kUp, 0, {number(QStringLiteral("250"))},
                 {number(QStringLiteral("251")), number(QStringLiteral("249"))}, 0},
            Step{QStringLiteral("Down on the right upright slider says 200"), kDown, 0,
                 {number(QStringLiteral("200"))}, {number(QStringLiteral("201")), number(QStringLiteral("199"))}, 0}};
}

// In the date dialog, on the year `year` the grid shows: the year choice
// opens from its label, 2030 is typed over the year digit by digit, Tab
// takes it and Shift+Tab comes back to it, and Escape leaves the choice with
// the grid as it was. No bound warning comes on the way: a warning box would
// hold the focus, and only the closed choice hands it back to the year label.
QList<Step> yearTypedSteps(Language language, int year)
{
    const QString choice = language == French ? QStringLiteral("Choix de l'année") : QStringLiteral("Year choice");
    const QString label = literally(QString::number(year)) + QStringLiteral("\\W+push button");
    const QStringList noWarning{QStringLiteral("\\balert\\b"), QStringLiteral("\\bminimum\\b"),
                                QStringLiteral("\\bmaximum\\b")};
    QList<Step> steps;
    steps << Step{QStringLiteral("Tab to the year"), kTab, 0, {label}, {}, 16};
    steps << Step{QStringLiteral("Return opens the year choice"), kReturn, 0, {literally(choice)}, {}, 0, true};
    // Each digit goes in silently: nothing is awaited after it, and what was
    // said meanwhile is heard with the key that closes the choice.
    for (const char digit : {'2', '0', '3', '0'})
        steps << Step{QStringLiteral("Type %1 of 2030 into the year").arg(QLatin1Char(digit)), std::uint32_t(digit), 0,
                      {}, noWarning, 0, true};
    // Leaving the field takes the year; coming back tells it whole.
    steps << Step{QStringLiteral("Tab from the year to Ok, no warning heard"), kTab, 0,
                  {QStringLiteral("\\bOk\\W+push button")}, noWarning, 0, true};
    steps << Step{QStringLiteral("Shift+Tab back tells the year typed, 2030"), kTab, kShiftL,
                  {number(QStringLiteral("2030"))}, noWarning, 0, true};
    steps << Step{QStringLiteral("Escape closes the year choice with no warning heard"), kEscape, 0, {label},
                  noWarning, 0, true};
    return steps;
}

// The program's texts that the walk through the message boxes and Paste
// date hears.
struct MessageTexts
{
    QString question;
    QString goOn;
    QString copyDate;
    QString pasteDate;
    QString pasteWord;
};

MessageTexts messageTextsOf(Language language)
{
    if (language == French)
        return {QStringLiteral("La recherche à l'adresse:"), QStringLiteral("Voulez-vous continuer ?"),
                QStringLiteral("Copier la date"), QStringLiteral("Coller la date"), QStringLiteral("Coller")};
    return {QStringLiteral("Research at:"), QStringLiteral("Do you want to continue ?"), QStringLiteral("Copy date"),
            QStringLiteral("Paste date"), QStringLiteral("Paste")};
}

// From the main window: the update check's question heard whole, and Paste
// date heard unavailable until a date is copied.
QList<Step> messagesWalkOf(Language language)
{
    const Texts texts = textsOf(language);
    const MessageTexts message = messageTextsOf(language);

    QList<Step> walk;
    // The update check on a site that never answers: the question after
    // the wait is heard whole, the address and what it asks.
    walk << Step{QStringLiteral("Tab until Check Update"), kTab, 0,
                 {literally(texts.checkUpdate) + QStringLiteral("\\W*push button")}, {}, 25};
    Step question{QStringLiteral("Return checks and the question is heard whole"), kReturn, 0,
                  {literally(message.question) + QStringLiteral("[^|]*127\\.0\\.0\\.1[^|]*") + literally(message.goOn)},
                  {}, 0, true};
    question.patienceMs = 90000;
    walk << question;
    walk << Step{QStringLiteral("Escape answers No"), kEscape, 0, {literally(texts.checkUpdate)}, {}, 0, true};

    // Paste date before a copy: Tab passes it by, Orca's review cursor
    // reaches it on Copy date's row, and Orca+5 tells it whole.
    walk << Step{QStringLiteral("Tab until Get date again"), kTab, 0,
                 {literally(texts.getDate) + QStringLiteral("\\W*push button")}, {}, 20};
    walk << Step{QStringLiteral("Return opens the date dialog again"), kReturn, 0, {QStringLiteral("\\bdialog\\b")}, {}, 0, true};
    walk << Step{QStringLiteral("Tab until Copy date"), kTab, 0,
                 {literally(message.copyDate) + QStringLiteral("\\W*push button")}, {}, 16};
    walk << Step{QStringLiteral("The review cursor moves on to Paste date"), kKeypadRight, 0,
                 {QStringLiteral("(^|\\| )") + literally(message.pasteWord) + QStringLiteral("\\b")}, {}, 4, true};
    walk << Step{QStringLiteral("Orca+5 hears Paste date unavailable"), kKeypadBegin, kInsert,
                 {literally(message.pasteDate) + QStringLiteral("[^|]*\\bgrayed\\b")}, {}, 0, true};
    walk << Step{QStringLiteral("Space on Copy date copies"), kSpace, 0, {}, {}, 0, true};
    walk << Step{QStringLiteral("Tab to Paste date, now available"), kTab, 0,
                 {literally(message.pasteDate) + QStringLiteral("\\W*push button")}, {QStringLiteral("grayed")}, 0, true};
    walk << Step{QStringLiteral("Escape closes the date dialog again"), kEscape, 0, {literally(texts.getDate)}, {}, 0, true};
    return walk;
}

// The program's texts that the walk through the menus and the about box hears.
struct MenuTexts
{
    // The letters of the Edit and Help menus' titles.
    std::uint32_t editLetter;
    std::uint32_t helpLetter;
    QString cut;
    QString copy;
    QString helpFirst;
    QString about;
    QString updateLink;
    QString mailLink;
};

MenuTexts menuTextsOf(Language language)
{
    if (language == French)
        return {'d', 'a', QStringLiteral("Couper"), QStringLiteral("Copier"),
                QStringLiteral("Aide de Quorvane"), QStringLiteral("À propos de Quorvane"),
                QStringLiteral("pour les mises à jour visiter le site"),
                QStringLiteral("suggestions et remarques, écrivez à")};
    return {'e', 'h', QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Quorvane help"),
            QStringLiteral("About Quorvane"), QStringLiteral("for updates, visit the site"),
            QStringLiteral("suggestions and comments, write to")};
}

// Words in order, whatever Orca makes of the punctuation between them.
QString words(const QString &text)
{
    QStringList parts;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts))
        parts << literally(word);
    return QStringLiteral("\\b") + parts.join(QStringLiteral("\\W+")) + QStringLiteral("\\b");
}

// From the main window: the Edit menu opened by Alt and its letter acts on
// the field whose text is selected, and the about box's links are each
// heard with what they are for.
QList<Step> menusWalkOf(Language language)
{
    const MenuTexts menu = menuTextsOf(language);
    const QString grayed = QStringLiteral("\\bgrayed\\b");
    // The last thing Orca said, alone.
    const QString last = QStringLiteral("(?=[^|]*$)");

    QList<Step> walk;
    walk << Step{QStringLiteral("Tab until the lone field"), kTab, 0, {QStringLiteral("CEditNum1")}, {}, 25};
    walk << Step{QStringLiteral("Ctrl+A selects the field's text"), 'a', kControlL, {}, {}, 0, true};
    // The menu opens on its first available entry: Undo has nothing to undo.
    walk << Step{QStringLiteral("Alt and the Edit menu's letter open it on Cut, available"), menu.editLetter, kAltL,
                 {words(menu.cut) + last}, {grayed}, 0, true};
    walk << Step{QStringLiteral("Down to Copy, available"), kDown, 0, {words(menu.copy) + last}, {grayed}, 0, true};
    walk << Step{QStringLiteral("Escape until the lone field"), kEscape, 0, {QStringLiteral("CEditNum1")}, {}, 3, true};

    // The about box by keys: its two links, each with its caption's purpose.
    walk << Step{QStringLiteral("Alt and the Help menu's letter open it"), menu.helpLetter, kAltL,
                 {words(menu.helpFirst)}, {}, 0, true};
    walk << Step{QStringLiteral("Down until About"), kDown, 0, {words(menu.about)}, {}, 6, true};
    walk << Step{QStringLiteral("Return opens the about box"), kReturn, 0, {QStringLiteral("\\bdialog\\b")}, {}, 0, true};
    walk << Step{QStringLiteral("Tab until the site's link"), kTab, 0,
                 {QStringLiteral("Maravell\\W+") + words(menu.updateLink) + QStringLiteral("\\W+link\\b")},
                 {words(menu.mailLink)}, 6, true};
    walk << Step{QStringLiteral("Tab to the address's link"), kTab, 0,
                 {QStringLiteral("Maravell\\W+") + words(menu.mailLink) + QStringLiteral("\\W+link\\b")},
                 {words(menu.updateLink)}, 0, true};
    walk << Step{QStringLiteral("Escape closes the about box"), kEscape, 0, {QStringLiteral("\\w")}, {}, 0, true};
    return walk;
}

// The walk in a language, from the day the program opens its date dialog on.
QList<Step> walkOf(Language language, const QDate &today)
{
    const Texts texts = textsOf(language);
    const auto role = [](const char *word) { return QStringList{QStringLiteral("\\b%1\\b").arg(QLatin1String(word))}; };
    // A spin button is never told as a text (the field left behind may say
    // that its text is no longer selected).
    const auto notText = [](const QString &name) { return QStringList{literally(name) + QStringLiteral("\\W+text\\b")}; };
    const QStringList notRadians{QStringLiteral("\\d\\.\\d\\d")};

    const auto stop = [](const QString &id, const QStringList &said, const QStringList &notSaid = {}) {
        return Step{id, kTab, 0, said, notSaid, 0};
    };
    const auto key = [](const QString &id, std::uint32_t keysym, const QStringList &said,
                        const QStringList &notSaid = {}) { return Step{id, keysym, 0, said, notSaid, 0}; };

    QList<Step> walk;
    // The main window, Tab after Tab in reading order.
    walk << Step{QStringLiteral("window opens on Check Update"), 0, 0,
                 QStringList{literally(texts.checkUpdate)} + role("push button"), {}, 0};
    walk << stop(QStringLiteral("Tab to Get date"), QStringList{literally(texts.getDate)} + role("push button"));
    walk << stop(QStringLiteral("Tab to the lone field"), {QStringLiteral("CEditNum1"), number(QStringLiteral("6.14"))});
    walk << stop(QStringLiteral("Tab to the upper knob"),
                 QStringList{QStringLiteral("RoundButton1"), number(QStringLiteral("90"))} + role("dial"), notRadians);
    walk << key(QStringLiteral("Up on the upper knob"), kUp, {number(QStringLiteral("91"))}, notRadians);
    walk << key(QStringLiteral("Down on the upper knob"), kDown, {number(QStringLiteral("90"))}, notRadians);
    walk << knobEndSteps();
    walk << stop(QStringLiteral("Tab to the standard field"),
                 QStringList{literally(QStringLiteral("Hauteur relative (en pixels)")), number(QStringLiteral("3.14"))}
                     + role("spin button"),
                 notText(QStringLiteral("Hauteur relative (en pixels)")));
    walk << stop(QStringLiteral("Tab to the up-down field"),
                 QStringList{literally(QStringLiteral("Height (in pixels)")), number(QStringLiteral("3.14"))}
                     + role("spin button"),
                 notText(QStringLiteral("Height (in pixels)")));
    walk << key(QStringLiteral("Up on the up-down field"), kUp, {QStringLiteral("\\d")},
                {QStringLiteral("\\btext\\b"), QStringLiteral("unselected"), number(QStringLiteral("3.14"))});
    walk << stop(QStringLiteral("Tab to the left-right field"),
                 QStringList{literally(QStringLiteral("Width (pixels)")), number(QStringLiteral("3.14"))}
                     + role("spin button"),
                 notText(QStringLiteral("Width (pixels)")));
    walk << stop(QStringLiteral("Tab to the long button"),
                 QStringList{literally(QStringLiteral("A very very long button"))} + role("push button"));
    walk << stop(QStringLiteral("Tab to the popup"),
                 QStringList{literally(texts.popup)} + role("combo box"));
    walk << stop(QStringLiteral("Tab to the log"), {literally(texts.log)});
    walk << stop(QStringLiteral("Tab to the left upright slider"),
                 QStringList{QStringLiteral("SliderV2"), number(QStringLiteral("100"))} + role("slider"));
    walk << stop(QStringLiteral("Tab to the right upright slider"),
                 QStringList{QStringLiteral("SliderV1"), number(QStringLiteral("200"))} + role("slider"));
    walk << sliderTickSteps();
    walk << stop(QStringLiteral("Tab to the upper level slider"),
                 QStringList{QStringLiteral("SliderH1"), number(QStringLiteral("1000"))} + role("slider"));
    walk << stop(QStringLiteral("Tab to the lower level slider"),
                 QStringList{QStringLiteral("SliderH2"), number(QStringLiteral("100"))} + role("slider"));
    walk << stop(QStringLiteral("Tab to the lower knob"),
                 QStringList{QStringLiteral("RoundButton2"), number(QStringLiteral("0"))} + role("dial"), notRadians);
    walk << key(QStringLiteral("Up on the lower knob"), kUp, {number(QStringLiteral("1"))}, notRadians);
    walk << stop(QStringLiteral("Tab round to Check Update"), {literally(texts.checkUpdate)});
    walk << Step{QStringLiteral("Shift+Tab back to the lower knob"), kTab, kShiftL,
                 {QStringLiteral("RoundButton2"), number(QStringLiteral("1"))}, notRadians, 0};
    // The date dialog, opened on today from Get date (found whatever the
    // order): the grid tells the chosen day, then each day the keys reach,
    // with its weekday.
    walk << Step{QStringLiteral("Tab until Get date"), kTab, 0,
                 {literally(texts.getDate) + QStringLiteral("\\W*push button")}, {}, 20};
    walk << Step{QStringLiteral("Return opens the date dialog"), kReturn, 0, role("dialog"), {}, 0, true};
    // Orca starts in its "speak row" mode for tables: taking the focus to
    // another row, it reads the whole week the chosen day is in, with every
    // date whole and nothing said to be unselected. Orca+F11 switches it to
    // "speak cell", as its users do in a grid of days; from then on each
    // day the keys reach is told alone, with its weekday.
    Step intoGrid{QStringLiteral("Tab into the grid reads the chosen day's week"), kTab, 0,
                  role("table") + dateSaid(today, texts.locale), {QStringLiteral("not selected")}, 12, false,
                  {QStringLiteral("\\btable\\b")}};
    walk << intoGrid;
    walk << Step{QStringLiteral("Orca+F11 reads single days"), kF11, kInsert, {QStringLiteral("speak cell")}, {}, 0};
    const QDate nextDay = today.addDays(1);
    const QDate weekOn = nextDay.addDays(7);
    const QDate first(weekOn.year(), weekOn.month(), 1);
    const QDate last(weekOn.year(), weekOn.month(), weekOn.daysInMonth());
    const QDate monthOn = last.addDays(-1).addMonths(1);
    const auto dayKey = [&](const QString &id, std::uint32_t code, const QDate &to) {
        // The weeks have no headings on screen, and none is told.
        return key(id, code, dayTold(to, texts.locale),
                   otherWeekdays(to, texts.locale) << QStringLiteral("row header"));
    };
    // A new column is told by its header, the whole weekday.
    Step right = dayKey(QStringLiteral("Right tells the next day under its weekday's header"), kRight, nextDay);
    right.said << literally(texts.locale.dayName(nextDay.dayOfWeek(), QLocale::LongFormat))
                      + QStringLiteral("\\W+column header");
    walk << right;
    walk << dayKey(QStringLiteral("Down tells the day a week on"), kDown, weekOn);
    walk << dayKey(QStringLiteral("Home tells the month's first day"), kHome, first);
    walk << dayKey(QStringLiteral("End tells the month's last day"), kEnd, last);
    walk << dayKey(QStringLiteral("Left tells the day before"), kLeft, last.addDays(-1));
    walk << dayKey(QStringLiteral("Page Down tells the day a month on"), kPageDown, monthOn);
    // On to February of a common year, then Page Down into March: both
    // start on the same weekday, so the new day lands in the cell that has
    // the focus, and is told all the same.
    QDate at = monthOn;
    while (at.month() != 2) {
        const bool forward = (14 - at.month()) % 12 <= 6;
        at = at.addMonths(forward ? 1 : -1);
        walk << dayKey(QStringLiteral("Page %1 to %2").arg(forward ? u"Down" : u"Up", at.toString(Qt::ISODate)),
                       forward ? kPageDown : kPageUp, at);
    }
    if (QDate::isLeapYear(at.year())) {
        at = at.addYears(1);
        Step nextYear = dayKey(QStringLiteral("Ctrl+Page Down to %1").arg(at.toString(Qt::ISODate)), kPageDown, at);
        nextYear.modifier = kControlL;
        walk << nextYear;
    }
    at = at.addMonths(1);
    walk << dayKey(QStringLiteral("Page Down into March, in the same cell, tells the new day"), kPageDown, at);
    // Out of the grid and back: it tells the chosen day alone as it takes the focus.
    walk << key(QStringLiteral("Tab leaves the grid"), kTab, {QStringLiteral("\\w")});
    Step backIntoGrid = dayKey(QStringLiteral("Shift+Tab back into the grid tells the chosen day"), kTab, at);
    backIntoGrid.modifier = kShiftL;
    backIntoGrid.notSaid << QStringLiteral("not selected");
    walk << backIntoGrid;
    walk << Step{QStringLiteral("Tab to the hour field"), kTab, 0,
                 QStringList{QStringLiteral("\\b") + literally(texts.timeFields[0]) + QStringLiteral("\\b")}
                     + role("spin button"),
                 notText(texts.timeFields[0]), 12};
    walk << stop(QStringLiteral("Tab to the minute field"),
                 QStringList{QStringLiteral("\\b") + literally(texts.timeFields[1]) + QStringLiteral("\\b")}
                     + role("spin button"),
                 notText(texts.timeFields[1]));
    walk << stop(QStringLiteral("Tab to the second field"),
                 QStringList{QStringLiteral("\\b") + literally(texts.timeFields[2]) + QStringLiteral("\\b")}
                     + role("spin button"),
                 notText(texts.timeFields[2]));
    walk << yearTypedSteps(language, at.year());
    walk << Step{QStringLiteral("Escape closes the date dialog"), kEscape, 0, {literally(texts.getDate)}, {}, 0, true};
    walk << messagesWalkOf(language);
    walk << menusWalkOf(language);
    return walk;
}

// What Orca said after a step: the step, whether it held, and the utterances.
struct Heard
{
    QString id;
    bool held = false;
    QStringList utterances;
};

// The child's report of a step, one line: HEARD<TAB>id<TAB>0|1<TAB>utterance<TAB>...
QList<Heard> heardIn(const QString &output)
{
    QList<Heard> heard;
    for (const QString &line : output.split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() >= 3 && fields[0] == QLatin1String("HEARD"))
            heard.append(Heard{fields[1], fields[2] == QLatin1String("1"), fields.mid(3)});
    }
    return heard;
}

QString heardText(const QStringList &utterances)
{
    return utterances.isEmpty() ? QStringLiteral("(nothing)") : QLatin1Char('"') + utterances.join(QStringLiteral("\" \"")) + QLatin1Char('"');
}

// Whether all Orca said meets the step: each pattern of `said` is somewhere
// in it, none of `notSaid` anywhere.
bool meets(const QStringList &utterances, const Step &step)
{
    const QString all = utterances.join(QStringLiteral(" | "));
    for (const QString &pattern : step.said) {
        if (!QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(all).hasMatch())
            return false;
    }
    for (const QString &pattern : step.notSaid) {
        if (QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(all).hasMatch())
            return false;
    }
    return true;
}

// The utterances of Orca's debug log, read as it grows.
class SpeechLog
{
public:
    explicit SpeechLog(const QString &path) : m_file(path) {}

    // The utterances logged since the last call.
    QStringList fresh()
    {
        if (!m_file.isOpen() && !m_file.open(QIODevice::ReadOnly))
            return {};
        m_pending += m_file.readAll();
        QStringList found;
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            if (std::optional<QString> utterance = utteranceOf(line))
                found.append(*utterance);
        }
        return found;
    }

private:
    // "… SPEECH OUTPUT: 'text'" and what Orca adds after the closing quote
    // (the voice); the text itself may hold quotes.
    static std::optional<QString> utteranceOf(const QString &line)
    {
        static const QString kStart = QStringLiteral("SPEECH OUTPUT: '");
        const qsizetype start = line.indexOf(kStart);
        if (start < 0)
            return std::nullopt;
        const qsizetype from = start + kStart.size();
        static const QRegularExpression kEnd(QStringLiteral("'(\\s*voice=\\S+)?\\s*(None|\\{.*\\})?\\s*$"));
        const QRegularExpressionMatch end = kEnd.match(line, from);
        const QString text = end.hasMatch() ? line.mid(from, end.capturedStart() - from) : line.mid(from);
        return text.trimmed();
    }

    QFile m_file;
    QByteArray m_pending;
};

#ifdef QUORVANE_HAVE_XTEST

void say(const QStringList &fields)
{
    XvfbChild::say(fields.join(u'\t'));
}

// Polls until `condition` holds or `ms` went by; the loop runs meanwhile, so
// the child's processes are served.
bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(30);
    }
    return true;
}

// Listens after a key: true as soon as all Orca said meets the step; false
// when it said nothing within the limit, or spoke and then kept quiet without
// meeting it.
bool listen(SpeechLog &log, const Step &step, QStringList &heard)
{
    QElapsedTimer sinceLast;
    sinceLast.start();
    QElapsedTimer clock;
    clock.start();
    bool held = false;
    waitFor(
        [&] {
            const QStringList fresh = log.fresh();
            if (!fresh.isEmpty()) {
                heard += fresh;
                sinceLast.restart();
            }
            held = meets(heard, step);
            if (step.patienceMs > 0)
                return held || clock.elapsed() > step.patienceMs;
            const int quiet = step.tabsUpTo > 0 ? kSearchQuietMs : kQuietMs;
            return held || (!heard.isEmpty() && sinceLast.elapsed() > quiet) || clock.elapsed() > kUtteranceMs;
        },
        std::max(step.patienceMs, kUtteranceMs) + 1000);
    return held;
}

// A key, with its modifier held as a person holds it. While a screen
// reader listens, Qt's accessibility bridge holds each key event back until
// the reader answers (at most 100 ms) and delivers it late, but the program
// matches a shortcut such as Alt and a menu's letter at once, before the
// bridge: a chord pressed all in one instant opens the menu, and then the
// held-back keys of that very chord reach the open menu and close it.
void pressLikeAPerson(XTestInput &input, std::uint32_t keysym, std::uint32_t modifier)
{
    if (modifier == 0) {
        input.tapKey(keysym);
        return;
    }
    constexpr int kHeldMs = 300;
    const auto hold = [] { waitFor([] { return false; }, kHeldMs); };
    input.pressKey(modifier);
    hold();
    input.pressKey(keysym);
    input.releaseKey(keysym);
    hold();
    input.releaseKey(modifier);
}

QProcess *startProcess(const QString &program, const QStringList &arguments, const QString &output,
                       const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardOutputFile(output);
    process->start(program, arguments);
    return process;
}

void stopProcess(QProcess *process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(10000)) {
        process->kill();
        process->waitForFinished(5000);
    }
}

// The preferences the program finds at its first start: the language, and no
// update check over the network.
bool writePreferences(const QString &configHome, Language language)
{
    const QString folder = configHome + QStringLiteral("/Maravell");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/MacPrefsQuorvane.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QStringList lines{QStringLiteral("PrefsVersion"), QStringLiteral("3"), QStringLiteral("Ref Length"),
                            QStringLiteral("135.00000"), QStringLiteral("Units"), QStringLiteral("0"),
                            QStringLiteral("Langage"), QString::number(language), QStringLiteral("Orientation"),
                            QStringLiteral("1"), QStringLiteral("CheckAtStart"), QStringLiteral("false"),
                            QStringLiteral("0")};
    return file.write((lines.join(u'\n') + u'\n').toUtf8()) > 0;
}

// Where things stood when a step failed, told in a few lines because the
// failure may be seen only in a far machine's log: whether the program and
// Orca still run, which window the window manager holds active, and the last
// windows and focus Orca was told of, with the keys it saw.
QStringList stateAfterFailure(const QProcess *program, const QProcess *orca, const QString &logPath)
{
    const auto running = [](const QProcess *process) {
        return process && process->state() != QProcess::NotRunning ? QStringLiteral("runs") : QStringLiteral("ended");
    };
    QStringList state{QStringLiteral("program %1, Orca %2").arg(running(program), running(orca))};

    const auto xprop = [](const QStringList &arguments) {
        return XvfbChild::askDisplay(QStringLiteral("xprop"), arguments).trimmed();
    };
    static const QRegularExpression kWindowId(QStringLiteral("window id # (0x[0-9a-f]+)"));
    const QRegularExpressionMatch active =
        kWindowId.match(xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}));
    state << QStringLiteral("active window: %1")
                 .arg(active.hasMatch() && active.captured(1) != QLatin1String("0x0")
                          ? xprop({QStringLiteral("-id"), active.captured(1), QStringLiteral("WM_NAME")})
                          : QStringLiteral("none"));

    QFile file(logPath);
    if (file.open(QIODevice::ReadOnly)) {
        if (file.size() > 400000)
            file.seek(file.size() - 400000);
        static const QRegularExpression kTold(
            QStringLiteral("EVENT MANAGER: (window:activate|window:deactivate|focus:) for .*"));
        static const QRegularExpression kKey(QStringLiteral("^\\s*event_string=\\((.*)\\)"));
        QStringList told;
        bool inKeyPress = false;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(QLatin1String("KEYBOARD_EVENT:"))) {
                inKeyPress = line.contains(QLatin1String("PRESSED"));
            } else if (const QRegularExpressionMatch key = kKey.match(line); inKeyPress && key.hasMatch()) {
                told << QStringLiteral("key ") + key.captured(1);
                inKeyPress = false;
            } else if (const QRegularExpressionMatch match = kTold.match(line); match.hasMatch()) {
                told << line.left(12) + u' ' + match.captured(0).left(140);
            }
        }
        state << told.mid(std::max<qsizetype>(0, told.size() - 12));
    }
    return state;
}

void showFile(const QString &title, const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "---- %s:\n%s\n", qPrintable(title), file.readAll().right(20000).constData());
}

int runChild(int argc, char **argv, const QString &folder, Language language, const QDate &today)
{
    QCoreApplication application(argc, argv);
    QDir(folder).mkpath(QStringLiteral("orca"));
    // With no desktop settings to say that a screen reader runs, the program
    // is told so directly.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // The program runs in the xcb platform like any other desktop program.
    qputenv("QT_QPA_PLATFORM", "xcb");

    XTestInput input;
    if (!input.isOpen()) {
        say({QStringLiteral("ERROR"), QStringLiteral("the display has no XTEST")});
        return 1;
    }
    if (!writePreferences(qEnvironmentVariable("XDG_CONFIG_HOME"), language)) {
        say({QStringLiteral("ERROR"), QStringLiteral("the preferences cannot be written")});
        return 1;
    }

    const QString logPath = folder + QStringLiteral("/orca-debug.txt");
    QProcess *windowManager = startProcess(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")},
                                           folder + QStringLiteral("/openbox.txt"));
    QProcess *orca = nullptr;
    QProcess *program = nullptr;
    int failures = 0;
    const auto end = [&](int code) {
        stopProcess(program);
        stopProcess(orca);
        stopProcess(windowManager);
        if (code != 0 || failures != 0) {
            showFile(QStringLiteral("Orca's output"), folder + QStringLiteral("/orca.txt"));
            showFile(QStringLiteral("the program's output"), folder + QStringLiteral("/program.txt"));
        }
        say({QStringLiteral("END"), QString::number(code)});
        return code;
    };
    if (!waitFor(XvfbChild::windowManagerRuns, kStartMs)) {
        say({QStringLiteral("ERROR"), QStringLiteral("the window manager did not start")});
        return end(1);
    }

    orca = startProcess(kPython, {QStringLiteral("-I"), kListener, folder + QStringLiteral("/orca"), logPath},
                        folder + QStringLiteral("/orca.txt"));
    SpeechLog log(logPath);
    QStringList greeting;
    // Orca greets once it listens to the desktop.
    if (!waitFor([&] { return !(greeting += log.fresh()).isEmpty() || orca->state() == QProcess::NotRunning; },
                 kStartMs)
        || greeting.isEmpty()) {
        say({QStringLiteral("ERROR"), QStringLiteral("Orca did not start")});
        return end(1);
    }
    say(QStringList{QStringLiteral("GREETING")} + greeting);

    // A site that takes the connection and never answers.
    QTcpServer silentSite;
    if (!silentSite.listen(QHostAddress::LocalHost)) {
        say({QStringLiteral("ERROR"), QStringLiteral("no loopback port for the site")});
        return end(1);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    program = startProcess(QCoreApplication::applicationFilePath(),
                           programArguments(QStringLiteral("http://127.0.0.1:%1").arg(silentSite.serverPort())),
                           folder + QStringLiteral("/program.txt"), environment);
    bool lastHeld = true;
    for (const Step &step : walkOf(language, today)) {
        if (step.needsTheStepBefore && !lastHeld)
            break;
        if (program->state() == QProcess::NotRunning) {
            say({QStringLiteral("ERROR"), QStringLiteral("the program ended")});
            return end(1);
        }
        QStringList heard;
        bool held = false;
        // A search reports all it heard, one Tab after another.
        for (int tab = 0; tab < std::max(1, step.tabsUpTo) && !held; ++tab) {
            QStringList afterKey;
            if (step.key != 0)
                pressLikeAPerson(input, step.key, step.modifier);
            held = listen(log, step, afterKey);
            heard += afterKey;
            if (!step.foundBy.isEmpty() && meets(afterKey, Step{QString(), 0, 0, step.foundBy, {}, 0, false}))
                break;
        }
        lastHeld = held;
        if (!held)
            ++failures;
        say(QStringList{QStringLiteral("HEARD"), step.id, held ? QStringLiteral("1") : QStringLiteral("0")} + heard);
        if (!held)
            say(QStringList{QStringLiteral("STATE"), step.id} + stateAfterFailure(program, orca, logPath));
        // The first utterance is the window coming up: the walk has no
        // window to walk without it.
        if (step.key == 0 && heard.isEmpty()) {
            say({QStringLiteral("ERROR"), QStringLiteral("Orca said nothing of the program's window")});
            return end(1);
        }
    }
    return end(0);
}

#endif // QUORVANE_HAVE_XTEST

bool pythonHasOrca()
{
    QProcess python;
    python.start(kPython, {QStringLiteral("-I"), QStringLiteral("-c"),
                           QStringLiteral("import importlib.util, sys; sys.exit(importlib.util.find_spec('orca') is None)")});
    return python.waitForFinished(20000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// The sessions run: the one QUORVANE_ORCA_LANGUAGE names (0 English,
// 1 French), so that CTest runs the two side by side, or both.
QList<Language> listenedLanguages()
{
    bool given = false;
    const int language = qEnvironmentVariableIntValue("QUORVANE_ORCA_LANGUAGE", &given);
    if (given && (language == English || language == French))
        return {Language(language)};
    return {English, French};
}

} // namespace

class TestOrcaXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef QUORVANE_HAVE_XTEST
        QSKIP("libxcb-xtest is not installed");
#endif
        for (const char *tool : {"xvfb-run", "dbus-run-session", "openbox", "xprop"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        if (!pythonHasOrca())
            QSKIP("Orca is not installed for /usr/bin/python3 (orca)");
        if (!QFileInfo::exists(programPath()))
            QSKIP("the program is not built");
    }

    void whatOrcaSays_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("step");
        for (const Language language : listenedLanguages()) {
            const QList<Step> walk = walkOf(language, QDate::currentDate());
            for (qsizetype i = 0; i < walk.size(); ++i) {
                const QString name = (language == English ? QStringLiteral("English: ") : QStringLiteral("French: "))
                                     + walk[i].id;
                QTest::newRow(qPrintable(name)) << int(language) << int(i);
            }
        }
    }

    // Each step of the walk, in each language: Orca said what the step asks.
    void whatOrcaSays()
    {
        QFETCH(int, language);
        QFETCH(int, step);
        const Session &session = sessionIn(Language(language));
        QVERIFY2(session.run.finished, "the session did not end");
        const QStringList errors = linesOf(session.run.output, QStringLiteral("ERROR"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n') + u'\n' + session.run.errors.right(20000)));
        const Step &expected = session.walk.at(step);
        const QList<Heard> heard = heardIn(session.run.output);
        const auto found = std::find_if(heard.cbegin(), heard.cend(),
                                        [&](const Heard &h) { return h.id == expected.id; });
        QVERIFY2(found != heard.cend(),
                 qPrintable(QStringLiteral("the walk never came to this step: a step before it that it needs failed")));
        QVERIFY2(found->held, qPrintable(QStringLiteral("Orca said %1; expected /%2/%3%4")
                                             .arg(heardText(found->utterances), expected.said.join(QStringLiteral("/, /")),
                                                  expected.notSaid.isEmpty()
                                                      ? QString()
                                                      : QStringLiteral(" and not /") + expected.notSaid.join(QStringLiteral("/, /"))
                                                            + u'/',
                                                  stateAfter(session, expected.id))));
    }

    // Where things stood after each failed step, again at the end of the
    // output, where a log cut short in the middle still shows it.
    void cleanupTestCase()
    {
        for (const Session &session : m_sessions) {
            for (const Step &step : session.walk) {
                if (const QString state = stateAfter(session, step.id); !state.isEmpty())
                    std::fprintf(stderr, "---- after \"%s\" failed:%s\n", qPrintable(step.id), qPrintable(state));
            }
        }
    }

private:
    struct Session
    {
        bool ran = false;
        QList<Step> walk;
        XvfbChild::Result run;
    };

    static QStringList linesOf(const QString &output, const QString &kind)
    {
        QStringList found;
        for (const QString &line : output.split(u'\n')) {
            if (line.startsWith(kind + u'\t'))
                found.append(line.mid(kind.size() + 1));
        }
        return found;
    }

    static QString stateAfter(const Session &session, const QString &id)
    {
        QString state;
        for (const QString &line : linesOf(session.run.output, QStringLiteral("STATE"))) {
            QStringList fields = line.split(u'\t');
            if (fields.takeFirst() == id)
                state += QStringLiteral("\n  ") + fields.join(QStringLiteral("\n  "));
        }
        return state;
    }

    // The session in a language, run once, when a step of it is first checked.
    const Session &sessionIn(Language language)
    {
        Session &session = m_sessions[language];
        if (session.ran)
            return session;
        session.ran = true;
        const QDate today = QDate::currentDate();
        session.walk = walkOf(language, today);
        QTemporaryDir dir;
        // Everything the desktop's helpers (the D-Bus session's services
        // among them) would keep goes below the test's folder.
        QStringList command{QStringLiteral("env")};
        for (const auto &[variable, path] : {std::pair{"HOME", "/home"}, std::pair{"XDG_DATA_HOME", "/data"},
                                             std::pair{"XDG_CACHE_HOME", "/cache"}}) {
            QDir().mkpath(dir.path() + QLatin1String(path));
            command << QLatin1String(variable) + u'=' + dir.path() + QLatin1String(path);
        }
        command << QStringLiteral("GSETTINGS_BACKEND=memory") << QStringLiteral("PYTHONDONTWRITEBYTECODE=1");
        command << QStringList{QStringLiteral("dbus-run-session"), QStringLiteral("--"),
                                  QCoreApplication::applicationFilePath(), QLatin1String(kChildArgument),
                                  dir.path(), QString::number(language), today.toString(Qt::ISODate)};
        session.run = XvfbChild::run(dir.path(), command, 540000);
        std::fprintf(stderr, "---- %s session:\n%s\n", language == English ? "English" : "French",
                     qPrintable(session.run.output));
        if (session.run.output.isEmpty() || session.run.output.contains(QStringLiteral("\nERROR")))
            std::fprintf(stderr, "---- its error output:\n%s\n", qPrintable(session.run.errors.right(20000)));
        return session;
    }

    Session m_sessions[2];
};

int main(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], kProgramArgument) == 0) {
            ZizavBasic::setSiteRootForTests(QString::fromLocal8Bit(argv[i + 1]));
            NetworkInfo::setConnectedForTests(true);
            return Startup::Run(argc, argv);
        }
    }
#ifdef QUORVANE_HAVE_XTEST
    for (int i = 1; i + 3 < argc; ++i) {
        if (qstrcmp(argv[i], kChildArgument) == 0)
            return runChild(argc, argv, QString::fromLocal8Bit(argv[i + 1]), Language(QByteArray(argv[i + 2]).toInt()),
                            QDate::fromString(QString::fromLatin1(argv[i + 3]), Qt::ISODate));
    }
#endif
    QCoreApplication application(argc, argv);
    TestOrcaXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orca_xvfb.moc"
