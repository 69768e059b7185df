/*
 * Holds the update check's settings and texts, and runs a check through the single update dialog.
 * SetLangageUpdate fills the texts from three-language tables and labels any dialog that already
 * exists; LabelPrefsDlg and LabelUpdateDlg label a dialog built later from the language it
 * recorded. CheckUpdate resets the dialog's state, lays it out small, shows it modally, and starts
 * the download only when the dialog has set IsOk. InitUpdate and VerifieMiseAJour call CheckUpdate
 * silently and reportingly, and the preferences pair read and written here decides whether
 * InitUpdate checks at all.
 */
#include "dialogs/UpdateModule.h"

#include "dialogs/HTMLViewer.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "kit/DialogFit.h"
#include "kit/OpenerWindow.h"
#include "kit/TPB.h"
#include "kit/UiService.h"
#include "platform/InstanceRegistry.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "shell/MenuItems.h"
#include "shell/NetworkInfo.h"
#include "shell/ZizavBasic.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace UpdateModule {

// False until ReadCheckStartPrefs reads a stored "true", so with no preferences there is no check
// at start-up.
bool CheckAtStart = false;
bool AfficheSiUpToDate = false;
QString StrUrlBase;
QString SetupName;
QString StrLoadingUpdate;

// Empty until SetLangageUpdate has run with a language from 0 to 2.
QString StrNotWebConnected;
QString StrWarningDowload;
QString StrYourApp;
QString StrUptoDate;
QString StrNewerVersion;
QString StrwWishUpdate;
QString StrWebPatient;
QString StrTheSearch;
QString StrNotASuccess;
QString StrVersionNumbers;
QString StrOr;
QString StrBadFormat;

namespace {

// The language of the last texts SetLangageUpdate gave, -1 for none.
qint32 g_textsLanguage = -1;

// One text in the three languages pick chooses from.
struct Texts {
    const char *en;
    const char *fr;
    const char *de;
};

constexpr Texts kMenuCheckUpdate{"Check for update", "Vérifier les mises à jour", "Nach Updates suchen"};
constexpr Texts kStrYourApp{"Your application ", "Votre application ", "Ihre Anwendung "};
constexpr Texts kStrUptoDate{" is uptodate.", " est à jour.", " aktuell ist."};
constexpr Texts kStrNewerVersion{"There is a newer version (", "Il existe une version plus récente (",
                                 "Es gibt eine neuere Version ("};
constexpr Texts kStrwWishUpdate{"Do you wish to obtain the update ?", "Voulez-vous obtenir la mise à jour ?",
                                "Möchten Sie das Update zu erhalten?"};
constexpr Texts kCBUpdAtStart{"Check for updates at start", "Vérifier les mises à jour au démarrage",
                              "Nach Updates beim Start"};
constexpr Texts kNotConnected1{"You are not connected to a network.", "Vous n'êtes pas connectés à un réseau.",
                               "Sie sind nicht mit einem Netzwerk verbunden sind."};
constexpr Texts kNotConnected2{"You cannot check for update...", "Vous ne pouvez vérifier les mises à jour...",
                               "Sie können nicht nach Updates suchen..."};
constexpr Texts kUpdateDlgTitle{"Checking update", "Vérification des mises à jour", "Update-Prüfung aus"};
constexpr Texts kPBOk{"Ok", "Ok", "Ok"};
constexpr Texts kPBYes{"Yes", "Oui", "Ja"};
constexpr Texts kPBNo{"No", "Non", "Nein"};
constexpr Texts kPBAbort{"Abort", "Abandonner", "Aufgeben"};
constexpr Texts kStrVersionNumbers{"Warging ! The version numbers", "Attention ! Les numéros de version",
                                   "Achtung! Die Versionsnummern"};
constexpr Texts kStrBadFormat{"are not well formated", " ne sont pas correctement formatés",
                              " nicht korrekt formatiert"};
constexpr Texts kStrOr{" or ", " ou ", " oder "};
constexpr Texts kStrWebPatient{"Please wait, searching for updates on the web...",
                               "Patientez SVP, recherche des mises à jour sur le web...",
                               "Bitte warten, Suche nach Updates im Internet..."};
constexpr Texts kStrTheSearch{"Research at:", "La recherche à l'adresse:", "Die Forschung an:"};
constexpr Texts kStrNotASuccess{"is unsuccessful. Do you want to continue ?",
                                "est infructueuse. Voulez-vous continuer ?",
                                "fehlgeschlagen ist. Wollen Sie fortfahren ?"};

// Language 1 gives the French text, 2 the German, and any other value the English, so pick never
// fails on a number out of range.
QString pick(const Texts &texts, qint32 language)
{
    switch (language) {
    case 1: return QString::fromUtf8(texts.fr);
    case 2: return QString::fromUtf8(texts.de);
    default: return QString::fromUtf8(texts.en);
    }
}

// Built on each call rather than stored in a table, because it takes in SetupName;
// SetLangageUpdate sets SetupName first, so the name is in place.
QString downloadWarning(qint32 language)
{
    const QString eol = QLatin1String(ZizavBasic::EndOfLine);
    const QString product = QStringLiteral("Quorvane");
    switch (language) {
    case 1:
        return QStringLiteral("QuorvaneVa télécharger ") + SetupName + QStringLiteral(".") + eol
               + QStringLiteral("Avant d'éxécuter ") + SetupName + QStringLiteral(" quitter ") + product
               + QStringLiteral(".");
    case 2:
        return QStringLiteral("Go Quorvanezum Download ") + SetupName + QStringLiteral(".") + eol
               + QStringLiteral("Vor der Durchführung von ") + SetupName + QStringLiteral(" verlassen ") + product
               + QStringLiteral(".");
    default:
        return QStringLiteral("QuorvaneGo download") + SetupName + QStringLiteral(".") + eol
               + QStringLiteral("Before execute ") + SetupName + QStringLiteral(" exit ") + product
               + QStringLiteral(". ");
    }
}

} // namespace

