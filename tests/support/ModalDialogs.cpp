#include "ModalDialogs.h"

#include <QDialog>
#include <QTimer>

namespace ModalDialogs {

void whenShown(QDialog &dialog, std::function<void()> action)
{
    auto *poll = new QTimer(&dialog);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, &dialog, [poll, &dialog, action] {
        if (!dialog.isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start();
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.hide(); });
}

} // namespace ModalDialogs
