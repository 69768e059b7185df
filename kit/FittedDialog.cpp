#include "kit/FittedDialog.h"

#include "kit/OpeningPlace.h"
#include "kit/SettingsChange.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

class FittedDialogPrivate
{
public:
    explicit FittedDialogPrivate(FittedDialog *dialog)
        : q(dialog)
        , place(new OpeningPlace(dialog, [dialog] { dialog->placeAsOpening(); }))
    {
    }

    void screenChanged(QScreen *screen);
    // One fitting for the changes that arrive together (a new desktop font
    // brings a font change, often a style or palette change too), once every
    // control has taken the new settings.
    void queueFit(bool relabelFirst);

    FittedDialog *const q;
    QScreen *screen = nullptr;
    OpeningPlace *place = nullptr;
    // The window handle whose screen changes the dialog follows.
    QPointer<QWindow> watchedWindow;
    bool fitQueued = false;
    bool relabelQueued = false;
};

FittedDialog::FittedDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d(std::make_unique<FittedDialogPrivate>(this))
{
}

FittedDialog::~FittedDialog() = default;

void FittedDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    const SettingsChange::Fit fit = SettingsChange::fitFor(event);
    if (fit != SettingsChange::Fit::None)
        d->queueFit(fit == SettingsChange::Fit::RelabelAndRefit);
}

void FittedDialog::placeAsOpening()
{
}

void FittedDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Moved to another screen: its room and its scale may be others. The
    // screen it is told of as it opens is the one the opening fitted it on.
    d->screen = screen();
    if (QWindow *window = windowHandle(); window && window != d->watchedWindow) {
        d->watchedWindow = window;
        connect(window, &QWindow::screenChanged, this, [this](QScreen *now) { d->screenChanged(now); });
    }
}

void FittedDialogPrivate::screenChanged(QScreen *now)
{
    if (now == screen)
        return;
    screen = now;
    queueFit(false);
}

void FittedDialogPrivate::queueFit(bool relabelFirst)
{
    // A hidden dialog is fitted by its next opening.
    if (!q->isVisible())
        return;
    relabelQueued = relabelQueued || relabelFirst;
    if (fitQueued)
        return;
    fitQueued = true;
    QMetaObject::invokeMethod(
        q,
        [this] {
            fitQueued = false;
            const bool relabelNow = relabelQueued;
            relabelQueued = false;
            if (!q->isVisible())
                return;
            if (relabelNow)
                q->relabel();
            q->fitToSettings();
        },
        Qt::QueuedConnection);
}
