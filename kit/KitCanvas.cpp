#include "kit/KitCanvas.h"

#include "kit/KitColours.h"
#include "kit/KitFocusRing.h"
#include "platform/TextFunctions.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// Empty for now: it gives a later member of the canvas a place that changes
// no layout a program was built against.
class KitCanvasPrivate
{
};

KitCanvas::KitCanvas(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<KitCanvasPrivate>())
{
    setObjectName(QStringLiteral("Cnvs"));
}

KitCanvas::~KitCanvas() = default;

void KitCanvas::paintEvent(QPaintEvent *)
{
    emit Paint();
}

void KitCanvas::drawFocusRing(QPainter &g) const
{
    if (!hasFocus())
        return;
    g.save();
    // The owner's drawing may have turned or moved the painter.
    g.resetTransform();
    KitFocusRing::draw(g, this, rect(), QPalette::Window);
    g.restore();
}

void KitCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    emit MouseDown(Fw::toInt32(event->position().x()), Fw::toInt32(event->position().y()));
}

// The second press of a double click is a press like any other.
void KitCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void KitCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    emit MouseDrag(Fw::toInt32(event->position().x()), Fw::toInt32(event->position().y()));
}

void KitCanvas::enterEvent(QEnterEvent *)
{
    emit MouseEnter();
}

void KitCanvas::leaveEvent(QEvent *)
{
    emit MouseExit();
}

namespace KitOutline {

void draw(QWidget *control, const QColor &colour, qint32 margin)
{
    QPainter painter(control);
    painter.setPen(QPen(KitColours::outline(colour, control->palette()), 1));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = std::max(0, margin);
    // One to one, a one-pixel pen fills the pixels right of and below its
    // line, so the line through the edge pixels' outer corners lands on them.
    // On a scaled screen the pen is wider than a device pixel and centred on
    // its line: half of it would lie outside the control, and where the
    // control starts inside a device pixel that half is all there is, clipped
    // away. Moved in by half a pen, the stroke covers the edge pixels exactly.
    const qreal inset = painter.deviceTransform().isScaling() ? 0.5 : 0.0;
    painter.drawRoundedRect(QRectF(inset, inset, control->width() - 1, control->height() - 1), radius, radius);
}

} // namespace KitOutline
