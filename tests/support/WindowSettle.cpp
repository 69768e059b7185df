#include "support/WindowSettle.h"

#include <QCoreApplication>
#include <QSize>
#include <QTest>
#include <QWidget>

void settle(QWidget &window)
{
    QSize last;
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
        if (round > 3 && window.size() == last)
            break;
        last = window.size();
    }
    QCoreApplication::processEvents();
}
