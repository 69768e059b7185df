#include "recent/OpenRecentModule_200.h"

#include "kit/UiService.h"
#include "platform/FileRef.h"
#include "platform/TextFunctions.h"
#include "shell/App.h"
#include "shell/MenuItems.h"
#include "shell/ZizavBasic.h"

#include <QAction>
#include <QFileInfo>

#include <optional>

namespace OpenRecentModule_200 {

QStringList FilePathName;
QStringList FileSurName;
qint32 NbrRecents = 0;

QString StrFileList;
QString StrEraseFileList;
QString StrRecentFilesLost;

namespace {

constexpr qint32 kMaxShown = 15;

void setVisible(QAction *item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

// A path resolves to no file reference at all when it is empty or its folder
// is missing; a reference to a file that is missing is still a reference.
std::optional<FileRef> resolve(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        return std::nullopt;
    FileRef file(path);
    if (!file.Parent().Directory())
        return std::nullopt;
    return file;
}

// Entry j leaves both lists (a stored list may hold fewer names than paths).
void removeEntry(qsizetype j)
{
    FilePathName.removeAt(j);
    if (j < FileSurName.size())
        FileSurName.removeAt(j);
}

// The count and the submenu follow the lists after entries left them.
void entriesRemoved()
{
    NbrRecents = FilePathName.size();
    UpdateMenu();
    UnCheckRecentsMenus();
}

// Drops entry `chosen` and every entry that names the same file as `file`.
void dropEntriesNaming(const FileRef &file, qsizetype chosen)
{
    for (qsizetype j = FilePathName.size() - 1; j >= 0; --j) {
        if (j == chosen || FileRef(FilePathName.at(j)).SameFileAs(file))
            removeEntry(j);
    }
    entriesRemoved();
}

} // namespace

void InitRecents()
{
    FilePathName.clear();
    FileSurName.clear();
    NbrRecents = 0;
    UpdateMenu();
}

void UpdateMenu()
{
    for (int k = 0; k < kMaxShown; ++k)
        setVisible(SubMenuAt(k), false);
    setVisible(MenuSuppress(), false);
    setVisible(UntitledSeparator(), false);
    UnCheckRecentsMenus();
    if (NbrRecents > 0) {
        setVisible(MenuSuppress(), true);
        setVisible(UntitledSeparator(), true);
        setVisible(MenuOpenRecent(), true);
        if (QAction *top = SubMenu0())
            top->setChecked(true);
        // The callers keep both lists at NbrRecents elements; a shorter list
        // is shown as far as it goes rather than read past its end.
        if (NbrRecents <= kMaxShown) {
            for (int k = 0; k < NbrRecents; ++k) {
                const int i = NbrRecents - 1 - k;
                QAction *item = SubMenuAt(k);
                if (!item || i >= FileSurName.size())
                    continue;
                // A name is shown as written: "&" marks no shortcut here.
                QString text = FileSurName.at(i);
                item->setText(text.replace(QLatin1Char('&'), QLatin1String("&&")));
                item->setVisible(true);
                item->setData(i);
            }
        }
    } else {
        setVisible(MenuOpenRecent(), false);
    }
}

void UnCheckRecentsMenus()
{
    for (int k = 0; k < kMaxShown; ++k) {
        if (QAction *item = SubMenuAt(k))
            item->setChecked(false);
    }
}

void DoMenuRecents(qint32 index)
{
    UnCheckRecentsMenus();
    QAction *item = SubMenuAt(index);
    if (!item)
        return;
    bool tagOk = false;
    const int i = item->data().toInt(&tagOk);
    if (!tagOk || i < 0 || i >= FilePathName.size())
        return;

    if (std::optional<FileRef> file = resolve(FilePathName.at(i))) {
        const QStringList before = FilePathName;
        // The application drops a missing file by its path, which finds the
        // first entry naming that file: the chosen entry goes, with every
        // other spelling of the same file, before it looks.
        if (!file->Exists())
            dropEntriesNaming(*file, i);
        app().ReadThisFile(*file);
        // A file found missing is dropped on the way and the items move up:
        // the item at that place then shows an entry the user never chose.
        if (FilePathName != before)
            return;
        if (QAction *chosen = SubMenuAt(index))
            chosen->setChecked(true);
        return;
    }

    NbrRecents = FilePathName.size();
    const int k = NbrRecents - 1 - index;
    if (k < 0 || k >= FilePathName.size() || k >= FileSurName.size())
        return;
    const QString name = FileSurName.at(k);
    removeEntry(k);
    entriesRemoved();
    UiService::MsgBox(QStringLiteral("Le fichier ") + Fw::withoutDirectionControls(name)
                      + QStringLiteral(" n'existe plus à l'adresse indiquée"));
    app().WritePreferences();
}

void DeleteRecent(const QString &path)
{
    // An entry is the file its path names, however the path is spelt: an
    // entry keeps the text it was stored with ("//", "/./", "/../", a link on
    // the way and the like).
    const FileRef wanted(path);
    qsizetype j = 0;
    while (j < FilePathName.size() && !FileRef(FilePathName.at(j)).SameFileAs(wanted))
        ++j;
    if (j == FilePathName.size())
        return;
    removeEntry(j);
    entriesRemoved();
}

void SetLangageRecent()
{
    QString openRecent;
    QString suppress;
    switch (ZizavBasic::Langage) {
    case 0:
        openRecent = QStringLiteral("Open recents...");
        suppress = QStringLiteral("Delete recents files entries");
        break;
    case 1:
        openRecent = QStringLiteral("Ouvrir récents...");
        suppress = QStringLiteral("Effacer les entrées de fichiers récents");
        break;
    case 2:
        openRecent = QStringLiteral("Zuletzt geöffnete...");
        suppress = QStringLiteral("Löschen Sie die Einträge der zuletzt Dateien");
        break;
    default:
        return;
    }
    StrFileList = openRecent;
    StrEraseFileList = suppress;
    if (QAction *item = MenuSuppress())
        item->setText(suppress);
    if (QAction *item = MenuOpenRecent())
        item->setText(openRecent);
}

} // namespace OpenRecentModule_200
