/*
 * Tests how the shell application reads, writes and reports on its preferences file. Each test
 * builds a ShellFixture, may write a preferences file first, then starts the app with
 * ShellFixture::openApplication. It then checks the values held by app() and by static module
 * fields, the boxes recorded in fixture.ui.boxes, and the file's lines as read back. The file is a
 * flat list of lines: key and value pairs for version, length, units, language, orientation and
 * check-at-start. A version 3 file adds one last line of its own. Tests that narrow process limits
 * for a single call put the old limits back right after it.
 */
#include "support/LinkedFolders.h"
#include "support/ShellFixture.h"
#include "dialogs/UpdateModule.h"
#include "platform/FileRef.h"
#include "recent/OpenRecentModule_200.h"
#include "shell/App.h"
#include "shell/AutoLangModule.h"
#include "shell/ZizavBasic.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <limits>
#include <sys/resource.h>

namespace {

// The exact lines a first start writes. There are thirteen lines: six key/value pairs at indexes 0
// to 11, so values sit at odd indexes, followed by the last line "1" at index 12.
const QStringList kDefaultFile = {
    "PrefsVersion", "3", "Ref Length", "135.00000", "Units", "0", "Langage", "0",
    "Orientation", "1", "CheckAtStart", "false", "1",
};

// Builds a file in kDefaultFile's order from its values. For example, prefsLines("3", "135.00000",
// "0", "0", "1", "false", "1") equals kDefaultFile.
QStringList prefsLines(const QString &version, const QString &length, const QString &unit, const QString &language,
                       const QString &orientation, const QString &check, const std::optional<QString> &automatic)
{
    QStringList lines = {"PrefsVersion", version, "Ref Length", length, "Units", unit, "Langage", language,
                         "Orientation", orientation, "CheckAtStart", check};
    // Only std::nullopt leaves the file at twelve lines, as a version 2 or cut file has. An empty
    // QString still adds an empty thirteenth line, which the "empty last line" row relies on.
    if (automatic)
        lines.append(*automatic);
    return lines;
}

} // namespace

// Several checks read static fields such as ZizavBasic::Langage, AutoLangModule::Automatic,
// UpdateModule::CheckAtStart and the OpenRecentModule_200 lists. A test that sets those lists by
// hand therefore calls InitRecents before it ends.
class TestPrefs : public QObject
{
    Q_OBJECT

private slots:
    // With no preferences folder at all, opening creates it and writes kDefaultFile. It shows no
    // box and leaves PreferencesFileInUse false.
    void firstStartWritesTheDefaults()
    {
        ShellFixture fixture;
        // The folder must be absent at the start, or the later isDir check would not prove that
        // the start created it.
        QVERIFY(!QFileInfo::exists(fixture.prefsFolder()));
        ShellFixture::openApplication();
        QVERIFY(QFileInfo(fixture.prefsFolder()).isDir());
        QCOMPARE(fixture.readPrefs(), kDefaultFile);
        QCOMPARE(fixture.ui.boxes.size(), 0);
        QCOMPARE(app().PrefFile, fixture.prefsFile());
        QCOMPARE(app().PrefVersion, 3);
        QVERIFY(!app().PreferencesFileInUse);
    }

