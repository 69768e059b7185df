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
#include <QLabel>
#include <QPointer>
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

class TCalendarPrivate
{
public:
    explicit TCalendarPrivate(TCalendar *calendar)
        : q(calendar)
    {
    }

    // Gives the columns, rows and heading the sizes of the grid's font.
    void fitCellsToFont();
    // Tells a listening reader that the chosen day's cell has the focus and
    // is selected.
    void tellChosenDay();
    void fillCells(const TCalendar::MonthGrid &grid);
    void applyHeadings();
    void applyCellLook();
    void writeLongDate();
    void nameForReader(int shownMonth);

    TCalendar *const q;
    qint32 selectedRow = 0;
    qint32 selectedColumn = 0;
    Date myDate;
    qint32 todayYear = 0;
    qint32 todayMonth = 0;
    qint32 todayDay = 0;
    QPointer<QLabel> stFullDate;
    bool reduceWeek = false;
    QPointer<QLabel> yearLabel;
    QPointer<QLabel> monthLabel;
    bool opened = false;
};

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
    , d(std::make_unique<TCalendarPrivate>(this))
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
    d->fitCellsToFont();

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, item);
        }
    }
    d->applyHeadings();

    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) { Event_CellClick(row, column); });
    // Complete as made: the month of today, as the opening step shows it.
    Open();
}

TCalendar::~TCalendar() = default;

bool TCalendar::event(QEvent *event)
{
    // The days are computed, never designed: a form that set its own cells,
    // rows or headings finds the month again when the grid first shows.
    if (event->type() == QEvent::Polish && d->opened) {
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
    d->opened = true;
    d->myDate = Date();
    d->fitCellsToFont();
    d->applyHeadings();

    const Date &today = d->myDate;
    const MonthGrid grid = BuildMonth(today, today.Year(), today.Month(), today.Day());
    if (d->yearLabel)
        d->yearLabel->setText(intText(today.Year()));
    if (d->monthLabel)
        d->monthLabel->setText(ZizavDate::GetMonthStr(grid.shownMonth));
    d->nameForReader(grid.shownMonth);
    d->fillCells(grid);

    d->selectedRow = -1;
    d->selectedColumn = -1;
    resize(sizeHint());

    d->todayYear = today.Year();
    d->todayMonth = today.Month();
    d->todayDay = today.Day();
    d->applyCellLook();
}

void TCalendar::UpDateDate()
{
    const MonthGrid grid = BuildMonth(d->myDate, d->todayYear, d->todayMonth, d->todayDay);

    if (d->yearLabel)
        d->yearLabel->setText(intText(d->myDate.Year()));
    d->reduceWeek = grid.reduceWeek;
    if (d->monthLabel)
        d->monthLabel->setText(ZizavDate::GetMonthStr(grid.shownMonth));
    d->nameForReader(grid.shownMonth);
    d->fillCells(grid);
    // The language may have changed since the last rebuild.
    d->applyHeadings();

    d->selectedRow = -1;
    d->selectedColumn = -1;
    d->writeLongDate();

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (Fw::toInt32(Fw::Val(Cell(row, column))) == d->myDate.Day() && CellTag(row, column) != kTagOutside) {
                d->selectedRow = row;
                d->selectedColumn = column;
                break;
            }
        }
    }
    d->applyCellLook();
}

bool TCalendar::Event_CellClick(int row, int column)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return false;
    d->selectedRow = row;
    d->selectedColumn = column;
    if (CellTag(row, column) != kTagOutside) {
        d->myDate.SetDay(Fw::toInt32(Fw::Val(Cell(row, column))));
        // The year label shows MyDate's year since the last rebuild; a label
        // that says nothing sensible leaves the year alone.
        const qint32 labelYear = d->yearLabel ? Fw::toInt32(Fw::Val(d->yearLabel->text())) : 0;
        d->myDate.SetYear(labelYear >= 1 ? labelYear : d->myDate.Year());
        d->writeLongDate();
    }
    d->applyCellLook();
    return false;
}

void TCalendar::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    Date chosen = d->myDate;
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
    if (chosen.TotalSeconds() == d->myDate.TotalSeconds())
        return;
    d->myDate = chosen;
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

void TCalendarPrivate::fitCellsToFont()
{
    const int columnWidth = q->ColumnWidth();
    const int rowHeight = q->RowHeight();
    q->horizontalHeader()->setDefaultSectionSize(columnWidth);
    q->horizontalHeader()->setFixedHeight(q->HeadingHeight());
    q->verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int column = 0; column < TCalendar::kColumns; ++column)
        q->setColumnWidth(column, columnWidth);
    for (int row = 0; row < TCalendar::kRows; ++row)
        q->setRowHeight(row, rowHeight);
    q->updateGeometry();
}

void TCalendar::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        d->fitCellsToFont();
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

