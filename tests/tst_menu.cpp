/*
 * Checks the application's menu bar against its intended tree, its name accessors, its link to the
 * main window, the recent-files entries hidden at start, the effect of each command both from the
 * menu and from its handler, and the Edit items acting on whichever text widget has the focus.
 * flatten walks the bar depth-first into Entry records, which are compared one by one with an
 * expected list. Before each command run, fifteen vanished recent entries are filled in and both
 * modal dialogs are set to close as soon as they show, so a trigger never blocks. The checks read
 * what the ShellFixture's ui recorded: message boxes and opened URLs.
 */
#include "support/ShellFakePrinterSetup.h"
#include "support/ShellFixture.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "recent/OpenRecentModule_200.h"
#include "shell/App.h"
#include "shell/MainMenuBar.h"
#include "shell/MenuItems.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "numeric/CEditNum.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// One menu item as flattened: depth counts nesting from the bar (0 for a top menu, 1 for its
// items, 2 for a submenu's items), text is empty for a separator, and submenu tells whether the
// action carries a menu.
struct Entry {
    int depth;
    QString name;
    QString text;
    QString shortcut;
    QAction::MenuRole role;
    bool separator;
    bool submenu;
};

// Appends each action of parent in order and recurses into its menu right after it, so a submenu's
// items follow its own entry before the next sibling: FichierMenu at 0, MenuOpenRecent at 1,
// SubMenu0 to SubMenu14 at 2, then FilePrtOptions at 1.
void flatten(const QWidget *parent, int depth, QList<Entry> &out)
{
    const QList<QAction *> actions = parent->actions();
    for (QAction *action : actions) {
        // The shortcut is written in PortableText so it compares with strings such as "Ctrl+Q"
        // whatever the platform's native key names are; a separator's text is recorded as empty
        // whatever it holds.
        out.append({depth, action->objectName(), action->isSeparator() ? QString() : action->text(),
                    action->shortcut().toString(QKeySequence::PortableText), action->menuRole(),
                    action->isSeparator(), action->menu() != nullptr});
        if (QMenu *menu = action->menu())
            flatten(menu, depth + 1, out);
    }
}

// Hides a dialog that a command opened modally, once it is up.
void closeWhenShown(QDialog &dialog)
{
    // Parented to the dialog, the timer goes with it; an interval of 0 makes it fire on each pass
    // of the event loop, including the nested loop a modal dialog runs, so the dialog is hidden
    // right after it appears and the command that opened it can go on.
    auto *poll = new QTimer(&dialog);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, &dialog, [poll, &dialog] {
        if (dialog.isVisible()) {
            // Stopped at once so it fires no more, but deleted only on a later pass, not from
            // inside its own timeout.
            poll->deleteLater();
            poll->stop();
            dialog.hide();
        }
    });
    poll->start();
}

// Fifteen entries whose folder is missing: choosing one drops it with a message naming it.
void fillVanishedRecents()
{
    // Both lists are cleared and refilled in step, so index i holds the path of file i and its
    // short name; 15 matches the fifteen SubMenu items, and UpdateMenu then refreshes the menu
    // from these lists.
    OpenRecentModule_200::FilePathName.clear();
    OpenRecentModule_200::FileSurName.clear();
    for (int i = 0; i < 15; ++i) {
        OpenRecentModule_200::FilePathName.append(QStringLiteral("/no/such/folder/file%1.txt").arg(i));
        OpenRecentModule_200::FileSurName.append(QStringLiteral("file%1.txt").arg(i));
    }
    OpenRecentModule_200::NbrRecents = 15;
    OpenRecentModule_200::UpdateMenu();
}

} // namespace


