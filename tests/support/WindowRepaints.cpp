#include "support/WindowRepaints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

WindowRepaints::WindowRepaints(QWidget *window)
    : m_window(window)
{
    window->installEventFilter(this);
}

void WindowRepaints::deliverPosted()
{
    // What is delivered may post more; a handful of rounds drains any chain
    // the controls start.
    for (int round = 0; round < 10; ++round)
        QCoreApplication::sendPostedEvents();
}

bool WindowRepaints::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest)
        ++m_count;
    return false;
}
