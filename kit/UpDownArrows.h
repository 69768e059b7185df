#pragma once

#include "kit/KitExport.h"

#include <QWidget>

#include <memory>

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
    ~UpDownArrows() override;

    // The two buttons, for owners and tests that need their geometry.
    QToolButton *upArrow() const;
    QToolButton *downArrow() const;

    QSize sizeHint() const override;

signals:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<class UpDownArrowsPrivate> const d;
};
