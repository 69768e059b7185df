#pragma once

#include <QPlainTextEdit>

// The main window's log: a read-only text view that shows no text cursor, so
// it draws the style's focus ring around its text while it has the focus.
class LogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LogView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
};
