/*
 * Drives the recent-files menu through the static state of OpenRecentModule_200 (its path list,
 * name list and count) inside an opened application fixture, and reads the result back from the
 * fifteen submenu items. The helpers fill the lists directly and call UpdateMenu, which must
 * follow any change to the lists before the menu is read. DoMenuRecents takes an item's place in
 * the submenu, where place 0 holds the newest entry: with three entries place 1 is entry 1, and
 * with two entries place 1 is entry 0. The tests cover checking, dropping vanished files with
 * their message and save order, path spellings through links, deletion by path, and menu texts per
 * language.
 */
#include "support/LinkedFolders.h"
#include "support/ShellFixture.h"
#include "recent/OpenRecentModule_200.h"
#include "shell/App.h"
#include "shell/MenuItems.h"
#include "shell/ZizavBasic.h"

#include <QAction>
#include <QFile>
#include <QtTest>

namespace {

// The entries at these paths, oldest first, named N0, N1 and so on.
void fillWith(const QStringList &paths)
{
    // The count is set from the list size so the three stay in step; UpdateMenu then rebuilds the
    // items from them.
    OpenRecentModule_200::FilePathName = paths;
    OpenRecentModule_200::FileSurName.clear();
    for (int i = 0; i < paths.size(); ++i)
        OpenRecentModule_200::FileSurName.append(QStringLiteral("N%1").arg(i));
    OpenRecentModule_200::NbrRecents = qint32(paths.size());
    OpenRecentModule_200::UpdateMenu();
}

// The default folder does not exist, so every entry counts as vanished when chosen; fill(2) gives
// /no/such/folder/P0 and /no/such/folder/P1.
void fill(int count, const QString &folder = QStringLiteral("/no/such/folder"))
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(folder + QStringLiteral("/P%1").arg(i));
    fillWith(paths);
}

// Turns paths relative to the linked tree into the tree's absolute paths, keeping their order.
QStringList inTree(const LinkedFolders &tree, const QStringList &relative)
{
    QStringList paths;
    for (const QString &path : relative)
        paths.append(tree.path(path));
    return paths;
}

// Reads items 0 to 14 top down, visible ones only, as "name/data" with "*" when checked; data
// holds the entry's index, so "N2/2*" is the newest of three entries, checked.
QStringList shownEntries()
{
    QStringList shown;
    for (int k = 0; k <= 14; ++k) {
        QAction *item = SubMenuAt(k);
        if (item->isVisible())
            shown.append(item->text() + u'/' + QString::number(item->data().toInt()) + (item->isChecked() ? "*" : ""));
    }
    return shown;
}

} // namespace

