#include "kit/FittedDialog.h"

#include <QEvent>

FittedDialog::FittedDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

void FittedDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        queueFit(false);
        break;
    case QEvent::LanguageChange:
        queueFit(true);
        break;
    default:
        break;
    }
}

bool FittedDialog::event(QEvent *event)
{
    // Moved to another screen: its room and its scale may be others.
    if (event->type() == QEvent::ScreenChangeInternal)
        queueFit(false);
    return QDialog::event(event);
}

void FittedDialog::queueFit(bool relabelFirst)
{
    // A hidden dialog is fitted by its next opening.
    if (!isVisible())
        return;
    m_relabelQueued = m_relabelQueued || relabelFirst;
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitQueued = false;
            const bool relabelNow = m_relabelQueued;
            m_relabelQueued = false;
            if (!isVisible())
                return;
            if (relabelNow)
                relabel();
            fitToSettings();
        },
        Qt::QueuedConnection);
}
