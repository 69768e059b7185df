#include "kit/PopupKeyGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

PopupKeyGuard::PopupKeyGuard(QObject *parent)
    : QObject(parent)
{
}

void PopupKeyGuard::install()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || application->findChild<PopupKeyGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new PopupKeyGuard(application));
}

PopupKeyGuard::Press PopupKeyGuard::pressOf(const QKeyEvent &event)
{
    return {event.key(), event.nativeScanCode(), event.timestamp(), event.modifiers()};
}

bool PopupKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const Press press = pressOf(*static_cast<QKeyEvent *>(event));
    QWidget *popup = QApplication::activePopupWidget();
    if (event->type() == QEvent::ShortcutOverride) {
        // Each stage of one check passes here; the first says whether a
        // popup was open for it.
        if (m_checked != press) {
            m_checked = popup ? std::optional<Press>(press) : std::nullopt;
            m_popup = popup;
        }
        return QObject::eventFilter(watched, event);
    }
    const bool usedByClosedPopup = m_checked == press && (!m_popup || m_popup != popup);
    m_checked.reset();
    m_popup.clear();
    if (!usedByClosedPopup)
        return QObject::eventFilter(watched, event);
    event->accept();
    return true;
}
