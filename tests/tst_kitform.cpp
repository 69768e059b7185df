// The kit's controls in forms compiled by uic, as a Qt programmer uses them:
// a form laid out by hand (every control in a column, properties in
// alphabetical order) and one placed as Designer saves it (properties in the
// order the controls declare them). No kit set-up is called: the forms' own
// setupUi and retranslateUi are all that runs.
#include "dates/TCalendar.h"
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "kit/UpDownArrows.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"
#include "support/KitProperties.h"

// The form placed as Designer saves it names no headers: the includes above serve it.
#include "ui_kit.h"
#include "ui_kitlayout.h"

#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

enum Form { Placed, LaidOut };

// A form compiled by uic, set up on a widget of its own.
std::unique_ptr<QWidget> setUp(Form form)
{
    auto widget = std::make_unique<QWidget>();
    if (form == Placed)
        Ui::KitForm().setupUi(widget.get());
    else
        Ui::KitLayoutForm().setupUi(widget.get());
    return widget;
}

const char *const kKitClasses[] = {"CSliderH",       "CSliderV",        "RoundButton",    "STText",
                                   "STTextO",        "TPB",             "TPUMenu",        "ArrowUD",
                                   "ArrowLR",        "CEditNum",        "CombiEditNumStd", "CombiEditNumUD",
                                   "CombiEditNumLR", "TCalendar"};

QList<QWidget *> kitControls(QWidget *form)
{
    QList<QWidget *> controls;
    for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        for (const char *name : kKitClasses) {
            if (qstrcmp(child->metaObject()->className(), name) == 0)
                controls << child;
        }
    }
    return controls;
}

} // namespace

Q_DECLARE_METATYPE(Form)

