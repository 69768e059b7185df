#pragma once

#include "kit/KitExport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

// Keeps an open dialog or box where its opening placed it through a change
// of settings. A change that resizes an open window leaves its top-left
// corner where it was: grown from there it stands off the place a fresh
// opening at the new settings gives it, and under a pointer that stood
// still another of its buttons lights up. After a change the window is
// placed again as its opening places it, once it and the window it opens
// from have taken their new sizes and places; a window the user has moved
// since it opened stays where the user put it.
//
// Made with the window as its parent; it watches the window's events.
class QUORVANE_KIT_EXPORT OpeningPlace : public QObject
{
    Q_OBJECT

public:
    // The window manager's answer to a placing arrives well within this
    // time: a move it reports then is where the program's placing ended, not
    // a move of the user's. For as long after a change, the window and the
    // window it opens from may still take new sizes and places.
    static constexpr qint64 kAnswerMs = 2000;

    // `place` is the opening's placing; without one the window keeps the
    // place over the window it opens from that Qt's opening gave it.
    explicit OpeningPlace(QWidget *window, std::function<void()> place = {});

    // Back over the window it opens from, where Qt's opening put it.
    void keepOverOpener();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void note();
    void followChange();
    void placeLater();
    void place();
    // Whether the last placing moved the window within the answer time.
    bool movedLately() const;
    void pointerLater();
    void pointerStoodStill();
    // The centre of the window's client area less that of the window it
    // opens from, both as Qt centres a dialog: the corner plus half the size.
    QPoint offsetFromOpener() const;
    QWidget *opener() const;

    QWidget *m_window;
    std::function<void()> m_place;
    std::optional<QPoint> m_placed;
    QPoint m_offset;
    QElapsedTimer m_sincePlaced;
    QElapsedTimer m_sinceChange;
    QElapsedTimer m_sinceMoved;
    QPointer<QWidget> m_watchedOpener;
    bool m_placeQueued = false;
    bool m_pointerQueued = false;
};
