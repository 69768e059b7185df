#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CSliderBase;
class QWidget;
class RoundButton;

// Records, for each picture control it watches, what its paints showed and
// what it reported, in the order it happened, and checks the value step's
// promises on that record:
//  - no report runs inside a paint, and nothing is reported before the
//    control's first painting;
//  - every value a paint shows that differs from the last one taken is
//    reported once, oldest first, after that paint;
//  - a report that comes ahead of the paint (input announced the value)
//    brings a new value, and the paint that follows shows it unless the
//    control was set again in between;
//  - once the events are delivered, nothing is owed, and the control shows
//    its current value: a fresh paint finds the value already painted, and
//    it equals the last report.
class ValueTimeline : public QObject
{
public:
    struct Entry
    {
        bool isPaint = false;
        double value = 0;
        // A report made while some widget was inside its paint.
        bool insidePaint = false;
    };

    void watch(CSliderBase *slider, const QString &name);
    void watch(RoundButton *knob, const QString &name);

    QList<Entry> entries(const QString &name) const { return m_entries.value(name); }
    QList<double> reports(const QString &name) const;
    QList<double> paints(const QString &name) const;

    // What broke, one line per promise and control; empty when all hold.
    // `settled`: the events have been delivered, so the last promise is
    // checked too, with a fresh paint, for every control still there.
    QStringList broken(bool settled);

private:
    struct Watched
    {
        QPointer<QWidget> control;
        QPointer<QWidget> canvas;
        std::function<double()> shown;
    };

    void watchCanvas(QWidget *control, QWidget *canvas, const QString &name, std::function<double()> shown);
    void recordReport(const QString &name, double value);
    QStringList brokenIn(const QString &name, const QList<Entry> &entries, bool settled) const;

    QHash<QString, Watched> m_watched;
    QHash<QString, QList<Entry>> m_entries;
    QStringList m_order;
};
