#pragma once

#include <QWidget>

class QPixmap;

// An up and a down picture arrow one above the other (12 x 15 each, one pixel
// apart, 12 x 31 in all). Each arrow shows its resting picture, and its
// highlighted one while the mouse is over it. A press raises Up or Down once,
// with the press position in that arrow's own coordinates; holding the button
// raises nothing more: the owner does any stepping. A missing picture draws
// nothing.
//
// Life cycle: the owner creates and places the pair, then calls Event_Open()
// once (its opening step), which shows the resting pictures and gives the
// pair its size of 12 x 31 whatever size it had.
class ArrowUD : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    explicit ArrowUD(QWidget *parent = nullptr);

    QWidget *UpArrow() const { return m_UpArrow; }
    QWidget *DownArrow() const { return m_DownArrow; }

    void Event_Open();

    // The picture the given arrow of this pair shows now; nullptr for none.
    const QPixmap *Backdrop(const QWidget *arrow) const;

signals:
    void Down(qint32 X, qint32 Y);
    void Up(qint32 X, qint32 Y);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpArrow_MouseDown(qint32 X, qint32 Y);
    void UpArrow_MouseEnter();
    void UpArrow_MouseExit();
    void UpArrow_Open();
    void DownArrow_MouseDown(qint32 X, qint32 Y);
    void DownArrow_MouseExit();
    void DownArrow_MouseEnter();
    void DownArrow_Open();

    QWidget *m_UpArrow = nullptr;
    QWidget *m_DownArrow = nullptr;
    const QPixmap *m_upBackdrop = nullptr;
    const QPixmap *m_downBackdrop = nullptr;
};
