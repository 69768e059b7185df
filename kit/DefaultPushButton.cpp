/*
 * A push button that draws the style's focus ring over its own face while it is both default and
 * focused, plus two static helpers for dialogs. pressForReturn sends Return or Enter to a focused
 * push button or a fallback, and startShowing clears the focus left from a previous showing and
 * makes ok the default.
 */
#include "kit/DefaultPushButton.h"

#include "kit/KitFocusRing.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

DefaultPushButton::DefaultPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

DefaultPushButton::DefaultPushButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void DefaultPushButton::paintEvent(QPaintEvent *event)
{
    // The normal face is painted first so that the ring lies on top of it.
    QPushButton::paintEvent(event);
    // A button that is not the default shows its focus as any button does.
    if (!hasFocus() || !isDefault())
        return;
    QStyleOptionButton face;
    initStyleOption(&face);
    QPainter painter(this);
    KitFocusRing::draw(painter, this, style()->subElementRect(QStyle::SE_PushButtonFocusRect, &face, this),
                       QPalette::Button);
}

bool DefaultPushButton::pressForReturn(QKeyEvent *event, QWidget *focused, QPushButton *fallback)
{
    // The keypad flag is dropped so that the keypad's Enter counts like the main one.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
        return false;
    // When focus is on something other than a push button, such as a text field, the fallback gets
    // the key.
    QPushButton *button = qobject_cast<QPushButton *>(focused);
    if (!button)
        button = fallback;
    // A hidden or disabled button leaves the event unaccepted and returns false.
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    event->accept();
    button->click();
    return true;
}

void DefaultPushButton::startShowing(QPushButton *ok)
{
    if (QWidget *focused = ok->window()->focusWidget())
        focused->clearFocus();
    ok->setDefault(true);
}
