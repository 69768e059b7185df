// The kit's Qt Designer plugin, as Designer and a program that loads forms
// use it: every control stands in the kit's one group and can be placed, and a
// .ui form of the kit's controls loaded with QUiLoader gives widgets of the
// kit's classes with the properties the form set. The test links no part of
// the kit: it sees the controls only through the plugin, as Designer does.
#include "support/KitProperties.h"

#include <QBuffer>
#include <QColor>
#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPluginLoader>
#include <QSet>
#include <QUiLoader>
#include <QWidget>
#include <QtTest>
#include <QTableWidget>
#include <QtDesigner/QFormBuilder>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <cmath>
#include <memory>

namespace {

const QStringList kControls{
    QStringLiteral("CSliderH"),       QStringLiteral("CSliderV"),       QStringLiteral("RoundButton"),
    QStringLiteral("STText"),         QStringLiteral("STTextO"),        QStringLiteral("TPB"),
    QStringLiteral("TPUMenu"),        QStringLiteral("ArrowUD"),        QStringLiteral("ArrowLR"),
    QStringLiteral("CEditNum"),       QStringLiteral("CombiEditNumStd"), QStringLiteral("CombiEditNumUD"),
    QStringLiteral("CombiEditNumLR"), QStringLiteral("TCalendar"),
};

QString pluginFolder()
{
    return QStringLiteral(QUORVANE_PLUGIN_DIR);
}

QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

} // namespace

class TestDesignerForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlStandsInTheKitsGroup();
    void everyControlCanBePlaced();
    void everyControlHasAnIconOfItsOwn();
    void formGivesKitWidgetsWithItsProperties_data();
    void formGivesKitWidgetsWithItsProperties();
    void savedAndReopenedFormKeepsEveryProperty();

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
    std::unique_ptr<QWidget> m_form;
};

void TestDesignerForm::initTestCase()
{
    QPluginLoader loader(pluginFolder() + QStringLiteral("/designer/libquorvane_designer.so"));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
    QVERIFY2(collection, qPrintable(loader.errorString()));
    m_widgets = collection->customWidgets();

    QUiLoader uiLoader;
    // The folder of the plugins themselves; through QT_PLUGIN_PATH it would be its parent.
    uiLoader.addPluginPath(pluginFolder() + QStringLiteral("/designer"));
    QFile form(QStringLiteral(QUORVANE_FORM));
    QVERIFY(form.open(QIODevice::ReadOnly));
    m_form.reset(uiLoader.load(&form));
    QVERIFY2(m_form, qPrintable(uiLoader.errorString()));
    for (const QString &name : kControls)
        QVERIFY2(uiLoader.availableWidgets().contains(name), qPrintable(name));
}

void TestDesignerForm::everyControlStandsInTheKitsGroup()
{
    QStringList names;
    QSet<QString> groups;
    for (QDesignerCustomWidgetInterface *widget : m_widgets) {
        names << widget->name();
        groups.insert(widget->group());
        // The header a form compiled by uic includes, as the install puts it.
        QVERIFY2(QFile::exists(QStringLiteral(QUORVANE_SOURCE_DIR "/") + widget->includeFile()),
                 qPrintable(widget->includeFile()));
        QVERIFY(!widget->isContainer());
        QVERIFY(!widget->toolTip().isEmpty());
    }
    QCOMPARE(names, kControls);
    // One group named for the kit, as Qt's own widgets stand in a few: not
    // one heading a control, which scatters the kit through the widget box.
    QCOMPARE(groups, QSet<QString>{QStringLiteral("Quorvane Kit")});
}

void TestDesignerForm::everyControlCanBePlaced()
{
    QWidget form;
    for (QDesignerCustomWidgetInterface *widget : m_widgets) {
        QDomDocument dom;
        QVERIFY2(dom.setContent(widget->domXml()), qPrintable(widget->domXml()));
        const QDomElement placed = dom.documentElement().firstChildElement(QStringLiteral("widget"));
        QCOMPARE(placed.attribute(QStringLiteral("class")), widget->name());
        const QDomElement rect = placed.firstChildElement(QStringLiteral("property")).firstChildElement(QStringLiteral("rect"));
        QVERIFY2(rect.firstChildElement(QStringLiteral("width")).text().toInt() > 0, qPrintable(widget->name()));
        QVERIFY2(rect.firstChildElement(QStringLiteral("height")).text().toInt() > 0, qPrintable(widget->name()));

        QWidget *control = widget->createWidget(&form);
        QVERIFY(control);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), widget->name());
        QCOMPARE(control->parentWidget(), &form);
    }
    // Painted without their pictures (the test's executable has none beside it) they draw what they can.
    form.resize(800, 600);
    QVERIFY(!form.grab().isNull());
}

