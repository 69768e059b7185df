#pragma once

#include <QString>

class PrefsDlg;
class TextInputStream;
class TextOutputStream;
class UpdateDlg;

// The update check: its state, its texts in the current language, its two
// lines of the preferences file, and its entry points (at start-up and on
// request from the menu or the main window's button).
namespace UpdateModule {

// Run the check at start-up.
extern bool CheckAtStart;
// Report an up-to-date result (the check on request) or stay silent (at start-up).
extern bool AfficheSiUpToDate;
// The site folder of the update files, ending with "/".
extern QString StrUrlBase;
// The disk image's file name and address.
extern QString SetupName;
extern QString StrLoadingUpdate;

// Texts of the current language.
extern QString StrNotWebConnected;
extern QString StrWarningDowload;
extern QString StrYourApp;
extern QString StrUptoDate;
extern QString StrNewerVersion;
extern QString StrwWishUpdate;
extern QString StrWebPatient;
extern QString StrTheSearch;
extern QString StrNotASuccess;
extern QString StrVersionNumbers;
extern QString StrOr;
extern QString StrBadFormat;

// The language routine: the disk image's address for every language, then
// the texts, the menu item, the update dialog and the preferences check box.
void SetLangageUpdate();
// The texts SetLangageUpdate gives these dialogs, for a dialog built after it ran.
void LabelPrefsDlg(PrefsDlg &prefs);
void LabelUpdateDlg(UpdateDlg &dialog);

// The start-up hook: the silent check when CheckAtStart is set, then the menu
// item is shown.
void InitUpdate();
// The check on request, which also reports an up-to-date result.
void VerifieMiseAJour();
// One check; reportUpToDate says whether an up-to-date result is told. Does
// nothing while a check's dialog is shown.
void CheckUpdate(bool reportUpToDate);

// The address of the description page whose title names the newest version.
QString DescriptionAddress();

// The pair "CheckAtStart" / "true" or "false" of the preferences file. Two
// lines are read in every case; under another key the pair counts as absent.
void ReadCheckStartPrefs(TextInputStream &stream);
void WriteCheckStartPrefs(TextOutputStream &stream);

} // namespace UpdateModule
