#pragma once

#include "kit/KitExport.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class QComboBox;
class QKeyEvent;
class QWidget;
class QWindow;

// A key a popup used is not used again. A combo box's list closes on the
// shortcut check of Return, Enter, F4 or Alt+Down, before the key press
// itself is delivered. On X11 that press goes to the closed list and is lost.
// On Wayland a popup has no keyboard focus of its own: the press comes to the
// window under it, reaches that window's focus widget as a key of its own,
// and Return pressed the window's default button as well (F4 opened the list
// again). The guard drops a press whose shortcut check an open popup had and
// that comes after the popup closed, on every platform alike.
class QUORVANE_KIT_EXPORT PopupKeyGuard : public QObject
{
    Q_OBJECT

public:
    // The keys of one combo box's list: watched only while that list is
    // open and until the key that closed it has come, in the list's window
    // and the combo box's own. Other popups keep Qt's ways.
    static void guard(QComboBox *comboBox);
    // The program's own choice for all of its popups: watches the
    // application's keys from now on; one guard an application, however
    // often it is asked for. A control never asks for it.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PopupKeyGuard(QObject *parent, QWidget *comboBox, QWidget *list);

    // One key press, as every stage of its delivery carries it.
    struct Press {
        int key = 0;
        quint32 scanCode = 0;
        quint64 timestamp = 0;
        Qt::KeyboardModifiers modifiers;
        bool operator==(const Press &) const = default;
    };
    static Press pressOf(const QKeyEvent &event);

    bool applicationKey(QEvent *event);
    bool listKey(QObject *watched, QEvent *event);
    bool listOpen() const;
    void startWatchingWindows();
    void stopWatchingWindows();

    // The press whose shortcut check an open popup had, and that popup.
    std::optional<Press> m_checked;
    QPointer<QWidget> m_popup;
    // The combo box whose list is guarded, its list's window, and the
    // windows its keys come to while it is open; none when the
    // application's keys are.
    QPointer<QWidget> m_comboBox;
    QPointer<QWidget> m_list;
    QList<QPointer<QWindow>> m_windows;
};
