#pragma once

#include "kit/KitExport.h"
#include "platform/Date.h"

#include <QColor>
#include <QLabel>
#include <QSize>
#include <QTableWidget>

#include <array>
#include <memory>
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
    // The design's cells and heading, at the design font; the grid's own
    // sizes grow from them with the desktop's font (KitScale) and, where a
    // day's number or a heading would still not be whole, with the text.
    static constexpr int kColumnWidth = 30;
    static constexpr int kRowHeight = 20;
    static constexpr int kHeadingHeight = 17;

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
    ~TCalendar() override;

    // The opening step: the working date becomes now, the columns and headings
    // are set, a first grid is filled and today's date is fixed for the run.
    // A new grid opens as it is made.
    void Open();

    // Rebuilds the 42 cells for the month of MyDate, writes the year, month and
    // long-date labels, sets ReduceWeek and selects MyDate's day. MyDate comes
    // out exactly as it went in.
    void UpDateDate();

    // A click on a cell: it becomes the selected cell; a day of the shown month
    // becomes MyDate's day. Always answers false (the list goes on as usual).
    bool Event_CellClick(int row, int column);

    // The sizes the grid takes in its font: a column, a row, the heading,
    // and the whole grid with six rows, or five when `reduceWeek`.
    int ColumnWidth() const;
    int RowHeight() const;
    int HeadingHeight() const;
    int GridWidth() const { return kColumns * ColumnWidth(); }
    int GridHeight(bool reduceWeek) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    QString Cell(int row, int column) const;
    QString CellTag(int row, int column) const;
    // The heading texts as shown, Sunday first.
    QStringList Headings() const;

    // The cell drawn as chosen; -1 for both when no cell is.
    qint32 SelectedRow() const;
    qint32 SelectedColumn() const;
    // The working date: the grid shows its month. Setting it does not
    // rebuild the grid; UpDateDate does.
    Date MyDate() const;
    void SetMyDate(const Date &date);
    // The date on which the grid opened.
    qint32 TodayYear() const;
    qint32 TodayMonth() const;
    qint32 TodayDay() const;
    // The host's long-date label, which a rebuild and a click rewrite.
    QLabel *STFullDate() const;
    void SetSTFullDate(QLabel *label);
    // Whether the sixth row lies wholly in the next month, as the last
    // rebuild found.
    bool ReduceWeek() const;

    // The host's year and month labels, which every rebuild rewrites and from
    // which a click takes the year back. The date dialog hands its own.
    QLabel *YearLabel() const;
    void SetYearLabel(QLabel *label);
    QLabel *MonthLabel() const;
    void SetMonthLabel(QLabel *label);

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
    void changeEvent(QEvent *event) override;
    // A reader hears the chosen day once the grid has the focus.
    void focusInEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<class TCalendarPrivate> const d;
};
