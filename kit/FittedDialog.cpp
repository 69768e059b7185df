#include "kit/FittedDialog.h"

#include "kit/OpeningPlace.h"
#include "kit/SettingsChange.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

FittedDialog::FittedDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_place(new OpeningPlace(this, [this] { placeAsOpening(); }))
{
}

void FittedDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    const SettingsChange::Fit fit = SettingsChange::fitFor(event);
    if (fit != SettingsChange::Fit::None)
        queueFit(fit == SettingsChange::Fit::RelabelAndRefit);
}

void FittedDialog::placeAsOpening()
{
}

void FittedDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Moved to another screen: its room and its scale may be others. The
    // screen it is told of as it opens is the one the opening fitted it on.
    m_screen = screen();
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &FittedDialog::screenChanged, Qt::UniqueConnection);
}

void FittedDialog::screenChanged(QScreen *screen)
{
    if (screen == m_screen)
        return;
    m_screen = screen;
    queueFit(false);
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
