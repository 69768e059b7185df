/*
 * Keeps the shell's interface texts, answer codes, standard heights and site addresses as
 * namespace globals and fills them in one pass. SetLangage hands the language to the kit, rebuilds
 * the addresses and help names, and copies one column of the three-language tables into the
 * globals, the menu items and the main window's controls. It then relabels any about or
 * preferences dialog already built and sends a LanguageChange event. Dialogs built later call
 * LabelAboutDlg and LabelPrefsDlg, which read the two private flags SetLangage leaves behind.
 * ShowAddress passes an address to UiService and turns a reported failure into a message through
 * AddressNotOpened.
 */
#include "shell/ZizavBasic.h"

#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateModule.h"
#include "kit/KitLanguage.h"
#include "kit/KitScale.h"
#include "kit/STText.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "kit/UiService.h"
#include "platform/InstanceRegistry.h"
#include "recent/OpenRecentModule_200.h"
#include "shell/MenuItems.h"
#include "showcase/MW.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace ZizavBasic {

qint32 Langage = 0;
bool PaperScaling = false;

// Zero until SetLangage first runs, then fixed at 1 through 7 in this order.
qint32 OKPressed = 0;
qint32 CancelPressed = 0;
qint32 AbortPressed = 0;
qint32 RetryPressed = 0;
qint32 IgnorePressed = 0;
qint32 YesPressed = 0;
qint32 NoPressed = 0;

// Zero until SetStandardHeights runs; FitStandardHeights keeps them at zero before the first
// SetLangage.
qint32 PBStandardHeight = 0;
qint32 PBLinuxHeight = 0;
qint32 ProgBarStandardHeight = 0;
qint32 ProgBarLinuxHeight = 0;
qint32 PBHeight = 0;
qint32 ProgBarHeight = 0;

// Empty until SetLangage builds them. HelpFileName and URLHelpFileName are reset there and then
// lengthened by assignTexts.
QString WebFolder;
QString HelpFileName;
QString URLHelpFileName;
QString TessikSiteURL;
QString TessikSiteMail;

// Filled by assignTexts only when Langage is 0, 1 or 2. With any other value they keep whatever
// they last held, which is empty at first.
QString StrButtonChoice;
QString AboutDlgTitle;
QString PrefsDlgTitle;
QString GBScalingCaption;
QString STAskLenghtText;
QString MMUnits;
QString InchesUnits;
QString InMMUnits;
QString InInchesUnits;
QString FrenchLangage;
QString GermanLangage;
QString EnglishLangage;
QString AutomaticLangage;
QString STLangageText;
QString STVersionText;
QString STLocalIPText;
QString STUpdateText;
QString STOrientationText;
QString CBOrientationPortrait;
QString CBOrientationLandscape;
QString UnableToOpenFile;
QString LookFileOnTheWeb;
QString NoPdfViewer;
QString NoWebBrowser;
QString NoMailProgram;
QString UnableToOpen;
QString AboutStr;
QString StrDestDoesNotExistError;
QString StrFileNotFound;
QString StrAccessDenied;
QString StrNotEnoughMemory;
QString StrFileInUse;
QString StrInvalidName;
QString Warning;
QString ReadFileError;
QString WriteFileError;
QString UnKnownError;
QString StrOk;
QString StrCancel;
QString StrYes;
QString StrNo;
QString StrAbort;
QString StrRetry;
QString StrIgnore;
QString LastWarningBeforeLiving;
QString StrEditNumMax;
QString StrEditNumMin;
QString StrWelcome;
QString StrToStart;
QString ToolsTitle;
QString StrSave;
QString StrNoSave;
QString StrNoSaveWarning;
QString StrFonte;
QString STCopyrightText;

