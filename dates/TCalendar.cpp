#include "dates/TCalendar.h"

#include "dates/DateDialogLogic.h"
#include "dates/ZizavDate.h"
#include "kit/KitColours.h"
#include "kit/KitScale.h"
#include "platform/TextFunctions.h"

#include <QFontMetrics>
#include <QAccessible>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The chosen day is kept selected so that a screen reader finds it; its
// look stays the grey of SelectedBackground, without the selection colours.
class UnmarkedSelectionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, plain, index);
    }

protected:
    // The chosen day's grey is the grid's own, whatever the desktop's scheme:
    // a day drawn there in the list's text colour gets the ink that reads on
    // it when that colour does not (light text of a dark scheme).
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The days stand centred in their cells; the alignment lives here and
        // not in the items, whose data a form designer saves.
        option->displayAlignment = Qt::AlignCenter;
        if (option->backgroundBrush.style() == Qt::NoBrush || index.data(Qt::ForegroundRole).isValid())
            return;
        const QColor background = option->backgroundBrush.color();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            option->palette.setColor(group, QPalette::Text,
                                     KitColours::readableOn(background, option->palette.color(group, QPalette::Text)));
    }
};

const QString kTagToday = QStringLiteral("Today");
const QString kTagOutside = QStringLiteral("Outside");

QString intText(int n)
{
    return Fw::Str(double(n));
}

} // namespace

TCalendar::MonthGrid TCalendar::BuildMonth(const Date &date, int todayYear, int todayMonth, int todayDay)
{
    MonthGrid grid;
    grid.shownMonth = date.Month();

    // The cells are counted on the calendar itself, not in Date's seconds: the
    // days around the first and last months of Date's range lie outside it.
    const QDate day = date.calendarDate();
    const QDate firstOfMonth = day.addDays(1 - day.day());
    const QDate firstCell = firstOfMonth.addDays(-(firstOfMonth.dayOfWeek() % 7));

    for (int i = 0; i < kRows * kColumns; ++i) {
        const QDate cellDate = firstCell.addDays(i);
        GridCell &cell = grid.cells[size_t(i)];
        cell.year = cellDate.year();
        cell.month = cellDate.month();
        cell.day = cellDate.day();
        if (cell.year == todayYear && cell.month == todayMonth && cell.day == todayDay)
            cell.tag = kTagToday;
        if (cell.month != grid.shownMonth) {
            cell.tag = kTagOutside;
            if (i == (kRows - 1) * kColumns)
                grid.reduceWeek = true;
        }
    }
    return grid;
}

std::optional<QColor> TCalendar::CellTextColour(const QString &tag)
{
    if (tag == kTagOutside)
        return QColor(0xC0, 0xC0, 0xC0);
    if (tag == kTagToday)
        return QColor(0xFF, 0x00, 0x00);
    return std::nullopt;
}

TCalendar::TCalendar(QWidget *parent)
    : QTableWidget(kRows, kColumns, parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One selected cell, the chosen day, which a reader finds selected; it
    // looks as before, grey. With the focus, the style's focus ring marks it
    // and the keys choose another day (keyPressEvent); Tab leaves the grid.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new UnmarkedSelectionDelegate(this));
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(true);
    setWordWrap(false);
    // The rows and heading fill the control exactly (6 x 20 + 17 = 137), so a
    // frame would only cut into the last row and column.
    setFrameShape(QFrame::NoFrame);

    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView *heading = horizontalHeader();
    heading->setMinimumSectionSize(0);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setSectionsClickable(false);
    heading->setSortIndicatorShown(false);
    heading->setHighlightSections(false);
    fitCellsToFont();

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, item);
        }
    }
    applyHeadings();

    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) { Event_CellClick(row, column); });
    // Complete as made: the month of today, as the opening step shows it.
    Open();
}

bool TCalendar::event(QEvent *event)
{
    // The days are computed, never designed: a form that set its own cells,
    // rows or headings finds the month again when the grid first shows.
    if (event->type() == QEvent::Polish && m_opened) {
        setRowCount(kRows);
        setColumnCount(kColumns);
        UpDateDate();
    }
    return QTableWidget::event(event);
}

void TCalendar::Open()
{
    // Run by the constructor too, so a grid made and shown has its month; run
    // again, it takes today's date anew, as its owner asks.
    m_opened = true;
    MyDate = Date();
    fitCellsToFont();
    applyHeadings();

    const MonthGrid grid = BuildMonth(MyDate, MyDate.Year(), MyDate.Month(), MyDate.Day());
    if (YearLabel)
        YearLabel->setText(intText(MyDate.Year()));
    if (MonthLabel)
        MonthLabel->setText(ZizavDate::GetMonthStr(grid.shownMonth));
    nameForReader(grid.shownMonth);
    fillCells(grid);

    SelectedRow = -1;
    SelectedColumn = -1;
    resize(sizeHint());

    TodayYear = MyDate.Year();
    TodayMonth = MyDate.Month();
    TodayDay = MyDate.Day();
    applyCellLook();
}

