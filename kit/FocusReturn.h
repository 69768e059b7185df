#pragma once

#include "kit/KitExport.h"

#include <QObject>

class QWidget;

// Hands the keyboard back to the window a dialog or message box was opened
// from when it closes, as a window manager does for a transient window: with
// none on the display, Qt leaves no window active once the dialog that had
// the keyboard is gone, and the keys go nowhere. It is handed back at the
// dialog's hide and only while the program is the active application: a
// program the user went to keeps the keyboard. When the window it was handed
// to closes in turn before it took the keyboard (a box's answer often closes
// the dialog it was opened from), it goes on to the nearest window of the
// chain that still shows.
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
    void handBack(QWidget *dialog);

    // The dialog had the keyboard when it was hidden.
    bool m_hadKeyboard = false;
    // The keyboard was handed to this window by a closing one and it has
    // not taken it yet.
    bool m_handedKeyboard = false;
};
