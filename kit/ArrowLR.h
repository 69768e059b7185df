#pragma once

#include "kit/KitExport.h"

#include <QWidget>

#include <memory>

class QPixmap;

// A left and a right picture arrow side by side (15 x 12 each, one pixel
// apart, 31 x 12 in all). Each arrow shows its resting picture, and its
// highlighted one while the mouse is over it. A press raises LeftPressed or
// RightPressed once, with the press position in that arrow's own coordinates;
// holding the button raises nothing more: the owner does any stepping.
// A missing picture draws nothing.
//
// Life cycle: the pair is complete as made; shown, it shows its resting
// pictures. An owner may call Open() (its opening step), which shows them at
// once. The pair keeps whatever size its owner gives it.
class QUORVANE_KIT_EXPORT ArrowLR : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    explicit ArrowLR(QWidget *parent = nullptr);
    ~ArrowLR() override;

    QWidget *LeftArrow() const;
    QWidget *RightArrow() const;

    void Open();
    // Both arrows whole; a pair is as large as its pictures.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The picture the given arrow of this pair shows now; nullptr for none.
    const QPixmap *Backdrop(const QWidget *arrow) const;

signals:
    void LeftPressed(qint32 X, qint32 Y);
    void RightPressed(qint32 X, qint32 Y);

private:
    std::unique_ptr<class ArrowLRPrivate> const d;
};
