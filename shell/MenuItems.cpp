/*
 * Gives each named menu entry an accessor that searches the application's menu bar for a QAction
 * with that objectName, anew on every call. The macro writes one such function per name, and
 * SubMenuAt builds a recent-entry name from an index.
 */
#include "shell/MenuItems.h"

#include "shell/App.h"
#include "shell/MainMenuBar.h"

#include <QAction>

QAction *FindMenuItem(const QString &name)
{
    // With no bar there is no entry, so every accessor may return nullptr.
    QMenuBar *bar = App::Instance().MenuBar();
    if (!bar)
        return nullptr;
    // The recursive search reaches entries inside submenus, such as SubMenu3 inside the
    // recent-files menu.
    return bar->findChild<QAction *>(name, Qt::FindChildrenRecursively);
}

#define QUORVANE_MENU_ITEM(name) \
    QAction *name() { return FindMenuItem(QStringLiteral(#name)); }

QUORVANE_MENU_ITEM(FichierMenu)
QUORVANE_MENU_ITEM(MenuOpenRecent)
QUORVANE_MENU_ITEM(SubMenu0)
QUORVANE_MENU_ITEM(SubMenu1)
QUORVANE_MENU_ITEM(SubMenu2)
QUORVANE_MENU_ITEM(SubMenu3)
QUORVANE_MENU_ITEM(SubMenu4)
QUORVANE_MENU_ITEM(SubMenu5)
QUORVANE_MENU_ITEM(SubMenu6)
QUORVANE_MENU_ITEM(SubMenu7)
QUORVANE_MENU_ITEM(SubMenu8)
QUORVANE_MENU_ITEM(SubMenu9)
QUORVANE_MENU_ITEM(SubMenu10)
QUORVANE_MENU_ITEM(SubMenu11)
QUORVANE_MENU_ITEM(SubMenu12)
QUORVANE_MENU_ITEM(SubMenu13)
QUORVANE_MENU_ITEM(SubMenu14)
QUORVANE_MENU_ITEM(UntitledSeparator)
QUORVANE_MENU_ITEM(MenuSuppress)
QUORVANE_MENU_ITEM(FilePrtOptions)
QUORVANE_MENU_ITEM(EditMenu)
QUORVANE_MENU_ITEM(EditUndo)
QUORVANE_MENU_ITEM(EditCut)
QUORVANE_MENU_ITEM(EditCopy)
QUORVANE_MENU_ITEM(EditPaste)
QUORVANE_MENU_ITEM(EditEffacer)
QUORVANE_MENU_ITEM(EditSelectAll)
QUORVANE_MENU_ITEM(AideMenu)
QUORVANE_MENU_ITEM(AideHelp)
QUORVANE_MENU_ITEM(AidePreferences)
QUORVANE_MENU_ITEM(AideApropos)
QUORVANE_MENU_ITEM(MenuCheckUpdate)

#undef QUORVANE_MENU_ITEM

QAction *SubMenuAt(int k)
{
    // For example, k = 3 looks up SubMenu3; outside 0 to 14 no name is built.
    if (k < 0 || k > 14)
        return nullptr;
    return FindMenuItem(QStringLiteral("SubMenu%1").arg(k));
}