// The widget box tells the controls apart by their icons: each a picture of
// its own control, none the empty one Designer would replace by its generic icon.
void TestDesignerForm::everyControlHasAnIconOfItsOwn()
{
    QList<QImage> pictures;
    for (QDesignerCustomWidgetInterface *widget : m_widgets) {
        const QIcon icon = widget->icon();
        QVERIFY2(!icon.isNull(), qPrintable(widget->name()));
        const QImage picture = icon.pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), QSize(22, 22));
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY2(drawn > 22, qPrintable(widget->name()));
        for (int i = 0; i < pictures.size(); ++i)
            QVERIFY2(pictures.at(i) != picture,
                     qPrintable(QStringLiteral("%1 looks like %2").arg(widget->name(), m_widgets.at(i)->name())));
        pictures << picture;
    }
    QCOMPARE(pictures.size(), 14);
}

void TestDesignerForm::formGivesKitWidgetsWithItsProperties_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("baseClass");
    QTest::addColumn<QVariantMap>("properties");

    QTest::newRow("horizontal slider") << "sliderH" << "CSliderH" << "CSliderBase"
        << QVariantMap{{"trackLength", 240}, {"minimum", -50.0}, {"maximum", 150.0}, {"realValues", true},
                       {"unit", "mm"}, {"ticks", 4}, {"legendSide", 1}, {"valueFormat", "-###.0#"},
                       {"outlined", true}, {"outlineColor", QColor(0, 0, 255)}, {"value", 25.0}};
    QTest::newRow("vertical slider") << "sliderV" << "CSliderV" << "CSliderBase"
        << QVariantMap{{"trackLength", 200}, {"minimum", 0.0}, {"maximum", 400.0}, {"realValues", false},
                       {"unit", "pixels"}, {"ticks", 8}, {"value", 200.0}};
    QTest::newRow("knob") << "knob" << "RoundButton" << "QWidget"
        << QVariantMap{{"knobSize", 80}, {"knobMargin", 4}, {"phi", 45}, {"buttonName", "RButtonBlueButterfly"},
                       {"outlined", true}, {"outlineColor", QColor(255, 0, 255)}};
    QTest::newRow("label") << "label" << "STText" << "QWidget" << QVariantMap{{"text", "Height (in pixels)"}};
    QTest::newRow("rotated label") << "rotatedLabel" << "STTextO" << "QWidget"
        << QVariantMap{{"text", "The horse is jumping"}, {"angle", -90}};
    QTest::newRow("button") << "button" << "TPB" << "QPushButton" << QVariantMap{{"text", "A very long button"}};
    QTest::newRow("popup") << "popup" << "TPUMenu" << "QComboBox"
        << QVariantMap{{"items", "Metres,Feet,Inches"}, {"lockRight", true}, {"count", 3}};
    QTest::newRow("up-down arrows") << "arrowsUD" << "ArrowUD" << "QWidget" << QVariantMap{};
    QTest::newRow("left-right arrows") << "arrowsLR" << "ArrowLR" << "QWidget" << QVariantMap{};
    QTest::newRow("numeric field") << "field" << "CEditNum" << "QWidget"
        << QVariantMap{{"realValues", true}, {"value", 6.14}, {"minimum", 5.2}, {"maximum", 15.0}, {"step", 0.1}};
    QTest::newRow("numeric field with arrows") << "combiStd" << "CombiEditNumStd" << "CombiEditNumBase"
        << QVariantMap{{"caption", "Relative height"}, {"realValues", false}, {"value", 7.0}, {"minimum", -3.0},
                       {"maximum", 20.0}, {"step", 2.0}};
    QTest::newRow("numeric field with up-down arrows") << "combiUD" << "CombiEditNumUD" << "CombiEditNumBase"
        << QVariantMap{{"caption", "Height (in pixels)"}, {"realValues", true}, {"value", 3.14}};
    QTest::newRow("numeric field with left-right arrows") << "combiLR" << "CombiEditNumLR" << "CombiEditNumBase"
        << QVariantMap{{"caption", "Width (pixels)"}};
    QTest::newRow("month grid") << "monthGrid" << "TCalendar" << "QTableWidget" << QVariantMap{{"rowCount", 6}, {"columnCount", 7}};
}

