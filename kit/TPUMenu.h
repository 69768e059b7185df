#pragma once

#include "kit/KitExport.h"

#include <QComboBox>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

// A popup menu filled from one comma-separated text (no blanks trimmed, so
// "a,,b" gives an empty middle row) and sized to its rows in its own font:
// its text gets the room of the tallest row plus 4 in height and of the widest
// row plus twice that height in width, and the control is that room plus what
// the style draws around it (frame, padding, drop-down arrow). Anchored right
// (LockRight) it keeps its right edge when it resizes; otherwise it keeps its
// Left. Top never changes. A new font resizes it to its rows again.
//
// Filling and selecting from code is no user choice: owners react to the
// combo box's activated() signal, which only the user raises.
//
// Life cycle: the owner creates and places the control, may add rows, then
// calls Open() once (its opening step), which rebuilds the control from
// its rows and selects the first.
class QUORVANE_KIT_EXPORT TPUMenu : public QComboBox
{
    Q_OBJECT
    // Design properties, for Qt Designer and .ui forms: the rows in the
    // comma-separated form SetPopup takes, and LockRight.
    // The rows themselves are what a form saves of a combo box (its <item>
    // rows, which Designer's "Edit Items" edits too), so the text that sets
    // them is not stored a second time; a form that holds it still sets them.
    Q_PROPERTY(QString items READ items WRITE setItems STORED false)
    Q_PROPERTY(bool lockRight READ LockRight WRITE setLockRight)

public:
    static constexpr const char *Version = "2.0.5";

    explicit TPUMenu(QWidget *parent = nullptr);
    ~TPUMenu() override;

    virtual void Open();
    // Replaces the rows by the fields of items and selects row index (from 0).
    virtual void SetPopup(const QString &items, qint32 index);

    bool LockRight() const;
    void SetLockRight(bool lockRight);
    void setLockRight(bool lockRight);
    QString items() const;
    void setItems(const QString &items);

    // One row's measures: its width on one line and its height laid out at the wrap width.
    struct RowMeasure
    {
        double Width = 0;
        double Height = 0;
    };
    // The room the text of rows measured in order needs. Each row's room is taken
    // with the tallest height found so far, so a tall row widens the rows after it.
    static QSize sizeFor(const QList<RowMeasure> &rows);
    // The control's size that leaves its text the given room inside the style's
    // frame, padding and arrow; no room gives no size.
    QSize sizeAround(const QSize &room) const;

    // What a layout is told: the size SetPopup gives for the rows in the
    // control's font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<class TPUMenuPrivate> const d;
};
