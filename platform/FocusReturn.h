#pragma once

#include "kit/KitExport.h"

#include <QObject>

class QWidget;

// Hands the keyboard back to the window a dialog or message box was opened
// from when it closes. A window manager does that for a transient window;
// with none on the display (or before it acts), Qt leaves no window active
// once the dialog that had the keyboard is gone, and the keys go nowhere.
// When the window it was opened from closes with it, and the window manager
// leaves no window active (openbox does, now and then), the keyboard goes to
// the nearest window it was opened from in turn that still shows.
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

    bool m_hadKeyboard = false;
};
