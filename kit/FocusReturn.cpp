#include "kit/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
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
    // Asked once the work that closed the dialog is done: a box's answer
    // often closes the dialog it was opened from in the same turn, and the
    // keyboard then goes on to the nearest window of the chain still shown.
    // The window manager does not always get there itself: openbox, handed
    // two closings at once, now and then gave the keyboard to no window.
    // Qt names the window active as soon as it has asked for it; the keys
    // reach it once the window manager has carried the request out.
    QMetaObject::invokeMethod(
        qApp,
        [opener = QPointer<QWidget>(dialog->parentWidget())] {
            QWidget *window = shownOpener(opener);
            // A window opened meanwhile takes the keyboard itself.
            const QWidget *modal = QApplication::activeModalWidget();
            if (window && (!modal || modal == window))
                window->activateWindow();
        },
        Qt::QueuedConnection);
}

bool FocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // Qt takes the activation from a window as it hides it, before the
        // hide event: only then is it known that this one had the keyboard.
        // A box closed behind another window takes nothing from that window.
        m_hadKeyboard = dialog->isHidden();
        break;
    case QEvent::Hide:
        // By now the dialog no longer blocks its parent. The program is no
        // longer the active application once the user went to another one,
        // whose keyboard it must not take.
        if (m_hadKeyboard && !event->spontaneous() && QGuiApplication::applicationState() == Qt::ApplicationActive)
            handBack(dialog);
        m_hadKeyboard = false;
        break;
    case QEvent::Show:
        m_hadKeyboard = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
