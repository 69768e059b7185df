#pragma once

#include <QtGlobal>

// The interface language the controls write their own texts in: 0 English,
// 1 French, 2 German. The application sets it when it changes its language,
// before it asks the controls to relabel; the controls read it each time they
// write one of their texts. Any other index leaves a control's texts as they
// were (a month or day name is then empty).
namespace KitLanguage {

qint32 Current();
void SetCurrent(qint32 langage);

} // namespace KitLanguage
