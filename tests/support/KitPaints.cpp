/*
 * Grabs a widget, then sends only the events posted to ValueStepQueue's instance, which hold the
 * reports its paint queued.
 */
#include "support/KitPaints.h"

#include "kit/ValueStepQueue.h"

#include <QCoreApplication>
#include <QWidget>

namespace KitPaints {

QPixmap grab(QWidget &widget)
{
    QPixmap picture = widget.grab();
    deliverReports();
    return picture;
}

void deliverReports()
{
    QCoreApplication::sendPostedEvents(&ValueStepQueue::Instance(), 0);
}

} // namespace KitPaints
