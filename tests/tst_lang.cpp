/*
 * Exercises the shell's language switching under QtTest. Each test starts from a freshly opened
 * application made by ShellFixture and switches language through applyLanguage. It then reads
 * texts back from menu actions, shared shell strings, the main window and the singleton dialogs.
 * The helper functions gather those texts into ordered lists, so a whole screen's wording can be
 * compared in one step, or before and after a switch. The language index, the automatic flag and
 * the test hooks are globals that outlive a fixture, so cleanup and individual tests set them back
 * explicitly.
 */
#include "support/ShellFixture.h"
#include "dates/DlgDate.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "kit/STText.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "platform/Date.h"
#include "platform/FileRef.h"
#include "platform/FileRef_p.h"
#include "platform/InstanceRegistry.h"
#include "shell/App.h"
#include "shell/AutoLangModule.h"
#include "shell/MenuItems.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Maps a row name to the address of the matching ZizavBasic string, so trickyTexts_data can name a
// text as a plain string and trickyTexts reads its value after the switch. The hash is built once
// but stores pointers, not values, so it always sees the strings' current contents. An unknown
// name yields nullptr from QHash::value, which the caller checks before dereferencing.
QString *textNamed(const QString &name)
{
    using namespace ZizavBasic;
    static const QHash<QString, QString *> texts = {
        {"UnableToOpenFile", &UnableToOpenFile}, {"STVersionText", &STVersionText},
        {"StrAccessDenied", &StrAccessDenied},   {"UnKnownError", &UnKnownError},
        {"StrEditNumMax", &StrEditNumMax},       {"StrEditNumMin", &StrEditNumMin},
        {"StrNoSave", &StrNoSave},               {"StrNoSaveWarning", &StrNoSaveWarning},
        {"StrCancel", &StrCancel},               {"StrAbort", &StrAbort},
        {"StrOk", &StrOk},                       {"MMUnits", &MMUnits},
        {"CBOrientationPortrait", &CBOrientationPortrait},
        {"AboutDlgTitle", &AboutDlgTitle},       {"Warning", &Warning},
        {"StrButtonChoice", &StrButtonChoice},   {"StrWelcome", &StrWelcome},
        {"ToolsTitle", &ToolsTitle},             {"STLocalIPText", &STLocalIPText},
        {"StrDestDoesNotExistError", &StrDestDoesNotExistError},
        {"LastWarningBeforeLiving", &LastWarningBeforeLiving},
        {"StrToStart", &StrToStart},             {"GBScalingCaption", &GBScalingCaption},
        {"NoMailProgram", &NoMailProgram},
    };
    return texts.value(name);
}

// Collects the text of each shell menu action in a fixed order, so two calls can be compared
// element by element; the titles keep their & mnemonic markers here.
QStringList menuTexts()
{
    QStringList texts;
    for (QAction *item : {FichierMenu(), FilePrtOptions(), EditMenu(), EditUndo(), EditCut(), EditCopy(),
                          EditPaste(), EditEffacer(), EditSelectAll(), AideMenu(), AideApropos(),
                          AidePreferences(), AideHelp(), MenuCheckUpdate(), MenuOpenRecent(), MenuSuppress()})
        texts.append(item->text());
    return texts;
}

// Takes a snapshot, by value, of shared shell strings, including two owned by UpdateModule;
// comparing two snapshots shows whether a switch touched any of them.
QStringList shellTexts()
{
    using namespace ZizavBasic;
    return {StrButtonChoice, AboutDlgTitle, PrefsDlgTitle, Warning, StrFileNotFound, AboutStr, StrNoSave,
            UnableToOpenFile, NoPdfViewer, NoWebBrowser, NoMailProgram, StrOk, StrCancel, UpdateModule::StrYourApp,
            UpdateModule::StrNotWebConnected};
}

// The first three entries come from the main window and the rest from the About, Preferences and
// Update dialogs, reached through Instance. dialogsWaitForTheirFirstUse relies on this call being
// what first builds those dialogs, and it compares only the entries from index 3 on against fixed
// German wording.
QStringList windowTexts()
{
    MW &window = MW::Instance();
    return {window.STEditTitle->ST()->text(), window.PBCheckUpdate->text(), window.PBGetDate->text(),
            AboutDlg::Instance().STemailTo->text(), PrefsDlg::Instance().PBCancel->text(),
            PrefsDlg::Instance().CBUpdAtStart->text(), UpdateDlg::Instance().windowTitle()};
}