void TCalendar::UpDateDate()
{
    const MonthGrid grid = BuildMonth(MyDate, TodayYear, TodayMonth, TodayDay);

    if (YearLabel)
        YearLabel->setText(intText(MyDate.Year()));
    ReduceWeek = grid.reduceWeek;
    if (MonthLabel)
        MonthLabel->setText(ZizavDate::GetMonthStr(grid.shownMonth));
    nameForReader(grid.shownMonth);
    fillCells(grid);
    // The language may have changed since the last rebuild.
    applyHeadings();

    SelectedRow = -1;
    SelectedColumn = -1;
    writeLongDate();

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (Fw::toInt32(Fw::Val(Cell(row, column))) == MyDate.Day() && CellTag(row, column) != kTagOutside) {
                SelectedRow = row;
                SelectedColumn = column;
                break;
            }
        }
    }
    applyCellLook();
}

bool TCalendar::Event_CellClick(int row, int column)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return false;
    SelectedRow = row;
    SelectedColumn = column;
    if (CellTag(row, column) != kTagOutside) {
        MyDate.SetDay(Fw::toInt32(Fw::Val(Cell(row, column))));
        // The year label shows MyDate's year since the last rebuild; a label
        // that says nothing sensible leaves the year alone.
        const qint32 labelYear = YearLabel ? Fw::toInt32(Fw::Val(YearLabel->text())) : 0;
        MyDate.SetYear(labelYear >= 1 ? labelYear : MyDate.Year());
        writeLongDate();
    }
    applyCellLook();
    return false;
}

void TCalendar::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    Date chosen = MyDate;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!plain)
            return QWidget::keyPressEvent(event);
        const int days = event->key() == Qt::Key_Left ? -1
                       : event->key() == Qt::Key_Right ? 1
                       : event->key() == Qt::Key_Up ? -7
                                                      : 7;
        chosen.SetDay(chosen.Day() + days);
        break;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!plain)
            return QWidget::keyPressEvent(event);
        chosen.SetDay(event->key() == Qt::Key_Home ? 1 : chosen.calendarDate().daysInMonth());
        break;
    case Qt::Key_PageUp:
        if (plain)
            chosen = DateDialogLogic::PreviousMonth(chosen);
        else if (ctrl)
            chosen = DateDialogLogic::PreviousYear(chosen);
        else
            return QWidget::keyPressEvent(event);
        break;
    case Qt::Key_PageDown:
        if (plain)
            chosen = DateDialogLogic::NextMonth(chosen);
        else if (ctrl)
            chosen = DateDialogLogic::NextYear(chosen);
        else
            return QWidget::keyPressEvent(event);
        break;
    default:
        // Typing would search the cells and select a day that is not MyDate's:
        // every other key goes to the dialog (Return, Escape, Tab).
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // At either end of the dates the program knows, the day stays.
    if (chosen.TotalSeconds() == MyDate.TotalSeconds())
        return;
    MyDate = chosen;
    UpDateDate();
    emit DateKeyed();
}

int TCalendar::ColumnWidth() const
{
    // The widest day number, centred with the item's margins on both sides
    // and a pixel of the grid line.
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const char *day : {"28", "29", "30", "31"})
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1String(day)));
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return std::max(KitScale::scaled(kColumnWidth, KitScale::scaleFor(font())), widest + 2 * margin + 1);
}

int TCalendar::RowHeight() const
{
    return std::max(KitScale::scaled(kRowHeight, KitScale::scaleFor(font())), fontMetrics().height() + 2);
}

int TCalendar::HeadingHeight() const
{
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    return std::max(KitScale::scaled(kHeadingHeight, KitScale::scaleFor(font())), metrics.height() + 2);
}

int TCalendar::GridHeight(bool reduceWeek) const
{
    return DateDialogLogic::CalendarHeight(reduceWeek, RowHeight(), HeadingHeight());
}

QSize TCalendar::sizeHint() const
{
    // One pixel short of six rows, as the grid opens and the date dialog
    // stacks it: the last row's lower grid line falls outside.
    return QSize(GridWidth(), GridHeight(false) - 1);
}

