#include "kit/ActionLabel.h"

#include "kit/KitFocusRing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

class ActionLabelAccessible : public QAccessibleWidget
{
public:
    explicit ActionLabelAccessible(ActionLabel *label)
        : QAccessibleWidget(label, label->AccessibleRole())
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        return static_cast<const QLabel *>(widget())->text();
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // What the label does may run a modal dialog of its own: the
        // reader's call returns first, and the action runs from the event loop.
        auto *label = static_cast<ActionLabel *>(widget());
        if (!label->isEnabled())
            return;
        QMetaObject::invokeMethod(label, [label] { emit label->Activated(); }, Qt::QueuedConnection);
    }
};

QAccessibleInterface *actionLabelInterface(const QString &key, QObject *object)
{
    if (key == QLatin1String("ActionLabel")) {
        if (auto *label = qobject_cast<ActionLabel *>(object))
            return new ActionLabelAccessible(label);
    }
    return nullptr;
}

} // namespace

ActionLabel::ActionLabel(const QString &text, QWidget *parent, QAccessible::Role role)
    : QLabel(text, parent)
    , m_role(role)
{
    static const bool installed = [] {
        QAccessible::installFactory(&actionLabelInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // Tab brings the focus; a click acts without taking it.
    setFocusPolicy(Qt::TabFocus);
}

void ActionLabel::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
            event->accept();
            emit Activated();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ActionLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    KitFocusRing::draw(painter, this, rect(), backgroundRole());
}
