/*
 * Drives a slider by its keys and compares what it reports with ruler ticks worked out here on
 * their own. hover has to come first, because plus and minus only reach a hovered slider. After
 * each key the canvas is grabbed, so a paint happens before the reports are read.
 * checkKeysLandOnTicks walks the whole ruler up and back down, and its closing Leave event undoes
 * the hover.
 */
#include "SliderChecks.h"

#include "kit/CSliderBase.h"
#include "kit/KitCanvas.h"

#include "KitPaints.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace SliderChecks {

QFont valueFont()
{
    QFont f = QApplication::font();
    f.setPixelSize(12);
    return f;
}

void hover(CSliderBase &slider)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), slider.Cnvs()->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(slider.Cnvs(), &enter);
}

double tickValue(const CSliderBase &slider, int i)
{
    const int ticks = slider.kTicks();
    if (slider.realValues())
        return slider.MinValue() + double(i) * (slider.MaxValue() - slider.MinValue()) / double(ticks);
    const qint64 min = qint64(slider.MinValue());
    const qint64 range = qint64(slider.MaxValue()) - min;
    // C++ division truncates toward zero, as the slider's whole values do.
    return double((min * ticks + qint64(i) * range) / ticks);
}

namespace {

// One key on the slider, its paint and the report it owes: the values reported.
QList<double> reportsOfKey(CSliderBase &slider, Qt::Key key, char typed = 0)
{
    QSignalSpy reports(&slider, &CSliderBase::ValueChanged);
    if (typed)
        QTest::keyClick(&slider, typed);
    else
        QTest::keyClick(&slider, key);
    // The canvas is painted before the spy is read, so a report that follows the paint still
    // counts for this key.
    KitPaints::grab(*slider.Cnvs());
    QList<double> values;
    for (const QList<QVariant> &report : std::as_const(reports))
        values.append(report.at(0).toDouble());
    return values;
}

QString said(const QList<double> &values)
{
    QStringList texts;
    for (const double value : values)
        texts << QString::number(value, 'g', 17);
    return texts.isEmpty() ? QStringLiteral("nothing") : texts.join(QStringLiteral(", "));
}

} // namespace

void checkKeysLandOnTicks(CSliderBase &slider)
{
    hover(slider);
    const int ticks = slider.kTicks();
    const QString where = QStringLiteral("%1 from %2 to %3 over %4 pixels, %5 ticks")
                              .arg(QLatin1String(slider.metaObject()->className()))
                              .arg(slider.MinValue())
                              .arg(slider.MaxValue())
                              .arg(slider.Largeur())
                              .arg(ticks);
    reportsOfKey(slider, Qt::Key_Home);
    QVERIFY2(slider.GetValue() == slider.MinValue(), qPrintable(where));
    const struct {
        Qt::Key key;
        char typed;
    } up[] = {{Qt::Key_Plus, '+'}, {Qt::Key_Up, 0}, {Qt::Key_Right, 0}},
      down[] = {{Qt::Key_Minus, '-'}, {Qt::Key_Down, 0}, {Qt::Key_Left, 0}};
    for (int i = 1; i <= ticks; ++i) {
        // The keys rotate with i % 3: Up reaches tick 1, Right tick 2 and "+" tick 3. A key with a
        // typed character is sent as that character.
        const auto &key = up[i % 3];
        const QList<double> values = reportsOfKey(slider, key.key, key.typed);
        QVERIFY2(values == QList<double>{tickValue(slider, i)},
                 qPrintable(QStringLiteral("%1: up to tick %2 reports %3").arg(where).arg(i).arg(said(values))));
    }
    // The slider is already at the maximum, so End must report nothing.
    QVERIFY2(reportsOfKey(slider, Qt::Key_End).isEmpty() && slider.GetValue() == slider.MaxValue(), qPrintable(where));
    for (int i = ticks - 1; i >= 0; --i) {
        const auto &key = down[i % 3];
        const QList<double> values = reportsOfKey(slider, key.key, key.typed);
        QVERIFY2(values == QList<double>{tickValue(slider, i)},
                 qPrintable(QStringLiteral("%1: down to tick %2 reports %3").arg(where).arg(i).arg(said(values))));
    }
    // From tick 0, Page Up moves pageTicks ticks but never past the last tick, and Page Down must
    // then land back on tick 0.
    const int page = std::min(ticks, CSliderBase::pageTicks(ticks));
    QVERIFY2(reportsOfKey(slider, Qt::Key_PageUp) == QList<double>{tickValue(slider, page)}, qPrintable(where));
    QVERIFY2(reportsOfKey(slider, Qt::Key_PageDown) == QList<double>{tickValue(slider, 0)}, qPrintable(where));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(slider.Cnvs(), &leave);
}

} // namespace SliderChecks
