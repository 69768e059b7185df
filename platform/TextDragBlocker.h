#pragma once

#include "kit/KitExport.h"

#include <QObject>

class QAbstractScrollArea;
class QEvent;
class QPlainTextEdit;
class QPoint;
class QTextEdit;

// Keeps the text of a text view from being dragged out: it can still be
// selected and copied, and typed into when the view is editable. Qt's text
// views start a drag from a press on their selection; on X11 such a drag,
// begun as the mouse leaves the view, misses its button release and keeps the
// pointer grabbed, and the view's auto-scroll starts it anew: every key is
// lost from then on and each click drops the text where it lands. With the
// blocker a press drops the selection first and so always starts a new one.
// Every text view the program creates gets one.
class QUORVANE_KIT_EXPORT TextDragBlocker : public QObject
{
    Q_OBJECT

public:
    // The blocker lives as the view's child and watches the view's viewport,
    // where the mouse events arrive.
    static void install(QPlainTextEdit *view);
    static void install(QTextEdit *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TextDragBlocker(QAbstractScrollArea *view);

    void dropSelectionAt(const QPoint &inViewport);
};
