#include "platform/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Long enough for a window manager to have given the keyboard to a window
// of its choice after a closing, even on a busy machine.
constexpr int kWindowManagerMs = 500;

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
        // By now the dialog no longer blocks its parent.
        if (m_hadKeyboard && !event->spontaneous()) {
            m_hadKeyboard = false;
            QWidget *parent = dialog->parentWidget();
            if (parent && parent->window()->isVisible())
                parent->window()->activateWindow();
            // A box answered often closes the window it was opened from in
            // the same turn, the window just handed the keyboard. Openbox
            // may then leave no window active at all. Once the window manager
            // has had its say, a program with no active window gives the
            // keyboard to the nearest window still shown; asked any sooner,
            // the request crosses the manager's own and a key can go astray.
            // The application carries the check: a box on the stack is gone.
            QTimer::singleShot(kWindowManagerMs, qApp, [opener = QPointer<QWidget>(parent)] {
                const QWidget *active = QApplication::activeWindow();
                if (active && active->isVisible())
                    return;
                if (QWidget *window = shownOpener(opener))
                    window->activateWindow();
            });
        }
        break;
    case QEvent::Show:
        m_hadKeyboard = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
