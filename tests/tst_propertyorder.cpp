// A control's design properties as forms apply them: uic and QUiLoader set
// them in the order the .ui file lists them, Designer writes them in the
// order the classes declare them, and QFormBuilder in an order of its own.
// Whatever the order, the control ends with the same values, texts, size and
// picture as when its bounds and modes come before its value.
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"
#include "support/KitProperties.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QXmlStreamReader>
#include <QtDesigner/QFormBuilder>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using Setting = std::pair<QByteArray, QVariant>;
using Settings = QList<Setting>;

std::unique_ptr<QWidget> make(const QString &className)
{
    const QMap<QString, std::function<QWidget *()>> factories{
        {QStringLiteral("CSliderH"), [] { return new CSliderH; }},
        {QStringLiteral("CSliderV"), [] { return new CSliderV; }},
        {QStringLiteral("RoundButton"), [] { return new RoundButton; }},
        {QStringLiteral("STText"), [] { return new STText; }},
        {QStringLiteral("STTextO"), [] { return new STTextO; }},
        {QStringLiteral("TPB"), [] { return new TPB; }},
        {QStringLiteral("TPUMenu"), [] { return new TPUMenu; }},
        {QStringLiteral("CEditNum"), [] { return new CEditNum; }},
        {QStringLiteral("CombiEditNumStd"), [] { return new CombiEditNumStd; }},
        {QStringLiteral("CombiEditNumUD"), [] { return new CombiEditNumUD; }},
        {QStringLiteral("CombiEditNumLR"), [] { return new CombiEditNumLR; }},
    };
    return std::unique_ptr<QWidget>(factories.value(className)());
}

// The settings in the order the control's classes declare their properties,
// Qt's own (the font) first: the order Designer saves them in.
Settings declarationOrder(const QString &className, Settings settings)
{
    const std::unique_ptr<QWidget> control = make(className);
    const QMetaObject *meta = control->metaObject();
    std::stable_sort(settings.begin(), settings.end(), [meta](const Setting &a, const Setting &b) {
        return meta->indexOfProperty(a.first) < meta->indexOfProperty(b.first);
    });
    return settings;
}

// The order QFormBuilder writes them in, read from what it saves of a control
// that has them all.
Settings formBuilderOrder(const QString &className, const Settings &settings)
{
    const std::unique_ptr<QWidget> control = make(className);
    for (const auto &[name, value] : settings)
        control->setProperty(name.constData(), value);
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    QFormBuilder().save(&saved, control.get());
    Settings ordered;
    // The control's own properties, before the first of its parts.
    QXmlStreamReader xml(saved.data());
    int widgets = 0;
    while (!xml.atEnd() && widgets < 2) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("widget"))
            ++widgets;
        if (widgets != 1 || xml.name() != QLatin1String("property"))
            continue;
        const QByteArray name = xml.attributes().value(QLatin1String("name")).toLatin1();
        for (const Setting &setting : settings) {
            if (setting.first == name && !ordered.contains(setting))
                ordered << setting;
        }
    }
    // What the builder could not write comes last, as a form that added it by hand.
    for (const Setting &setting : settings) {
        if (!ordered.contains(setting))
            ordered << setting;
    }
    return ordered;
}

// The properties whose values differ, each with both values.
QString differences(const QVariantMap &seen, const QVariantMap &expected)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (seen.value(it.key()) != it.value())
            lines << QStringLiteral("%1: %2 instead of %3")
                         .arg(it.key(), seen.value(it.key()).toString(), it.value().toString());
    }
    return lines.join(u'\n');
}

// Whether the control's property holds what was asked: numbers as numbers
// (a form gives 240 where the property is a double), anything else as it is.
bool holds(const QVariant &seen, const QVariant &asked)
{
    const auto isNumber = [](const QVariant &v) {
        switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            return true;
        default:
            return false;
        }
    };
    if (isNumber(seen) && isNumber(asked))
        return seen.toDouble() == asked.toDouble();
    if (asked.metaType().id() == QMetaType::QByteArray || asked.metaType().id() == QMetaType::QString)
        return seen.toString() == asked.toString();
    return seen == asked;
}

bool isValue(const Setting &setting)
{
    return setting.first == "value" || setting.first == "phi";
}

// What a reader and a user see of the control: every property of the kit's
// classes, the texts of its fields, its size and its picture.
struct Seen
{
    QVariantMap properties;
    QStringList texts;
    QSize sizeHint;
    QImage picture;
    QFont font;
    bool shown = false;
};

