#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Whether the texts a window shows are whole: the ink of each text its
// labels, buttons, check boxes, radio buttons, popups and the kit's text
// controls draw lies inside the room its control gives it. Shared by the
// tests of whole texts in each language and at each font and scale.
namespace WindowTexts {

// A control's class and name (or its named parent's) for a failure message.
QString nameOf(const QWidget *widget);
// The texts of one control, as it draws them now, that are not whole in its room.
QStringList clippedTextsOf(QWidget *widget);
// Every visible text of the window that its control cuts.
QStringList clippedTexts(QWidget *window);

// Sets the shell's language and relabels everything, as the preferences do.
void applyLanguage(int language);

// Runs the dialog as `start` does and calls `look` once it is up; false
// when it never came up (it is hidden after ten seconds at most).
bool whileShown(QDialog &dialog, const std::function<void()> &start, const std::function<void()> &look);

} // namespace WindowTexts
