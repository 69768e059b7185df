#pragma once

#include <QObject>

class QWidget;

// Counts the repaints Qt runs for a window from its posted update requests:
// each is one update of the screen.
class WindowRepaints : public QObject
{
public:
    explicit WindowRepaints(QWidget *window);

    int count() const { return m_count; }

    // Delivers every posted event, as the event loop would, in the order Qt
    // keeps them, until none is left.
    static void deliverPosted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    int m_count = 0;
};
