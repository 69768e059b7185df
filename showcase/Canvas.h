#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

// A plain drawing surface: it erases itself, draws its backdrop picture
// unscaled at its top-left corner, and lets its owner draw the rest through
// Paint. The owner keeps whatever Paint needs ready beforehand, so that
// painting never waits on a file.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    // A null picture draws no backdrop.
    void SetBackdrop(const QPixmap &picture);
    const QPixmap &Backdrop() const { return m_backdrop; }

signals:
    void Paint(QPainter &g);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_backdrop;
};
