#pragma once

#include <QtGlobal>

// The interface language the controls write their own texts in: 0 English,
// 1 French, 2 German. The application sets it when it changes its language,
// before it asks the controls to relabel; a control reads it when it is built
// and each time it is asked to relabel. Any other index leaves a control's
// texts as they were.
namespace KitLanguage {

qint32 Current();
void SetCurrent(qint32 langage);

} // namespace KitLanguage
