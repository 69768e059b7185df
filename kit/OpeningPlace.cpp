#include "kit/OpeningPlace.h"

#include "kit/DialogFit.h"
#include "kit/SettingsChange.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

QPoint halfSize(const QWidget *window)
{
    return QPoint(window->width() / 2, window->height() / 2);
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

// The client area's corner: the frame's is known only once the window
// manager has framed the window, and moves then without any move event.
void OpeningPlace::note()
{
    m_placed = m_window->geometry().topLeft();
    // The opening's place over its opener; a placing kept inside the screen
    // since is no new one.
    if (!m_sinceChange.isValid())
        m_offset = offsetFromOpener();
    m_sincePlaced.start();
}

bool OpeningPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            // Noted once the opening has placed it, which it does as it shows.
            QMetaObject::invokeMethod(this, &OpeningPlace::note, Qt::QueuedConnection);
            break;
        case QEvent::Move:
            if (event->spontaneous() && m_placed && !m_sincePlaced.hasExpired(kAnswerMs))
                note();
            if (movedLately())
                pointerLater();
            break;
        case QEvent::Enter:
            // The window system names the control under the pointer as it
            // was when the pointer crossed into the window, which a window
            // grown and then moved may have left since.
            if (movedLately())
                pointerLater();
            break;
        case QEvent::Resize:
            if (m_sinceChange.isValid() && !m_sinceChange.hasExpired(kAnswerMs))
                placeLater();
            break;
        default:
            if (SettingsChange::fitFor(event) != SettingsChange::Fit::None)
                followChange();
            break;
        }
    } else if (watched == m_watchedOpener && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        if (m_sinceChange.isValid() && !m_sinceChange.hasExpired(kAnswerMs))
            placeLater();
    }
    return QObject::eventFilter(watched, event);
}

void OpeningPlace::followChange()
{
    // Asked before the change resizes the window: a growth kept inside the
    // screen moves it, and that is no move of the user's.
    const bool following = m_sinceChange.isValid() && !m_sinceChange.hasExpired(kAnswerMs);
    if (!following && (!m_window->isVisible() || !m_placed || *m_placed != m_window->geometry().topLeft()))
        return;
    m_sinceChange.start();
    if (QWidget *from = opener(); from && from != m_watchedOpener) {
        if (m_watchedOpener)
            m_watchedOpener->removeEventFilter(this);
        m_watchedOpener = from;
        from->installEventFilter(this);
    }
    // The window fits itself in the turn after the change; placed in the
    // turn after that, and again whenever it or the window it opens from
    // takes another size or place while the change settles.
    QMetaObject::invokeMethod(this, &OpeningPlace::placeLater, Qt::QueuedConnection);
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
    if (!m_window->isVisible())
        return;
    const QPoint before = m_window->geometry().topLeft();
    if (m_place)
        m_place();
    else
        keepOverOpener();
    note();
    if (m_window->geometry().topLeft() != before)
        m_sinceMoved.start();
    // Laid out anew, the window's controls stand elsewhere under a pointer
    // that stood still, whether or not the window moved: the one lit is
    // looked for again.
    pointerLater();
}

bool OpeningPlace::movedLately() const
{
    return m_sinceMoved.isValid() && !m_sinceMoved.hasExpired(kAnswerMs);
}

void OpeningPlace::pointerLater()
{
    if (m_pointerQueued)
        return;
    m_pointerQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pointerQueued = false;
            pointerStoodStill();
        },
        Qt::QueuedConnection);
}

// The window moved under a pointer that stood still. The window system
// reports a pointer only as it crosses into or out of the window, so the
// button that was under it before the move would stay lit, and the one under
// it now would not light up: the window is told where the pointer is now.
void OpeningPlace::pointerStoodStill()
{
    if (!m_window->isVisible())
        return;
    QWindow *handle = m_window->windowHandle();
    if (!handle || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const QPoint global = QCursor::pos(m_window->screen());
    // From the place the window was given, not through mapFromGlobal(): that
    // asks the window system, which until the window manager has carried out
    // the move still holds the window where it stood, and the control found
    // there would stay lit once it moves.
    const QPointF local(global - m_window->geometry().topLeft());
    if (!m_window->rect().contains(local.toPoint()))
        return;
    QMouseEvent move(QEvent::MouseMove, local, local, QPointF(global), Qt::NoButton, Qt::NoButton,
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(handle, &move);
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