class TestKitForm : public QObject
{
    Q_OBJECT

private slots:
    void formKeepsItsValues_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QVariantMap>("properties");
        const QList<std::pair<const char *, QVariantMap>> rows{
            {"sliderH",
             {{"trackLength", 240}, {"minimum", -50.0}, {"maximum", 150.0}, {"realValues", true}, {"unit", "mm"},
              {"ticks", 4}, {"legendSide", 1}, {"valueFormat", "-###.0#"}, {"outlined", true},
              {"outlineColor", QColor(0, 0, 255)}, {"value", 25.0}}},
            {"sliderV",
             {{"trackLength", 200}, {"minimum", 0.0}, {"maximum", 400.0}, {"realValues", false}, {"unit", "pixels"},
              {"ticks", 8}, {"value", 200.0}}},
            {"knob",
             {{"knobSize", 80}, {"knobMargin", 4}, {"phi", 45}, {"buttonName", "RButtonBlueButterfly"},
              {"outlined", true}, {"outlineColor", QColor(255, 0, 255)}}},
            {"label", {{"text", "Height (in pixels)"}}},
            {"rotatedLabel", {{"text", "The horse is jumping"}, {"angle", -90}}},
            {"button", {{"text", "A very long button"}}},
            {"popup", {{"items", "Metres,Feet,Inches"}, {"lockRight", true}, {"count", 3}}},
            {"field", {{"realValues", true}, {"value", 6.14}, {"minimum", 5.2}, {"maximum", 15.0}, {"step", 0.1}}},
            {"combiStd",
             {{"caption", "Relative height"}, {"realValues", false}, {"value", 7.0}, {"minimum", -3.0},
              {"maximum", 20.0}, {"step", 2.0}}},
            {"combiUD", {{"caption", "Height (in pixels)"}, {"realValues", true}, {"value", 3.14}}},
            {"combiLR", {{"caption", "Width (pixels)"}}},
        };
        for (const Form form : {Placed, LaidOut}) {
            for (const auto &[object, properties] : rows)
                QTest::addRow("%s, %s", form == Placed ? "placed" : "laid out", object)
                    << form << QString::fromLatin1(object) << properties;
        }
    }
    void formKeepsItsValues()
    {
        QFETCH(Form, form);
        QFETCH(QString, object);
        QFETCH(QVariantMap, properties);
        const std::unique_ptr<QWidget> widget = setUp(form);
        auto *control = widget->findChild<QWidget *>(object);
        QVERIFY(control);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            const QVariant value = control->property(qPrintable(it.key()));
            QVERIFY2(value.isValid(), qPrintable(it.key()));
            if (it.value().typeId() == QMetaType::Double)
                QVERIFY2(std::fabs(value.toDouble() - it.value().toDouble()) < 1e-9,
                         qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(value.toDouble())));
            else
                QCOMPARE(value, it.value());
        }
        // Shown and painted, the controls keep them: a slider reports the value its thumb shows.
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        QTest::qWait(20);
        if (properties.contains(QStringLiteral("value")))
            QVERIFY(std::fabs(control->property("value").toDouble() - properties.value("value").toDouble()) < 1e-9);
    }

    // A numeric field shows the whole value the form gave it.
    void fieldShowsItsWholeValue_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("shown");
        for (const Form form : {Placed, LaidOut}) {
            const char *name = form == Placed ? "placed" : "laid out";
            QTest::addRow("%s, field", name) << form << "field" << "6.14";
            QTest::addRow("%s, field with arrows", name) << form << "combiStd" << "7";
            QTest::addRow("%s, field with up-down arrows", name) << form << "combiUD" << "3.14";
        }
    }
    void fieldShowsItsWholeValue()
    {
        QFETCH(Form, form);
        QFETCH(QString, object);
        QFETCH(QString, shown);
        const std::unique_ptr<QWidget> widget = setUp(form);
        QWidget *control = widget->findChild<QWidget *>(object);
        QVERIFY(control);
        auto *field = qobject_cast<CEditNum *>(control);
        if (!field)
            field = static_cast<CombiEditNumBase *>(control)->EditNumC();
        QCOMPARE(field->EF()->text(), shown);
    }

    // retranslateUi, which a program runs at each change of language, sets
    // the texts again and changes no value.
    void retranslateChangesNoValue_data()
    {
        QTest::addColumn<Form>("form");
        QTest::newRow("placed") << Placed;
        QTest::newRow("laid out") << LaidOut;
    }
    void retranslateChangesNoValue()
    {
        QFETCH(Form, form);
        QWidget widget;
        Ui::KitForm placed;
        Ui::KitLayoutForm laidOut;
        if (form == Placed)
            placed.setupUi(&widget);
        else
            laidOut.setupUi(&widget);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::qWait(20);
        const QList<QWidget *> controls = kitControls(&widget);
        QCOMPARE(controls.size(), 14);
        QList<QVariantMap> before;
        for (QWidget *control : controls)
            before << kitProperties(control);
        if (form == Placed)
            placed.retranslateUi(&widget);
        else
            laidOut.retranslateUi(&widget);
        QTest::qWait(20);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(kitProperties(controls.at(i)), before.at(i));
    }

    // In the laid-out form every control is seen whole: its size hint is
    // valid and the layout gives it at least that.
    void everyControlIsLaidOutWhole()
    {
        QWidget widget;
        Ui::KitLayoutForm ui;
        ui.setupUi(&widget);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QList<QWidget *> controls = kitControls(&widget);
        QCOMPARE(controls.size(), 14);
        for (QWidget *control : controls) {
            const QString name = control->objectName();
            const QSize hint = control->sizeHint();
            QVERIFY2(control->isVisible(), qPrintable(name));
            QVERIFY2(hint.isValid() && !hint.isEmpty(), qPrintable(name));
            QVERIFY2(control->width() >= hint.width() && control->height() >= hint.height(), qPrintable(name));
        }
    }

    // An arrow of a combined field steps its field, with the form's step.
    void arrowStepsItsField()
    {
        QWidget widget;
        Ui::KitLayoutForm ui;
        ui.setupUi(&widget);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QSignalSpy reports(ui.combiStd, &CombiEditNumBase::CValueChanged);
        QTest::mouseClick(ui.combiStd->ArrowUDC()->upArrow(), Qt::LeftButton);
        QCOMPARE(ui.combiStd->GetValue(), 9.0);
        QCOMPARE(ui.combiStd->EditNumC()->EF()->text(), QStringLiteral("9"));
        QCOMPARE(reports.count(), 1);
    }
};

QTEST_MAIN(TestKitForm)
#include "tst_kitform.moc"
