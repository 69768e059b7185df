/*
 * Waits until a window has finished its layout work. settle first waits for the window to be
 * exposed. It then installs an application-wide filter that counts resize, move, layout, font,
 * style, palette and language events reaching the window or its descendants. Next it runs turns of
 * the event loop until one passes with none counted. It also stops if a turn does not finish
 * within a minute, or after 1000 turns.
 */
#include "support/WindowSettle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Counts the events that mean work on the window's layout.
class LayoutWork : public QObject
{
public:
    explicit LayoutWork(QWidget *window)
        : m_window(window)
    {
        // Installed on the application rather than the window, so it sees events sent to every
        // child as well.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~LayoutWork() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::LanguageChange:
            if (const auto *widget = qobject_cast<const QWidget *>(watched); widget && m_window
                && (widget == m_window || m_window->isAncestorOf(widget)))
                ++count;
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Becomes null if the window is destroyed, and counting then stops.
    QPointer<QWidget> m_window;
};

} // namespace

void settle(QWidget &window)
{
    if (window.isVisible())
        (void)QTest::qWaitForWindowExposed(&window, 60000);
    LayoutWork work(&window);
    // Each turn runs what the last one queued; a fitting queues its steps
    // turn by turn.
    for (int turn = 0; turn < 1000; ++turn) {
        work.count = 0;
        // Shared, so the queued lambda still writes to live memory if it runs after a timed-out
        // wait has left this function.
        auto turned = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [turned] { *turned = true; }, Qt::QueuedConnection);
        if (!QTest::qWaitFor([turned] { return *turned; }, 60000))
            return;
        // A turn in which nothing touched the layout means no queued work is left.
        if (work.count == 0)
            return;
    }
}