Seen seenAfter(const QString &className, const Settings &settings)
{
    const std::unique_ptr<QWidget> control = make(className);
    for (const auto &[name, value] : settings)
        control->setProperty(name.constData(), value);
    control->resize(control->sizeHint());
    control->show();
    Seen seen;
    seen.shown = QTest::qWaitForWindowExposed(control.get());
    seen.picture = control->grab().toImage();
    // The first paint may report the value the thumb shows; read after it.
    QCoreApplication::processEvents();
    seen.properties = kitProperties(control.get());
    seen.sizeHint = control->sizeHint();
    seen.font = control->font();
    for (const QLineEdit *field : control->findChildren<QLineEdit *>())
        seen.texts << field->text();
    if (const auto *slider = qobject_cast<CSliderBase *>(control.get()))
        seen.texts << slider->valueText();
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(Settings)

class TestPropertyOrder : public QObject
{
    Q_OBJECT

private slots:
    void anyOrderGivesTheSameControl_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("order");
        // What the control makes of a setting it cannot take as asked.
        QTest::addColumn<QVariantMap>("takes");

        const QFont large(QStringLiteral("Sans Serif"), 15);
        const QList<std::tuple<const char *, const char *, Settings>> controls{
            {"real slider", "CSliderH",
             {{"trackLength", 240}, {"minimum", -50.5}, {"maximum", 150.25}, {"realValues", true}, {"unit", "mm"},
              {"ticks", 4}, {"legendSide", 1}, {"valueFormat", "-###.0#"}, {"outlined", true},
              {"outlineColor", QColor(0, 0, 255)}, {"value", 25.5}}},
            // The value and the bounds have fractions the integer slider rounds away.
            {"integer slider", "CSliderH",
             {{"unit", "mm"}, {"minimum", -50.5}, {"value", 25.5}, {"maximum", 150.0}, {"realValues", false}}},
            // A track shorter than its bound texts is raised to them.
            {"short slider", "CSliderH",
             {{"trackLength", 10}, {"minimum", -100000.0}, {"maximum", 100000.0}, {"realValues", true},
              {"valueFormat", "-######.0"}, {"value", -2.5}, {"font", large}}},
            {"vertical slider", "CSliderV",
             {{"trackLength", 200}, {"minimum", 0.0}, {"maximum", 400.0}, {"realValues", true},
              {"unit", "pixels"}, {"ticks", 8}, {"legendSide", 1}, {"value", 199.5}, {"font", large}}},
            {"knob", "RoundButton",
             {{"knobSize", 200}, {"knobMargin", 4}, {"phi", 400}, {"buttonName", "RButtonBlueButterfly"},
              {"outlined", false}, {"outlineColor", QColor(255, 0, 255)}}},
            {"label", "STText", {{"text", "Height (in pixels)"}, {"font", large}}},
            {"rotated label", "STTextO", {{"text", "The horse is jumping"}, {"angle", -90}, {"font", large}}},
            {"button", "TPB", {{"text", "A very long button"}, {"font", large}}},
            {"popup", "TPUMenu", {{"items", "Metres,Feet,Inches"}, {"lockRight", true}, {"font", large}}},
            {"real field", "CEditNum",
             {{"realValues", true}, {"value", 6.14}, {"minimum", 5.2}, {"maximum", 15.0}, {"step", 0.1}}},
            {"integer field", "CEditNum",
             {{"realValues", false}, {"value", 7.6}, {"minimum", -3.5}, {"maximum", 20.0}, {"step", 2.5}}},
            {"field with arrows", "CombiEditNumStd",
             {{"caption", "Relative height"}, {"realValues", true}, {"value", 7.25}, {"minimum", -3.0},
              {"maximum", 20.0}, {"step", 2.0}}},
            {"field with up-down arrows", "CombiEditNumUD",
             {{"caption", "Height (in pixels)"}, {"realValues", false}, {"value", 3.5}, {"step", 1.5}}},
            {"field with left-right arrows", "CombiEditNumLR",
             {{"caption", "Width (pixels)"}, {"realValues", true}, {"value", -1.75}, {"maximum", 10.0}}},
        };
        // A slider set from a form shows the value of the track's place
        // nearest to the one asked, as a slider set by a call does, and an
        // integer one rounds its bounds (half away from zero). A short track
        // is raised to its bound texts; a knob is 32 to 128 pixels; an
        // integer field rounds its value, bounds and step.
        const QString place = QStringLiteral("a place");
        const QMap<QString, QVariantMap> takes{
            {QStringLiteral("real slider"), {{QStringLiteral("value"), place}}},
            {QStringLiteral("integer slider"), {{QStringLiteral("minimum"), -51}, {QStringLiteral("value"), place}}},
            {QStringLiteral("short slider"),
             {{QStringLiteral("trackLength"), QStringLiteral("raised")}, {QStringLiteral("value"), place}}},
            {QStringLiteral("vertical slider"), {{QStringLiteral("value"), place}}},
            {QStringLiteral("knob"), {{QStringLiteral("knobSize"), 128}}},
            {QStringLiteral("integer field"),
             {{QStringLiteral("value"), 8}, {QStringLiteral("minimum"), -4}, {QStringLiteral("step"), 3}}},
            {QStringLiteral("field with up-down arrows"), {{QStringLiteral("value"), 4}, {QStringLiteral("step"), 2}}},
        };
        for (const auto &[row, className, settings] : controls) {
            const QString name = QString::fromLatin1(className);
            const Settings declared = declarationOrder(name, settings);
            Settings reversed = declared;
            std::reverse(reversed.begin(), reversed.end());
            Settings valuesFirst = declared;
            std::stable_partition(valuesFirst.begin(), valuesFirst.end(), isValue);
            const QList<std::pair<const char *, Settings>> orders{
                {"as declared", declared},
                {"reversed", reversed},
                {"as QFormBuilder writes them", formBuilderOrder(name, settings)},
                {"values first", valuesFirst},
                {"as listed", settings},
            };
            for (const auto &[order, ordered] : orders) {
                QStringList names;
                for (const Setting &setting : ordered)
                    names << QString::fromLatin1(setting.first);
                QTest::addRow("%s, %s", row, order)
                    << name << ordered << names.join(u',') << takes.value(QString::fromLatin1(row));
            }
        }
    }

    void anyOrderGivesTheSameControl()
    {
        QFETCH(QString, className);
        QFETCH(Settings, settings);
        QFETCH(QString, order);
        QFETCH(QVariantMap, takes);

        // Bounds and modes first, values last: the order a form is meant to mean.
        Settings valuesLast = settings;
        std::stable_partition(valuesLast.begin(), valuesLast.end(), [](const Setting &s) { return !isValue(s); });
        const Seen expected = seenAfter(className, valuesLast);
        const Seen seen = seenAfter(className, settings);
        QVERIFY(expected.shown && seen.shown);
        QVERIFY2(seen.properties == expected.properties,
                 qPrintable(QStringLiteral("in the order %1:\n%2").arg(order, differences(seen.properties,
                                                                                            expected.properties))));
        QStringList notAsAsked;
        for (const Setting &setting : settings) {
            // Every setting is what was asked of the control, as far as it takes it.
            const QString key = QString::fromLatin1(setting.first);
            QVERIFY2(seen.properties.contains(key) || setting.first == "font", setting.first.constData());
            const QVariant shown = setting.first == "font" ? QVariant(seen.font) : seen.properties.value(key);
            const QVariant taken = takes.value(key);
            bool right = false;
            if (taken == QVariant(QStringLiteral("raised"))) {
                right = shown.toDouble() >= setting.second.toDouble();
            } else if (taken == QVariant(QStringLiteral("a place"))) {
                // Within one pixel's worth of the track from the value asked.
                const double span = seen.properties.value(QStringLiteral("maximum")).toDouble()
                                    - seen.properties.value(QStringLiteral("minimum")).toDouble();
                const double length = seen.properties.value(QStringLiteral("trackLength")).toDouble();
                right = length > 0 && std::abs(shown.toDouble() - setting.second.toDouble()) <= span / length;
            } else {
                right = holds(shown, takes.contains(key) ? taken : setting.second);
            }
            if (!right)
                notAsAsked << QStringLiteral("%1 is %2, asked %3").arg(key, shown.toString(), setting.second.toString());
        }
        QVERIFY2(notAsAsked.isEmpty(), qPrintable(order + u'\n' + notAsAsked.join(u'\n')));
        QCOMPARE(seen.texts, expected.texts);
        QCOMPARE(seen.sizeHint, expected.sizeHint);
        QCOMPARE(seen.picture.size(), expected.picture.size());
        QVERIFY2(seen.picture == expected.picture, qPrintable(QStringLiteral("in the order %1").arg(order)));
    }
};

QTEST_MAIN(TestPropertyOrder)
#include "tst_propertyorder.moc"
