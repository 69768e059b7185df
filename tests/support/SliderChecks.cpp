#include "SliderChecks.h"

#include "kit/CSliderBase.h"
#include "kit/KitCanvas.h"

#include <QApplication>
#include <QEnterEvent>

namespace SliderChecks {

QFont valueFont()
{
    QFont f = QApplication::font();
    f.setPixelSize(12);
    return f;
}

void hover(CSliderBase &slider)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), slider.Cnvs()->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(slider.Cnvs(), &enter);
}

} // namespace SliderChecks
