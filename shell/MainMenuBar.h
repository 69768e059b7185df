#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>

#include <optional>

class QMenu;

// The application's one menu bar: File (with the recent-files submenu, page
// set-up and quit), Edit and Help. Every entry is a QAction whose objectName is
// the entry's name; code finds entries by that name, binds commands to them by
// it and replaces their captions through it. The main window shows this bar.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    // The single instance, built at the first call.
    static MainMenuBar &Instance();

    explicit MainMenuBar(QWidget *parent = nullptr);

    // Each appends one menu with its entries: File, Edit and Help.
    void Untitled0();
    void Untitled1();
    void Untitled2();

    // The kind of a plain entry, of the preferences entry, of an entry the
    // desktop may show in its application menu, and of the quit entry.
    enum class ItemClass { MenuItem, PrefsMenuItem, AppleMenuItem, QuitMenuItem };
    static QAction::MenuRole roleOf(ItemClass itemClass, const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Builds one entry: name, automatic enabling, caption ("-" a separator),
    // shortcut (std::nullopt leaves it unset), and appends it to its parent.
    QAction *appendItem(QWidget *parent, const QString &name, ItemClass itemClass, const QString &text,
                        const std::optional<QKeySequence> &shortcut);
    QMenu *appendMenu(QWidget *parent, const QString &name, const QString &text);
    QMenu *menuNamed(const QString &name) const;

    void focusMoved(QWidget *now);
    void updateEditItems();
    void runEditItem(int command);

    // The text widget the Edit entries act on: the one that had the focus
    // before a menu took it (Alt and a letter, F10, or the arrows in a menu).
    QPointer<QWidget> m_editTarget;
    // The focus widget around that text widget, watched as the focus leaves it.
    QPointer<QWidget> m_watched;
};