    // The configuration folder may be named through a link and then "..":
    // the system takes the ".." after the link, to the parent of the link's
    // target. The preferences are made, read and written there, without a
    // word, and nothing appears where the same path cleaned as text leads.
    void preferencesLiveWhereTheSystemFindsThem_data()
    {
        QTest::addColumn<QString>("configHome"); // in the linked tree, as the environment names it
        QTest::addColumn<QString>("found");      // where the system finds it, in the tree
        QTest::addColumn<bool>("kept");          // preferences left there by an earlier run
        QTest::addColumn<QStringList>("made");   // what the start adds to the tree, sorted

        // Relative paths of the folder and file a first start creates under the found folder;
        // sorted order matches what entriesAddedSince returns.
        const QStringList prefsMade = {"Maravell", "Maravell/MacPrefsQuorvane.txt"};
        const auto under = [](const QString &folder, const QStringList &relative) {
            QStringList paths;
            for (const QString &path : relative)
                paths.append(folder + u'/' + path);
            return paths;
        };
        // Cleaning "a/link/../inner" as text would give "a/inner". The expected "other/inner"
        // follows the system, for which ".." leads to the parent of the link's target under
        // "other".
        QTest::newRow("first start, through a link and up")
            << "a/link/../inner" << "other/inner" << false << under("other/inner", prefsMade);
        // Without a link, text cleaning and the system agree: "a/../other/inner" is "other/inner".
        QTest::newRow("first start, up without a link")
            << "a/../other/inner" << "other/inner" << false << under("other/inner", prefsMade);
        // When the file is already there, the start adds nothing, so the expected list is empty.
        QTest::newRow("kept preferences, through a link and up") << "a/link/../inner" << "other/inner" << true
                                                                 << QStringList();
        QTest::newRow("kept preferences, up without a link") << "a/../other/inner" << "other/inner" << true
                                                             << QStringList();
        // Both missing levels are created, then the preferences folder and file inside the deeper
        // one; the list is four paths in sorted order.
        const QStringList deeperMade = QStringList{"other/new", "other/new/deeper"}
                                       + under("other/new/deeper", prefsMade);
        QTest::newRow("first start, two folders missing below a link and up")
            << "a/link/../new/deeper" << "other/new/deeper" << false << deeperMade;
        QTest::newRow("first start, two folders missing, up without a link")
            << "a/../other/new/deeper" << "other/new/deeper" << false << deeperMade;
    }
    void preferencesLiveWhereTheSystemFindsThem()
    {
        QFETCH(QString, configHome);
        QFETCH(QString, found);
        QFETCH(bool, kept);
        QFETCH(QStringList, made);
        ShellFixture fixture;
        const LinkedFolders tree;
        QVERIFY(tree.isValid());
        // The real location is built from found, not configHome, so reads here bypass the link.
        const QString prefsFile = tree.path(found + QStringLiteral("/Maravell/MacPrefsQuorvane.txt"));
        // A length of 212.50000 lets a read of the kept file be told apart from the first-start
        // 135.
        const QStringList keptFile = prefsLines("3", "212.50000", "0", "0", "1", "false", "1");
        if (kept) {
            QVERIFY(QDir().mkpath(tree.path(found + QStringLiteral("/Maravell"))));
            QFile file(prefsFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Lines are joined with '\n' and end with one more, the same shape readLines expects
            // back.
            file.write(keptFile.join(u'\n').toUtf8() + '\n');
        }
        // Taken before the environment changes, so entriesAddedSince reports only what the start
        // itself creates.
        const QStringList before = tree.entries();
        // Set before openApplication, which is where the app finds its configuration folder.
        qputenv("XDG_CONFIG_HOME", tree.path(configHome).toLocal8Bit());

        ShellFixture::openApplication();
        // Shown as the environment spells it.
        QCOMPARE(app().PrefFile, tree.path(configHome + QStringLiteral("/Maravell/MacPrefsQuorvane.txt")));
        QCOMPARE(app().Longueur, kept ? 212.5 : 135.0);
        const QStringList written = kept ? keptFile : kDefaultFile;
        QCOMPARE(ShellFixture::readLines(prefsFile), written);

        // The next write, once the recent files are erased, replaces that file.
        app().Unit = 1;
        // MenuSuppress_Action must report success; the comparison below shows it also writes the
        // preferences.
        QVERIFY(app().MenuSuppress_Action());
        QStringList rewritten = written;
        // Index 5 is the Units value: written[4] is "Units", so the "0" there becomes "1" after
        // Unit = 1.
        rewritten[5] = QStringLiteral("1");
        QCOMPARE(ShellFixture::readLines(prefsFile), rewritten);

        QCOMPARE(fixture.ui.boxes.size(), 0);
        // Nothing appears under the "a" side of the tree, as the rows' made lists hold only paths
        // under "other".
        QCOMPARE(tree.entriesAddedSince(before), made);
    }

    void reading_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("checkAtStart");
        QTest::addColumn<QStringList>("boxes");

        const QStringList none;
        // A last line of "1" sets Automatic and leaves Langage 0 although the stored language is
        // 2.
        QTest::newRow("automatic line 1 overrides the stored language")
            << prefsLines("3", "135.00000", "0", "2", "1", "false", "1") << 0 << true << 0 << 1 << 135.0 << false
            << none;
        QTest::newRow("last line 0 keeps the stored language")
            << prefsLines("3", "135.00000", "0", "2", "1", "false", "0") << 2 << false << 0 << 1 << 135.0 << false
            << none;
        // Any last line other than "1", even an empty one or a word, clears Automatic and keeps
        // the stored language.
        QTest::newRow("empty last line keeps the stored language")
            << prefsLines("3", "135.00000", "0", "2", "1", "false", "") << 2 << false << 0 << 1 << 135.0 << false
            << none;
        QTest::newRow("last line abc keeps the stored language")
            << prefsLines("3", "135.00000", "0", "2", "1", "false", "abc") << 2 << false << 0 << 1 << 135.0 << false
            << none;
        // Version 2 files have no last line; Automatic stays true and the stored language 1 is
        // kept.
        QTest::newRow("version 2 reads no last line and stays automatic")
            << prefsLines("2", "135.00000", "0", "1", "1", "false", std::nullopt) << 1 << true << 0 << 1 << 135.0
            << false << none;
        // Out-of-range-looking values are not clamped: unit 7 and language 5 come back unchanged.
        QTest::newRow("unit 7 and language 5 are stored as read")
            << prefsLines("3", "135.00000", "7", "5", "1", "false", "0") << 5 << false << 7 << 1 << 135.0 << false
            << none;
        // The length parser also accepts a comma as decimal separator, so "127,5" reads as 127.5.
        QTest::newRow("length with a decimal comma")
            << prefsLines("3", "127,5", "1", "0", "2", "false", "0") << 0 << false << 1 << 2 << 127.5 << false
            << none;
        QStringList otherKeys = prefsLines("3", "200.00000", "1", "2", "2", "false", "0");
        // Rewrites every key line at indexes 0, 2, 4, 6, 8 and 10, leaving the values in place.
        for (int i = 0; i < 12; i += 2)
            otherKeys[i] = QStringLiteral("whatever %1").arg(i);
        // Index 10 is the CheckAtStart key; its value is "false", so the result is the same
        // whether or not that key is honoured.
        otherKeys[10] = QStringLiteral("anything");
        QTest::newRow("key lines are skipped by position") << otherKeys << 2 << false << 1 << 2 << 200.0 << false
                                                             << none;
        // With CheckAtStart true, the update check runs while opening, and the box it shows is
        // recorded during openApplication.
        QTest::newRow("update check at start runs inside the opening step")
            << prefsLines("3", "135.00000", "0", "0", "1", "true", "0") << 0 << false << 0 << 1 << 135.0 << true
            << QStringList{"You are not connected to a network.\nYou cannot check for update..."};
    }
    void reading()
    {
        QFETCH(QStringList, file);
        QFETCH(int, language);
        QFETCH(bool, automatic);
        QFETCH(int, unit);
        QFETCH(int, orientation);
        QFETCH(double, length);
        QFETCH(bool, checkAtStart);
        QFETCH(QStringList, boxes);

        ShellFixture fixture;
        fixture.writePrefs(file);
        ShellFixture::openApplication();

        QCOMPARE(ZizavBasic::Langage, language);
        QCOMPARE(AutoLangModule::Automatic, automatic);
        QCOMPARE(app().Unit, unit);
        QCOMPARE(app().Orientation, orientation);
        QCOMPARE(app().Longueur, length);
        // Scale follows the length: for 135.0 it is 135 / 500 = 0.27.
        QCOMPARE(app().Scale, length / 500.0);
        QCOMPARE(UpdateModule::CheckAtStart, checkAtStart);
        QStringList shown;
        for (const auto &box : fixture.ui.boxes)
            shown.append(box.text);
        QCOMPARE(shown, boxes);
        // Reading alone writes nothing, and the version stays 3.
        QCOMPARE(fixture.readPrefs(), file);
        QCOMPARE(app().PrefVersion, 3);
    }

