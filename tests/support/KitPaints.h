#pragma once

#include <QPixmap>

class QWidget;

// A control reports a value its paint found from the event loop right after
// that paint, never inside it. Tests that paint by hand let those reports
// come here, as the event loop would.
namespace KitPaints {

// Grabs `widget`, then delivers the reports its paint left.
QPixmap grab(QWidget &widget);

// Delivers the controls' waiting reports, and no other posted event.
void deliverReports();

} // namespace KitPaints
