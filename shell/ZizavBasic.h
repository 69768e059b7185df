#pragma once

#include <QString>

// The interface language and the shell's texts, answer codes and standard
// heights, shared by every module that shows text.
namespace ZizavBasic {

// 0 English, 1 French, 2 German.
extern qint32 Langage;

} // namespace ZizavBasic
