#include "WindowFaults.h"

#include "support/TextInk.h"
#include "support/WindowTexts.h"
#include "dates/TCalendar.h"

#include <QGroupBox>
#include <QHash>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QWidget>

namespace WindowFaults {

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Overlaps the design intends, by the two controls' names (either order).
const QList<QPair<QString, QString>> kIntendedOverlaps = {};

bool intended(const QWidget *a, const QWidget *b)
{
    for (const auto &pair : kIntendedOverlaps) {
        if ((a->objectName() == pair.first && b->objectName() == pair.second)
            || (a->objectName() == pair.second && b->objectName() == pair.first))
            return true;
    }
    return false;
}

// A widget that only holds controls, drawing nothing of its own.
bool isContainer(const QWidget *w)
{
    return w->metaObject() == &QWidget::staticMetaObject || qobject_cast<const QScrollArea *>(w)
           || qobject_cast<const QGroupBox *>(w);
}

// The controls of a window: what its containers hold, group boxes included.
void collectControls(QWidget *container, QWidget *window, QList<QWidget *> &controls)
{
    QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    if (auto *area = qobject_cast<QScrollArea *>(container))
        children = area->widget() ? QList<QWidget *>{area->widget()} : QList<QWidget *>{};
    for (QWidget *child : children) {
        if (child->isWindow() || !child->isVisibleTo(window) || visibleRect(child, window).isEmpty())
            continue;
        if (qobject_cast<QGroupBox *>(child))
            controls << child;
        if (isContainer(child))
            collectControls(child, window, controls);
        else
            controls << child;
    }
}

// Where the control and what it holds ink their texts, in the window's
// coordinates, as far as they can be seen.
QList<QRect> inkOf(QWidget *control, QWidget *window)
{
    QList<QRect> inks;
    QList<QWidget *> parts{control};
    parts += control->findChildren<QWidget *>();
    for (QWidget *part : std::as_const(parts)) {
        if (!part->isVisibleTo(window))
            continue;
        const QRect seen = visibleRect(part, window);
        const QPoint offset = part->mapTo(window, QPoint(0, 0));
        for (const TextInk::DrawnText &drawn : TextInk::drawnTexts(part)) {
            const QRect ink = TextInk::inkOf(drawn).translated(offset) & seen;
            if (!ink.isEmpty())
                inks << ink;
        }
    }
    return inks;
}

bool isAncestor(const QWidget *a, const QWidget *b)
{
    for (const QWidget *w = b->parentWidget(); w; w = w->parentWidget()) {
        if (w == a)
            return true;
    }
    return false;
}

} // namespace

// Where the widget can be seen: its rectangle cut by every ancestor's, in the window's coordinates.
QRect visibleRect(const QWidget *widget, const QWidget *window)
{
    QRect r = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        r &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return r & window->rect();
}

// Two visible controls of which one covers the other's text. A control's
// box may reach over another's where neither draws (an outline's margin).
QStringList overlaps(QWidget *window)
{
    QList<QWidget *> controls;
    collectControls(window, window, controls);
    QHash<QWidget *, QList<QRect>> inks;
    for (QWidget *control : std::as_const(controls))
        inks.insert(control, inkOf(control, window));
    QStringList faults;
    for (QWidget *covering : std::as_const(controls)) {
        const QRect cover = visibleRect(covering, window);
        for (QWidget *covered : std::as_const(controls)) {
            if (covering == covered || isAncestor(covering, covered) || isAncestor(covered, covering)
                || intended(covering, covered))
                continue;
            for (const QRect &ink : inks.value(covered)) {
                if (!(ink & cover).isEmpty()) {
                    faults << QStringLiteral("%1 covers text of %2 at %3")
                                  .arg(WindowTexts::nameOf(covering), WindowTexts::nameOf(covered),
                                       describe(ink & cover));
                    break;
                }
            }
        }
    }
    return faults;
}

// Every day of the shown month whose number does not fit its cell, or whose
// cell lies outside the grid's view. The next month's first days, in grey,
// may fall below the view.
QStringList cutDays(QWidget *window)
{
    QStringList faults;
    for (TCalendar *grid : window->findChildren<TCalendar *>()) {
        if (!grid->isVisibleTo(window))
            continue;
        // Qt's item view keeps this much room each side of a cell's text.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QTableWidgetItem *item = grid->item(row, column);
                if (!item || item->text().isEmpty() || !grid->CellTag(row, column).isEmpty())
                    continue;
                const QRect cell = grid->visualItemRect(item);
                const QFontMetrics metrics(item->font());
                const int needed = metrics.horizontalAdvance(item->text()) + 2 * margin;
                if (!grid->viewport()->rect().contains(cell) || cell.width() < needed || cell.height() < metrics.height())
                    faults << QStringLiteral("grid: \"%1\" needs %2x%3, cell %4 in view %5")
                                  .arg(item->text())
                                  .arg(needed)
                                  .arg(metrics.height())
                                  .arg(describe(cell), describe(grid->viewport()->rect()));
            }
        }
    }
    return faults;
}


// (Their labels' accents may reach a pixel above the line's
// box, as in any Qt label: the ink check would hold Qt to more than it gives.)
QStringList squeezedInLayout(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const QSize least = w->minimumSizeHint();
        if (least.isValid() && (w->width() < least.width() || w->height() < least.height()))
            faults << QStringLiteral("%1 is %2x%3, needs %4x%5")
                          .arg(WindowTexts::nameOf(w))
                          .arg(w->width()).arg(w->height())
                          .arg(least.width()).arg(least.height());
    }
    return faults;
}

} // namespace WindowFaults
