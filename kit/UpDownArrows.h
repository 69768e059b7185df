#pragma once

#include "kit/KitExport.h"

#include <QWidget>

class QToolButton;

// A pair of small arrow buttons, up above down, for stepping a value. Each
// press raises Up() or Down() exactly once; a held button does not repeat, so
// the owner decides how far one step goes. The pair never takes the keyboard
// focus, so clicking it leaves the focus in the field being stepped.
class QUORVANE_KIT_EXPORT UpDownArrows : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    // The two buttons, for owners and tests that need their geometry.
    QToolButton *upArrow() const { return m_up; }
    QToolButton *downArrow() const { return m_down; }

    QSize sizeHint() const override;

signals:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeArrows();

    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};
