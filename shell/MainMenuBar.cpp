#include "shell/MainMenuBar.h"

#include "platform/InstanceRegistry.h"
#include "shell/EditCommands.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>

namespace {

// The Edit entries that act on the focused text widget, by name.
struct EditEntry {
    const char *name;
    EditCommands::Command command;
};
constexpr EditEntry kEditEntries[] = {
    {"EditUndo", EditCommands::Command::Undo},
    {"EditCut", EditCommands::Command::Cut},
    {"EditCopy", EditCommands::Command::Copy},
    {"EditPaste", EditCommands::Command::Paste},
    {"EditEffacer", EditCommands::Command::Clear},
    {"EditSelectAll", EditCommands::Command::SelectAll},
};

QKeySequence keys(const char *text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

// Qt tells a reader of a widget's new text, but not of an entry's: a reader
// that keeps the names it has read would go on saying the old caption after a
// language switch or a renamed recent file. Only a change of the caption is
// told, not the enabling that follows the focus.
void tellCaptionChanges(QAction *entry)
{
    QObject::connect(entry, &QAction::changed, entry, [entry, told = entry->text()]() mutable {
        if (entry->text() == told)
            return;
        told = entry->text();
        if (!QAccessible::isActive())
            return;
        // An entry no reader has reached yet has no interface, and no reader
        // keeps a name of it.
        if (QAccessibleInterface *reached = QAccessible::queryAccessibleInterface(entry)) {
            QAccessibleEvent renamed(reached, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    });
}

} // namespace

MainMenuBar &MainMenuBar::Instance()
{
    return singleInstance<MainMenuBar>();
}

MainMenuBar::MainMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    // On desktops with a global menu the bar would leave the window; the
    // program expects it inside the main window.
    setNativeMenuBar(false);
    Untitled0();
    Untitled1();
    Untitled2();

    for (const EditEntry &entry : kEditEntries) {
        if (QAction *action = findChild<QAction *>(QLatin1String(entry.name))) {
            const int command = int(entry.command);
            connect(action, &QAction::triggered, this, [this, command] { runEditItem(command); });
        }
    }
    if (QMenu *edit = menuNamed(QStringLiteral("EditMenu")))
        connect(edit, &QMenu::aboutToShow, this, &MainMenuBar::updateEditItems);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
    focusMoved(QApplication::focusWidget());
}

QAction::MenuRole MainMenuBar::roleOf(ItemClass itemClass, const QString &name)
{
    switch (itemClass) {
    case ItemClass::PrefsMenuItem: return QAction::PreferencesRole;
    case ItemClass::QuitMenuItem: return QAction::QuitRole;
    case ItemClass::AppleMenuItem:
        return name == QLatin1String("AideApropos") ? QAction::AboutRole : QAction::ApplicationSpecificRole;
    case ItemClass::MenuItem: break;
    }
    return QAction::NoRole;
}

QMenu *MainMenuBar::menuNamed(const QString &name) const
{
    return findChild<QMenu *>(name);
}

QMenu *MainMenuBar::appendMenu(QWidget *parent, const QString &name, const QString &text)
{
    auto *menu = new QMenu(text, parent);
    menu->setObjectName(name);
    QAction *action = menu->menuAction();
    action->setObjectName(name);
    action->setMenuRole(QAction::NoRole);
    tellCaptionChanges(action);
    parent->addAction(action);
    return menu;
}

QAction *MainMenuBar::appendItem(QWidget *parent, const QString &name, ItemClass itemClass, const QString &text,
                                 const std::optional<QKeySequence> &shortcut)
{
    auto *action = new QAction(parent);
    action->setObjectName(name);
    action->setMenuRole(roleOf(itemClass, name));
    if (text == QLatin1String("-"))
        action->setSeparator(true);
    else
        action->setText(text);
    if (shortcut)
        action->setShortcut(*shortcut);
    tellCaptionChanges(action);
    parent->addAction(action);
    return action;
}

void MainMenuBar::Untitled0()
{
    QMenu *file = appendMenu(this, QStringLiteral("FichierMenu"), QStringLiteral("&Fichier"));
    QMenu *recent = appendMenu(file, QStringLiteral("MenuOpenRecent"), QStringLiteral("Open recents"));
    for (int k = 0; k <= 14; ++k) {
        QAction *entry = appendItem(recent, QStringLiteral("SubMenu%1").arg(k), ItemClass::MenuItem,
                                    QStringLiteral("M%1").arg(k), QKeySequence());
        // The entry that was opened last carries a check mark.
        entry->setCheckable(true);
    }
    appendItem(recent, QStringLiteral("UntitledSeparator"), ItemClass::MenuItem, QStringLiteral("-"), std::nullopt);
    appendItem(recent, QStringLiteral("MenuSuppress"), ItemClass::MenuItem, QStringLiteral("Delete recents"),
               QKeySequence());
    appendItem(file, QStringLiteral("FilePrtOptions"), ItemClass::MenuItem, QStringLiteral("Mise en page..."),
               QKeySequence());
    appendItem(file, QStringLiteral("FileQuit"), ItemClass::QuitMenuItem, QStringLiteral("Quitter"), keys("Ctrl+Q"));
}

void MainMenuBar::Untitled1()
{
    QMenu *edit = appendMenu(this, QStringLiteral("EditMenu"), QStringLiteral("Édition"));
    appendItem(edit, QStringLiteral("EditUndo"), ItemClass::MenuItem, QStringLiteral("Annuler"), keys("Ctrl+Z"));
    appendItem(edit, QStringLiteral("UntitledMenu1"), ItemClass::MenuItem, QStringLiteral("-"), std::nullopt);
    appendItem(edit, QStringLiteral("EditCut"), ItemClass::MenuItem, QStringLiteral("Couper"), keys("Ctrl+X"));
    appendItem(edit, QStringLiteral("EditCopy"), ItemClass::MenuItem, QStringLiteral("&Copier"), keys("Ctrl+C"));
    appendItem(edit, QStringLiteral("EditPaste"), ItemClass::MenuItem, QStringLiteral("Coller"), keys("Ctrl+V"));
    appendItem(edit, QStringLiteral("EditEffacer"), ItemClass::MenuItem, QStringLiteral("Effacer"), QKeySequence());
    appendItem(edit, QStringLiteral("UntitledMenu0"), ItemClass::MenuItem, QStringLiteral("-"), std::nullopt);
    appendItem(edit, QStringLiteral("EditSelectAll"), ItemClass::MenuItem, QStringLiteral("Tout Sélectionner"),
               keys("Ctrl+A"));
}

void MainMenuBar::Untitled2()
{
    QMenu *help = appendMenu(this, QStringLiteral("AideMenu"), QStringLiteral("Aide"));
    appendItem(help, QStringLiteral("AideHelp"), ItemClass::MenuItem, QStringLiteral("Aide de Pallandro..."),
               keys("F1"));
    appendItem(help, QStringLiteral("AidePreferences"), ItemClass::PrefsMenuItem, QStringLiteral("Préférences..."),
               QKeySequence());
    appendItem(help, QStringLiteral("UntitledSeparator0"), ItemClass::MenuItem, QStringLiteral("-"), std::nullopt);
    appendItem(help, QStringLiteral("AideApropos"), ItemClass::AppleMenuItem, QStringLiteral("À propos..."),
               QKeySequence());
    appendItem(help, QStringLiteral("MenuCheckUpdate"), ItemClass::AppleMenuItem, QStringLiteral("Check Update"),
               QKeySequence());
}

void MainMenuBar::focusMoved(QWidget *now)
{
    // A menu bar or a menu that takes the focus is where the user chooses a
    // command for the widget they came from; that widget stays the target,
    // as it does while no window of the program is active.
    if (now && !qobject_cast<QMenuBar *>(now) && !qobject_cast<QMenu *>(now)) {
        m_editTarget = EditCommands::textWidget(now);
        if (m_watched != now) {
            if (m_watched)
                m_watched->removeEventFilter(this);
            m_watched = m_editTarget ? now : nullptr;
            if (m_watched)
                m_watched->installEventFilter(this);
        }
    }
    updateEditItems();
}

bool MainMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    // The bar watches windows of its own; the text widget is watched for this alone.
    if (watched != m_watched)
        return QMenuBar::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason) {
        // A text widget drops its selection when the focus leaves it, but the
        // bar, reached by Alt and a letter or by the arrows in a menu, is
        // where the user picks a command for that very selection: the widget
        // is left as for a popup menu, keeping it.
        QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(watched, &toMenu);
        return true;
    }
    return false;
}

void MainMenuBar::updateEditItems()
{
    QWidget *target = m_editTarget;
    for (const EditEntry &entry : kEditEntries) {
        if (QAction *action = findChild<QAction *>(QLatin1String(entry.name)))
            action->setEnabled(EditCommands::canAct(target, entry.command));
    }
}

void MainMenuBar::runEditItem(int command)
{
    EditCommands::act(m_editTarget, EditCommands::Command(command));
    updateEditItems();
}
