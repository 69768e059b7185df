#include "kit/DialogFit.h"

#include "platform/Screen.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

const QString kAreaName = QStringLiteral("DialogFitScrollArea");
const QString kPageName = QStringLiteral("DialogFitPage");

QScrollArea *scrollAreaOf(const QWidget *dialog)
{
    return dialog->findChild<QScrollArea *>(kAreaName, Qt::FindDirectChildrenOnly);
}

// The frame the window system draws around `window`: measured on the window
// itself or on another framed window of the program, else a title bar's
// height above and a few pixels around.
QMargins frameOf(const QWidget *window)
{
    const auto measured = [](const QWidget *w) {
        const QRect outer = w->frameGeometry();
        const QRect inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (window->isVisible() && window->frameGeometry() != window->geometry())
        return measured(window);
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && other->frameGeometry() != other->geometry())
            return measured(other);
    }
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(4, titleBar + 4, 4, 4);
}

QScreen *screenOf(const QWidget *window)
{
    if (window->isVisible() || window->testAttribute(Qt::WA_Moved))
        return window->screen();
    if (const QWidget *parent = window->parentWidget())
        return parent->window()->screen();
    if (const QWidget *active = QApplication::activeWindow())
        return active->screen();
    // Not placed, from no window, with none active: nothing has chosen a
    // screen for it yet, and a window nobody placed opens on the first one.
    return QGuiApplication::primaryScreen();
}

// Moves the dialog's controls that are not yet on the page onto it, each at
// the place it had: the page's coordinates are the dialog's content's, so the
// dialog's code places them the same way on either. A control made after the
// page (a dialog sized before it fills itself) joins it here too.
void adoptControls(QWidget *dialog, QScrollArea *area)
{
    QWidget *page = area->widget();
    QWidget *focused = dialog->focusWidget();
    bool moved = false;
    const QList<QWidget *> controls = dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        if (control == area || control->isWindow())
            continue;
        moved = true;
        const QRect place = control->geometry();
        const bool hidden = control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        control->setParent(page);
        control->setGeometry(place);
        control->setVisible(!hidden);
    }
    // A new parent takes the focus away: the control that had it gets it back.
    if (moved && focused && focused->window() == dialog)
        focused->setFocus();
}

// Puts a scroll area that fills the dialog in front of an empty page.
QScrollArea *makeScrolling(QWidget *dialog)
{
    auto *area = new QScrollArea(dialog);
    area->setObjectName(kAreaName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    auto *page = new QWidget;
    page->setObjectName(kPageName);
    page->resize(dialog->size());
    area->setWidget(page);
    area->setGeometry(dialog->rect());
    area->show();
    return area;
}

} // namespace

namespace DialogFit {

QRect screenArea(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Through the program's one seam for a screen's area, which tests set to
    // any screen size.
    return Screen::availableGeometry(screen);
}

QRect availableArea(const QWidget *window)
{
    return screenArea(window).marginsRemoved(frameOf(window));
}

QSize contentSize(const QWidget *dialog)
{
    if (const QScrollArea *area = scrollAreaOf(dialog))
        return area->widget()->size();
    return dialog->size();
}

bool scrolls(const QWidget *dialog)
{
    return scrollAreaOf(dialog) != nullptr;
}

void setFixedContentSize(QWidget *dialog, const QSize &content)
{
    const QRect room = availableArea(dialog);
    QScrollArea *area = scrollAreaOf(dialog);
    if (!area && content.width() <= room.width() && content.height() <= room.height()) {
        dialog->setFixedSize(content);
        keepOnScreen(dialog);
        return;
    }
    // Once the content has scrolled it stays on its page: the dialog's code
    // places its controls the same way whether the page scrolls or not.
    if (!area)
        area = makeScrolling(dialog);
    adoptControls(dialog, area);
    area->widget()->resize(content);
    const int bar = dialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    // A scroll bar in one direction takes room from the other.
    const bool tooTall = content.height() > room.height();
    const bool tooWide = content.width() + (tooTall ? bar : 0) > room.width();
    const int width = std::min(content.width() + (tooTall ? bar : 0), room.width());
    const int height = std::min(content.height() + (tooWide ? bar : 0), room.height());
    dialog->setFixedSize(width, height);
    area->setGeometry(0, 0, width, height);
    keepOnScreen(dialog);
}

void keepOnScreen(QWidget *dialog)
{
    // The room is counted inside the frame, and move() places the frame.
    const QRect room = availableArea(dialog);
    QRect inner = dialog->geometry();
    if (!dialog->isVisible() && !dialog->testAttribute(Qt::WA_Moved)) {
        // Not placed yet: centred on the window it comes from, as Qt would,
        // and then kept inside the room the program knows of.
        const QWidget *over = dialog->parentWidget() ? dialog->parentWidget()->window() : QApplication::activeWindow();
        const QRect centreOn = over && over != dialog && over->isVisible() ? over->geometry() : room;
        inner.moveCenter(centreOn.center());
        dialog->move(inner.topLeft());
    }
    const int left = std::max(room.left(), std::min(inner.left(), room.right() + 1 - inner.width()));
    const int top = std::max(room.top(), std::min(inner.top(), room.bottom() + 1 - inner.height()));
    if (left != inner.left() || top != inner.top())
        dialog->move(dialog->pos() + QPoint(left - inner.left(), top - inner.top()));
}

} // namespace DialogFit
