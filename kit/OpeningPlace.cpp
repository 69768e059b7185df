#include "kit/OpeningPlace.h"

#include "kit/DialogFit.h"
#include "kit/SettingsChange.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QPoint halfSize(const QWidget *window)
{
    return QPoint(window->width() / 2, window->height() / 2);
}

bool exposed(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle && handle->isExposed();
}

} // namespace

OpeningPlace::OpeningPlace(QWidget *window, std::function<void()> place)
    : QObject(window)
    , m_window(window)
    , m_place(std::move(place))
{
    window->installEventFilter(this);
}

QWidget *OpeningPlace::opener() const
{
    QWidget *parent = m_window->parentWidget();
    return parent ? parent->window() : nullptr;
}

QPoint OpeningPlace::offsetFromOpener() const
{
    const QWidget *from = opener();
    if (!from)
        return {};
    return (m_window->geometry().topLeft() + halfSize(m_window)) - (from->geometry().topLeft() + halfSize(from));
}

void OpeningPlace::opened()
{
    m_asked.clear();
    m_userMoved = false;
    stopFollowing();
    asked();
}

// Qt's move() places the frame, which the window system may know only once
// the window manager has framed the window: both corners are kept.
void OpeningPlace::asked()
{
    for (const QPoint &corner : {m_window->pos(), m_window->geometry().topLeft()}) {
        if (!m_asked.contains(corner))
            m_asked.append(corner);
    }
    // The opening's place over its opener; a place the program keeps inside
    // the screen after a change is no new one.
    if (!m_following)
        m_offset = offsetFromOpener();
}

bool OpeningPlace::standsAsPlaced() const
{
    const QRect frame = m_window->frameGeometry();
    const QPoint client = m_window->geometry().topLeft();
    if (m_asked.contains(frame.topLeft()) || m_asked.contains(client))
        return true;
    // The window manager keeps a frame inside the screen's available area.
    const QRect room = DialogFit::availableArea(m_window)
                           .marginsAdded(QMargins(client.x() - frame.x(), client.y() - frame.y(),
                                                  frame.right() - m_window->geometry().right(),
                                                  frame.bottom() - m_window->geometry().bottom()));
    return std::any_of(m_asked.cbegin(), m_asked.cend(), [&](const QPoint &corner) {
        const int left = std::max(room.left(), std::min(corner.x(), room.right() + 1 - frame.width()));
        const int top = std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - frame.height()));
        return QPoint(left, top) == frame.topLeft();
    });
}

bool OpeningPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            opened();
            break;
        case QEvent::Move:
            if (!event->spontaneous() || !exposed(m_window)) {
                // The program's own placing, or the desktop's placing of a
                // window it has not shown yet, which no user can have moved.
                asked();
            } else if (!standsAsPlaced()) {
                m_userMoved = true;
                stopFollowing();
            }
            break;
        case QEvent::Resize:
            if (m_following)
                placeLater();
            break;
        case QEvent::Hide:
            stopFollowing();
            break;
        default:
            if (SettingsChange::fitFor(event) != SettingsChange::Fit::None)
                followChange();
            break;
        }
        return QObject::eventFilter(watched, event);
    }
    if (!m_following)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        // The window it opens from took its new size.
        if (watched == opener())
            placeLater();
        break;
    case QEvent::Move:
        // The program keeps the window it opens from on the screen; a move
        // of the desktop's or the user's drags no dialog along.
        if (watched == opener() && !event->spontaneous())
            placeLater();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // The user acts: the change has settled, as far as this window goes.
        if (event->spontaneous())
            stopFollowing();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void OpeningPlace::watch(QObject *object)
{
    if (!object || m_watched.contains(object))
        return;
    m_watched.append(object);
    object->installEventFilter(this);
}

void OpeningPlace::followChange()
{
    if (!m_window->isVisible() || m_userMoved || !standsAsPlaced())
        return;
    m_following = true;
    // The user's input reaches the program through the windows, whichever
    // control takes it.
    watch(m_window->windowHandle());
    if (QWidget *from = opener()) {
        watch(from);
        watch(from->windowHandle());
    }
    // The window fits itself in the turn after the change; placed in the
    // turn after that, and again whenever it or the window it opens from
    // takes another size or place while the change settles.
    QMetaObject::invokeMethod(this, &OpeningPlace::placeLater, Qt::QueuedConnection);
}

void OpeningPlace::stopFollowing()
{
    m_following = false;
    for (const QPointer<QObject> &object : std::as_const(m_watched)) {
        if (object)
            object->removeEventFilter(this);
    }
    m_watched.clear();
}

void OpeningPlace::placeLater()
{
    if (m_placeQueued)
        return;
    m_placeQueued = true;
    QMetaObject::invokeMethod(this, &OpeningPlace::place, Qt::QueuedConnection);
}

void OpeningPlace::place()
{
    m_placeQueued = false;
    if (!m_following || !m_window->isVisible())
        return;
    // Moved by the user since the change: it stays where the user put it.
    if (!standsAsPlaced()) {
        m_userMoved = true;
        stopFollowing();
        return;
    }
    if (m_place)
        m_place();
    else
        keepOverOpener();
    // Placed where it already stood, it was told of no move.
    asked();
}

void OpeningPlace::keepOverOpener()
{
    const QWidget *from = opener();
    if (!from)
        return;
    const QPoint corner = from->geometry().topLeft() + halfSize(from) + m_offset - halfSize(m_window);
    // move() places the frame.
    m_window->move(m_window->pos() + (corner - m_window->geometry().topLeft()));
    DialogFit::keepOnScreen(m_window);
}
