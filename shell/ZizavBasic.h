#pragma once

#include "platform/UiBackend.h"

#include <QString>

class AboutDlg;
class PrefsDlg;

// The interface language and the shell's texts, answer codes and standard
// heights, shared by every module that shows text.
namespace ZizavBasic {

// 0 English, 1 French, 2 German. Any other value selects no texts.
extern qint32 Langage;
// Shows the screen-calibration controls of the preferences dialog.
extern bool PaperScaling;

// Message-box answer codes, the values the message boxes return.
extern qint32 OKPressed;
extern qint32 CancelPressed;
extern qint32 AbortPressed;
extern qint32 RetryPressed;
extern qint32 IgnorePressed;
extern qint32 YesPressed;
extern qint32 NoPressed;

// Standard heights in pixels.
extern qint32 PBStandardHeight;
extern qint32 PBLinuxHeight;
extern qint32 ProgBarStandardHeight;
extern qint32 ProgBarLinuxHeight;
extern qint32 PBHeight;
extern qint32 ProgBarHeight;
// SetStandardHeights once the language routine has first run (before it
// they stay 0, the dialogs' "keep the design's height"): every dialog that
// fits itself to a new font runs it.
void FitStandardHeights();

// Addresses and file names.
extern QString WebFolder;
extern QString HelpFileName;
extern QString URLHelpFileName;
extern QString TessikSiteURL;
extern QString TessikSiteMail;

// Texts of the current language.
extern QString StrButtonChoice;
extern QString AboutDlgTitle;
extern QString PrefsDlgTitle;
extern QString GBScalingCaption;
extern QString STAskLenghtText;
extern QString MMUnits;
extern QString InchesUnits;
extern QString InMMUnits;
extern QString InInchesUnits;
extern QString FrenchLangage;
extern QString GermanLangage;
extern QString EnglishLangage;
extern QString AutomaticLangage;
extern QString STLangageText;
extern QString STVersionText;
extern QString STLocalIPText;
extern QString STUpdateText;
extern QString STOrientationText;
extern QString CBOrientationPortrait;
extern QString CBOrientationLandscape;
extern QString UnableToOpenFile;
extern QString LookFileOnTheWeb;
// What is missing when the desktop took neither the help document nor an address.
extern QString NoPdfViewer;
extern QString NoWebBrowser;
extern QString NoMailProgram;
// When the program the desktop found for it could not open it.
extern QString UnableToOpen;
extern QString AboutStr;
extern QString StrDestDoesNotExistError;
extern QString StrFileNotFound;
extern QString StrAccessDenied;
extern QString StrNotEnoughMemory;
extern QString StrFileInUse;
extern QString StrInvalidName;
extern QString Warning;
extern QString ReadFileError;
extern QString WriteFileError;
extern QString UnKnownError;
extern QString StrOk;
extern QString StrCancel;
extern QString StrYes;
extern QString StrNo;
extern QString StrAbort;
extern QString StrRetry;
extern QString StrIgnore;
extern QString LastWarningBeforeLiving;
extern QString StrEditNumMax;
extern QString StrEditNumMin;
extern QString StrWelcome;
extern QString StrToStart;
extern QString ToolsTitle;
extern QString StrSave;
extern QString StrNoSave;
extern QString StrNoSaveWarning;
extern QString StrFonte;
extern QString STCopyrightText;

// The maker's contact, shown by the about box.
inline constexpr const char *ContactName = "Maravell";
// The development environment the showcased controls are made for.
inline constexpr const char *EnvironmentName = "Qt Widgets";
// The platform's end-of-line text.
inline constexpr const char *EndOfLine = "\n";

// The site root (no trailing "/") and contact mail address in force: the
// build's pair, or the site that tests point at a local server.
QString SiteRoot();
QString ContactMail();
// Tests serve the site locally; an empty text puts the build's site back.
void setSiteRootForTests(const QString &root);

// Hands a web or mail address to the desktop and returns at once; when the
// desktop answers that nothing took it, says so then (AddressNotOpened).
void ShowAddress(const QString &address);
// The box shown when nothing took `address`: which kind of program is
// missing, or that the one found could not open it.
QString AddressNotOpened(const QString &address, UiBackend::OpenFailure failure);

// Applies Langage to every text of the shell, the menus, the main window and
// the dialogs, then to the update-check and recent-files texts. The controls
// of the kit are handed the same language first (KitLanguage).
void SetLangage();
// Assigns the standard heights at the desktop's font of the moment, as
// SetLangage does; a window that follows a new desktop font assigns them
// again before it sizes itself.
void SetStandardHeights();
// The texts SetLangage gives these dialogs, for a dialog built after it ran.
void LabelAboutDlg(AboutDlg &about);
void LabelPrefsDlg(PrefsDlg &prefs);

} // namespace ZizavBasic
