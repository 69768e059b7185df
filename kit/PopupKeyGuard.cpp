#include "kit/PopupKeyGuard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

PopupKeyGuard::PopupKeyGuard(QObject *parent, QWidget *comboBox, QWidget *list)
    : QObject(parent)
    , m_comboBox(comboBox)
    , m_list(list)
{
}

void PopupKeyGuard::install()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    const QList<PopupKeyGuard *> guards = application->findChildren<PopupKeyGuard *>(Qt::FindDirectChildrenOnly);
    for (const PopupKeyGuard *guard : guards) {
        if (!guard->m_comboBox)
            return;
    }
    application->installEventFilter(new PopupKeyGuard(application, nullptr, nullptr));
}

void PopupKeyGuard::guard(QComboBox *comboBox)
{
    if (comboBox->findChild<PopupKeyGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // The list's window is made with the view and kept when another view
    // takes its place.
    QWidget *list = comboBox->view()->window();
    list->installEventFilter(new PopupKeyGuard(comboBox, comboBox, list));
}

PopupKeyGuard::Press PopupKeyGuard::pressOf(const QKeyEvent &event)
{
    return {event.key(), event.nativeScanCode(), event.timestamp(), event.modifiers()};
}

bool PopupKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    const bool used = m_comboBox ? listKey(watched, event) : applicationKey(event);
    if (!used)
        return QObject::eventFilter(watched, event);
    event->accept();
    return true;
}

bool PopupKeyGuard::applicationKey(QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const Press press = pressOf(*static_cast<QKeyEvent *>(event));
    QWidget *popup = QApplication::activePopupWidget();
    if (event->type() == QEvent::ShortcutOverride) {
        // Each stage of one check passes here; the first says whether a
        // popup was open for it.
        if (m_checked != press) {
            m_checked = popup ? std::optional<Press>(press) : std::nullopt;
            m_popup = popup;
        }
        return false;
    }
    const bool usedByClosedPopup = m_checked == press && (!m_popup || m_popup != popup);
    m_checked.reset();
    m_popup.clear();
    return usedByClosedPopup;
}

bool PopupKeyGuard::listOpen() const
{
    return m_list && m_list->isVisible();
}

bool PopupKeyGuard::listKey(QObject *watched, QEvent *event)
{
    // The list's widget tells when it opens and closes; its keys are seen
    // where they come, in the windows.
    if (watched->isWidgetType()) {
        if (event->type() == QEvent::Show)
            startWatchingWindows();
        // A list closed by a click, by Escape's own press or from code has
        // no press to come.
        else if (event->type() == QEvent::Hide && !m_checked)
            stopWatchingWindows();
        return false;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A check that comes with the list closed is a later key's: the one
        // that closed it has come and gone (another guard may have used it).
        if (listOpen()) {
            m_checked = pressOf(*static_cast<QKeyEvent *>(event));
        } else {
            m_checked.reset();
            stopWatchingWindows();
        }
        return false;
    case QEvent::KeyPress: {
        const bool usedByClosedList = m_checked == pressOf(*static_cast<QKeyEvent *>(event)) && !listOpen();
        m_checked.reset();
        if (!listOpen())
            stopWatchingWindows();
        return usedByClosedList;
    }
    default:
        return false;
    }
}

void PopupKeyGuard::startWatchingWindows()
{
    stopWatchingWindows();
    if (!m_comboBox || !m_list)
        return;
    // Qt hands a window's keys on to the open popup; the guard sees them as
    // they come to the window, before that.
    for (const QWidget *widget : {m_list.data(), m_comboBox->window()}) {
        QWindow *window = widget->windowHandle();
        if (window && !m_windows.contains(window)) {
            window->installEventFilter(this);
            m_windows.append(window);
        }
    }
}

void PopupKeyGuard::stopWatchingWindows()
{
    for (const QPointer<QWindow> &window : std::as_const(m_windows)) {
        if (window)
            window->removeEventFilter(this);
    }
    m_windows.clear();
}