class TestMenuRecent : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = ShellFixture::withApplicationOpen();
    }
    void cleanup()
    {
        // Empties the static lists here, since they outlive the fixture and would otherwise carry
        // one test's entries into the next.
        OpenRecentModule_200::InitRecents();
        m_fixture.reset();
    }

    void submenuFollowsTheList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("submenu");
        QTest::newRow("empty") << 0 << QStringList{} << false;
        QTest::newRow("three, newest on top") << 3 << QStringList{"N2/2*", "N1/1", "N0/0"} << true;
        QStringList fifteen;
        for (int i = 14; i >= 0; --i)
            fifteen.append(QStringLiteral("N%1/%1").arg(i) + (i == 14 ? "*" : ""));
        QTest::newRow("fifteen") << 15 << fifteen << true;
        // Sixteen entries exceed the fifteen items: none is shown, yet the submenu and its
        // companions stay visible.
        QTest::newRow("sixteen shows no entry") << 16 << QStringList{} << true;
    }
    void submenuFollowsTheList()
    {
        QFETCH(int, count);
        QFETCH(QStringList, shown);
        QFETCH(bool, submenu);
        fill(count);
        QCOMPARE(shownEntries(), shown);
        // The submenu, its separator and the delete entry are expected to show together, and only
        // when there is at least one entry.
        QCOMPARE(MenuOpenRecent()->isVisible(), submenu);
        QCOMPARE(UntitledSeparator()->isVisible(), submenu);
        QCOMPARE(MenuSuppress()->isVisible(), submenu);
    }

    void shorterListHidesTheRest()
    {
        fill(5);
        fill(2);
        QCOMPARE(shownEntries(), (QStringList{"N1/1*", "N0/0"}));
        // The hidden fifth item keeps the name the longer fill gave it.
        QCOMPARE(SubMenu4()->text(), QStringLiteral("N0"));
        OpenRecentModule_200::InitRecents();
        // A second InitRecents on an empty list must leave it empty.
        OpenRecentModule_200::InitRecents();
        QCOMPARE(shownEntries(), QStringList{});
        QVERIFY(!MenuOpenRecent()->isVisible());
    }

    void uncheckingLeavesEverythingElse()
    {
        fill(3);
        // Only the check mark goes; names, order and data stay.
        OpenRecentModule_200::UnCheckRecentsMenus();
        QCOMPARE(shownEntries(), (QStringList{"N2/2", "N1/1", "N0/0"}));
    }

    void vanishedEntryIsDroppedThenToldThenWritten()
    {
        fill(3);
        // The prefs file is removed first, so its existence when the box appears tells whether the
        // list was saved before the message.
        QFile::remove(m_fixture->prefsFile());
        bool writtenBeforeTheBox = true;
        m_fixture->ui.onBox = [&](const RecordingUi::Box &) {
            writtenBeforeTheBox = QFileInfo::exists(m_fixture->prefsFile());
        };
        // Place 1 of three is entry 1, N1; its folder does not exist, so it is dropped.
        OpenRecentModule_200::DoMenuRecents(1);
        QCOMPARE(OpenRecentModule_200::FilePathName,
                 (QStringList{"/no/such/folder/P0", "/no/such/folder/P2"}));
        QCOMPARE(OpenRecentModule_200::FileSurName, (QStringList{"N0", "N2"}));
        QCOMPARE(OpenRecentModule_200::NbrRecents, 2);
        // After the drop N2's data becomes 1 and no item is checked.
        QCOMPARE(shownEntries(), (QStringList{"N2/1", "N0/0"}));
        QCOMPARE(m_fixture->ui.boxes.size(), 1);
        QCOMPARE(m_fixture->ui.boxes.at(0).text, QStringLiteral("Le fichier N1 n'existe plus à l'adresse indiquée"));
        // The list is saved only after the message box, yet it is saved.
        QVERIFY(!writtenBeforeTheBox);
        QVERIFY(QFileInfo::exists(m_fixture->prefsFile()));
    }

    void existingEntryIsCheckedAndKept()
    {
        // Entries sit in the existing prefs folder, but only P1 is created, so choosing place 1
        // finds its file.
        fill(3, m_fixture->prefsFolder());
        QFile file(m_fixture->prefsFolder() + QStringLiteral("/P1"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        OpenRecentModule_200::DoMenuRecents(1);
        QCOMPARE(OpenRecentModule_200::NbrRecents, 3);
        QCOMPARE(shownEntries(), (QStringList{"N2/2", "N1/1*", "N0/0"}));
        QCOMPARE(m_fixture->ui.boxes.size(), 0);
    }

    // The application drops the entry by the file's cleaned path, whatever
    // spelling the entry was stored with.
    void missingFileInAnExistingFolderGoesThroughTheApplication_data()
    {
        QTest::addColumn<QString>("spelling"); // of entry 2's path, after the folder
        QTest::newRow("tidy") << "/P2";
        QTest::newRow("double slash") << "//P2";
        QTest::newRow("dot") << "/./P2";
        QTest::newRow("up and back down") << "/../%FOLDER%/P2";
        QTest::newRow("dot and double slash") << "/.//P2";
    }
    void missingFileInAnExistingFolderGoesThroughTheApplication()
    {
        QFETCH(QString, spelling);
        const QString folder = m_fixture->prefsFolder();
        fill(3, folder);
        // Entry 2's path is respelt; it must still be matched to the file it names once cleaned,
        // e.g. folder + "/./P2" cleans to folder/P2.
        OpenRecentModule_200::FilePathName[2] = folder + spelling.replace(QStringLiteral("%FOLDER%"),
                                                                         QFileInfo(folder).fileName());
        // Place 0 is entry 2, missing while its folder exists; the message then comes in English
        // with the file name.
        OpenRecentModule_200::DoMenuRecents(0);
        QCOMPARE(OpenRecentModule_200::FilePathName, (QStringList{folder + "/P0", folder + "/P1"}));
        QCOMPARE(OpenRecentModule_200::FileSurName, (QStringList{"N0", "N1"}));
        QCOMPARE(m_fixture->ui.boxes.size(), 1);
        QCOMPARE(m_fixture->ui.boxes.at(0).text, QStringLiteral("File not found (P2)."));
        // The item at that place now shows the next older entry, which the user never chose.
        QCOMPARE(shownEntries(), (QStringList{"N1/1", "N0/0"}));
    }

    // Three entries, the middle one missing in an existing folder: no entry is
    // checked after it is dropped, and an existing entry chosen next is checked alone.
    void droppedEntryLeavesNoMark()
    {
        fill(3, m_fixture->prefsFolder());
        // Each file is created empty and closed when its QFile leaves scope.
        for (const QString &name : {QStringLiteral("P0"), QStringLiteral("P2")}) {
            QFile file(m_fixture->prefsFolder() + u'/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        OpenRecentModule_200::DoMenuRecents(1);
        QCOMPARE(OpenRecentModule_200::FileSurName, (QStringList{"N0", "N2"}));
        QCOMPARE(shownEntries(), (QStringList{"N2/1", "N0/0"}));

        // Place 1 now holds N0, which exists, so it alone is checked; choosing place 0 then moves
        // the mark to N2.
        OpenRecentModule_200::DoMenuRecents(1);
        QCOMPARE(shownEntries(), (QStringList{"N2/1", "N0/0*"}));
        OpenRecentModule_200::DoMenuRecents(0);
        QCOMPARE(shownEntries(), (QStringList{"N2/1*", "N0/0"}));
        // Only the drop raised a box; choosing existing files raises none.
        QCOMPARE(m_fixture->ui.boxes.size(), 1);
    }

    // Names are shown as written: an ampersand marks no shortcut, and the
    // message for a vanished file names it as written too.
    void ampersandInANameIsShownAsWritten()
    {
        fill(2);
        // Entry 1 is the newer of two, shown at place 0.
        OpenRecentModule_200::FileSurName[1] = QStringLiteral("R&D");
        OpenRecentModule_200::UpdateMenu();
        // What the menu shows of the item: its text with shortcut marks taken out.
        QCOMPARE(SubMenu0()->iconText(), QStringLiteral("R&D"));

        OpenRecentModule_200::DoMenuRecents(0);
        QCOMPARE(m_fixture->ui.boxes.size(), 1);
        QCOMPARE(m_fixture->ui.boxes.at(0).text, QStringLiteral("Le fichier R&D n'existe plus à l'adresse indiquée"));
    }

    // An entry is the file the system finds at its stored path: through a
    // link and then "..", the file beside the link's target.
    void entriesThroughLinks_data()
    {
        QTest::addColumn<QStringList>("entries"); // in the linked tree, oldest first
        QTest::addColumn<int>("chosen");          // the item's place in the submenu
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("box"); // "" for none
        QTest::newRow("an existing file through a link and then up stays")
            << QStringList{"a/link/../gone.txt"} << 0 << QStringList{"a/link/../gone.txt"} << "";
        QTest::newRow("a vanished file through a link and then up leaves")
            << QStringList{"a/link/../vanished.txt"} << 0 << QStringList{} << "File not found (vanished.txt).";
        QTest::newRow("its cleaned text, naming no file, leaves alone")
            << QStringList{"a/link/../gone.txt", "a/gone.txt"} << 0 << QStringList{"a/link/../gone.txt"}
            << "File not found (gone.txt).";
        QTest::newRow("two spellings of one vanished file: choosing the newer drops both")
            << QStringList{"a/link/../vanished.txt", "other/vanished.txt"} << 0 << QStringList{}
            << "File not found (vanished.txt).";
        // With three entries place 2 is the oldest, other/vanished.txt; both of its spellings go
        // and only a/twin.txt stays.
        QTest::newRow("two spellings of one vanished file: choosing the older drops both")
            << QStringList{"other/vanished.txt", "a/link/../vanished.txt", "a/twin.txt"} << 2
            << QStringList{"a/twin.txt"} << "File not found (vanished.txt).";
        // A dangling link gives the French message naming the entry, as a folder that does not
        // exist does.
        QTest::newRow("a broken link and then up leads nowhere")
            << QStringList{"a/dangling/../gone.txt"} << 0 << QStringList{}
            << "Le fichier N0 n'existe plus à l'adresse indiquée";
    }
    void entriesThroughLinks()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, chosen);
        QFETCH(QStringList, left);
        QFETCH(QString, box);
        // A fresh tree for each row; the test stops if it could not be built.
        const LinkedFolders tree;
        QVERIFY(tree.isValid());
        fillWith(inTree(tree, entries));
        OpenRecentModule_200::DoMenuRecents(chosen);
        QCOMPARE(OpenRecentModule_200::FilePathName, inTree(tree, left));
        QCOMPARE(OpenRecentModule_200::NbrRecents, qint32(left.size()));
        // No box means the file was found, so the chosen item must then be checked.
        QCOMPARE(m_fixture->ui.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QCOMPARE(m_fixture->ui.boxes.at(0).text, box);
        else
            QVERIFY(SubMenuAt(chosen)->isChecked());
    }

    // The entry dropped for a path is the one that names the same file,
    // however either is spelt.
    void deleteRecentFindsTheFile_data()
    {
        QTest::addColumn<QStringList>("entries"); // in the linked tree, oldest first
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("two spellings of one existing file are one entry")
            << QStringList{"a/twin.txt", "a/link/../gone.txt"} << "other//gone.txt" << QStringList{"a/twin.txt"};
        QTest::newRow("a link to the file is the file")
            << QStringList{"a/filelink", "a/twin.txt"} << "other/gone.txt" << QStringList{"a/twin.txt"};
        // The entry's text cleans to a/twin.txt, yet through the link it names another file, so
        // deleting a/twin.txt keeps it.
        QTest::newRow("two files that clean to one text are two entries")
            << QStringList{"a/link/../twin.txt"} << "a/twin.txt" << QStringList{"a/link/../twin.txt"};
        QTest::newRow("a vanished file through a link and up is the one beside the link's target")
            << QStringList{"a/link/../vanished.txt", "a/vanished.txt"} << "other/vanished.txt"
            << QStringList{"a/vanished.txt"};
    }
    void deleteRecentFindsTheFile()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, path);
        QFETCH(QStringList, left);
        const LinkedFolders tree;
        QVERIFY(tree.isValid());
        fillWith(inTree(tree, entries));
        // The deleted path is also given inside the tree, in its own spelling.
        OpenRecentModule_200::DeleteRecent(tree.path(path));
        QCOMPARE(OpenRecentModule_200::FilePathName, inTree(tree, left));
        QCOMPARE(OpenRecentModule_200::NbrRecents, qint32(left.size()));
    }

    void deleteRecentRemovesTheFirstMatchOnly()
    {
        fill(3);
        // Entry 2 becomes a copy of entry 0; deleting that path removes only the oldest match,
        // entry 0, leaving N1 and N2.
        OpenRecentModule_200::FilePathName[2] = OpenRecentModule_200::FilePathName[0];
        OpenRecentModule_200::DeleteRecent(OpenRecentModule_200::FilePathName[0]);
        QCOMPARE(OpenRecentModule_200::FileSurName, (QStringList{"N1", "N2"}));
        QCOMPARE(OpenRecentModule_200::NbrRecents, 2);
        SubMenu0()->setChecked(true);
        // A path with no match changes neither the count nor the check on item 0.
        OpenRecentModule_200::DeleteRecent(QStringLiteral("/not/in/the/list"));
        QCOMPARE(OpenRecentModule_200::NbrRecents, 2);
        QVERIFY(SubMenu0()->isChecked());
    }

    void languageTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("openRecent");
        QTest::addColumn<QString>("suppress");
        QTest::newRow("English") << 0 << "Open recents..." << "Delete recents files entries";
        QTest::newRow("French") << 1 << "Ouvrir récents..." << "Effacer les entrées de fichiers récents";
        QTest::newRow("German") << 2 << "Zuletzt geöffnete..." << "Löschen Sie die Einträge der zuletzt Dateien";
    }
    void languageTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, openRecent);
        QFETCH(QString, suppress);
        ZizavBasic::Langage = language;
        OpenRecentModule_200::SetLangageRecent();
        // Language 3 is applied after the real one; the texts still match the first language, so 3
        // changes neither text.
        ZizavBasic::Langage = 3;
        OpenRecentModule_200::SetLangageRecent();
        QCOMPARE(MenuOpenRecent()->text(), openRecent);
        QCOMPARE(MenuSuppress()->text(), suppress);
        // Back to English for the tests after.
        ZizavBasic::Langage = 0;
        OpenRecentModule_200::SetLangageRecent();
    }

private:
    // Created in init and reset in cleanup, so each test has its own opened application.
    std::unique_ptr<ShellFixture> m_fixture;
};

QTEST_MAIN(TestMenuRecent)
#include "tst_menu_recent.moc"
