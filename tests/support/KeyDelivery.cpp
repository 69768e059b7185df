#include "KeyDelivery.h"

#include "XTestInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QThread>

#include <optional>

KeyDelivery::KeyDelivery(XTestInput &input, QObject *parent) : QObject(parent), m_input(input)
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyDelivery::~KeyDelivery()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool KeyDelivery::eventFilter(QObject *watched, QEvent *event)
{
    // A key event goes through the filters once for each receiver it is
    // offered to: any one of them says that it came.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && m_awaited != 0
        && static_cast<QKeyEvent *>(event)->nativeScanCode() == m_awaited)
        ++(event->type() == QEvent::KeyPress ? m_presses : m_releases);
    return QObject::eventFilter(watched, event);
}

bool KeyDelivery::tap(std::uint32_t keysym, std::uint32_t modifier, int ms)
{
    m_awaited = m_input.keycode(keysym);
    m_releases = 0;
    m_presses = 0;
    if (m_awaited == 0 || !m_input.tapKey(keysym, modifier)) {
        m_awaited = 0;
        return false;
    }
    // A press that closes a popup can leave its release with the popup's
    // keyboard grab, which Qt drops with the popup: once the press has been
    // handled, its release is awaited a little only.
    const QDeadlineTimer deadline(ms);
    std::optional<QDeadlineTimer> afterPress;
    while (m_releases == 0 && !deadline.hasExpired() && !(afterPress && afterPress->hasExpired())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (m_presses > 0 && !afterPress)
            afterPress = QDeadlineTimer(1000);
        if (m_releases == 0)
            QThread::msleep(2);
    }
    const bool came = m_releases > 0 || m_presses > 0;
    m_awaited = 0;
    // What the key posted (a deferred focus change, a repaint) runs before
    // the test looks.
    QCoreApplication::processEvents();
    return came;
}
