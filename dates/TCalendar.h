#pragma once

#include "kit/KitExport.h"
#include "platform/Date.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QTableWidget>

#include <array>
#include <optional>

// The month grid of the date dialog: six weeks of seven days, Sunday first,
// starting on the Sunday on or before the 1st of the month of MyDate. Days of
// the neighbouring months are grey, today is red, the chosen day sits on a
// grey cell; a click on a day of the shown month makes it MyDate's day.
class QUORVANE_KIT_EXPORT TCalendar : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    static constexpr int kRows = 6;
    static constexpr int kColumns = 7;
    static constexpr int kColumnWidth = 30;
    static constexpr int kRowHeight = 20;
    static constexpr int kHeadingHeight = 17;
    // The size the grid takes when it opens, and asks of layouts.
    static constexpr QSize kGridSize{kColumns * kColumnWidth, 136};

    // One cell of a month grid and the tag it carries: "" for a day of the
    // shown month, "Today", or "Outside" for the neighbouring months.
    struct GridCell {
        int year = 0;
        int month = 0;
        int day = 0;
        QString tag;
    };
    struct MonthGrid {
        std::array<GridCell, kRows * kColumns> cells;
        int shownMonth = 0;
        bool reduceWeek = false; // the sixth row lies wholly in the next month
    };
    // The 42 consecutive days shown for the month of `date`, today tagged.
    static MonthGrid BuildMonth(const Date &date, int todayYear, int todayMonth, int todayDay);
    // The colour a cell's text takes by its tag; nothing means the list's own.
    static std::optional<QColor> CellTextColour(const QString &tag);
    static QColor SelectedBackground() { return QColor(0xC0, 0xC0, 0xC0); }

    explicit TCalendar(QWidget *parent = nullptr);

    // The opening step: the working date becomes now, the columns and headings
    // are set, a first grid is filled and today's date is fixed for the run.
    // A new grid opens as it is made.
    void Open();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Rebuilds the 42 cells for the month of MyDate, writes the year, month and
    // long-date labels, sets ReduceWeek and selects MyDate's day. MyDate comes
    // out exactly as it went in.
    void UpDateDate();

    // A click on a cell: it becomes the selected cell; a day of the shown month
    // becomes MyDate's day. Always answers false (the list goes on as usual).
    bool Event_CellClick(int row, int column);

    QString Cell(int row, int column) const;
    QString CellTag(int row, int column) const;
    // The heading texts as shown, Sunday first.
    QStringList Headings() const;

    qint32 SelectedRow = 0;
    qint32 SelectedColumn = 0;
    Date MyDate;
    qint32 TodayYear = 0;
    qint32 TodayMonth = 0;
    qint32 TodayDay = 0;
    QPointer<QLabel> STFullDate;
    bool ReduceWeek = false;

    // The host's year and month labels, which every rebuild rewrites and from
    // which a click takes the year back. The date dialog hands its own.
    QPointer<QLabel> YearLabel;
    QPointer<QLabel> MonthLabel;

signals:
    // A key chose another day, month or year: MyDate holds it and the grid
    // shows it; the host may size the grid for its new ReduceWeek.
    void DateKeyed();

protected:
    bool event(QEvent *event) override;
    // With the focus: the arrows choose the day before or after, or a week
    // earlier or later; Home and End the first and last day of the month;
    // Page Up and Page Down the month before or after, and with Ctrl the
    // year. The time of day stays.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillCells(const MonthGrid &grid);
    void applyHeadings();
    void applyCellLook();
    void writeLongDate();
    void nameForReader(int shownMonth);
    bool m_opened = false;
};