namespace {

// Whether SetLangage has run, and the language of the last texts it gave
// (-1 for none): a dialog built later takes what it would have been given.
bool g_languageApplied = false;
// Stays at its last valid value when Langage is out of range, because SetLangage writes it only
// after assignTexts has run.
qint32 g_textsLanguage = -1;

// The build's site root and contact mail address: three pairs, the selector picks one.
struct SitePair {
    const char *root;
    const char *mail;
};
// kSiteSelector indexes into this array, and SiteRoot and ContactMail both read that same entry,
// so the root and the mail always come from one pair.
constexpr SitePair kSitePairs[] = {
    {"https://dev.quorvane.example", "dev@quorvane.example"},
    {"https://test.quorvane.example", "test@quorvane.example"},
    {"https://www.quorvane.example", "contact@quorvane.example"},
};
// Index 2 selects the last pair; it must stay below the array's size of three.
constexpr int kSiteSelector = 2;

// Copied into STCopyrightText on every SetLangage, the same for each language.
constexpr const char *kCopyright = "© 2010-2013 Maravell. All rights reserved.";
// The leading comma joins these six fixed rows to the translated first row in SetLangage, giving
// one comma-separated popup list.
constexpr const char *kFixedRows = ",RButtonYingYang,RButtonBlue,RButtonBlueButterfly,RButtonWithArrow,Mythomaniac,Psychopathe";

// Empty means no override. setSiteRootForTests stores it without trailing slashes, so callers can
// append paths that begin with "/".
QString g_siteRootOverride;

// One text per language, chosen by pick: en for 0 and for any unknown value, fr for 1, de for 2.
// Each is read as UTF-8.
struct Texts {
    const char *en;
    const char *fr;
    const char *de;
};

// aboutText builds the first line as firstBeforeName + EnvironmentName + firstAfterName. It then
// appends each of the four rest lines after an EndOfLine, giving five lines with no trailing
// break.
struct AboutLines {
    const char *firstBeforeName;
    const char *firstAfterName;
    const char *rest[4];
};

// The texts of the three interface languages, exactly as the program shows them.
constexpr Texts kMW_STEditTitle{"Versions ID and events log", "Identification de version et relevé des événements", "Version Identifizierung und Erfassung von Ereignissen"};
constexpr Texts kStrButtonChoice{"Right-Bottom Container icon choice", "Choix de l'icone du Container en bas à droite", "Wählen Sie das Symbol des Behälters rechts unten"};
constexpr Texts kMenuFichierMenu{"&File", "&Fichier", "&Ablage"};
constexpr Texts kMenuFilePrtOptions{"Printer options...", "Mise en page...", "Papierformat ..."};
constexpr Texts kMenuEditMenu{"&Edit", "É&dition", "&Bearbeiten"};
constexpr Texts kMenuEditUndo{"Undo", "Annuler", "Widerrufen"};
constexpr Texts kMenuEditCut{"Cut", "Couper", "Ausschneiden"};
constexpr Texts kMenuEditCopy{"Copy", "Copier", "Kopieren"};
constexpr Texts kMenuEditPaste{"Paste", "Coller", "Einsetzen"};
constexpr Texts kMenuEditEffacer{"Clear", "Effacer", "Löschen"};
constexpr Texts kMenuEditSelectAll{"Select All", "Tout Sélectionner", "Alles auswählen"};
constexpr Texts kMenuAideMenu{"&Help", "&Aide", "&Hilfe"};
constexpr Texts kAboutDlgTitle{"About ", "À propos de ", "Über "};
constexpr Texts kMenuAidePreferences{"Preferences...", "Préférences...", "Einstellungen ..."};
constexpr Texts kMenuAideHelp{"Quorvane help...", "Aide de Quorvane...", "Hilfe Quorvane..."};
constexpr Texts kPrefsDlgTitle{"Preferences", "Préférences", "Einstellungen"};
constexpr Texts kGBScalingCaption{"Screen calibration", "Étalonnage de l'écran", "Kalibrierung des Bildschirms"};
constexpr Texts kSTAskLenghtText{"Set the red stroke length", "Donnez la longueur du trait rouge", "Geben Sie die Länge der roten Linie"};
constexpr Texts kMMUnits{"mm", "mm", "mm"};
constexpr Texts kInchesUnits{"inches", "pouces", "inch"};
constexpr Texts kInMMUnits{"(in mm)", "(en mm)", "(in mm)"};
constexpr Texts kInInchesUnits{"(in inches)", "(en pouces)", "(in inches)"};
constexpr Texts kFrenchLangage{"French", "Français", "Französisch"};
constexpr Texts kGermanLangage{"German", "Allemand", "Deutsch"};
constexpr Texts kEnglishLangage{"English", "Anglais", "Englisch"};
constexpr Texts kAutomaticLangage{"Automatic", "Automatique", "Automatik"};
constexpr Texts kSTLangageText{"Langage choice", "Choix du langage", "Auswahl der Sprache"};
constexpr Texts kSTVersionText{"Version ", "Version ", "Version"};
constexpr Texts kSTLocalIPText{"Local IP adress", "Adresse IP locale", "lokale IP-Adresse"};
constexpr Texts kSTUpdateText{"For updates, visit the site:", "Pour les mises à jour visiter le site:", "Für die Aktualisierung besuchen der Website:"};
constexpr Texts kSTOrientationText{"Paper orientation", "Orientation du papier", "Ausrichtung des Papiers"};
constexpr Texts kCBOrientationPortrait{"Portrait", "Portrait", "Portrait"};
constexpr Texts kCBOrientationLandscape{"Landscape", "Paysage", "Landschaft"};
constexpr Texts kMW_PBCheckUpdate{"Check Update", "Vérifier les mises à jour", "Check für Fortschreibungsdatei"};
constexpr Texts kHelpDocument{"English.pdf", "French.pdf", "German.pdf"};
constexpr Texts kUnableToOpenFile{"Unable to find file ", "Impossible de trouver le fichier ", "Datei nicht gefunden"};
constexpr Texts kLookFileOnTheWeb{"Try to locate the file on the web.", "Essai pour localiser le fichier sur le web.", "Versuch, um die Datei auf dem Web."};
constexpr Texts kNoPdfViewer{"No program to open PDF documents is installed.", "Aucun programme pour ouvrir les documents PDF n'est installé.", "Kein Programm zum Öffnen von PDF-Dokumenten installiert."};
constexpr Texts kNoWebBrowser{"No web browser is installed to open ", "Aucun navigateur web n'est installé pour ouvrir ", "Kein Webbrowser installiert zum Öffnen von "};
constexpr Texts kUnableToOpen{"Unable to open ", "Impossible d'ouvrir ", "Öffnen nicht möglich: "};
constexpr Texts kNoMailProgram{"No e-mail program is installed to write to ", "Aucun programme de courrier électronique n'est installé pour écrire à ", "Kein E-Mail-Programm installiert zum Schreiben an "};
constexpr Texts kStrDestDoesNotExistError{"Destination does not exist", "La destination n'existe pas", "Das Ziel ist nicht vorhanden"};
constexpr Texts kStrFileNotFound{"File not found", "Fichier introuvable", "Datei nicht gefunden"};
constexpr Texts kStrAccessDenied{"Access denied. Adjust your access right in folder ", "Accès non autorisé. Ajuster vos droits d'accés dans le répertoire ", "Zugriff verweigert. Anpassen der Zugriffsberechtigungen in das Verzeichnis"};
constexpr Texts kStrNotEnoughMemory{"Out of memory", "Mémoire insuffisante", "Nicht genügend Speicher"};
constexpr Texts kStrFileInUse{"File in use", "Fichier en cours d'utilisation", "Datei wird verwendet"};
constexpr Texts kStrInvalidName{"Invalid name", "Nom invalide", "Ungültiger Name"};
constexpr Texts kWarning{"Warning", "Attention", "Warnung"};
constexpr Texts kReadFileError{"Read error.", "Erreur de lecture.", "Fehler beim Lesen."};
constexpr Texts kWriteFileError{"Write error.", "Erreur d'écriture.", "Fehler beim Schreiben."};
constexpr Texts kUnKnownError{"Unknown error I/O ", "Erreur inconnue E/S ", "Unbekannter Fehler I / O"};
constexpr Texts kStrOk{"Ok", "Ok", "Ok"};
constexpr Texts kStrCancel{"Cancel", "Annuler", "Abbrechen"};
constexpr Texts kStrYes{"Yes", "Oui", "Ja"};
constexpr Texts kStrNo{"No", "Non", "Nein"};
constexpr Texts kStrAbort{"Abort", "Abandonner", "Abbrechen"};
constexpr Texts kStrRetry{"Retry", "Réessayer", "Wiederholen"};
constexpr Texts kStrIgnore{"Ignore", "Ignorer", "Ignorieren"};
constexpr Texts kLastWarningBeforeLiving{"Do you want to save your changes ?", "Voulez-vous enregistrer vos modifications ?", "Sie wollen um die Änderungen zu sichern ?"};
constexpr Texts kStrEditNumMax{"This value should be less than ", "Cette valeur doit être inférieure à ", "Dieser Wert muss mindestens"};
constexpr Texts kStrEditNumMin{"This value should be greater than ", "Cette valeur doit être supérieure à ", "Dieser Wert muss höher als"};
constexpr Texts kStrWelcome{"Wellcome in", "Bienvenue dans", "Willkommen"};
constexpr Texts kStrToStart{"Click in the window to start...", "Cliquez dans la fenêtre pour démarrer...", "Klicken Sie im Fenster zu starten ..."};
constexpr Texts kToolsTitle{"Tools", "Outils", "WK"};
constexpr Texts kAboutDlg_STemailTo{"Suggestions and comments, write to:", "Suggestions et remarques, écrivez à:", "Anregungen und Anmerkungen schreiben Sie bitte an:"};
constexpr Texts kStrSave{"Save", "Enregistrer", "Sichern"};
constexpr Texts kStrNoSave{"Don’t Save", "Ne pas enregistrer", "Nicht sichern"};
constexpr Texts kStrNoSaveWarning{"If you don't save, your changes will be lost.", "Si vous n'enregistrez pas, vos modifications seront perdues.", "Wenn Sie nicht sichern, gehen Ihre Änderungen verloren."};
constexpr Texts kStrFonte{"Font", "Fonte", "Schriftart"};
constexpr Texts kMW_PBGetDate{"Get date", "Fixer une date", "Legen Sie ein Datum"};
// The about text: its first line holds the environment's name, the others follow it line by line.
constexpr AboutLines kAboutLinesEn{"     Quorvane is an utility to illustrate new controls and containers for ", ".", {"     Type F1 for access", "to the help file.", "     Modificaion date: July 4 2013", "     Creation date     : May 01 2010"}};
constexpr AboutLines kAboutLinesFr{"     Quorvane un utilitaire pour illustrer de nouveaux contôles et containers pour ", ".", {"     Appuyez sur la touche F1, pour accéder", "à l'aide.", "     Date de modification: 4 juillet 2013", "     Date de création       : 01 mai 2010"}};
constexpr AboutLines kAboutLinesDe{"     Quorvane ist ein Dienstprogramm zum neuen Control und Container für ", " veranschaulichen.", {"     Drücken Sie F1, um Zugriff", "auf die Hilfe-Date.", "Datum der Änderung: 4. Juli 2013", "Erstellt: 01. Mai 2010"}};

// Any value other than 1 or 2, including 0 and -1, falls to English. The strings are decoded as
// UTF-8 because the French and German ones hold accented letters.
QString pick(const Texts &texts, qint32 language)
{
    switch (language) {
    case 1: return QString::fromUtf8(texts.fr);
    case 2: return QString::fromUtf8(texts.de);
    default: return QString::fromUtf8(texts.en);
    }
}

// Selects a table the same way pick does. For English, the first line ends with the environment's
// name followed by ".".
QString aboutText(qint32 language)
{
    const AboutLines &lines = language == 1 ? kAboutLinesFr : language == 2 ? kAboutLinesDe : kAboutLinesEn;
    const QString eol = QLatin1String(EndOfLine);
    QString text = QString::fromUtf8(lines.firstBeforeName) + QLatin1String(EnvironmentName)
                   + QString::fromUtf8(lines.firstAfterName);
    for (const char *line : lines.rest)
        text += eol + QString::fromUtf8(line);
    return text;
}

// Tolerates a null action, so a menu accessor that returns null is simply skipped.
void setItemText(QAction *item, const QString &text)
{
    if (item)
        item->setText(text);
}

// Every text that depends on the language, in the order the language tables give them.
void assignTexts(qint32 language)
{
    // Besides the globals and the menu items, the main window's STEditTitle, PBCheckUpdate and
    // PBGetDate are given their texts here.
    MW &window = MW::Instance();
    // Binds the language once, so each line below reads text(table).
    const auto text = [language](const Texts &texts) { return pick(texts, language); };

    window.STEditTitle->SetText(text(kMW_STEditTitle));
    StrButtonChoice = text(kStrButtonChoice);
    setItemText(FichierMenu(), text(kMenuFichierMenu));
    setItemText(FilePrtOptions(), text(kMenuFilePrtOptions));
    setItemText(EditMenu(), text(kMenuEditMenu));
    setItemText(EditUndo(), text(kMenuEditUndo));
    setItemText(EditCut(), text(kMenuEditCut));
    setItemText(EditCopy(), text(kMenuEditCopy));
    setItemText(EditPaste(), text(kMenuEditPaste));
    setItemText(EditEffacer(), text(kMenuEditEffacer));
    setItemText(EditSelectAll(), text(kMenuEditSelectAll));
    setItemText(AideMenu(), text(kMenuAideMenu));
    AboutDlgTitle = text(kAboutDlgTitle);
    // The about item is built rather than looked up: for English, "About " + "Quorvane" + "..."
    // gives "About Quorvane...". AboutDlgTitle must be assigned first.
    setItemText(AideApropos(), AboutDlgTitle + QStringLiteral("Quorvane") + QStringLiteral("..."));
    setItemText(AidePreferences(), text(kMenuAidePreferences));
    setItemText(AideHelp(), text(kMenuAideHelp));

    PrefsDlgTitle = text(kPrefsDlgTitle);
    GBScalingCaption = text(kGBScalingCaption);
    STAskLenghtText = text(kSTAskLenghtText);
    MMUnits = text(kMMUnits);
    InchesUnits = text(kInchesUnits);
    InMMUnits = text(kInMMUnits);
    InInchesUnits = text(kInInchesUnits);
    FrenchLangage = text(kFrenchLangage);
    GermanLangage = text(kGermanLangage);
    EnglishLangage = text(kEnglishLangage);
    AutomaticLangage = text(kAutomaticLangage);
    STLangageText = text(kSTLangageText);
    STVersionText = text(kSTVersionText);
    STLocalIPText = text(kSTLocalIPText);
    STUpdateText = text(kSTUpdateText);
    STOrientationText = text(kSTOrientationText);
    CBOrientationPortrait = text(kCBOrientationPortrait);
    CBOrientationLandscape = text(kCBOrientationLandscape);

    window.PBCheckUpdate->SetText(text(kMW_PBCheckUpdate));

    // Appends rather than assigns. SetLangage resets HelpFileName to "MacHelp" and URLHelpFileName
    // to the site path just before, so for English HelpFileName becomes
    // "MacHelpQuorvaneEnglish.pdf". Without that reset, each call would lengthen them again.
    const QString document = QStringLiteral("Quorvane") + text(kHelpDocument);
    URLHelpFileName += document;
    HelpFileName += document;

    UnableToOpenFile = text(kUnableToOpenFile);
    LookFileOnTheWeb = text(kLookFileOnTheWeb);
    NoPdfViewer = text(kNoPdfViewer);
    NoWebBrowser = text(kNoWebBrowser);
    NoMailProgram = text(kNoMailProgram);
    UnableToOpen = text(kUnableToOpen);
    // The only text not taken through pick; aboutText applies the same language choice to its
    // multi-line table.
    AboutStr = aboutText(language);

    StrDestDoesNotExistError = text(kStrDestDoesNotExistError);
    StrFileNotFound = text(kStrFileNotFound);
    StrAccessDenied = text(kStrAccessDenied);
    StrNotEnoughMemory = text(kStrNotEnoughMemory);
    StrFileInUse = text(kStrFileInUse);
    StrInvalidName = text(kStrInvalidName);
    Warning = text(kWarning);
    ReadFileError = text(kReadFileError);
    WriteFileError = text(kWriteFileError);
    UnKnownError = text(kUnKnownError);
    StrOk = text(kStrOk);
    StrCancel = text(kStrCancel);
    StrYes = text(kStrYes);
    StrNo = text(kStrNo);
    StrAbort = text(kStrAbort);
    StrRetry = text(kStrRetry);
    StrIgnore = text(kStrIgnore);
    LastWarningBeforeLiving = text(kLastWarningBeforeLiving);
    StrEditNumMax = text(kStrEditNumMax);
    StrEditNumMin = text(kStrEditNumMin);
    StrWelcome = text(kStrWelcome);
    StrToStart = text(kStrToStart);
    ToolsTitle = text(kToolsTitle);

    StrSave = text(kStrSave);
    StrNoSave = text(kStrNoSave);
    StrNoSaveWarning = text(kStrNoSaveWarning);
    StrFonte = text(kStrFonte);

    window.PBGetDate->setText(text(kMW_PBGetDate));
}

} // namespace