// The index is stored before SetLangage is called, so the refresh applies the new index; every
// test switches language through this pair.
void applyLanguage(int language)
{
    ZizavBasic::Langage = language;
    ZizavBasic::SetLangage();
}

} // namespace

// Each private slot is a test case, and each _data slot feeds rows to the slot of the same name.
// init and cleanup run around every row, so each row begins with a newly opened application in
// English and leaves no language behind.
class TestLang : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The fixture opens the application here, before any test body runs.
        m_fixture = ShellFixture::withApplicationOpen();
    }
    void cleanup()
    {
        // Language index and automatic flag are globals, so they are reset before the fixture is
        // destroyed to keep them from leaking into the next row.
        applyLanguage(0);
        AutoLangModule::Automatic = false;
        m_fixture.reset();
    }

    // Start-up leaves the dialogs to their first use; built after a change of
    // language, each shows that language as if it had been there all along.
    void dialogsWaitForTheirFirstUse()
    {
        // Start-up must not build any of the three dialogs.
        QVERIFY(!existingInstance<PrefsDlg>());
        QVERIFY(!existingInstance<UpdateDlg>());
        QVERIFY(!existingInstance<AboutDlg>());
        // German is set while the dialogs are still unbuilt, so windowTexts creates them already
        // in German.
        applyLanguage(2);
        const QStringList builtLate = windowTexts();
        // Switching away and back must reproduce exactly the texts of the late-built dialogs, so a
        // dialog built after a change and one updated by a change show the same words.
        applyLanguage(1);
        applyLanguage(2);
        QCOMPARE(windowTexts(), builtLate);
        QCOMPARE(builtLate.mid(3), (QStringList{"Anregungen und Anmerkungen schreiben Sie bitte an:", "Abbrechen",
                                                "Nach Updates beim Start", "Update-Prüfung aus"}));
        // The contact name is not translated; it must equal the ContactName constant in any
        // language.
        QCOMPARE(AboutDlg::Instance().STmailName->text(), QLatin1String(ZizavBasic::ContactName));
        QCOMPARE(PrefsDlg::Instance().PBOk->text(), ZizavBasic::StrOk);
        QCOMPARE(UpdateDlg::Instance().PBAbort->text(), QStringLiteral("Aufgeben"));
    }

    // The menus show the same words in every language, and each opens with
    // Alt and a letter of its word, underlined where the style shows it.
    void menuTitlesOpenWithAltAndALetter_data()
    {
        // Each row pairs a language index with the titles of File, Edit and Help and the Alt
        // letter of each. French uses D because its & sits before the second letter of its word.
        QTest::addColumn<qint32>("language");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("letters");
        QTest::newRow("English") << 0 << QStringList{"File", "Edit", "Help"} << "FEH";
        QTest::newRow("French") << 1 << QStringList{"Fichier", "Édition", "Aide"} << "FDA";
        QTest::newRow("German") << 2 << QStringList{"Ablage", "Bearbeiten", "Hilfe"} << "ABH";
    }
    void menuTitlesOpenWithAltAndALetter()
    {
        QFETCH(qint32, language);
        QFETCH(QStringList, shown);
        QFETCH(QString, letters);
        applyLanguage(language);
        const QList<QAction *> menus{FichierMenu(), EditMenu(), AideMenu()};
        for (int i = 0; i < menus.size(); ++i) {
            // iconText drops the & marker, while QKeySequence::mnemonic reads the letter after it;
            // for the French Edit title that gives Alt+D.
            QCOMPARE(menus[i]->iconText(), shown[i]);
            QCOMPARE(QKeySequence::mnemonic(menus[i]->text()), QKeySequence(Qt::ALT | Qt::Key(letters.at(i).unicode())));
        }
    }

    void frenchAfterEnglish()
    {
        // The fixture opens in English, so this test sees a real change from index 0 to 1.
        QCOMPARE(ZizavBasic::Langage, 0);
        applyLanguage(1);
        QCOMPARE(menuTexts(), (QStringList{"&Fichier", "Mise en page...", "É&dition", "Annuler", "Couper", "Copier",
                                          "Coller", "Effacer", "Tout Sélectionner", "&Aide",
                                          "À propos de Quorvane...", "Préférences...", "Aide de Quorvane...",
                                          "Vérifier les mises à jour", "Ouvrir récents...",
                                          "Effacer les entrées de fichiers récents"}));
        // The first three texts come from the main window and the rest from the dialogs, all now
        // in French.
        QCOMPARE(windowTexts(), (QStringList{"Identification de version et relevé des événements",
                                            "Vérifier les mises à jour", "Fixer une date",
                                            "Suggestions et remarques, écrivez à:", "Annuler",
                                            "Vérifier les mises à jour au démarrage",
                                            "Vérification des mises à jour"}));
        // The help file name and its URL are rebuilt from the language; the URL starts with the
        // local test site root.
        QCOMPARE(ZizavBasic::HelpFileName, QStringLiteral("MacHelpQuorvaneFrench.pdf"));
        QCOMPARE(ZizavBasic::URLHelpFileName,
                 QStringLiteral("http://127.0.0.1:9/Contents/Quorvane/MacHelpQuorvaneFrench.pdf"));
        QCOMPARE(ZizavBasic::Warning, QStringLiteral("Attention"));
        // Items of the main window's TPUMenu1 are translated too.
        QCOMPARE(MW::Instance().TPUMenu1->itemText(0), QStringLiteral("Choix de l'icone du Container en bas à droite"));
        // The label and the button take the size of their new texts.
        const QFontMetrics metrics(MW::Instance().PBCheckUpdate->font());
        // After a switch, the button is resized to fit its longer French text.
        QVERIFY(MW::Instance().PBCheckUpdate->width() > metrics.horizontalAdvance(QStringLiteral("Vérifier les mises à jour")));
    }

    void otherIndexChangesNoText()
    {
        // Index 3 has no texts of its own, so every text must stay as German left it. The help
        // name falls back to its bare base, without a language suffix.
        applyLanguage(2);
        const QStringList menus = menuTexts();
        const QStringList texts = shellTexts();
        const QStringList windows = windowTexts();
        // A non-zero selection is set so that the reset to the first item below can be seen.
        MW::Instance().TPUMenu1->setCurrentIndex(3);

        applyLanguage(3);
        QCOMPARE(menuTexts(), menus);
        QCOMPARE(shellTexts(), texts);
        QCOMPARE(windowTexts(), windows);
        QCOMPARE(ZizavBasic::HelpFileName, QStringLiteral("MacHelp"));
        QVERIFY(ZizavBasic::URLHelpFileName.endsWith(QStringLiteral("/Contents/Quorvane/MacHelp")));
        // The switch resets TPUMenu1 to its first item but keeps all seven items.
        QCOMPARE(MW::Instance().TPUMenu1->currentIndex(), 0);
        QCOMPARE(MW::Instance().TPUMenu1->count(), 7);
        // Sizes, button codes and the update address do not depend on the language index.
        QCOMPARE(ZizavBasic::PBHeight, 20);
        QCOMPARE(ZizavBasic::YesPressed, 6);
        QCOMPARE(UpdateModule::StrLoadingUpdate, QStringLiteral("http://127.0.0.1:9/Contents/Quorvane/Quorvane.dmg"));
    }

    // The controls keep their own texts; the application's change of language
    // reaches them too, so the date dialog opened next speaks it.
    void controlsTakeTheApplicationsLanguage_data()
    {
        // The last row switches back to English, so the dialog must follow a change back to
        // English as well as changes away from it.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("month");
        QTest::newRow("French") << 1 << "Calendrier" << QString::fromUtf8("Février");
        QTest::newRow("German") << 2 << "Kalender" << "Februar";
        QTest::newRow("back to English") << 0 << "Calendar" << "February";
    }
    void controlsTakeTheApplicationsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, month);
        // Switching first to another language makes the second call a real change of language for
        // every row, English included.
        applyLanguage(language == 0 ? 1 : 0);
        applyLanguage(language);
        DlgDate &dialog = DlgDate::Instance();
        // A February date gives the month label a known word to compare. The texts are read while
        // the dialog is shown and compared only after it is hidden, so a failing row does not
        // leave the dialog open.
        dialog.SetTotalSeconds(Date::secondsOf(QDate(2026, 2, 14), 10, 0, 0));
        dialog.show();
        const QStringList shown{dialog.windowTitle(), dialog.STMonth()->text()};
        dialog.hide();
        QCOMPARE(shown, (QStringList{title, month}));
    }

    // Applying the same language twice and then another must give the plain English name. This
    // proves each call rebuilds the help name from its base rather than appending to the previous
    // value.
    void repeatedCallsDoNotStackTheHelpName()
    {
        applyLanguage(2);
        applyLanguage(2);
        applyLanguage(0);
        QCOMPARE(ZizavBasic::HelpFileName, QStringLiteral("MacHelpQuorvaneEnglish.pdf"));
        QCOMPARE(ZizavBasic::URLHelpFileName,
                 QStringLiteral("http://127.0.0.1:9/Contents/Quorvane/MacHelpQuorvaneEnglish.pdf"));
    }

    void addressesAndConstants()
    {
        // With an empty site root the public addresses are used. The local test root is set back
        // at the end, since other tests expect their URLs to start with it.
        ZizavBasic::setSiteRootForTests(QString());
        applyLanguage(0);
        QCOMPARE(ZizavBasic::TessikSiteURL, QStringLiteral("https://www.quorvane.example/index.html"));
        QCOMPARE(ZizavBasic::TessikSiteMail, QStringLiteral("mailto:contact@quorvane.example"));
        QCOMPARE(UpdateModule::StrUrlBase, QStringLiteral("https://www.quorvane.example/Contents/Quorvane/"));
        QCOMPARE(UpdateModule::DescriptionAddress(),
                 QStringLiteral("https://www.quorvane.example/Contents/Quorvane/DescriptionQuorvane.html"));
        QCOMPARE(ZizavBasic::WebFolder, QStringLiteral("Quorvane"));
        // Dialog result codes run from 1 to 7 in this order.
        const QList<qint32> codes = {ZizavBasic::OKPressed,    ZizavBasic::CancelPressed, ZizavBasic::AbortPressed,
                                     ZizavBasic::RetryPressed, ZizavBasic::IgnorePressed, ZizavBasic::YesPressed,
                                     ZizavBasic::NoPressed};
        QCOMPARE(codes, (QList<qint32>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(ZizavBasic::PBStandardHeight, 20);
        QCOMPARE(ZizavBasic::PBLinuxHeight, 25);
        QCOMPARE(ZizavBasic::ProgBarStandardHeight, 20);
        QCOMPARE(ZizavBasic::ProgBarLinuxHeight, 28);
        // In this run the bar height and button height take the standard values, not the Linux
        // ones.
        QCOMPARE(ZizavBasic::ProgBarHeight, 20);
        QCOMPARE(AboutDlg::Instance().STmailName->text(), QLatin1String(ZizavBasic::ContactName));
        QVERIFY(!ZizavBasic::STCopyrightText.isEmpty());
        ZizavBasic::setSiteRootForTests(QStringLiteral("http://127.0.0.1:9"));
    }

    void aboutItem_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << 0 << "About Quorvane...";
        QTest::newRow("French") << 1 << "À propos de Quorvane...";
        QTest::newRow("German") << 2 << "Über Quorvane...";
    }
    void aboutItem()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        applyLanguage(language);
        // The About item is the one menu action whose caption is checked in all three languages.
        QCOMPARE(AideApropos()->text(), caption);
    }

    void trickyTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The rows pin exact wording down to trailing blanks and the kind of apostrophe. The same
        // text can keep its trailing blank in one language and lack it in another, so each
        // language is checked separately, as the row names say.
        QTest::newRow("de UnableToOpenFile without blank") << 2 << "UnableToOpenFile" << "Datei nicht gefunden";
        QTest::newRow("en UnableToOpenFile with blank") << 0 << "UnableToOpenFile" << "Unable to find file ";
        QTest::newRow("fr NoMailProgram with blank")
            << 1 << "NoMailProgram" << "Aucun programme de courrier électronique n'est installé pour écrire à ";
        QTest::newRow("de STVersionText without blank") << 2 << "STVersionText" << "Version";
        QTest::newRow("fr STVersionText with blank") << 1 << "STVersionText" << "Version ";
        QTest::newRow("de StrAccessDenied") << 2 << "StrAccessDenied"
                                            << "Zugriff verweigert. Anpassen der Zugriffsberechtigungen in das Verzeichnis";
        QTest::newRow("fr StrAccessDenied") << 1 << "StrAccessDenied"
                                            << "Accès non autorisé. Ajuster vos droits d'accés dans le répertoire ";
        QTest::newRow("de UnKnownError") << 2 << "UnKnownError" << "Unbekannter Fehler I / O";
        QTest::newRow("en UnKnownError") << 0 << "UnKnownError" << "Unknown error I/O ";
        QTest::newRow("de StrEditNumMax") << 2 << "StrEditNumMax" << "Dieser Wert muss mindestens";
        QTest::newRow("de StrEditNumMin") << 2 << "StrEditNumMin" << "Dieser Wert muss höher als";
        QTest::newRow("fr StrEditNumMax") << 1 << "StrEditNumMax" << "Cette valeur doit être inférieure à ";
        QTest::newRow("en StrNoSave typographic apostrophe") << 0 << "StrNoSave" << "Don\u2019t Save";
        QTest::newRow("en StrNoSaveWarning plain apostrophe") << 0 << "StrNoSaveWarning"
                                                              << "If you don't save, your changes will be lost.";
        QTest::newRow("de StrCancel") << 2 << "StrCancel" << "Abbrechen";
        QTest::newRow("de StrAbort") << 2 << "StrAbort" << "Abbrechen";
        QTest::newRow("de StrOk") << 2 << "StrOk" << "Ok";
        QTest::newRow("fr MMUnits") << 1 << "MMUnits" << "mm";
        QTest::newRow("de Portrait") << 2 << "CBOrientationPortrait" << "Portrait";
        QTest::newRow("fr AboutDlgTitle") << 1 << "AboutDlgTitle" << "À propos de ";
        QTest::newRow("de Warning") << 2 << "Warning" << "Warnung";
        QTest::newRow("en StrWelcome typo") << 0 << "StrWelcome" << "Wellcome in";
        QTest::newRow("de ToolsTitle") << 2 << "ToolsTitle" << "WK";
        QTest::newRow("en STLocalIPText typo") << 0 << "STLocalIPText" << "Local IP adress";
        QTest::newRow("fr StrDestDoesNotExistError") << 1 << "StrDestDoesNotExistError"
                                                     << "La destination n'existe pas";
        QTest::newRow("de LastWarningBeforeLiving") << 2 << "LastWarningBeforeLiving"
                                                    << "Sie wollen um die Änderungen zu sichern ?";
        QTest::newRow("de StrToStart") << 2 << "StrToStart" << "Klicken Sie im Fenster zu starten ...";
        QTest::newRow("fr GBScalingCaption") << 1 << "GBScalingCaption" << "Étalonnage de l'écran";
    }
    void trickyTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QString, text);
        applyLanguage(language);
        QString *target = textNamed(name);
        // A name missing from textNamed fails with that name as its message instead of
        // dereferencing null.
        QVERIFY2(target, qPrintable(name));
        QCOMPARE(*target, text);
    }

    void aboutText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // Each About text is compared whole, including its leading spaces and the blank-padded
        // colons that line up its last two lines.
        QTest::newRow("English")
            << 0
            << "     Quorvane is an utility to illustrate new controls and containers for Qt Widgets.\n"
               "     Type F1 for access\n"
               "to the help file.\n"
               "     Modificaion date: July 4 2013\n"
               "     Creation date     : May 01 2010";
        QTest::newRow("French")
            << 1
            << "     Quorvane un utilitaire pour illustrer de nouveaux contôles et containers pour Qt Widgets.\n"
               "     Appuyez sur la touche F1, pour accéder\n"
               "à l'aide.\n"
               "     Date de modification: 4 juillet 2013\n"
               "     Date de création       : 01 mai 2010";
        QTest::newRow("German")
            << 2
            << "     Quorvane ist ein Dienstprogramm zum neuen Control und Container für Qt Widgets veranschaulichen.\n"
               "     Drücken Sie F1, um Zugriff\n"
               "auf die Hilfe-Date.\n"
               "Datum der Änderung: 4. Juli 2013\n"
               "Erstellt: 01. Mai 2010";
    }
    void aboutText()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        applyLanguage(language);
        QCOMPARE(ZizavBasic::AboutStr, text);
        // Every language keeps five lines, four line breaks, so a change in line count is reported
        // on its own.
        QCOMPARE(ZizavBasic::AboutStr.count(u'\n'), 4);
    }

    void updateTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("warning");
        // The download warning is translated, while SetupName is the same file name in every
        // language.
        QTest::newRow("English") << 0
                                 << "QuorvaneGo downloadQuorvane.dmg.\nBefore execute Quorvane.dmg exit Quorvane. ";
        QTest::newRow("French") << 1
                                << "QuorvaneVa télécharger Quorvane.dmg.\nAvant d'éxécuter Quorvane.dmg quitter Quorvane.";
        QTest::newRow("German")
            << 2 << "Go Quorvanezum Download Quorvane.dmg.\nVor der Durchführung von Quorvane.dmg verlassen Quorvane.";
    }
    void updateTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, warning);
        applyLanguage(language);
        QCOMPARE(UpdateModule::StrWarningDowload, warning);
        QCOMPARE(UpdateModule::SetupName, QStringLiteral("Quorvane.dmg"));
    }

    void automaticLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<int>("language");
        // lookup is the raw table value for the locale, and language is the index derived from it.
        // Both French rows give 1, so only the language matters, not the country. Japanese and the
        // C locale have no entry: an empty lookup falls back to index 0.
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "1" << 1;
        QTest::newRow("Canadian French") << QLocale(QLocale::French, QLocale::Canada) << "1" << 1;
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "2" << 2;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "0" << 0;
        QTest::newRow("Japanese has no entry") << QLocale(QLocale::Japanese, QLocale::Japan) << "" << 0;
        QTest::newRow("C locale") << QLocale::c() << "" << 0;
    }
    void automaticLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, lookup);
        QFETCH(int, language);
        AutoLangModule::setSystemLocaleForTests(locale);
        // Automatic is cleared first, so the final check shows that GetAutomaticLangage sets it
        // again, along with AutoLangage.
        AutoLangModule::Automatic = false;
        QCOMPARE(AutoLangModule::kAutoLangage(), lookup);
        QCOMPARE(AutoLangModule::GetAutomaticLangage(), language);
        QCOMPARE(AutoLangModule::AutoLangage, language);
        QVERIFY(AutoLangModule::Automatic);
    }

    void missingTableMeansEnglish()
    {
        // An empty temporary folder as resources folder means no table is found. Even a French
        // locale then gives an empty lookup and English. The hook is cleared before the folder is
        // removed when empty goes out of scope.
        QTemporaryDir empty;
        FileRefHooks::setResourcesFolderForTests(empty.path());
        AutoLangModule::setSystemLocaleForTests(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(AutoLangModule::kAutoLangage(), QString());
        QCOMPARE(AutoLangModule::GetAutomaticLangage(), 0);
        FileRefHooks::setResourcesFolderForTests(QString());
    }

    void lookUp_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("value");
        const QString key = QStringLiteral("AutoLangModule.kAutoLangage");
        // The rows fix the lookup rules. A line is key, then [code], then = directly. Blanks
        // before the key and around the value are trimmed, including a trailing \r. A blank before
        // = makes the line not match, as does a different key or code. An empty code finds nothing
        // even when a [] entry exists.
        QTest::newRow("found") << key + "[fr]=1\n" + key + "[de]=2" << "de" << "2";
        QTest::newRow("comments and blanks") << "# note\n\n  " + key + "[fr] = 1 \n" << "fr" << "";
        QTest::newRow("trimmed value") << "  " + key + "[fr]= 1 \r" << "fr" << "1";
        QTest::newRow("no entry") << key + "[fr]=1" << "it" << "";
        QTest::newRow("empty code") << key + "[]=5" << "" << "";
        QTest::newRow("other key") << "Other[fr]=1" << "fr" << "";
    }
    void lookUp()
    {
        QFETCH(QString, table);
        QFETCH(QString, code);
        QFETCH(QString, value);
        QCOMPARE(AutoLangModule::LookUp(table, QStringLiteral("AutoLangModule.kAutoLangage"), code), value);
    }

    void frenchSystemFirstStart_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("fr_FR") << QLocale(QStringLiteral("fr_FR")) << 1;
        QTest::newRow("C") << QLocale::c() << 0;
    }
    void frenchSystemFirstStart()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, language);
        // Undoes init's already-open application and creates a fixture that is not yet open, so
        // the locale hook is in place before the application opens.
        cleanup();
        m_fixture = std::make_unique<ShellFixture>();
        AutoLangModule::setSystemLocaleForTests(locale);
        ShellFixture::openApplication();
        QCOMPARE(ZizavBasic::Langage, language);
        QVERIFY(AutoLangModule::Automatic);
        // Opening stores the chosen index in preference entry 7 and the automatic flag as "1" in
        // entry 12.
        QCOMPARE(m_fixture->readPrefs().value(7), QString::number(language));
        QCOMPARE(m_fixture->readPrefs().value(12), QStringLiteral("1"));
        // With Automatic set, filling the Preferences list selects its first row, the automatic
        // one.
        AutoLangModule::SetPrefsLangage();
        QCOMPARE(PrefsDlg::Instance().PPLangage->currentIndex(), 0);
    }

    void languageList_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("rows");
        // Row 0 is the automatic entry and rows 1 to 3 are English, French and German, all worded
        // in the current language. The selected row is 0 when Automatic is set; otherwise it is
        // the language index plus one, for example German 2 gives row 3.
        QTest::newRow("automatic") << true << 1 << 0
                                   << QStringList{"Automatique", "Anglais", "Français", "Allemand"};
        QTest::newRow("German chosen") << false << 2 << 3
                                       << QStringList{"Automatik", "Englisch", "Französisch", "Deutsch"};
        QTest::newRow("English chosen") << false << 0 << 1
                                        << QStringList{"Automatic", "English", "French", "German"};
    }
    void languageList()
    {
        QFETCH(bool, automatic);
        QFETCH(int, language);
        QFETCH(int, row);
        QFETCH(QStringList, rows);
        applyLanguage(language);
        AutoLangModule::Automatic = automatic;
        QComboBox *list = PrefsDlg::Instance().PPLangage;
        // The list must not emit activated when it is filled by code, only when the user picks a
        // row.
        QSignalSpy chosen(list, &QComboBox::activated);
        const int languageBefore = ZizavBasic::Langage;

        // Filling twice shows that refilling replaces the rows instead of adding to them. It also
        // changes neither the language nor the automatic flag.
        AutoLangModule::SetPrefsLangage();
        AutoLangModule::SetPrefsLangage();

        QCOMPARE(list->count(), 4);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->itemText(i));
        QCOMPARE(shown, rows);
        QCOMPARE(list->currentIndex(), row);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(ZizavBasic::Langage, languageBefore);
        QCOMPARE(AutoLangModule::Automatic, automatic);
    }

    void userChoosesALanguage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("firstRow");
        // The system locale is German, so the automatic row yields index 2. A fixed row clears
        // Automatic and uses row minus one. firstRow shows that the list is refilled in the newly
        // applied language.
        QTest::newRow("automatic row follows the system") << 0 << true << 2 << "Automatik";
        QTest::newRow("English") << 1 << false << 0 << "Automatic";
        QTest::newRow("French") << 2 << false << 1 << "Automatique";
        QTest::newRow("German") << 3 << false << 2 << "Automatik";
    }
    void userChoosesALanguage()
    {
        QFETCH(int, row);
        QFETCH(bool, automatic);
        QFETCH(int, language);
        QFETCH(QString, firstRow);
        AutoLangModule::setSystemLocaleForTests(QLocale(QLocale::German, QLocale::Germany));
        PrefsDlg &prefs = PrefsDlg::Instance();
        AutoLangModule::SetPrefsLangage();
        prefs.PPLangage->setCurrentIndex(row);
        // setCurrentIndex does not emit activated, so the test emits it to act as a user's pick.
        emit prefs.PPLangage->activated(row);
        QCOMPARE(AutoLangModule::Automatic, automatic);
        QCOMPARE(ZizavBasic::Langage, language);
        QCOMPARE(prefs.PPLangage->count(), 4);
        QCOMPARE(prefs.PPLangage->currentIndex(), row);
        // The selection survives the refill, and the list still holds four rows.
        QCOMPARE(prefs.PPLangage->itemText(0), firstRow);
        // The Preferences window title follows the new language too.
        QCOMPARE(prefs.windowTitle(), ZizavBasic::PrefsDlgTitle);
    }

private:
    // Owned fixture, reset in cleanup and replaced in frenchSystemFirstStart.
    std::unique_ptr<ShellFixture> m_fixture;
};

// Creates the application object and runs every slot. The moc include is needed because TestLang
// is declared with Q_OBJECT in this .cpp file.
QTEST_MAIN(TestLang)
#include "tst_lang.moc"
