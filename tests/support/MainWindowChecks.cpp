/*
 * Edges that lie one past QRect's own, and the text of the log.
 */
#include "MainWindowChecks.h"

#include "showcase/MW.h"

#include <QPlainTextEdit>

namespace MainWindowChecks {

int bottomOf(const QRect &r)
{
    // For example, y 10 and height 5 give 15, where QRect::bottom() gives 14.
    return r.y() + r.height();
}

int rightOf(const QRect &r)
{
    return r.x() + r.width();
}

QString logText()
{
    return MW::Instance().TextArea1->toPlainText();
}

} // namespace MainWindowChecks
