#pragma once

#include <QString>
#include <QtGlobal>

// The interface language the controls write their own texts in: 0 English,
// 1 French, 2 German. The application sets it when it changes its language,
// before it asks the controls to relabel; the controls read it each time they
// write one of their texts. Any other index leaves a control's texts as they
// were (a month or day name is then empty).
namespace KitLanguage {

qint32 Current();
void SetCurrent(qint32 langage);

// The texts the controls give a screen reader, which reads them when asked,
// so they always speak the language in force. An index other than 0, 1 or 2
// keeps the last of those three that was set.
enum class Phrase {
    // The arrow that moves a value up (or right), and the one that moves it down (or left).
    Increase,
    Decrease,
    // The date dialog's four stepping buttons.
    PreviousMonth,
    NextMonth,
    PreviousYear,
    NextYear,
    // The date dialog's time fields, whose captions show only "h", "mn", "s".
    Hour,
    Minute,
    Second,
};
QString Text(Phrase phrase);

} // namespace KitLanguage
