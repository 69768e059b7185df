#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// What makes a window's picture faulty beyond a cut text: two controls over
// each other's text, a day of the month grid that does not fit its cell, a
// control of a laid-out box given less than it asks. Shared by the tests of
// windows at each font and scale and after a change of settings.
namespace WindowFaults {

// Where the widget can be seen: its rectangle cut by every ancestor's, in the
// window's coordinates.
QRect visibleRect(const QWidget *widget, const QWidget *window);

// Two visible controls of which one covers the other's text. A control's
// box may reach over another's where neither draws (an outline's margin).
QStringList overlaps(QWidget *window);

// Every day of the shown month whose number does not fit its cell, or whose
// cell lies outside the grid's view. The next month's first days, in grey,
// may fall below the view.
QStringList cutDays(QWidget *window);

// Qt's own boxes lay themselves out; their controls get at least the room
// they ask for.
QStringList squeezedInLayout(QWidget *window);

} // namespace WindowFaults