void TCalendar::fitCellsToFont()
{
    const int columnWidth = ColumnWidth();
    const int rowHeight = RowHeight();
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    horizontalHeader()->setFixedHeight(HeadingHeight());
    verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int column = 0; column < kColumns; ++column)
        setColumnWidth(column, columnWidth);
    for (int row = 0; row < kRows; ++row)
        setRowHeight(row, rowHeight);
    updateGeometry();
}

void TCalendar::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitCellsToFont();
}

QString TCalendar::Cell(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

QString TCalendar::CellTag(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->data(Qt::UserRole).toString() : QString();
}

QStringList TCalendar::Headings() const
{
    QStringList headings;
    for (int column = 0; column < kColumns; ++column) {
        const QTableWidgetItem *heading = horizontalHeaderItem(column);
        headings << (heading ? heading->text() : QString());
    }
    return headings;
}

void TCalendar::fillCells(const MonthGrid &grid)
{
    for (int i = 0; i < kRows * kColumns; ++i) {
        QTableWidgetItem *cell = item(i / kColumns, i % kColumns);
        // A form may have put items of its own in the grid, or none.
        if (!cell) {
            cell = new QTableWidgetItem;
            setItem(i / kColumns, i % kColumns, cell);
        }
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const GridCell &day = grid.cells[size_t(i)];
        cell->setData(Qt::UserRole, day.tag);
        cell->setText(intText(day.day));
        // A reader hears the whole date, weekday first, in the words of the
        // dialog's own long date; the weeks start on Sunday.
        cell->setData(Qt::AccessibleTextRole,
                      ZizavDate::GetLongDate(day.day, i % kColumns + 1, day.month, day.year));
    }
}

void TCalendar::applyHeadings()
{
    const QString line = ZizavDate::GetInitialValue();
    QStringList headings;
    for (int column = 0; column < kColumns; ++column)
        headings << Fw::NthField(line, QStringLiteral("\t"), column + 1);
    setHorizontalHeaderLabels(headings);
    // The weeks have no heading on screen: without empty ones, the table
    // would give a reader the row numbers ("4 row header") as headings.
    setVerticalHeaderLabels(QStringList(kRows, QString()));
    // The headings show one letter, which may stand for two days: a reader
    // hears the whole weekday.
    for (int column = 0; column < kColumns; ++column) {
        if (QTableWidgetItem *heading = horizontalHeaderItem(column))
            heading->setData(Qt::AccessibleTextRole, ZizavDate::GetDayStr(column + 1));
    }
}

void TCalendar::applyCellLook()
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            QTableWidgetItem *cell = item(row, column);
            if (row == SelectedRow && column == SelectedColumn)
                cell->setBackground(SelectedBackground());
            else
                cell->setData(Qt::BackgroundRole, QVariant());
            if (const std::optional<QColor> colour = CellTextColour(CellTag(row, column)))
                cell->setForeground(*colour);
            else
                cell->setData(Qt::ForegroundRole, QVariant());
        }
    }
    // The chosen day is also the current cell, where the style draws the
    // focus ring while the grid has the focus.
    const QModelIndex chosen = model()->index(SelectedRow, SelectedColumn);
    if (!chosen.isValid()) {
        selectionModel()->clearSelection();
        return;
    }
    // A new current cell is told to a reader by the view itself; a new day
    // in the same cell (another month) is told here.
    const bool sameCell = chosen == currentIndex();
    selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    if (sameCell && hasFocus()) {
        // Another month's day in the cell that had the focus: every day of
        // the grid is new, and so are its cells to a reader, which would
        // otherwise take the cell for the one it has already told.
        if (QAccessible::isActive()) {
            QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&reset);
        }
        tellChosenDay();
    }
}

void TCalendar::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    // The grid as a whole is told to have the focus after this handler
    // returns; the chosen day follows it, so a reader ends on the day.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                tellChosenDay();
        },
        Qt::QueuedConnection);
}

void TCalendar::tellChosenDay()
{
    if (!QAccessible::isActive() || SelectedRow < 0 || SelectedColumn < 0)
        return;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = grid ? grid->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(SelectedRow, SelectedColumn) : nullptr;
    if (!cell)
        return;
    const int index = grid->indexOfChild(cell);
    if (index < 0)
        return;
    // As an item view tells its current cell: the focus, then the selection.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
}

void TCalendar::nameForReader(int shownMonth)
{
    // A reader hears the grid as the month and year a sighted user sees with it.
    setAccessibleName(ZizavDate::GetMonthStr(shownMonth) + QLatin1Char(' ') + intText(MyDate.Year()));
}

void TCalendar::writeLongDate()
{
    if (STFullDate)
        STFullDate->setText(ZizavDate::GetLongDate(MyDate.Day(), MyDate.DayOfWeek(), MyDate.Month(), MyDate.Year()));
}