class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    // Builds a bare MainMenuBar, without opening the application, and checks every item's name,
    // nesting, text, shortcut, role and kind in menu order.
    void designTree()
    {
        MainMenuBar bar;
        QList<Entry> entries;
        flatten(&bar, 0, entries);

        // NoRole for all but the four items whose role Qt uses to move them into a platform's
        // application menu: Quit, Preferences, About and Check Update.
        const auto R = QAction::NoRole;
        QList<Entry> expected = {
            {0, "FichierMenu", "&Fichier", "", R, false, true},
            {1, "MenuOpenRecent", "Open recents", "", R, false, true},
        };
        // The fifteen recent-file slots sit at depth 2 between MenuOpenRecent and its separator,
        // titled M0 to M14.
        for (int k = 0; k <= 14; ++k)
            expected.append({2, QStringLiteral("SubMenu%1").arg(k), QStringLiteral("M%1").arg(k), "", R, false, false});
        expected += QList<Entry>{
            {2, "UntitledSeparator", "", "", R, true, false},
            {2, "MenuSuppress", "Delete recents", "", R, false, false},
            {1, "FilePrtOptions", "Mise en page...", "", R, false, false},
            {1, "FileQuit", "Quitter", "Ctrl+Q", QAction::QuitRole, false, false},
            {0, "EditMenu", "Édition", "", R, false, true},
            {1, "EditUndo", "Annuler", "Ctrl+Z", R, false, false},
            {1, "UntitledMenu1", "", "", R, true, false},
            {1, "EditCut", "Couper", "Ctrl+X", R, false, false},
            {1, "EditCopy", "&Copier", "Ctrl+C", R, false, false},
            {1, "EditPaste", "Coller", "Ctrl+V", R, false, false},
            {1, "EditEffacer", "Effacer", "", R, false, false},
            {1, "UntitledMenu0", "", "", R, true, false},
            {1, "EditSelectAll", "Tout Sélectionner", "Ctrl+A", R, false, false},
            {0, "AideMenu", "Aide", "", R, false, true},
            {1, "AideHelp", "Aide de Pallandro...", "F1", R, false, false},
            {1, "AidePreferences", "Préférences...", "", QAction::PreferencesRole, false, false},
            {1, "UntitledSeparator0", "", "", R, true, false},
            {1, "AideApropos", "À propos...", "", QAction::AboutRole, false, false},
            {1, "MenuCheckUpdate", "Check Update", "", QAction::ApplicationSpecificRole, false, false},
        };
        // 36 is 2 + 15 + 19; checking the bar's count on its own means an item added to both the
        // bar and the expected list still fails here.
        QCOMPARE(entries.size(), 36);
        QCOMPARE(entries.size(), expected.size());
        // The name is compared first and named in each message, so a shifted list reports which
        // item it expected and which it found.
        for (int i = 0; i < expected.size(); ++i) {
            const Entry &got = entries.at(i);
            const Entry &want = expected.at(i);
            const QByteArray where = want.name.toUtf8();
            QVERIFY2(got.name == want.name, where + " / " + got.name.toUtf8());
            QVERIFY2(got.depth == want.depth, where);
            QVERIFY2(got.text == want.text, where + " text " + got.text.toUtf8());
            QVERIFY2(got.shortcut == want.shortcut, where + " shortcut " + got.shortcut.toUtf8());
            QVERIFY2(got.role == want.role, where);
            QVERIFY2(got.separator == want.separator, where);
            QVERIFY2(got.submenu == want.submenu, where);
        }
    }

    void accessorsFindItemsByName()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        // The accessor's action lives in the MenuOpenRecent menu, which lives in the FichierMenu
        // menu; FichierMenu() returns the action whose menu has that same object name.
        QAction *deep = SubMenu14();
        QVERIFY(deep);
        QCOMPARE(deep->objectName(), QStringLiteral("SubMenu14"));
        QCOMPARE(deep->parent()->objectName(), QStringLiteral("MenuOpenRecent"));
        QCOMPARE(deep->parent()->parent()->objectName(), QStringLiteral("FichierMenu"));
        QVERIFY(FichierMenu());
        QCOMPARE(FichierMenu()->menu()->objectName(), QStringLiteral("FichierMenu"));
        QCOMPARE(MenuCheckUpdate()->menuRole(), QAction::ApplicationSpecificRole);
        QCOMPARE(AidePreferences()->menuRole(), QAction::PreferencesRole);
        QVERIFY(!FindMenuItem(QStringLiteral("NoSuchItem")));
        // SubMenuAt accepts 0 to 14 only; 15 and -1 give null.
        for (int k = 0; k <= 14; ++k)
            QCOMPARE(SubMenuAt(k)->objectName(), QStringLiteral("SubMenu%1").arg(k));
        QVERIFY(!SubMenuAt(15));
        QVERIFY(!SubMenuAt(-1));
    }

    void mainWindowShowsTheApplicationsBar()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        // Both casts are to QMenuBar * so QCOMPARE compares two pointers of one type, showing the
        // window and the application hold the same bar.
        QCOMPARE(static_cast<QMenuBar *>(MW::Instance().menuBar()), static_cast<QMenuBar *>(app().MenuBar()));
        QCOMPARE(app().MenuBar(), &MainMenuBar::Instance());
        // A change made through the one is seen through the other.
        SubMenu3()->setVisible(true);
        QVERIFY(MW::Instance().menuBar()->findChild<QAction *>(QStringLiteral("SubMenu3"))->isVisible());
        SubMenu3()->setVisible(false);
    }

    void recentFilesHiddenAfterStart()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        // With no recent files after start, the submenu, its separator and the Delete item are
        // hidden, no slot is checked, and Fichier shows only page setup and Quit.
        QVERIFY(!MenuOpenRecent()->isVisible());
        QVERIFY(!UntitledSeparator()->isVisible());
        QVERIFY(!MenuSuppress()->isVisible());
        for (int k = 0; k <= 14; ++k) {
            QVERIFY(!SubMenuAt(k)->isVisible());
            QVERIFY(!SubMenuAt(k)->isChecked());
        }
        QStringList visible;
        for (QAction *action : FichierMenu()->menu()->actions()) {
            if (action->isVisible())
                visible.append(action->objectName());
        }
        QCOMPARE(visible, (QStringList{"FilePrtOptions", "FileQuit"}));
    }

    // handled is what the item's handler returns: false for the two dialogs and page setup, true
    // for help, the fifteen recents, Delete and Check Update.
    void commands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("handled");
        QTest::newRow("AidePreferences") << "AidePreferences" << false;
        QTest::newRow("AideApropos") << "AideApropos" << false;
        QTest::newRow("FilePrtOptions") << "FilePrtOptions" << false;
        QTest::newRow("AideHelp") << "AideHelp" << true;
        for (int k = 0; k <= 14; ++k) {
            const QString name = QStringLiteral("SubMenu%1").arg(k);
            QTest::newRow(qPrintable(name)) << name << true;
        }
        QTest::newRow("MenuSuppress") << "MenuSuppress" << true;
        QTest::newRow("MenuCheckUpdate") << "MenuCheckUpdate" << true;
    }
    void commands()
    {
        QFETCH(QString, item);
        QFETCH(bool, handled);
        ShellFixture fixture;
        // The fake printer setup counts the dialogs it shows; the count is reset after start-up so
        // only the command's own dialog is counted.
        auto printer = ShellFakePrinterSetup::install({});
        ShellFixture::openApplication();
        printer->dialogsShown = 0;

        // Item names mapped to handler member pointers; 21 is 4 + 15 + 2, one for each row of
        // commands_data.
        static const QHash<QString, bool (App::*)()> handlers = {
            {"AidePreferences", &App::AidePreferences_Action}, {"AideApropos", &App::AideApropos_Action},
            {"FilePrtOptions", &App::FilePrtOptions_Action},   {"AideHelp", &App::AideHelp_Action},
            {"SubMenu0", &App::SubMenu0_Action},               {"SubMenu1", &App::SubMenu1_Action},
            {"SubMenu2", &App::SubMenu2_Action},               {"SubMenu3", &App::SubMenu3_Action},
            {"SubMenu4", &App::SubMenu4_Action},               {"SubMenu5", &App::SubMenu5_Action},
            {"SubMenu6", &App::SubMenu6_Action},               {"SubMenu7", &App::SubMenu7_Action},
            {"SubMenu8", &App::SubMenu8_Action},               {"SubMenu9", &App::SubMenu9_Action},
            {"MenuSuppress", &App::MenuSuppress_Action},       {"MenuCheckUpdate", &App::MenuCheckUpdate_Action},
            {"SubMenu10", &App::SubMenu10_Action},             {"SubMenu11", &App::SubMenu11_Action},
            {"SubMenu12", &App::SubMenu12_Action},             {"SubMenu13", &App::SubMenu13_Action},
            {"SubMenu14", &App::SubMenu14_Action},
        };
        QCOMPARE(handlers.size(), 21);

        // What each command leaves behind, checked after choosing it from the menu
        // and after calling its handler.
        const auto check = [&](const QString &way) {
            const QByteArray where = (item + u' ' + way).toUtf8();
            if (item == QLatin1String("AidePreferences") || item == QLatin1String("AideApropos")) {
                QVERIFY2(fixture.ui.boxes.isEmpty(), where);
            } else if (item == QLatin1String("FilePrtOptions")) {
                QVERIFY2(printer->dialogsShown == 1, where);
            } else if (item == QLatin1String("AideHelp")) {
                QVERIFY2(fixture.ui.urls.size() == 1, where);
            } else if (item.startsWith(QLatin1String("SubMenu"))) {
                const int k = item.mid(7).toInt();
                QVERIFY2(fixture.ui.boxes.size() == 1, where);
                QCOMPARE(fixture.ui.boxes.at(0).text, QStringLiteral("Le fichier file%1.txt n'existe plus à l'adresse indiquée")
                                                          .arg(14 - k));
                QCOMPARE(OpenRecentModule_200::NbrRecents, 14);
            } else if (item == QLatin1String("MenuSuppress")) {
                QCOMPARE(OpenRecentModule_200::NbrRecents, 0);
                QVERIFY2(!MenuOpenRecent()->isVisible(), where);
                // Delete must write the preferences file again, which prepare removed beforehand.
                QVERIFY2(QFileInfo::exists(fixture.prefsFile()), where);
            } else if (item == QLatin1String("MenuCheckUpdate")) {
                QVERIFY2(fixture.ui.boxes.size() == 1, where);
                QCOMPARE(fixture.ui.boxes.at(0).text,
                         QStringLiteral("You are not connected to a network.\nYou cannot check for update..."));
            }
        };
        // Resets everything the checks read, so the handler run starts from the same state as the
        // menu run: outputs cleared, vanished recents refilled, preferences file removed, and both
        // dialogs set to close once shown.
        const auto prepare = [&] {
            fixture.ui.boxes.clear();
            fixture.ui.urls.clear();
            printer->dialogsShown = 0;
            fillVanishedRecents();
            QFile::remove(fixture.prefsFile());
            closeWhenShown(PrefsDlg::Instance());
            closeWhenShown(AboutDlg::Instance());
        };

        prepare();
        QAction *action = FindMenuItem(item);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        check(QStringLiteral("from the menu"));

        prepare();
        // Calls the handler directly through its member pointer on the application and compares
        // its return with the row's handled flag.
        QCOMPARE((app().*handlers.value(item))(), handled);
        check(QStringLiteral("from the handler"));
        // Runs the recents' initialisation again after both runs.
        OpenRecentModule_200::InitRecents();
    }

    void editItemsActOnTheFocusedTextWidget()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        QWidget window;
        auto *edit = new QLineEdit(&window);
        auto *other = new QPlainTextEdit(&window);
        other->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), edit);

        edit->setText(QStringLiteral("hello world"));
        edit->setSelection(0, 5);
        QGuiApplication::clipboard()->clear();
        // The menu refreshes its items as it opens.
        emit EditMenu()->menu()->aboutToShow();
        QVERIFY(EditCopy()->isEnabled());
        QVERIFY(EditCut()->isEnabled());
        QVERIFY(!EditPaste()->isEnabled());
        EditCopy()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
        EditCut()->trigger();
        // Cut put "hello" on the clipboard, which is why the later Paste into the emptied field
        // gives "hello".
        QCOMPARE(edit->text(), QStringLiteral(" world"));
        QVERIFY(EditUndo()->isEnabled());
        EditUndo()->trigger();
        QCOMPARE(edit->text(), QStringLiteral("hello world"));
        EditSelectAll()->trigger();
        QCOMPARE(edit->selectedText(), QStringLiteral("hello world"));
        EditEffacer()->trigger();
        QCOMPARE(edit->text(), QString());
        QVERIFY(EditPaste()->isEnabled());
        EditPaste()->trigger();
        QCOMPARE(edit->text(), QStringLiteral("hello"));

        edit->setReadOnly(true);
        edit->selectAll();
        // Read-only with text selected: only Copy stays enabled.
        emit EditMenu()->menu()->aboutToShow();
        QVERIFY(EditCopy()->isEnabled());
        QVERIFY(!EditCut()->isEnabled());
        QVERIFY(!EditPaste()->isEnabled());
        QVERIFY(!EditEffacer()->isEnabled());

        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);
        // aboutToShow is not emitted again: the items follow the focus change to the empty plain
        // text view by themselves, with Paste on and Copy off for want of a selection.
        QVERIFY(EditPaste()->isEnabled());
        QVERIFY(!EditCopy()->isEnabled());
        EditPaste()->trigger();
        QCOMPARE(other->toPlainText(), QStringLiteral("hello"));
    }

    // The lone field's text selected, the Edit menu is used by keys alone:
    // however it opens, and while the arrows move through it, its entries
    // are those of the field, and Copy chosen by keys copies the selection.
    void editMenuByKeys_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Alt and its letter") << false;
        QTest::newRow("a click") << true;
    }

    void editMenuByKeys()
    {
        QFETCH(bool, byMouse);
        ShellFixture fixture;
        ShellFixture::openApplication();
        // Fixes the language before the Edit menu is opened by its Alt letter.
        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();
        MW &window = MW::Instance();
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit *field = window.CEditNum1->EF();
        field->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        field->selectAll();
        const QString selected = field->selectedText();
        QVERIFY(!selected.isEmpty());
        QGuiApplication::clipboard()->clear();

        QMenu *edit = EditMenu()->menu();
        if (byMouse) {
            MainMenuBar &bar = MainMenuBar::Instance();
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(EditMenu()).center());
        } else {
            QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);
        }
        QTRY_VERIFY(edit->isVisible());
        QVERIFY(EditCut()->isEnabled());
        QVERIFY(EditCopy()->isEnabled());
        QVERIFY(EditEffacer()->isEnabled());
        // Down to Copy, the entries staying those of the field on the way.
        for (int down = 0; down < 5 && edit->activeAction() != EditCopy(); ++down) {
            QTest::keyClick(edit, Qt::Key_Down);
            QVERIFY(EditCut()->isEnabled());
            QVERIFY(EditCopy()->isEnabled());
        }
        QCOMPARE(edit->activeAction(), EditCopy());
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(!edit->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);
        // The field has the focus back, its text still selected.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), selected);
        window.hide();
    }

    void editItemsDisabledWithoutTextFocus()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        QWidget window;
        auto *button = new QPushButton(QStringLiteral("x"), &window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        // Even with text on the clipboard, a focused button enables no Edit item, Paste included.
        QGuiApplication::clipboard()->setText(QStringLiteral("text"));
        emit EditMenu()->menu()->aboutToShow();
        for (QAction *item : {EditUndo(), EditCut(), EditCopy(), EditPaste(), EditEffacer(), EditSelectAll()})
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
        // Help and the other commands stay available.
        QVERIFY(AideHelp()->isEnabled());
        QVERIFY(FilePrtOptions()->isEnabled());
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
