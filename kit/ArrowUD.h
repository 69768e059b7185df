#pragma once

#include "kit/KitExport.h"

#include <QWidget>

#include <memory>

class QPixmap;

// An up and a down picture arrow one above the other (12 x 15 each, one pixel
// apart, 12 x 31 in all). Each arrow shows its resting picture, and its
// highlighted one while the mouse is over it. A press raises Up or Down once,
// with the press position in that arrow's own coordinates; holding the button
// raises nothing more: the owner does any stepping. A missing picture draws
// nothing.
//
// Life cycle: the pair is complete as made; shown, it shows its resting
// pictures. An owner may call Open() (its opening step), which shows them at
// once and gives the pair its size of 12 x 31 whatever size it had.
class QUORVANE_KIT_EXPORT ArrowUD : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    explicit ArrowUD(QWidget *parent = nullptr);
    ~ArrowUD() override;

    QWidget *UpArrow() const;
    QWidget *DownArrow() const;

    void Open();
    // Both arrows whole; a pair is as large as its pictures.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The picture the given arrow of this pair shows now; nullptr for none.
    const QPixmap *Backdrop(const QWidget *arrow) const;

signals:
    void Down(qint32 X, qint32 Y);
    void Up(qint32 X, qint32 Y);

private:
    std::unique_ptr<class ArrowUDPrivate> const d;
};
