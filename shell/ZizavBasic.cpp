#include "shell/ZizavBasic.h"

namespace ZizavBasic {

qint32 Langage = 0;

} // namespace ZizavBasic
