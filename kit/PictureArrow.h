#pragma once

#include "kit/KitExport.h"

#include <QWidget>

class QPixmap;

// One arrow of an arrow pair: a canvas that shows its resting picture, its
// highlighted picture while the mouse is over it, and raises Pressed once per
// left-button press with the position in its own coordinates. The press is not
// followed, so holding the button repeats nothing. A missing picture draws
// nothing; the pictures come from accessors so they are read only when shown.
class QUORVANE_KIT_EXPORT PictureArrow : public QWidget
{
    Q_OBJECT

public:
    using PictureAccessor = const QPixmap *(*)();

    PictureArrow(QWidget *parent, const char *name, const QRect &geometry, PictureAccessor resting,
                 PictureAccessor highlighted);

    // Shows the resting picture (the arrow's opening step). An arrow shown
    // without it opens by itself.
    void Open();
    // The room a pair of arrows takes from its corner: both arrows whole.
    static QSize pairSize(const QWidget *first, const QWidget *second);
    // The picture shown now; nullptr for none.
    const QPixmap *Backdrop() const { return m_backdrop; }

signals:
    void Pressed(qint32 X, qint32 Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void show(PictureAccessor accessor);

    PictureAccessor m_resting = nullptr;
    PictureAccessor m_highlighted = nullptr;
    const QPixmap *m_backdrop = nullptr;
    bool m_opened = false;
};