// With NoProgram, an address beginning "mailto:" (in any letter case) loses those seven characters
// and follows NoMailProgram; any other address follows NoWebBrowser. Every other failure gives
// UnableToOpen plus the whole address. Each result ends with a period.
QString AddressNotOpened(const QString &address, UiBackend::OpenFailure failure)
{
    if (failure != UiBackend::OpenFailure::NoProgram)
        return UnableToOpen + address + u'.';
    const QLatin1String mailScheme("mailto:");
    if (address.startsWith(mailScheme, Qt::CaseInsensitive))
        return NoMailProgram + address.mid(mailScheme.size()) + u'.';
    return NoWebBrowser + address + u'.';
}

void ShowAddress(const QString &address)
{
    // Captures the address by copy, since the failure may be reported after ShowAddress has
    // returned. The same lambda also serves a refused hand-over, which is reported as Failed so
    // the text reads UnableToOpen.
    const auto notOpened = [address](UiBackend::OpenFailure failure) {
        UiService::MsgBox(AddressNotOpened(address, failure));
    };
    // An address the desktop is never handed is one nothing could open.
    if (!UiService::ShowURL(address, notOpened))
        notOpened(UiBackend::OpenFailure::Failed);
}

// The override wins whenever it is non-empty; otherwise the selected pair's root is used.
QString SiteRoot()
{
    if (!g_siteRootOverride.isEmpty())
        return g_siteRootOverride;
    return QString::fromLatin1(kSitePairs[kSiteSelector].root);
}

