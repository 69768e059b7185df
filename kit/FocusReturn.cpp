#include "kit/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The nearest window of the chain a dialog was opened from that still shows.
QWidget *shownOpener(QWidget *opener)
{
    QWidget *window = opener ? opener->window() : nullptr;
    while (window && !window->isVisible())
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window;
}

// The window the keyboard goes to once the window system has said where a
// chain of closings left it, if that is nowhere or in a window no longer
// shown; any other window of the program that took it settles it.
QPointer<QWidget> &owedTo()
{
    static QPointer<QWidget> window;
    return window;
}

void oweKeyboard(QWidget *window)
{
    // Made again for an application made anew.
    static QMetaObject::Connection watching;
    if (!watching) {
        watching = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *focus) {
            const QPointer<QWidget> window = owedTo();
            owedTo().clear();
            if (window && (!focus || !focus->isVisible()) && window->isVisible())
                window->activateWindow();
        });
    }
    owedTo() = window;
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
    // often closes the dialog it was opened from in the same turn. The
    // window manager gives the keyboard on through a chain of closings
    // itself, and asked for a window meanwhile, openbox often lost the next
    // key though it named that window active. So it is asked only when it
    // has answered and left the keyboard nowhere, or in a closed window.
    QMetaObject::invokeMethod(
        qApp,
        [opener = QPointer<QWidget>(dialog->parentWidget())] {
            QWidget *window = shownOpener(opener);
            // A window opened meanwhile takes the keyboard itself.
            const QWidget *modal = QApplication::activeModalWidget();
            if (!window || (modal && modal != window))
                return;
            if (opener && opener->window() == window)
                window->activateWindow();
            else
                oweKeyboard(window);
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
