#pragma once

#include "kit/KitExport.h"

#include <QObject>

class QWidget;

// Hands the keyboard back to the window a dialog or message box was opened
// from when it closes, as a window manager does for a transient window: with
// none on the display, Qt leaves no window active once the dialog that had
// the keyboard is gone, and the keys go nowhere. It is handed back when the
// dialog hides and only while the program is the active application: a
// program the user went to keeps the keyboard. When the window it was opened
// from closes in the same turn (a box's answer often closes the dialog it was
// opened from), the nearest window of the chain still shown takes it.
class QUORVANE_KIT_EXPORT FocusReturn : public QObject
{
    Q_OBJECT

public:
    // Watches `dialog` from now on; once is enough, a second call adds nothing.
    static void watch(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusReturn(QWidget *dialog);
    static void handBack(QWidget *dialog);

    // The dialog had the keyboard when it was hidden.
    bool m_hadKeyboard = false;
};
