// The real program as a screen reader meets it on Linux: on a virtual X
// display, in a private D-Bus session with the accessibility bus, a pyatspi
// client (tests/atspi/main_window_client.py) lists the main window's controls
// with their roles, names and values, sets values and presses arrows through
// the bus, walks the window with Tab, switches the language while it listens,
// and quits through the File menu. This test judges what it found.
#include "kit/RoundButton.h"
#include "shell/App.h"
#include "support/XvfbChild.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The Python that python3-pyatspi is installed for, whatever comes first on the PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kClient = QStringLiteral(QUORVANE_ATSPI_DIR "/main_window_client.py");
const QString kExpectedMainWindow = QStringLiteral(QUORVANE_ATSPI_DIR "/expected-main-window.txt");

// at-spi2-core puts its launcher in /usr/libexec from Debian 12 on.
QString busLauncher()
{
    for (const QString &path : {QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                QStringLiteral("/usr/lib/at-spi2-core/at-spi-bus-launcher")}) {
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

bool pythonHasPyatspi()
{
    QProcess python;
    python.start(kPython, {QStringLiteral("-I"), QStringLiteral("-c"),
                           QStringLiteral("import importlib.util, sys; sys.exit(importlib.util.find_spec('pyatspi') is None)")});
    return python.waitForFinished(20000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// The lines of `output` that start with `kind`, without it.
QStringList linesOf(const QString &output, const QString &kind)
{
    QStringList found;
    const QString prefix = kind + u' ';
    for (const QString &line : output.split(u'\n')) {
        if (line.startsWith(prefix))
            found.append(line.mid(prefix.size()));
    }
    return found;
}

// The expected listing: its lines as the client prints them, "#" lines and
// blank lines left out, the window's title (which carries the version and
// build number) written as <title>.
QStringList expectedListing(const QString &path)
{
    const QString title = App::TitleText(App::MajorVersion(), App::MinorVersion(), App::BugVersion(),
                                         App::NonReleaseVersion());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            lines.append(QString(line).replace(QStringLiteral("<title>"), title));
    }
    return lines;
}

// Where two listings part (the whole of the actual one is in the session's
// output).
QString listingDifference(const QStringList &actual, const QStringList &expected)
{
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return QStringLiteral("the listing differs at its line %1:\n  expected: %2\n  actual:   %3")
        .arg(at + 1)
        .arg(at < expected.size() ? expected[at] : QStringLiteral("(end)"),
             at < actual.size() ? actual[at] : QStringLiteral("(end)"));
}

// The session's whole output, shown on the test's error output when a check
// fails: too long for a failure message.
struct ShownOnFailure
{
    QString text;
    ~ShownOnFailure()
    {
        if (QTest::currentTestFailed())
            std::fprintf(stderr, "---- the client's output:\n%s\n", qPrintable(text));
    }
};

// A value set through the value interface: the control by role and name,
// the start of its reports in the log, the value, and the value the log
// reports for it.
struct ValueSet
{
    QString role;
    QString name;
    QString report;
    double value;
    double reported;
};

// An arrow pressed through the action interface: the control it belongs to
// by role and name, the arrow's name, the start of the control's reports in
// the log (none for a field that does not log), its value before and after,
// and the value the log reports.
struct ArrowPress
{
    QString role;
    QString name;
    QString arrow;
    QString report;
    double before;
    double after;
    double reported;
};

constexpr double kDegree = RoundButton::kPi / 180;

// An integer slider set between two of its marks, and a knob turned to 180
// degrees, as a reader sets it, which the log reports in radians; one step
// of the lower knob, and two of a numeric field that opens below its minimum:
// the first brings it into its range, the second goes one step up.
const QList<ValueSet> kValuesSet = {
    {QStringLiteral("slider"), QStringLiteral("SliderH1"), QStringLiteral("SliderH1 = "), 1200, 1200},
    {QStringLiteral("dial"), QStringLiteral("RoundButton1"), QStringLiteral("RoundButton1 = "), 180, 180 * kDegree},
};
const QList<ArrowPress> kArrowsPressed = {
    {QStringLiteral("dial"), QStringLiteral("RoundButton2"), QStringLiteral("Increase"),
     QStringLiteral("RoundButton2 = "), 0, 1, kDegree},
    {QStringLiteral("spin button"), QStringLiteral("Width (pixels)"), QStringLiteral("Increase"), QString(), 3.14, 5.2,
     0},
    {QStringLiteral("spin button"), QStringLiteral("Width (pixels)"), QStringLiteral("Increase"), QString(), 5.2, 6.2,
     0},
};

// Where Tab takes the focus from the log, as a reader is told of it (role
// and name), until it is back in the log: the window in reading order, top
// to bottom and left to right within a row, from the controls after the log
// round to it.
const QList<QPair<QString, QString>> kTabStopsFromTheLog = {
    {QStringLiteral("slider"), QStringLiteral("SliderV2")},
    {QStringLiteral("slider"), QStringLiteral("SliderV1")},
    {QStringLiteral("slider"), QStringLiteral("SliderH1")},
    {QStringLiteral("slider"), QStringLiteral("SliderH2")},
    {QStringLiteral("dial"), QStringLiteral("RoundButton2")},
    {QStringLiteral("push button"), QStringLiteral("Check Update")},
    {QStringLiteral("push button"), QStringLiteral("Get date")},
    {QStringLiteral("text"), QStringLiteral("CEditNum1")},
    {QStringLiteral("dial"), QStringLiteral("RoundButton1")},
    {QStringLiteral("spin button"), QStringLiteral("Hauteur relative (en pixels)")},
    {QStringLiteral("spin button"), QStringLiteral("Height (in pixels)")},
    {QStringLiteral("spin button"), QStringLiteral("Width (pixels)")},
    {QStringLiteral("push button"), QStringLiteral("A very very long button")},
    {QStringLiteral("combo box"), QStringLiteral("Right-Bottom Container icon choice")},
    {QStringLiteral("text"), QStringLiteral("Versions ID and events log")},
};

// The client's arguments that ask for those.
QStringList actionArguments()
{
    QStringList arguments;
    for (const ValueSet &set : kValuesSet)
        arguments << QStringLiteral("--set") << set.role << set.name << set.report << QString::number(set.value, 'g', 17);
    for (const ArrowPress &press : kArrowsPressed)
        arguments << QStringLiteral("--press") << press.role << press.name << press.arrow << press.report;
    return arguments;
}

// The client run on the program in a private D-Bus session under a virtual
// X display, with `arguments` saying what it does besides listing the window.
XvfbChild::Result runClient(const QString &folder, const QString &program, const QStringList &arguments)
{
    const QStringList session = QStringList{QStringLiteral("dbus-run-session"), QStringLiteral("--"), kPython,
                                            QStringLiteral("-I"), kClient, QStringLiteral("--program"), program,
                                            QStringLiteral("--launcher"), busLauncher(),
                                            QStringLiteral("--seconds"), QStringLiteral("150")}
        + arguments;
    // Each wait of the client is on an event, with room for a machine
    // loaded with twice as many jobs as it has cores; this only stops a
    // session that hangs.
    return XvfbChild::run(folder, session, 200000);
}

// The sliders and knobs of the main window, as a reader names them.
const QList<QPair<QString, QString>> kSlidersAndKnobs = {
    {QStringLiteral("dial"), QStringLiteral("RoundButton2")}, {QStringLiteral("slider"), QStringLiteral("SliderH1")},
    {QStringLiteral("slider"), QStringLiteral("SliderH2")},   {QStringLiteral("slider"), QStringLiteral("SliderV1")},
    {QStringLiteral("slider"), QStringLiteral("SliderV2")},   {QStringLiteral("dial"), QStringLiteral("RoundButton1")},
};

// A control a language switch renames, by its role and its names in English,
// French and German, as a reader reads them.
struct Renamed
{
    QString role;
    QStringList names;
};

const QList<Renamed> kRenamed = {
    {QStringLiteral("push button"), {QStringLiteral("Increase"), QStringLiteral("Augmenter"), QStringLiteral("Erhöhen")}},
    {QStringLiteral("push button"), {QStringLiteral("Decrease"), QStringLiteral("Diminuer"), QStringLiteral("Verringern")}},
    {QStringLiteral("menu item"), {QStringLiteral("File"), QStringLiteral("Fichier"), QStringLiteral("Ablage")}},
    {QStringLiteral("menu item"), {QStringLiteral("Edit"), QStringLiteral("Édition"), QStringLiteral("Bearbeiten")}},
    {QStringLiteral("menu item"), {QStringLiteral("Help"), QStringLiteral("Aide"), QStringLiteral("Hilfe")}},
    {QStringLiteral("menu item"),
     {QStringLiteral("Preferences..."), QStringLiteral("Préférences..."), QStringLiteral("Einstellungen ...")}},
    {QStringLiteral("push button"),
     {QStringLiteral("Check Update"), QStringLiteral("Vérifier les mises à jour"),
      QStringLiteral("Check für Fortschreibungsdatei")}},
    {QStringLiteral("push button"),
     {QStringLiteral("Get date"), QStringLiteral("Fixer une date"), QStringLiteral("Legen Sie ein Datum")}},
    {QStringLiteral("label"),
     {QStringLiteral("Versions ID and events log"), QStringLiteral("Identification de version et relevé des événements"),
      QStringLiteral("Version Identifizierung und Erfassung von Ereignissen")}},
};
// The Preferences entry of the Help menu.
const Renamed &kPreferencesItem = kRenamed[5];

// The languages chosen in turn, by their row in the preferences' list (after
// Automatic: English, French, German); the program starts in English.
constexpr int kEnglish = 0;
const QList<int> kLanguagesChosen = {2, 3, 1};

// What the client read after each language it chose (and before the first):
// the main window's tree, one "depth<TAB>role<TAB>name<TAB>path" a control,
// and the name changes it was told of ("role<TAB>name<TAB>path").
struct Heard
{
    int row = -1;
    QStringList named;
    QStringList renamed;
};

QList<Heard> heardByLanguage(const QString &output)
{
    QList<Heard> heard(1);
    for (const QString &line : output.split(u'\n')) {
        const qsizetype space = line.indexOf(u' ');
        const QString kind = line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1);
        if (kind == QLatin1String("LANGUAGE"))
            heard.append(Heard{rest.toInt(), {}, {}});
        else if (kind == QLatin1String("NAMED"))
            heard.last().named.append(rest);
        else if (kind == QLatin1String("RENAMED"))
            heard.last().renamed.append(rest);
    }
    return heard;
}

// The role and name of a control in such a tree.
QString roleAndName(const QString &named)
{
    return named.section(u'\t', 1, 2);
}

// Whether two values are the same as far as the log's four decimals show.
bool sameValue(double a, double b)
{
    return std::abs(a - b) <= 1e-4 * std::max(1.0, std::abs(b));
}

// The value a report line of the log gives, after its start.
double reportedValue(const QString &line, const QString &start)
{
    return line.mid(start.size()).toDouble();
}

} // namespace

class TestAtspiXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *tool : {"xvfb-run", "dbus-run-session"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        if (busLauncher().isEmpty())
            QSKIP("at-spi-bus-launcher (at-spi2-core) is not installed");
        if (!pythonHasPyatspi())
            QSKIP("pyatspi is not installed for /usr/bin/python3 (python3-pyatspi)");
        if (!QFileInfo::exists(program()))
            QSKIP("the program is not built beside the tests");
    }

    void mainWindowThroughTheAccessibilityBus()
    {
        QTemporaryDir dir;
        const XvfbChild::Result run = runClient(dir.path(), program(), actionArguments());
        const ShownOnFailure shown{run.output + QStringLiteral("---- standard error:\n") + run.errors};
        QVERIFY2(run.finished, "the session did not end");
        const QStringList errors = linesOf(run.output, QStringLiteral("ERROR"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));

        const QStringList listing = linesOf(run.output, QStringLiteral("CONTROL"));
        const QStringList expected = expectedListing(kExpectedMainWindow);
        QVERIFY2(!expected.isEmpty(), qPrintable(kExpectedMainWindow + QStringLiteral(" cannot be read")));
        QVERIFY2(listing == expected, qPrintable(listingDifference(listing, expected)));

        // A value set through the bus is the control's value, the log
        // reports it once, as it does a move of the user, and the reader is
        // told of the change once.
        const QStringList sets = linesOf(run.output, QStringLiteral("SET"));
        QCOMPARE(sets.size(), kValuesSet.size());
        for (qsizetype i = 0; i < sets.size(); ++i) {
            const ValueSet &set = kValuesSet[i];
            // name, value asked, value read back, changes told, reports
            const QStringList fields = sets[i].split(u'\t');
            QVERIFY2(fields.size() >= 4 && fields[0] == set.name, qPrintable(sets[i]));
            QVERIFY2(sameValue(fields[2].toDouble(), set.value), qPrintable(sets[i]));
            QVERIFY2(fields[3] == QStringLiteral("1"), qPrintable(QStringLiteral("not told once: ") + sets[i]));
            QVERIFY2(fields.size() == 5, qPrintable(QStringLiteral("not one report: ") + sets[i]));
            QVERIFY2(sameValue(reportedValue(fields[4], set.report), set.reported), qPrintable(sets[i]));
        }
        // An arrow pressed through the bus steps its control once and tells
        // the reader once, whether or not the control writes into the log.
        const QStringList steps = linesOf(run.output, QStringLiteral("STEP"));
        QCOMPARE(steps.size(), kArrowsPressed.size());
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const ArrowPress &press = kArrowsPressed[i];
            // name, arrow, value before, value after, changes told, reports
            const QStringList fields = steps[i].split(u'\t');
            QVERIFY2(fields.size() >= 5 && fields[0] == press.name && fields[1] == press.arrow, qPrintable(steps[i]));
            QVERIFY2(sameValue(fields[2].toDouble(), press.before), qPrintable(steps[i]));
            QVERIFY2(sameValue(fields[3].toDouble(), press.after), qPrintable(steps[i]));
            QVERIFY2(fields[4] == QStringLiteral("1"), qPrintable(QStringLiteral("not told once: ") + steps[i]));
            const QStringList reports = fields.mid(5);
            QVERIFY2(reports.size() == (press.report.isEmpty() ? 0 : 1), qPrintable(steps[i]));
            if (!press.report.isEmpty())
                QVERIFY2(sameValue(reportedValue(reports[0], press.report), press.reported), qPrintable(steps[i]));
        }

        // File > Quit, pressed through the bus, ends the program as a user's would.
        QCOMPARE(linesOf(run.output, QStringLiteral("EXIT")), QStringList{QStringLiteral("0")});
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, 0);
    }

    // Tab on the keyboard walks the window in reading order and brings the
    // focus onto each slider and knob, and the reader is told of it as that
    // control, named and with its value, not as the surface the control
    // draws on.
    void tabIsHeardOnEachSliderAndKnob()
    {
        QTemporaryDir dir;
        const XvfbChild::Result run =
            runClient(dir.path(), program(), {QStringLiteral("--tab-walk"), QStringLiteral("30")});
        const ShownOnFailure shown{run.output + QStringLiteral("---- standard error:\n") + run.errors};
        QVERIFY2(run.finished, "the session did not end");
        const QStringList errors = linesOf(run.output, QStringLiteral("ERROR"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));

        // role, name, value
        QList<QStringList> stops;
        for (const QString &line : linesOf(run.output, QStringLiteral("FOCUS")))
            stops.append(line.split(u'\t'));
        QVERIFY(!stops.isEmpty());
        for (const auto &[role, name] : kSlidersAndKnobs) {
            const auto heard = std::find_if(stops.cbegin(), stops.cend(), [&](const QStringList &stop) {
                return stop.size() == 3 && stop[0] == role && stop[1] == name;
            });
            QVERIFY2(heard != stops.cend(), qPrintable(QStringLiteral("Tab never brought the focus to the %1 \"%2\"")
                                                           .arg(role, name)));
            bool isNumber = false;
            (*heard)[2].toDouble(&isNumber);
            QVERIFY2(isNumber, qPrintable(QStringLiteral("no value with the focus on ") + name));
        }
        for (const QStringList &stop : stops)
            QVERIFY2(stop.value(0) != QStringLiteral("filler"), qPrintable(stop.join(u' ')));
        QStringList walked;
        for (const QStringList &stop : stops)
            walked << stop.mid(0, 2).join(u' ');
        QStringList expected;
        for (const auto &[role, name] : kTabStopsFromTheLog)
            expected << role + u' ' + name;
        QCOMPARE(walked, expected);
        QCOMPARE(linesOf(run.output, QStringLiteral("EXIT")), QStringList{QStringLiteral("0")});
        QVERIFY(!run.crashed);
    }

    // While a reader that keeps names (as libatspi does while its loop runs)
    // listens, the user chooses another language in the preferences: every
    // renamed control of the main window tells of its new name, and the reader
    // then reads the new names, the arrows' among them. Then another, then
    // back to English.
    void languageSwitchIsHeard()
    {
        QStringList arguments;
        int language = kEnglish;
        for (const int row : kLanguagesChosen) {
            arguments << QStringLiteral("--language") << QString::number(row) << kPreferencesItem.names[language];
            language = row - 1;
        }
        QTemporaryDir dir;
        const XvfbChild::Result run = runClient(dir.path(), program(), arguments);
        const ShownOnFailure shown{run.output + QStringLiteral("---- standard error:\n") + run.errors};
        QVERIFY2(run.finished, "the session did not end");
        // A name kept that is no longer so is the finding, whatever the
        // reader then failed to find by it.
        const QStringList stale = linesOf(run.output, QStringLiteral("STALE"));
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("the reader kept names the controls no longer have:\n")
                                                 + stale.join(u'\n')));
        const QStringList errors = linesOf(run.output, QStringLiteral("ERROR"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));

        const QList<Heard> heard = heardByLanguage(run.output);
        QCOMPARE(heard.size(), kLanguagesChosen.size() + 1);
        for (qsizetype i = 1; i < heard.size(); ++i) {
            const Heard &before = heard[i - 1];
            const Heard &after = heard[i];
            const int from = before.row < 0 ? kEnglish : before.row - 1;
            const int to = after.row - 1;
            QCOMPARE(after.row, kLanguagesChosen[i - 1]);
            // The same tree, the controls in the same places and roles. Each
            // control that kept its place and has another name was told of
            // it, with its new name; a control made anew (a row of a list
            // filled again) has no name kept anywhere.
            QCOMPARE(after.named.size(), before.named.size());
            for (qsizetype at = 0; at < after.named.size(); ++at) {
                const QString was = before.named[at];
                const QString is = after.named[at];
                QVERIFY2(was.section(u'\t', 0, 1) == is.section(u'\t', 0, 1),
                         qPrintable(QStringLiteral("the tree changed: %1 became %2").arg(was, is)));
                if (was != is && was.section(u'\t', 3) == is.section(u'\t', 3)) {
                    QVERIFY2(after.renamed.contains(is.section(u'\t', 1)),
                             qPrintable(QStringLiteral("renamed and not told of: %1 (language row %2)")
                                            .arg(roleAndName(is), QString::number(after.row))));
                }
            }
            // The renamed controls of the table, each as often as before, and
            // none left with its old name.
            for (const Renamed &control : kRenamed) {
                const QString old = control.role + u'\t' + control.names[from];
                const QString renamed = control.role + u'\t' + control.names[to];
                const auto count = [](const QStringList &named, const QString &wanted) {
                    return std::count_if(named.cbegin(), named.cend(),
                                         [&](const QString &line) { return roleAndName(line) == wanted; });
                };
                QVERIFY2(count(before.named, old) > 0, qPrintable(QStringLiteral("no ") + old));
                QVERIFY2(count(after.named, renamed) == count(before.named, old),
                         qPrintable(QStringLiteral("after row %1: %2 times \"%3\" where \"%4\" was %5 times")
                                        .arg(QString::number(after.row), QString::number(count(after.named, renamed)),
                                             renamed, old, QString::number(count(before.named, old)))));
                QVERIFY2(count(after.named, old) == 0, qPrintable(QStringLiteral("still ") + old));
            }
        }
        QCOMPARE(linesOf(run.output, QStringLiteral("EXIT")), QStringList{QStringLiteral("0")});
        QVERIFY(!run.crashed);
    }

private:
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane"); }
};

QTEST_GUILESS_MAIN(TestAtspiXvfb)

#include "tst_atspi_xvfb.moc"