void TCalendarPrivate::fillCells(const TCalendar::MonthGrid &grid)
{
    constexpr int kColumns = TCalendar::kColumns;
    for (int i = 0; i < TCalendar::kRows * kColumns; ++i) {
        QTableWidgetItem *cell = q->item(i / kColumns, i % kColumns);
        // A form may have put items of its own in the grid, or none.
        if (!cell) {
            cell = new QTableWidgetItem;
            q->setItem(i / kColumns, i % kColumns, cell);
        }
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const TCalendar::GridCell &day = grid.cells[size_t(i)];
        cell->setData(Qt::UserRole, day.tag);
        cell->setText(intText(day.day));
        // A reader hears the whole date, weekday first, in the words of the
        // dialog's own long date; the weeks start on Sunday.
        cell->setData(Qt::AccessibleTextRole,
                      ZizavDate::GetLongDate(day.day, i % kColumns + 1, day.month, day.year));
    }
}

void TCalendarPrivate::applyHeadings()
{
    const QString line = ZizavDate::GetInitialValue();
    QStringList headings;
    for (int column = 0; column < TCalendar::kColumns; ++column)
        headings << Fw::NthField(line, QStringLiteral("\t"), column + 1);
    q->setHorizontalHeaderLabels(headings);
    // The weeks have no heading on screen: without empty ones, the table
    // would give a reader the row numbers ("4 row header") as headings.
    q->setVerticalHeaderLabels(QStringList(TCalendar::kRows, QString()));
    // The headings show one letter, which may stand for two days: a reader
    // hears the whole weekday.
    for (int column = 0; column < TCalendar::kColumns; ++column) {
        if (QTableWidgetItem *heading = q->horizontalHeaderItem(column))
            heading->setData(Qt::AccessibleTextRole, ZizavDate::GetDayStr(column + 1));
    }
}

void TCalendarPrivate::applyCellLook()
{
    for (int row = 0; row < TCalendar::kRows; ++row) {
        for (int column = 0; column < TCalendar::kColumns; ++column) {
            QTableWidgetItem *cell = q->item(row, column);
            if (row == selectedRow && column == selectedColumn)
                cell->setBackground(TCalendar::SelectedBackground());
            else
                cell->setData(Qt::BackgroundRole, QVariant());
            if (const std::optional<QColor> colour = TCalendar::CellTextColour(q->CellTag(row, column)))
                cell->setForeground(*colour);
            else
                cell->setData(Qt::ForegroundRole, QVariant());
        }
    }
    // The chosen day is also the current cell, where the style draws the
    // focus ring while the grid has the focus.
    const QModelIndex chosen = q->model()->index(selectedRow, selectedColumn);
    if (!chosen.isValid()) {
        q->selectionModel()->clearSelection();
        return;
    }
    // A new current cell is told to a reader by the view itself; a new day
    // in the same cell (another month) is told here.
    const bool sameCell = chosen == q->currentIndex();
    q->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    if (sameCell && q->hasFocus()) {
        // Another month's day in the cell that had the focus: every day of
        // the grid is new, and so are its cells to a reader, which would
        // otherwise take the cell for the one it has already told.
        if (QAccessible::isActive()) {
            QAccessibleTableModelChangeEvent reset(q, QAccessibleTableModelChangeEvent::ModelReset);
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
                d->tellChosenDay();
        },
        Qt::QueuedConnection);
}

void TCalendarPrivate::tellChosenDay()
{
    if (!QAccessible::isActive() || selectedRow < 0 || selectedColumn < 0)
        return;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(q);
    QAccessibleTableInterface *table = grid ? grid->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(selectedRow, selectedColumn) : nullptr;
    if (!cell)
        return;
    const int index = grid->indexOfChild(cell);
    if (index < 0)
        return;
    // As an item view tells its current cell: the focus, then the selection.
    QAccessibleEvent focus(q, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(q, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
}

void TCalendarPrivate::nameForReader(int shownMonth)
{
    // A reader hears the grid as the month and year a sighted user sees with it.
    q->setAccessibleName(ZizavDate::GetMonthStr(shownMonth) + QLatin1Char(' ') + intText(myDate.Year()));
}

void TCalendarPrivate::writeLongDate()
{
    if (stFullDate)
        stFullDate->setText(ZizavDate::GetLongDate(myDate.Day(), myDate.DayOfWeek(), myDate.Month(), myDate.Year()));
}

qint32 TCalendar::SelectedRow() const
{
    return d->selectedRow;
}

qint32 TCalendar::SelectedColumn() const
{
    return d->selectedColumn;
}

Date TCalendar::MyDate() const
{
    return d->myDate;
}

void TCalendar::SetMyDate(const Date &date)
{
    d->myDate = date;
}

qint32 TCalendar::TodayYear() const
{
    return d->todayYear;
}

qint32 TCalendar::TodayMonth() const
{
    return d->todayMonth;
}

qint32 TCalendar::TodayDay() const
{
    return d->todayDay;
}

QLabel *TCalendar::STFullDate() const
{
    return d->stFullDate;
}

void TCalendar::SetSTFullDate(QLabel *label)
{
    d->stFullDate = label;
}

bool TCalendar::ReduceWeek() const
{
    return d->reduceWeek;
}

QLabel *TCalendar::YearLabel() const
{
    return d->yearLabel;
}

void TCalendar::SetYearLabel(QLabel *label)
{
    d->yearLabel = label;
}

QLabel *TCalendar::MonthLabel() const
{
    return d->monthLabel;
}

void TCalendar::SetMonthLabel(QLabel *label)
{
    d->monthLabel = label;
}
