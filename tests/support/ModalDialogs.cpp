/*
 * Poll timers owned by the dialog or the context run a check from the event loop until the dialog
 * shows.
 */
#include "ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace ModalDialogs {

void whenShown(QDialog &dialog, std::function<void()> action)
{
    auto *poll = new QTimer(&dialog);
    // An interval of 0 checks on every pass of the event loop, the one exec runs included.
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, &dialog, [poll, &dialog, action] {
        if (!dialog.isVisible())
            return;
        poll->stop();
        // Stopped before the action runs, so the action runs only once.
        poll->deleteLater();
        action();
    });
    poll->start();
    // Fires five seconds after the call whether or not the action ran.
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.hide(); });
}

void whenMessageBoxShown(QObject *context, std::function<void(QMessageBox *)> look)
{
    auto *poll = new QTimer(context);
    poll->setInterval(10);
    // Gone with the poll once the box was seen, so it never closes a later one.
    auto *watchdog = new QTimer(poll);
    watchdog->setSingleShot(true);
    QObject::connect(watchdog, &QTimer::timeout, poll, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    QObject::connect(poll, &QTimer::timeout, context, [poll, look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        look(box);
        // Rejected only if look left the box open.
        if (box->isVisible())
            box->reject();
    });
    watchdog->start(10000);
    poll->start();
}

} // namespace ModalDialogs