void SetLangageUpdate()
{
    // Set before the language test, so the disk image's name and address are right even when the
    // language is out of range and no text is changed.
    SetupName = QStringLiteral("Quorvane.dmg");
    StrLoadingUpdate = StrUrlBase + SetupName;

    const qint32 language = ZizavBasic::Langage;
    // An unknown language leaves every text and label as it was and g_textsLanguage unchanged.
    if (language < 0 || language > 2)
        return;

    if (QAction *item = MenuCheckUpdate())
        item->setText(pick(kMenuCheckUpdate, language));
    StrYourApp = pick(kStrYourApp, language);
    StrUptoDate = pick(kStrUptoDate, language);
    StrNewerVersion = pick(kStrNewerVersion, language);
    StrwWishUpdate = pick(kStrwWishUpdate, language);
    StrNotWebConnected = pick(kNotConnected1, language) + QLatin1String(ZizavBasic::EndOfLine)
                         + pick(kNotConnected2, language);
    // Recorded before the two dialogs are labelled, because LabelPrefsDlg and LabelUpdateDlg do
    // nothing while it is still -1.
    g_textsLanguage = language;
    if (PrefsDlg *prefs = existingInstance<PrefsDlg>())
        LabelPrefsDlg(*prefs);
    if (UpdateDlg *dialog = existingInstance<UpdateDlg>())
        LabelUpdateDlg(*dialog);
    StrVersionNumbers = pick(kStrVersionNumbers, language);
    StrBadFormat = pick(kStrBadFormat, language);
    StrOr = pick(kStrOr, language);
    StrWebPatient = pick(kStrWebPatient, language);
    StrWarningDowload = downloadWarning(language);
    StrTheSearch = pick(kStrTheSearch, language);
    StrNotASuccess = pick(kStrNotASuccess, language);
}

