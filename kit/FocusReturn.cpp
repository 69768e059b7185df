#include "kit/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// The nearest window of the chain a dialog was opened from that still shows.
QWidget *shownOpener(QWidget *opener)
{
    QWidget *window = opener ? opener->window() : nullptr;
    while (window && !window->isVisible())
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window;
}

} // namespace

void FocusReturn::watch(QWidget *dialog)
{
    if (!dialog->findChild<FocusReturn *>(QString(), Qt::FindDirectChildrenOnly))
        new FocusReturn(dialog);
}

FocusReturn::FocusReturn(QWidget *dialog)
    : QObject(dialog)
{
    dialog->installEventFilter(this);
}

void FocusReturn::handBack(QWidget *dialog)
{
    QWidget *window = shownOpener(dialog->parentWidget());
    if (!window)
        return;
    window->activateWindow();
    // Asked for, not yet given: should that window close before the window
    // system gives it the keyboard, the keyboard goes on from there.
    if (auto *next = window->findChild<FocusReturn *>(QString(), Qt::FindDirectChildrenOnly))
        next->m_handedKeyboard = !window->isActiveWindow();
}

bool FocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::WindowActivate:
        m_handedKeyboard = false;
        break;
    case QEvent::WindowDeactivate:
        // Qt takes the activation from a window as it hides it, before the
        // hide event: only then is it known that this one had the keyboard.
        // A box closed behind another window takes nothing from that window.
        m_hadKeyboard = dialog->isHidden();
        m_handedKeyboard = false;
        break;
    case QEvent::Hide:
        // By now the dialog no longer blocks its parent. The program is no
        // longer the active application once the user went to another one,
        // whose keyboard it must not take.
        if ((m_hadKeyboard || m_handedKeyboard) && !event->spontaneous()
            && QGuiApplication::applicationState() == Qt::ApplicationActive)
            handBack(dialog);
        m_hadKeyboard = false;
        m_handedKeyboard = false;
        break;
    case QEvent::Show:
        m_hadKeyboard = false;
        m_handedKeyboard = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
