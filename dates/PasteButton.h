#pragma once

#include "kit/KitExport.h"

#include <QToolButton>

// The date dialog's paste button. With nothing to paste it is disabled, so a
// reader hears it unavailable and Tab passes it by; its own grey picture
// already tells a sighted user so, and the style's disabled frame would tell
// it twice: it is drawn as when it is available.
class QUORVANE_KIT_EXPORT PasteButton : public QToolButton
{
    Q_OBJECT

public:
    explicit PasteButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