// Unlike SiteRoot, this is not affected by the test override.
QString ContactMail()
{
    return QString::fromLatin1(kSitePairs[kSiteSelector].mail);
}

void setSiteRootForTests(const QString &root)
{
    QString trimmed = root;
    // Strips every trailing slash: "root//" is stored as "root", and "/" alone becomes empty,
    // which puts the build's site back.
    while (trimmed.endsWith(u'/'))
        trimmed.chop(1);
    g_siteRootOverride = trimmed;
}

// Order matters here. The addresses are reset before assignTexts appends to them.
// g_languageApplied is set before LabelAboutDlg, which returns early otherwise. StrButtonChoice is
// assigned before the popup list is built from it.
void SetLangage()
{
    // The controls read their language themselves; they get it before anything
    // relabels them, so their texts change with the shell's.
    KitLanguage::SetCurrent(Langage);
    // Read once, so every address below uses the same root, including UpdateModule's base, which
    // keeps a trailing slash.
    const QString root = SiteRoot();
    TessikSiteMail = QStringLiteral("mailto:") + ContactMail();
    WebFolder = QStringLiteral("Quorvane");
    HelpFileName = QStringLiteral("MacHelp");
    // Reset on each call; assignTexts then appends the language's document name.
    URLHelpFileName = root + QStringLiteral("/Contents/") + WebFolder + QStringLiteral("/MacHelp");
    UpdateModule::StrUrlBase = root + QStringLiteral("/Contents/") + WebFolder + QStringLiteral("/");
    TessikSiteURL = root + QStringLiteral("/index.html");
    STCopyrightText = QString::fromUtf8(kCopyright);

    // An out-of-range value skips every text and leaves the previous language's texts in place,
    // but the rest of the routine still runs.
    if (Langage >= 0 && Langage <= 2) {
        assignTexts(Langage);
        g_textsLanguage = Langage;
    }
    // Set even when no texts were assigned, so from now on dialogs label themselves and heights
    // are fitted.
    g_languageApplied = true;
    // existingInstance finds only a dialog already built; one built later labels itself through
    // LabelAboutDlg.
    if (AboutDlg *about = existingInstance<AboutDlg>())
        LabelAboutDlg(*about);

    // Fixed values, assigned again on every call whatever the language.
    OKPressed = 1;
    CancelPressed = 2;
    AbortPressed = 3;
    RetryPressed = 4;
    IgnorePressed = 5;
    YesPressed = 6;
    NoPressed = 7;

    SetStandardHeights();

    // Runs after the texts, so StrOk and StrCancel are current when its buttons are relabeled.
    if (PrefsDlg *prefs = existingInstance<PrefsDlg>())
        LabelPrefsDlg(*prefs);

    // These modules take their own texts after the shell's.
    UpdateModule::SetLangageUpdate();
    OpenRecentModule_200::SetLangageRecent();

    MW &window = MW::Instance();
    // The translated caption comes first, then the six fixed names, all joined by commas.
    window.StrList = StrButtonChoice + QLatin1String(kFixedRows);
    window.TPUMenu1->SetPopup(window.StrList, 0);

    // Every window hears of the new language as Qt tells of a new
    // translation, and lays itself out again for its new texts.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(application, &change);
    }
}

