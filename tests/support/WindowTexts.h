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

// Shows each window of the program in turn as a user would open it, calls
// `look` with it and its name while it is up, and hides it again: the main
// window ("MW"), the preferences ("PrefsDlg"), the about box ("AboutDlg"), the
// date dialog ("DlgDate"), the year and month choices ("DlgAskDate-0",
// "DlgAskDate-1") and the update dialog in each of its layouts
// ("UpdateDlg-waiting", "-offer", "-uptodate", "-address"). False when the
// update dialog never came up. A failure in `look` ends the visit.
bool visitEveryWindow(const std::function<void(QWidget *, const QString &)> &look);

// Runs the dialog as `start` does and calls `look` once it is up; false
// when it never came up (it is hidden after ten seconds at most).
bool whileShown(QDialog &dialog, const std::function<void()> &start, const std::function<void()> &look);

} // namespace WindowTexts
