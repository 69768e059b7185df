#pragma once

#include <QRect>
#include <QString>

// Measures and reads shared by the main window's tests.
namespace MainWindowChecks {

// A rectangle's bottom and right edges as the window's placement counts
// them: top + height and left + width, one past QRect's own.
int bottomOf(const QRect &r);
int rightOf(const QRect &r);

// The whole text of the main window's log.
QString logText();

} // namespace MainWindowChecks
