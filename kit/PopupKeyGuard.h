#pragma once

#include "kit/KitExport.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QKeyEvent;
class QWidget;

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
    // Watches the application's keys from now on; one guard an application,
    // however often it is asked for.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PopupKeyGuard(QObject *parent);

    // One key press, as every stage of its delivery carries it.
    struct Press {
        int key = 0;
        quint32 scanCode = 0;
        quint64 timestamp = 0;
        Qt::KeyboardModifiers modifiers;
        bool operator==(const Press &) const = default;
    };
    static Press pressOf(const QKeyEvent &event);

    // The press whose shortcut check an open popup had, and that popup.
    std::optional<Press> m_checked;
    QPointer<QWidget> m_popup;
};
