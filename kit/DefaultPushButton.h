#pragma once

#include "kit/KitExport.h"

#include <QPushButton>

class QKeyEvent;

// A push button meant to be its window's default button. Some styles (Fusion
// among them) mark the default button as they mark the focus, so Tab would
// reach it with nothing to see: while it has the focus it adds the style's
// focus ring over its face.
class QUORVANE_KIT_EXPORT DefaultPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit DefaultPushButton(QWidget *parent = nullptr);
    explicit DefaultPushButton(const QString &caption, QWidget *parent = nullptr);

    // Return or Enter without modifiers presses the push button that has the
    // focus (`focused`), else `fallback` when given, as in a Qt dialog; true
    // when a button was pressed and the key taken. For windows that get no
    // such help from the toolkit.
    static bool pressForReturn(QKeyEvent *event, QWidget *focused, QPushButton *fallback = nullptr);

    // A dialog shown again starts as a new one would: no focus left where it
    // was when it hid, so it goes to the first control, and `ok` the default
    // (Cancel, clicked, would otherwise keep both, and with them Return).
    static void startShowing(QPushButton *ok);

protected:
    void paintEvent(QPaintEvent *event) override;
};