    // A length line that is not a finite number above 0 reads as the first-start
    // length; whatever is read is written back so that it reads back the same.
    void lengthLineAtTheEdges_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("written");
        QTest::newRow("a word") << "xyz" << 135.0 << "135.00000";
        QTest::newRow("zero") << "0.00000" << 135.0 << "135.00000";
        QTest::newRow("negative") << "-50.00000" << 135.0 << "135.00000";
        // A 1 followed by 399 zeros is 1e399, beyond the largest double, so it is treated like any
        // other bad length.
        QTest::newRow("400 digits") << (QStringLiteral("1") + QString(399, u'0')) << 135.0 << "135.00000";
        QTest::newRow("INF") << "INF" << 135.0 << "135.00000";
        // It is above zero, but written with five decimals it would be "0.00000" and read back as
        // zero, so the first-start length is used instead.
        QTest::newRow("rounds to zero as written") << "0.000001" << 135.0 << "135.00000";
        // The read value is rounded to five decimals, 135.12346, so what is written reads back to
        // the same double.
        QTest::newRow("more decimals than written") << "135.123456" << 135.12346 << "135.12346";
        QTest::newRow("ordinary") << "127.50000" << 127.5 << "127.50000";
    }
    void lengthLineAtTheEdges()
    {
        QFETCH(QString, line);
        QFETCH(double, length);
        QFETCH(QString, written);
        ShellFixture fixture;
        fixture.writePrefs(prefsLines("3", line, "0", "0", "1", "false", "0"));
        ShellFixture::openApplication();
        QCOMPARE(app().Longueur, length);
        QCOMPARE(app().Scale, length / 500.0);
        QVERIFY(std::isfinite(app().Scale) && app().Scale > 0.0);
        // The initial virtual paper sizes derived from the scale must still fit in a qint32 for
        // every row.
        QVERIFY(app().VirtualPaperWidthInit_InPixels < std::numeric_limits<qint32>::max());
        QVERIFY(app().VirtualPaperHeightInit_InPixels < std::numeric_limits<qint32>::max());
        QVERIFY(app().WritePreferences());
        // Index 3 is the length value line.
        QCOMPARE(fixture.readPrefs().value(3), written);
        // Read again, the file gives the same length.
        const double before = app().Longueur;
        // A second start reads the file just written, proving the round trip for each row.
        ShellFixture::openApplication();
        QCOMPARE(app().Longueur, before);
        QCOMPARE(fixture.readPrefs().value(3), written);
        QCOMPARE(fixture.ui.boxes.size(), 0);
    }

    void checkAtStartIsReadOnlyUnderItsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("another key") << "SomethingElse";
        QTest::newRow("empty key line") << "";
    }
    void checkAtStartIsReadOnlyUnderItsKey()
    {
        QFETCH(QString, key);
        ShellFixture fixture;
        QStringList file = prefsLines("3", "135.00000", "0", "2", "1", "true", "0");
        // Replaces the CheckAtStart key line; the "true" value at index 11 must then be ignored.
        file[10] = key;
        fixture.writePrefs(file);
        ShellFixture::openApplication();

        QVERIFY(!UpdateModule::CheckAtStart);
        // The pair's two lines are still passed over: the last line is read in its place.
        QCOMPARE(ZizavBasic::Langage, 2);
        QVERIFY(!AutoLangModule::Automatic);
        // No check at start-up (it would tell that no network is there) and no read error.
        QVERIFY(fixture.ui.boxes.isEmpty());
        QCOMPARE(fixture.readPrefs(), file);
        QVERIFY(app().WritePreferences());
        // The rewrite puts the proper key back and writes CheckAtStart as "false".
        QCOMPARE(fixture.readPrefs(), prefsLines("3", "135.00000", "0", "2", "1", "false", "0"));
    }

    void versionTwoFileBecomesVersionThreeAtTheNextWrite()
    {
        ShellFixture fixture;
        // A version 2 file read in leaves Automatic true, so the write adds "1" as the last line
        // and sets the version to "3".
        fixture.writePrefs(prefsLines("2", "135.00000", "0", "1", "1", "false", std::nullopt));
        ShellFixture::openApplication();
        QVERIFY(app().WritePreferences());
        QCOMPARE(fixture.readPrefs(), prefsLines("3", "135.00000", "0", "1", "1", "false", "1"));
    }

    void shortFileIsAReadErrorAndIsRewrittenAfterTheMessage_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("rewritten");
        QTest::newRow("version 3 without its last line")
            << prefsLines("3", "150.00000", "1", "2", "2", "false", std::nullopt)
            << prefsLines("3", "150.00000", "1", "2", "2", "false", "1");
        // Values read before the cut are kept, length 99.5 and unit 1; the rest take first-start
        // values.
        QTest::newRow("cut after the unit") << QStringList{"PrefsVersion", "3", "Ref Length", "99.50000", "Units", "1"}
                                            << prefsLines("3", "99.50000", "1", "0", "1", "false", "1");
        // A key with no value line leaves the unit at its first-start 0.
        QTest::newRow("label without its value") << QStringList{"PrefsVersion", "3", "Ref Length", "99.50000", "Units"}
                                                 << prefsLines("3", "99.50000", "0", "0", "1", "false", "1");
        // An empty file rewrites to exactly the first-start lines.
        QTest::newRow("empty file") << QStringList{} << kDefaultFile;
    }
    void shortFileIsAReadErrorAndIsRewrittenAfterTheMessage()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, rewritten);
        ShellFixture fixture;
        fixture.writePrefs(file);
        QStringList fileWhileTheBoxWasUp;
        // Reads the file while the box is being shown, to prove the rewrite happens only after the
        // message.
        fixture.ui.onBox = [&](const RecordingUi::Box &) { fileWhileTheBoxWasUp = fixture.readPrefs(); };
        ShellFixture::openApplication();

        QCOMPARE(fixture.ui.boxes.size(), 1);
        QCOMPARE(fixture.ui.boxes.at(0).text, QStringLiteral("MacPrefsQuorvane.txt. Read error."));
        QCOMPARE(fixture.ui.boxes.at(0).code, 48);
        QCOMPARE(fixture.ui.boxes.at(0).title, QStringLiteral("Warning !"));
        // An empty file reads back through readPrefs as one empty line, not as an empty list.
        QCOMPARE(fileWhileTheBoxWasUp, file.isEmpty() ? QStringList{QString()} : file);
        QCOMPARE(fixture.readPrefs(), rewritten);
    }

    void fileThatIsAFolderTellsBothFailures()
    {
        ShellFixture fixture;
        // Makes the preferences file path a folder, so reading fails and so does writing over it.
        QVERIFY(QDir().mkpath(fixture.prefsFile()));
        ShellFixture::openApplication();
        QCOMPARE(fixture.ui.boxes.size(), 2);
        QCOMPARE(fixture.ui.boxes.at(0).text, QStringLiteral("MacPrefsQuorvane.txt. Read error."));
        // The second box carries the same text as code 102 in fileErrorMessages.
        QCOMPARE(fixture.ui.boxes.at(1).text,
                 QStringLiteral("MacPrefsQuorvane.txt: Access denied. Adjust your access right in folder "));
        QVERIFY(QFileInfo(fixture.prefsFile()).isDir());
        QCOMPARE(app().Longueur, 135.0);
    }

    // When the preferences folder path is a plain file, only one box appears, the code 100 text,
    // with no read error. The file in the way is left as it was.
    void folderThatIsAFileTellsTheCodeAndWritesNothing()
    {
        ShellFixture fixture;
        QVERIFY(QDir().mkpath(fixture.configHome()));
        QFile blocker(fixture.prefsFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
        blocker.close();

        ShellFixture::openApplication();
        QCOMPARE(fixture.ui.boxes.size(), 1);
        QCOMPARE(fixture.ui.boxes.at(0).text, QStringLiteral("MacPrefsQuorvane.txt: Destination does not exist"));
        QCOMPARE(fixture.ui.boxes.at(0).code, 48);
        QCOMPARE(fixture.ui.boxes.at(0).title, QStringLiteral("Warning !"));
        QVERIFY(QFileInfo(fixture.prefsFolder()).isFile());
        QCOMPARE(app().Longueur, 135.0);
    }

    void failedWriteKeepsTheOldFileAndSaysSo()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        const QStringList before = fixture.readPrefs();
        QCOMPARE(before, kDefaultFile);

        app().Longueur = 321.0;
        // No file can be opened any more: the new file cannot even be started.
        rlimit oldLimit{};
        // A soft limit of zero open files makes any new open fail. The old limit is restored
        // straight after the call, so the checks below can read the file again.
        getrlimit(RLIMIT_NOFILE, &oldLimit);
        rlimit none = oldLimit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_NOFILE, &none);
        const bool written = app().WritePreferences();
        setrlimit(RLIMIT_NOFILE, &oldLimit);

        QVERIFY(!written);
        QCOMPARE(fixture.readPrefs(), before);
        QCOMPARE(fixture.ui.boxes.size(), 1);
        QVERIFY(fixture.ui.boxes.at(0).text.startsWith(QStringLiteral("MacPrefsQuorvane.txt: ")));
        QCOMPARE(fixture.ui.boxes.at(0).code, 48);
        QCOMPARE(fixture.ui.boxes.at(0).title, QStringLiteral("Warning !"));
        // Even after the failed write, PreferencesFileInUse must read false.
        QVERIFY(!app().PreferencesFileInUse);
    }

    void writeCutShortKeepsTheOldFile()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        const QStringList before = fixture.readPrefs();

        app().Longueur = 321.0;
        // Files may grow no further than a few bytes: the write stops half-way.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit oldLimit{};
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        rlimit tiny = oldLimit;
        // Sixteen bytes is far shorter than the file, so the write stops part-way.
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
        const bool written = app().WritePreferences();
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QCOMPARE(fixture.readPrefs(), before);
        QCOMPARE(fixture.ui.boxes.size(), 1);
        // Only the preferences file remains in the folder: no partly written file is left beside
        // it.
        const QStringList leftovers = QDir(fixture.prefsFolder()).entryList(QDir::Files);
        QCOMPARE(leftovers, QStringList{"MacPrefsQuorvane.txt"});
    }

    void fileErrorMessages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("no error") << 0 << true << QString();
        QTest::newRow("100") << 100 << false << "name.txt: Destination does not exist";
        QTest::newRow("101") << 101 << false << "name.txt: File not found";
        QTest::newRow("102") << 102 << false << "name.txt: Access denied. Adjust your access right in folder ";
        // -5000 gets the same access-denied text as 102.
        QTest::newRow("-5000 as 102") << -5000 << false
                                      << "name.txt: Access denied. Adjust your access right in folder ";
        QTest::newRow("103") << 103 << false << "name.txt: Out of memory";
        QTest::newRow("104") << 104 << false << "name.txt: File in use";
        QTest::newRow("105") << 105 << false << "name.txt: Invalid name";
        // Unknown codes show the number in parentheses after "Unknown error I/O" and two spaces.
        QTest::newRow("unknown 7") << 7 << false << "name.txt: Unknown error I/O  (7).";
        QTest::newRow("unknown negative") << -43 << false << "name.txt: Unknown error I/O  (-43).";
    }
    void fileErrorMessages()
    {
        QFETCH(int, code);
        QFETCH(bool, result);
        QFETCH(QString, text);
        ShellFixture fixture;
        ShellFixture::openApplication();
        FileRef file(fixture.prefsFolder() + QStringLiteral("/name.txt"));
        // Sets the error code directly, so each message is produced without touching the disk.
        file.setLastErrorCode(code);
        // AfficheFileError returns true only for code 0, when it shows nothing.
        QCOMPARE(app().AfficheFileError(file), result);
        if (text.isEmpty()) {
            QCOMPARE(fixture.ui.boxes.size(), 0);
        } else {
            QCOMPARE(fixture.ui.boxes.size(), 1);
            QCOMPARE(fixture.ui.boxes.at(0).text, text);
            QCOMPARE(fixture.ui.boxes.at(0).code, 48);
            QCOMPARE(fixture.ui.boxes.at(0).title, QStringLiteral("Warning !"));
        }
    }

    void vanishedRecentFileIsDroppedRewrittenThenTold()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        const QString gone = fixture.prefsFolder() + QStringLiteral("/gone.txt");
        OpenRecentModule_200::FilePathName = {"/elsewhere/a.txt", gone};
        OpenRecentModule_200::FileSurName = {"a.txt", "gone.txt"};
        OpenRecentModule_200::NbrRecents = 2;
        // Removing the file first makes its existence during the box proof that the preferences
        // were rewritten before the message.
        QFile::remove(fixture.prefsFile());
        bool rewrittenFirst = false;
        fixture.ui.onBox = [&](const RecordingUi::Box &) { rewrittenFirst = QFileInfo::exists(fixture.prefsFile()); };

        FileRef file(gone);
        // ReadThisFile on a path that no longer exists drops it from the recent lists: two entries
        // become one.
        app().ReadThisFile(file);

        QCOMPARE(OpenRecentModule_200::FilePathName, QStringList{"/elsewhere/a.txt"});
        QCOMPARE(OpenRecentModule_200::NbrRecents, 1);
        QCOMPARE(fixture.ui.boxes.size(), 1);
        QCOMPARE(fixture.ui.boxes.at(0).text, QStringLiteral("File not found (gone.txt)."));
        // Unlike the file warnings, this box has code 0 and no title.
        QCOMPARE(fixture.ui.boxes.at(0).code, 0);
        QVERIFY(fixture.ui.boxes.at(0).title.isEmpty());
        QVERIFY(rewrittenFirst);
        OpenRecentModule_200::InitRecents();
    }

    // Reading a path that exists, here the preferences file itself, shows no box.
    void existingRecentFileChangesNothing()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        FileRef file(fixture.prefsFile());
        app().ReadThisFile(file);
        QCOMPARE(fixture.ui.boxes.size(), 0);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
