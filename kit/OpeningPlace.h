#pragma once

#include "kit/KitExport.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

// Keeps an open dialog or box where its opening placed it through a change
// of settings. A change that resizes an open window leaves its top-left
// corner where it was: grown from there it stands off the place a fresh
// opening at the new settings gives it. After a change the window is placed
// again as its opening places it, as it and the window it opens from take
// their new sizes and places, for as long as it stands where the program put
// it; a window the user has moved since it opened stays where the user put
// it, however soon or late the user moved it.
//
// Made with the window as its parent; it watches the window's events.
class QUORVANE_KIT_EXPORT OpeningPlace : public QObject
{
    Q_OBJECT

public:
    // `place` is the opening's placing; without one the window keeps the
    // place over the window it opens from that Qt's opening gave it.
    explicit OpeningPlace(QWidget *window, std::function<void()> place = {});

    // Back over the window it opens from, where Qt's opening put it.
    void keepOverOpener();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void opened();
    void asked();
    // Whether the window stands where the program put it, or where the
    // desktop put it for the program: the frame at an asked place, kept
    // inside the screen, or the client area there before the frame is known.
    bool standsAsPlaced() const;
    void followChange();
    void stopFollowing();
    void watch(QObject *object);
    void placeLater();
    void place();
    // The centre of the window's client area less that of the window it
    // opens from, both as Qt centres a dialog: the corner plus half the size.
    QPoint offsetFromOpener() const;
    QWidget *opener() const;

    QWidget *m_window;
    std::function<void()> m_place;
    // Every place the program asked for since the window opened, as the
    // frame's corner and the client area's corner at the asking.
    QList<QPoint> m_asked;
    QPoint m_offset;
    QList<QPointer<QObject>> m_watched;
    // The user has moved the window since it opened: it stays.
    bool m_userMoved = false;
    // A change is being followed: the window and the window it opens from
    // are taking their new sizes and places, until the user acts.
    bool m_following = false;
    bool m_placeQueued = false;
};