void TestDesignerForm::formGivesKitWidgetsWithItsProperties()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, baseClass);
    QFETCH(QVariantMap, properties);

    auto *widget = m_form->findChild<QWidget *>(object);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QVERIFY(widget->inherits(qPrintable(baseClass)));
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        const QVariant value = widget->property(qPrintable(it.key()));
        QVERIFY2(value.isValid(), qPrintable(it.key()));
        if (it.value().typeId() == QMetaType::Double)
            QVERIFY2(std::fabs(value.toDouble() - it.value().toDouble()) < 1e-9,
                     qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(value.toDouble())));
        else
            QCOMPARE(value, it.value());
    }
}

// A form of every control saved by the form builder Designer is made of and
// opened again: every control has the properties it had, and the month grid
// shows its month.
void TestDesignerForm::savedAndReopenedFormKeepsEveryProperty()
{
    QBuffer saved;
    QVERIFY(saved.open(QIODevice::WriteOnly));
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    QFormBuilder().save(&saved, m_form.get());
    qInstallMessageHandler(previous);
    // The plain form builder writes no enumeration of Qt's own (Designer
    // does); every property of the kit and of the grid's items is written.
    QStringList kitNames{QStringLiteral("textAlignment")};
    for (QWidget *control : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        kitNames << kitProperties(control).keys();
    for (const QString &warning : std::as_const(warnings)) {
        for (const QString &name : std::as_const(kitNames))
            QVERIFY2(!warning.contains(QStringLiteral("property %1 could not").arg(name)), qPrintable(warning));
    }
    saved.close();

    // Designer saves the controls placed on the form, not the parts each
    // control makes for itself, which the plain form builder writes too; and
    // it keeps the grid's cells without their texts, which it does not know.
    QDomDocument dom;
    QVERIFY(dom.setContent(saved.data()));
    const QDomNodeList widgets = dom.elementsByTagName(QStringLiteral("widget"));
    for (int i = 0; i < widgets.size(); ++i) {
        QDomElement widget = widgets.at(i).toElement();
        if (!kControls.contains(widget.attribute(QStringLiteral("class"))))
            continue;
        for (const QString &part : {QStringLiteral("widget"), QStringLiteral("layout")}) {
            for (QDomElement child = widget.firstChildElement(part); !child.isNull();
                 child = widget.firstChildElement(part))
                widget.removeChild(child);
        }
        if (widget.attribute(QStringLiteral("name")) != QLatin1String("monthGrid"))
            continue;
        for (QDomElement item = widget.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            for (QDomElement property = item.firstChildElement(QStringLiteral("property")); !property.isNull();
                 property = property.nextSiblingElement(QStringLiteral("property"))) {
                if (property.attribute(QStringLiteral("name")) == QLatin1String("text"))
                    item.removeChild(property);
            }
        }
    }
    saved.setData(dom.toByteArray());

    QVERIFY(saved.open(QIODevice::ReadOnly));
    QUiLoader uiLoader;
    uiLoader.addPluginPath(pluginFolder() + QStringLiteral("/designer"));
    const std::unique_ptr<QWidget> reopened(uiLoader.load(&saved));
    QVERIFY2(reopened, qPrintable(uiLoader.errorString()));
    for (QWidget *control : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!kControls.contains(QString::fromLatin1(control->metaObject()->className())))
            continue;
        auto *again = reopened->findChild<QWidget *>(control->objectName(), Qt::FindDirectChildrenOnly);
        QVERIFY2(again, qPrintable(control->objectName()));
        QCOMPARE(again->metaObject()->className(), control->metaObject()->className());
        QCOMPARE(kitProperties(again), kitProperties(control));
    }

    // The days are the grid's own: shown, the reopened grid has every one.
    auto *grid = reopened->findChild<QTableWidget *>(QStringLiteral("monthGrid"));
    QVERIFY(grid);
    reopened->show();
    QVERIFY(QTest::qWaitForWindowExposed(reopened.get()));
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(grid->columnCount(), 7);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            QVERIFY(grid->item(row, column));
            QVERIFY(grid->item(row, column)->text().toInt() > 0);
        }
    }
}

QTEST_MAIN(TestDesignerForm)
#include "tst_designerform.moc"
