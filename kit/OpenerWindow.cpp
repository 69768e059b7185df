#include "kit/OpenerWindow.h"

#include "kit/FocusReturn.h"
#include "kit/OpeningPlace.h"

#include <QApplication>
#include <QWidget>

namespace OpenerWindow {

namespace {

QWidget *onlyMainWindow()
{
    QWidget *found = nullptr;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->windowType() != Qt::Window || !window->isVisible())
            continue;
        if (found)
            return nullptr;
        found = window;
    }
    return found;
}

} // namespace

QWidget *of(QWidget *opener)
{
    // A hidden window cannot keep anything over it: the window in front does.
    if (opener && opener->window()->isVisible())
        return opener->window();
    // The platform may still name a window active once it has been hidden.
    for (QWidget *window : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (window && window->isVisible())
            return window;
    }
    return onlyMainWindow();
}

void watch(QWidget *dialog)
{
    FocusReturn::watch(dialog);
    // A fitted dialog brings its own placing.
    if (!dialog->findChild<OpeningPlace *>(QString(), Qt::FindDirectChildrenOnly))
        new OpeningPlace(dialog);
}

void adopt(QWidget *dialog, QWidget *opener)
{
    watch(dialog);
    // An open dialog stays where it is: a new parent would hide it.
    if (dialog->isVisible())
        return;
    QWidget *window = of(opener);
    if (!window || window == dialog || window == dialog->parentWidget())
        return;
    // A dialog shown over itself, or over one of its own children, would
    // make a loop of parents.
    for (QWidget *above = window; above; above = above->parentWidget()) {
        if (above == dialog)
            return;
    }
    dialog->setParent(window, dialog->windowFlags());
}

} // namespace OpenerWindow
