#pragma once

#include <QPlainTextEdit>

class QMouseEvent;

// The main window's log: a plain text view whose text can be selected and
// copied but never dragged out. Qt's text view starts a drag from a press on
// its selection; on X11 such a drag, begun as the mouse leaves the view,
// misses its button release and keeps the pointer grabbed, and the view's
// auto-scroll starts it anew: every key is lost from then on and each click
// drops the log's text where it lands. A press here drops the selection
// first and so always starts a new one.
class LogView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LogView(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
