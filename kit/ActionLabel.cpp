/*
 * Makes a label act as a button or link from the keyboard: unmodified, non-repeated Space, Return,
 * Enter or Select emit Activated, and any other key goes to QLabel. While it has the focus, a ring
 * is drawn over the label's own painting.
 */
#include "kit/ActionLabel.h"

#include "kit/KitAccessible.h"
#include "kit/KitFocusRing.h"

#include <QKeyEvent>
#include <QPainter>

ActionLabel::ActionLabel(const QString &text, QWidget *parent, QAccessible::Role role)
    : QLabel(text, parent)
    , m_role(role)
{
    KitAccessible::install();
    // Tab brings the focus; a click acts without taking it.
    setFocusPolicy(Qt::TabFocus);
}

void ActionLabel::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped, so Enter on the keypad counts as an unmodified key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // A held key acts only once, and a key with a modifier falls through to QLabel.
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
    // Drawn after QLabel has painted, so the ring lies on top of the text.
    if (!hasFocus())
        return;
    QPainter painter(this);
    KitFocusRing::draw(painter, this, rect(), backgroundRole());
}