void LabelPrefsDlg(PrefsDlg &prefs)
{
    // A check box built before any language was given keeps its own text.
    if (g_textsLanguage >= 0)
        prefs.CBUpdAtStart->setText(pick(kCBUpdAtStart, g_textsLanguage));
}

void LabelUpdateDlg(UpdateDlg &dialog)
{
    if (g_textsLanguage < 0)
        return;
    dialog.setWindowTitle(pick(kUpdateDlgTitle, g_textsLanguage));
    dialog.PBOk->setText(pick(kPBOk, g_textsLanguage));
    dialog.PBYes->setText(pick(kPBYes, g_textsLanguage));
    dialog.PBNo->setText(pick(kPBNo, g_textsLanguage));
    dialog.PBAbort->SetText(pick(kPBAbort, g_textsLanguage));
}

QString DescriptionAddress()
{
    // The base folder followed by the fixed page name; StrUrlBase must end with "/" for this to be
    // an address inside that folder.
    return StrUrlBase + QStringLiteral("Description") + QStringLiteral("Quorvane") + QStringLiteral(".html");
}

void CheckUpdate(bool reportUpToDate)
{
    // One check at a time: asked again while its dialog is up (the menu and
    // the button stay usable behind it), the running check is left alone.
    if (const UpdateDlg *shown = existingInstance<UpdateDlg>(); shown && shown->isVisible())
        return;
    // With no network no dialog opens, and AfficheSiUpToDate keeps the previous check's value.
    if (!NetworkInfo::IsConnected()) {
        UiService::MsgBox(StrNotWebConnected);
        return;
    }
    // Stored before the dialog runs, so the whole check sees one setting.
    AfficheSiUpToDate = reportUpToDate;

    UpdateDlg &dialog = UpdateDlg::Instance();
    // Parented before it is placed: a new parent would not keep the place.
    OpenerWindow::adopt(&dialog, nullptr);
    // The instance survives between checks, so the address and the three flags are reset here;
    // otherwise an IsOk left from an earlier check could start a download.
    dialog.WebAdress = DescriptionAddress();
    dialog.NoError = true;
    dialog.VersionFound = false;
    dialog.IsOk = false;

    // Every control hidden and the small layout, the design's places grown
    // with the desktop's font.
    dialog.LayOutForCheck();
    // Keeps the horizontal place and puts the top at 50 pixels; keepOnScreen then pulls the dialog
    // back inside the screen if that place overflows it.
    dialog.move(dialog.x(), 50);
    DialogFit::keepOnScreen(&dialog);

    // Blocks until the dialog hides itself, so every line below sees the check's final state.
    dialog.ShowModal();

    // IsOk, cleared above, is true only when the dialog set it during this check; the warning box
    // comes before the address is opened.
    if (dialog.IsOk) {
        UiService::MsgBox(StrWarningDowload);
        ZizavBasic::ShowAddress(StrLoadingUpdate);
    }
}

void InitUpdate()
{
    // CheckUpdate blocks in ShowModal, so the menu item below is made visible only after the
    // start-up check has ended.
    if (CheckAtStart)
        CheckUpdate(false);
    if (QAction *item = MenuCheckUpdate())
        item->setVisible(true);
}

void VerifieMiseAJour()
{
    // True, so an up-to-date result is also reported.
    CheckUpdate(true);
}

void ReadCheckStartPrefs(TextInputStream &stream)
{
    // Both lines are consumed whatever they hold, so the lines after them stay
    // in place; a value under another key is no setting of ours.
    const bool ourKey = stream.ReadLine() == QLatin1String("CheckAtStart");
    const bool value = stream.ReadLine() == QLatin1String("true");
    // "CheckAtStart" then "true" gives true; another key, or any value other than exactly "true",
    // gives false.
    CheckAtStart = ourKey && value;
}

void WriteCheckStartPrefs(TextOutputStream &stream)
{
    // The same two lines, in the order ReadCheckStartPrefs reads them.
    stream.WriteLine(QStringLiteral("CheckAtStart"));
    stream.WriteLine(CheckAtStart ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace UpdateModule
