#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QPainter;

// The child canvas of the kit's picture controls (sliders, rotary button):
// it paints nothing itself and hands its paint and left-button mouse events to
// its owner as signals, the way the owner's handlers are named. A press is
// claimed, so the drags that follow come to the same canvas.
class QUORVANE_KIT_EXPORT KitCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit KitCanvas(QWidget *parent);
    ~KitCanvas() override;

    // Draws the style's focus ring around the canvas while it has the
    // keyboard focus, its own or its owner's (the owner takes the focus for
    // it, as the control a reader hears); nothing otherwise. The painter's
    // state is kept.
    void drawFocusRing(QPainter &g) const;

signals:
    // Emitted from inside paintEvent: a QPainter may be opened on the canvas.
    void Paint();
    void MouseDown(qint32 x, qint32 y);
    void MouseDrag(qint32 x, qint32 y);
    void MouseEnter();
    void MouseExit();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::unique_ptr<class KitCanvasPrivate> const d;
};

namespace KitOutline QUORVANE_KIT_EXPORT {

// The kit's optional outline: a one-pixel rounded rectangle on the control's
// own edge pixels, with corners of `margin` pixels, whole at any screen scale.
void draw(QWidget *control, const QColor &colour, qint32 margin);

} // namespace KitOutline
