#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

class QWidget;

// Keeps a text colour the program gave a widget readable on the window colour
// the widget inherits: the colour first given is the design, and at every
// change of the palette (a dark desktop scheme, a high-contrast one) the
// widget's own colour in its role is worked out again from it
// (KitColours::readableText). In a scheme where the design reads, it is
// drawn exactly as given.
class ReadableTextColour : public QObject
{
    Q_OBJECT

public:
    // Gives `widget` `colour` in `role` and keeps it readable from now on; a
    // second call for the same role replaces the first.
    static void keep(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
    // Stops keeping `role`; the widget's palette is left to the caller.
    static void release(QWidget *widget, QPalette::ColorRole role);
    // The colour given to `widget` for `role`, invalid when none is kept.
    static QColor designOf(const QWidget *widget, QPalette::ColorRole role);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ReadableTextColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
    static ReadableTextColour *keeperOf(const QWidget *widget, QPalette::ColorRole role);
    void apply();

    QWidget *m_widget = nullptr;
    QPalette::ColorRole m_role = QPalette::WindowText;
    QColor m_colour;
};
