#pragma once

#include <QString>
#include <QStringList>

// The recent-files list and the "Open recents" submenu of the File menu built
// from it: up to fifteen entries, the newest on top, a separator and the item
// that erases the list. The list lives for the run only.
namespace OpenRecentModule_200 {

// Entry i: its absolute path and its display name, used unchanged as its menu text.
extern QStringList FilePathName;
extern QStringList FileSurName;
extern qint32 NbrRecents;

// Texts of the current language.
extern QString StrFileList;
extern QString StrEraseFileList;
extern QString StrRecentFilesLost;

// Empties the list and rebuilds the submenu.
void InitRecents();
// Rebuilds the submenu from NbrRecents and FileSurName.
void UpdateMenu();
// Clears the check marks of the fifteen entry items.
void UnCheckRecentsMenus();
// Opens the entry shown by the entry item at position index (0 to 14), or
// drops it with a message when its path no longer leads anywhere.
void DoMenuRecents(qint32 index);
// Drops the first entry that names the same file as the path, if any (see
// FileRef::SameFileAs).
void DeleteRecent(const QString &path);
// The texts of the submenu's two fixed items in the current language.
void SetLangageRecent();

} // namespace OpenRecentModule_200
