#include "kit/ArrowAccessible.h"

#include "kit/KitLanguage.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

ArrowAccessible::ArrowAccessible(QWidget *arrow, std::optional<Way> way)
    : QAccessibleWidget(arrow, QAccessible::Button)
    , m_way(way)
{
}

QString ArrowAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty() || !m_way)
        return QAccessibleWidget::text(t);
    // Read when asked, so the name follows a change of language at once.
    return KitLanguage::Text(*m_way == Increase ? KitLanguage::Phrase::Increase : KitLanguage::Phrase::Decrease);
}

QStringList ArrowAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ArrowAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    QPointer<QWidget> arrow = widget();
    if (!arrow->isEnabled())
        return;
    // A left click in the middle of the arrow, through the arrow's own mouse
    // handling: the step is the one a click gives, once per press.
    const QPointF middle = QRectF(arrow->rect()).center();
    const QPointF global = arrow->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(arrow, &press);
    // The owner's handler of the step may have deleted the arrow.
    if (!arrow)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(arrow, &release);
}
