#include "platform/FocusReturn.h"

#include <QEvent>
#include <QWidget>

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
