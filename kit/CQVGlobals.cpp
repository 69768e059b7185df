/*
 * Turns a dotted three-field version into one number.
 */
#include "kit/CQVGlobals.h"

#include "kit/UiService.h"
#include "platform/TextFunctions.h"

namespace CQVGlobals {

qint32 GetCQVVersion(const QString &version)
{
    const QString dot = QStringLiteral(".");
    // Exactly three fields; "2.0" shows a message and gives 0.
    if (Fw::CountFields(version, dot) != 3) {
        UiService::MsgBox(QStringLiteral("This version string: ") + version + QStringLiteral(" is not correctly formated"), 64, QString());
        return 0;
    }
    // Fields weigh 100, 10 and 1: "2.0.5" gives 200 + 0 + 5 = 205.
    const double number = 100.0 * Fw::Val(Fw::NthField(version, dot, 1)) + 10.0 * Fw::Val(Fw::NthField(version, dot, 2))
        + Fw::Val(Fw::NthField(version, dot, 3));
    return Fw::toInt32(number);
}

} // namespace CQVGlobals