// The Linux heights are fixed pixel counts; only the standard ones go through KitScale::scaled.
// PBHeight and ProgBarHeight always take the standard values here.
void SetStandardHeights()
{
    PBLinuxHeight = 25;
    // The buttons' and progress bars' design heights, at the desktop's
    // font: their texts grow with it.
    PBStandardHeight = KitScale::scaled(20);
    ProgBarLinuxHeight = 28;
    ProgBarStandardHeight = KitScale::scaled(20);
    PBHeight = PBStandardHeight;
    ProgBarHeight = ProgBarStandardHeight;
}

void FitStandardHeights()
{
    // Before the language routine has first run they stay 0, which the
    // dialogs read as "keep the design's height".
    if (g_languageApplied)
        SetStandardHeights();
}

// Does nothing before the first SetLangage. The mail name is set for any language; the translated
// line is set only once some call has given valid texts.
void LabelAboutDlg(AboutDlg &about)
{
    if (!g_languageApplied)
        return;
    about.STmailName->setText(QLatin1String(ContactName));
    if (g_textsLanguage >= 0)
        about.STemailTo->setText(pick(kAboutDlg_STemailTo, g_textsLanguage));
}

// Uses the globals, so the buttons show the last valid language's texts; before the first
// SetLangage the dialog keeps its own.
void LabelPrefsDlg(PrefsDlg &prefs)
{
    if (!g_languageApplied)
        return;
    prefs.PBOk->setText(StrOk);
    prefs.PBCancel->setText(StrCancel);
}

} // namespace ZizavBasic
