#pragma once

#include "kit/KitExport.h"

#include <QAccessible>
#include <QLabel>

// A label a click acts on, as the date dialog's year and month (which open a
// choice) and the about box's links do: Space, Return and Enter act as the
// click once Tab has brought the focus here. It shows the focus as the style
// draws it, and a reader finds it in the role given (a button, a link), named
// by the text shown, with a press action.
class QUORVANE_KIT_EXPORT ActionLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ActionLabel(const QString &text, QWidget *parent = nullptr,
                         QAccessible::Role role = QAccessible::Button);

    QAccessible::Role AccessibleRole() const { return m_role; }

signals:
    // Asked for by a key or by a reader; the owner watches the mouse itself.
    void Activated();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QAccessible::Role m_role;
};
