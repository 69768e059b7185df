#pragma once

#include <QString>

class QAction;

// One accessor per named entry of the application's menu bar (the quit item
// and the separators of the Edit and Help menus have none). Each looks its
// item up by name in the whole tree of the bar, every call anew, and returns
// nullptr when the application has no menu bar (yet) or the bar no such item.
// A menu title is reached through its menu's action.
QAction *FindMenuItem(const QString &name);

QAction *FichierMenu();
QAction *MenuOpenRecent();
QAction *SubMenu0();
QAction *SubMenu1();
QAction *SubMenu2();
QAction *SubMenu3();
QAction *SubMenu4();
QAction *SubMenu5();
QAction *SubMenu6();
QAction *SubMenu7();
QAction *SubMenu8();
QAction *SubMenu9();
QAction *SubMenu10();
QAction *SubMenu11();
QAction *SubMenu12();
QAction *SubMenu13();
QAction *SubMenu14();
QAction *UntitledSeparator();
QAction *MenuSuppress();
QAction *FilePrtOptions();
QAction *EditMenu();
QAction *EditUndo();
QAction *EditCut();
QAction *EditCopy();
QAction *EditPaste();
QAction *EditEffacer();
QAction *EditSelectAll();
QAction *AideMenu();
QAction *AideHelp();
QAction *AidePreferences();
QAction *AideApropos();
QAction *MenuCheckUpdate();

// The entry item at position k (0 for SubMenu0 to 14 for SubMenu14), nullptr outside.
QAction *SubMenuAt(int k);
