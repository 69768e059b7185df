/*
 * Keeps one list per watched name, mixing paint entries (the value read while the canvas paints)
 * with report entries (each ValueChanged value) in the order they happened. broken replays these
 * lists against a set of rules. Every newly painted value must later be reported once and in
 * order, and no report may come inside a paint or before the first paint. Once things have
 * settled, the last paint must match the last report, and a fresh repaint must show the same
 * value.
 */
#include "support/ValueTimeline.h"

#include "kit/CSliderBase.h"
#include "kit/KitCanvas.h"
#include "kit/RoundButton.h"

#include <QApplication>
#include <QWidget>

#include <optional>

namespace {

// A report is marked as inside a paint when any widget at all, not only the control, is in the
// middle of its paint event.
bool someWidgetIsPainting()
{
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (const QWidget *widget : widgets) {
        if (widget->testAttribute(Qt::WA_WState_InPaintEvent))
            return true;
    }
    return false;
}

QString number(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

void ValueTimeline::watch(CSliderBase *slider, const QString &name)
{
    watchCanvas(slider, slider->Cnvs(), name, [slider] { return slider->GetValue(); });
    connect(slider, &CSliderBase::ValueChanged, this, [this, name](double value) { recordReport(name, value); });
}

void ValueTimeline::watch(RoundButton *knob, const QString &name)
{
    watchCanvas(knob, knob->Cnvs(), name, [knob] { return knob->GetAngle(); });
    connect(knob, &RoundButton::ValueChanged, this, [this, name](double value) { recordReport(name, value); });
}

void ValueTimeline::watchCanvas(QWidget *control, QWidget *canvas, const QString &name, std::function<double()> shown)
{
    m_watched.insert(name, {control, canvas, shown});
    m_order.append(name);
    // Connected after the control's own painting hook, so the value read is
    // the one this paint drew.
    connect(static_cast<KitCanvas *>(canvas), &KitCanvas::Paint, this,
            [this, name, shown] { m_entries[name].append({true, shown(), false}); });
}

void ValueTimeline::recordReport(const QString &name, double value)
{
    m_entries[name].append({false, value, someWidgetIsPainting()});
}

QList<double> ValueTimeline::reports(const QString &name) const
{
    QList<double> values;
    for (const Entry &entry : m_entries.value(name)) {
        if (!entry.isPaint)
            values.append(entry.value);
    }
    return values;
}

QList<double> ValueTimeline::paints(const QString &name) const
{
    QList<double> values;
    for (const Entry &entry : m_entries.value(name)) {
        if (entry.isPaint)
            values.append(entry.value);
    }
    return values;
}

QStringList ValueTimeline::broken(bool settled)
{
    QStringList problems;
    for (const QString &name : std::as_const(m_order)) {
        const QList<Entry> entries = m_entries.value(name);
        const Watched &watched = m_watched[name];
        // A control that is gone owes nothing more.
        problems += brokenIn(name, entries, settled && watched.control);
        if (!settled || !watched.canvas || !watched.canvas->isVisible())
            continue;
        // A fresh paint must find on screen what the last paint showed: the
        // control was repainted for every value it took.
        watched.canvas->repaint();
        const QList<double> painted = paints(name);
        // The second-to-last paint is what was on screen before the fresh one. Paints 5 then 5
        // agree, while 5 then 6 mean the control held 6 but showed 5.
        if (painted.size() >= 2 && painted.at(painted.size() - 1) != painted.at(painted.size() - 2)) {
            problems.append(name + QStringLiteral(": shows %1 but holds %2")
                                       .arg(number(painted.at(painted.size() - 2)), number(painted.constLast())));
        } else if (painted.size() == 1 && entries.isEmpty()) {
            problems.append(name + QStringLiteral(": was never painted"));
        }
    }
    return problems;
}

QStringList ValueTimeline::brokenIn(const QString &name, const QList<Entry> &entries, bool settled) const
{
    QStringList problems;
    std::optional<double> lastTaken;
    std::optional<double> lastReport;
    std::optional<double> lastPaint;
    QList<double> owed;
    const auto say = [&](const QString &what) { problems.append(name + QStringLiteral(": ") + what); };
    for (const Entry &entry : entries) {
        if (entry.isPaint) {
            lastPaint = entry.value;
            // Only a paint of a new value puts it on the owed list; painting the same value again
            // owes nothing more.
            if (!lastTaken || entry.value != *lastTaken) {
                owed.append(entry.value);
                lastTaken = entry.value;
            }
            continue;
        }
        if (entry.insidePaint)
            say(QStringLiteral("reported %1 inside a paint").arg(number(entry.value)));
        if (!lastPaint)
            say(QStringLiteral("reported %1 before its first painting").arg(number(entry.value)));
        // Reports pay what is owed first in, first out. Paints 1, 2 followed by reports 1, 2 pass,
        // while reports 2, 1 are each flagged.
        if (!owed.isEmpty()) {
            if (entry.value != owed.constFirst())
                say(QStringLiteral("reported %1 where %2 was owed").arg(number(entry.value), number(owed.constFirst())));
            owed.removeFirst();
        } else {
            // Ahead of its paint: only a value not taken yet.
            if (lastTaken && entry.value == *lastTaken)
                say(QStringLiteral("reported %1 twice").arg(number(entry.value)));
            // A report made ahead of its paint becomes the value taken, so the later paint showing
            // it owes nothing.
            lastTaken = entry.value;
        }
        lastReport = entry.value;
    }
    // Before settling, owed values may still be reported, so only the ordering problems are
    // returned.
    if (!settled)
        return problems;
    for (const double value : std::as_const(owed))
        say(QStringLiteral("never reported %1, which a paint showed").arg(number(value)));
    if (lastPaint && lastReport && *lastPaint != *lastReport)
        say(QStringLiteral("shows %1 but last reported %2").arg(number(*lastPaint), number(*lastReport)));
    return problems;
}
