// Another program's use of the installed kit, as a Qt programmer writes it: a
// form made in Qt Designer holding every control of the kit in a layout,
// compiled by uic and loaded again by QUiLoader through the kit's Designer
// plugin. It calls no set-up of the kit and places no picture: the controls
// must show, keep the form's values, draw their pictures and step by
// themselves, and the loader's controls must be the kit's own classes.
#include "ui_KitForm.h"

#include "dates/TCalendar.h"
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/KitLanguage.h"
#include "kit/Pictures.h"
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

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QUiLoader>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Every control of the form, with the class the kit gives it.
struct FormControl
{
    // The object name the form gives the control. Both forms are searched by it, and it also names
    // the loader-only rows.
    const char *name;
    // The exact meta-object the control must have. loaderMakesTheKitsOwnClasses compares the
    // pointer, so a class that only carries the same name does not match.
    const QMetaObject *kitClass;
};

// Every entry gives one row per form in everyControlShowsWithItsSize and one row in
// loaderMakesTheKitsOwnClasses, and retranslateChangesNoValue walks all of them. With 14 entries
// the first test has 28 rows.
const FormControl kControls[] = {
    {"sliderH", &CSliderH::staticMetaObject},
    {"sliderV", &CSliderV::staticMetaObject},
    {"knob", &RoundButton::staticMetaObject},
    {"label", &STText::staticMetaObject},
    {"rotatedLabel", &STTextO::staticMetaObject},
    {"button", &TPB::staticMetaObject},
    {"popup", &TPUMenu::staticMetaObject},
    {"arrowsUD", &ArrowUD::staticMetaObject},
    {"arrowsLR", &ArrowLR::staticMetaObject},
    {"field", &CEditNum::staticMetaObject},
    {"combiStd", &CombiEditNumStd::staticMetaObject},
    {"combiUD", &CombiEditNumUD::staticMetaObject},
    {"combiLR", &CombiEditNumLR::staticMetaObject},
    {"monthGrid", &TCalendar::staticMetaObject},
};

// Whether the opaque pixels of `picture` show unchanged somewhere in `shot`.
bool shows(const QImage &shot, const QImage &picture)
{
    // Tries every top-left position at which the whole picture fits inside the shot. A picture
    // wider or taller than the shot leaves the loops empty and yields false. The cost is the
    // shot's area times the picture's.
    for (int y = 0; y + picture.height() <= shot.height(); ++y) {
        for (int x = 0; x + picture.width() <= shot.width(); ++x) {
            bool all = true;
            for (int py = 0; all && py < picture.height(); ++py)
                for (int px = 0; all && px < picture.width(); ++px) {
                    const QRgb p = picture.pixel(px, py);
                    // A pixel with alpha below 255 matches anything, because the control blends it
                    // with what lies under it. An opaque pixel must equal the shot's red, green
                    // and blue exactly, with the alpha byte masked off on both sides.
                    all = qAlpha(p) < 255 || (shot.pixel(x + px, y + py) & 0xFFFFFF) == (p & 0xFFFFFF);
                }
            // The first position where every opaque pixel matches ends the search.
            if (all)
                return true;
        }
    }
    return false;
}

// The mean colour of the disc of `image` around its centre with a radius of
// `share` of its smaller side: the same whichever way the picture is turned.
QColor middleColour(const QImage &image, double share)
{
    // The centre is in pixel coordinates. For a 10 x 10 image it is (5, 5), and pixel (4, 4) is
    // measured from its own centre (4.5, 4.5), about 0.71 away.
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    // With a share of 0.3 and a 100 x 60 image, the radius is 18.
    const double radius = share * std::min(image.width(), image.height());
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts only when its centre lies within the radius.
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) > radius)
                continue;
            const QRgb p = image.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            ++count;
        }
    // An empty image, or a radius too small to reach any pixel's centre, selects nothing, so an
    // invalid colour is returned instead of a division by zero.
    if (count == 0)
        return QColor();
    // Each channel's mean is truncated toward zero.
    return QColor(int(red / count), int(green / count), int(blue / count));
}

// The values of the properties the kit's classes declare for `control` (not
// those of the Qt classes they derive from), by name.
QVariantMap kitProperties(const QWidget *control)
{
    // Walks from the control's own class up through its superclasses. It stops at the first class
    // whose name starts with 'Q', which is taken as where Qt's classes begin.
    QVariantMap values;
    for (const QMetaObject *meta = control->metaObject(); meta && meta->className()[0] != 'Q';
         meta = meta->superClass()) {
        // Starting at propertyOffset reads only the properties declared at this level, so each
        // inherited property is read once, at the class that declares it.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Properties that cannot be read are left out of the map.
            if (property.isReadable())
                values.insert(QString::fromLatin1(property.name()), property.read(control));
        }
    }
    // When two levels declare the same name, the superclass's value, inserted later, replaces the
    // subclass's.
    return values;
}

// Returns the line edit in which a numeric control shows its value: a CEditNum's own, or a
// combined field's through its CEditNum. Any other control, and a null one, gives null, which the
// caller's QVERIFY turns into a failure.
QLineEdit *entryOf(QWidget *control)
{
    if (auto *field = qobject_cast<CEditNum *>(control))
        return field->EF();
    if (auto *combi = qobject_cast<CombiEditNumBase *>(control))
        return combi->EditNumC()->EF();
    return nullptr;
}

} // namespace

// Checks one form made twice: by uic into m_window and by QUiLoader into m_loaded. Data-driven
// tests pick one of them through their "form" column. initTestCase must show both before any test
// runs.
class TestConsumer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyControlShowsWithItsSize_data();
    void everyControlShowsWithItsSize();
    void formValuesAreKept_data();
    void formValuesAreKept();
    void fieldShowsItsWholeValue_data();
    void fieldShowsItsWholeValue();
    void retranslateChangesNoValue();
    void sliderDrawsItsThumb_data();
    void sliderDrawsItsThumb();
    void knobDrawsItsPicture_data();
    void knobDrawsItsPicture();
    void arrowStepsItsField();
    void loaderMakesTheKitsOwnClasses_data();
    void loaderMakesTheKitsOwnClasses();
    void loaderControlsCastToKitClasses();
    void kitLanguageReachesLoadedControls_data();
    void kitLanguageReachesLoadedControls();

private:
    // The column of the form a row checks: "uic" or "loader"; eachForm adds
    // one row of each.
    void bothForms();
    // For tests whose only column is the form: one "uic" row and one "loader" row.
    void eachForm();
    // The named control of the chosen form, found at any depth, or null when the form has none by
    // that name.
    QWidget *control(const QString &form, const QString &name) const;

    // Parent of every control uic creates. It lives as long as the test object.
    QWidget m_window;
    // Holds uic's pointers to the controls. arrowStepsItsField uses them directly, and
    // retranslateChangesNoValue calls retranslateUi through it.
    Ui::KitForm m_ui;
    // Root of the loaded form, which owns its controls. It is released in cleanupTestCase.
    std::unique_ptr<QWidget> m_loaded;
};

void TestConsumer::initTestCase()
{
    m_ui.setupUi(&m_window);
    m_window.show();
    // Grabbed pictures and laid-out sizes are meaningful only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));

    QUiLoader loader;
    QFile form(QStringLiteral(KIT_FORM));
    QVERIFY(form.open(QIODevice::ReadOnly));
    m_loaded.reset(loader.load(&form));
    // On a failed load the message gives the loader's error and the folders it searched for
    // plugins.
    QVERIFY2(m_loaded, qPrintable(loader.errorString() + QStringLiteral("; plugin folders: ")
                                  + loader.pluginPaths().join(u',')));
    // Checks separately, through one of the kit's class names, that the kit's Designer plugin was
    // found.
    QVERIFY2(loader.availableWidgets().contains(QStringLiteral("CSliderH")),
             qPrintable(QStringLiteral("the kit's Designer plugin is not in ") + loader.pluginPaths().join(u',')));
    m_loaded->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_loaded.get()));
}

void TestConsumer::cleanupTestCase()
{
    // Puts language 0 back even when the language test stopped on an earlier row.
    KitLanguage::SetCurrent(0);
    // Destroys the loaded form and its controls while the application still exists.
    m_loaded.reset();
}

void TestConsumer::bothForms()
{
    // Declares only the column. Callers add the rows, with their own further columns.
    QTest::addColumn<QString>("form");
}

void TestConsumer::eachForm()
{
    bothForms();
    QTest::newRow("uic") << QStringLiteral("uic");
    QTest::newRow("loader") << QStringLiteral("loader");
}

QWidget *TestConsumer::control(const QString &form, const QString &name) const
{
    // Any form string other than "uic" selects the loaded form.
    const QWidget *root = form == QLatin1String("uic") ? &m_window : m_loaded.get();
    return root->findChild<QWidget *>(name);
}

void TestConsumer::everyControlShowsWithItsSize_data()
{
    bothForms();
    QTest::addColumn<QString>("name");
    // Rows are named like "uic sliderH" and "loader monthGrid".
    for (const char *form : {"uic", "loader"})
        for (const FormControl &c : kControls)
            QTest::addRow("%s %s", form, c.name) << QString::fromLatin1(form) << QString::fromLatin1(c.name);
}

void TestConsumer::everyControlShowsWithItsSize()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QWidget *widget = control(form, name);
    QVERIFY(widget);
    // isVisible is true only when the control and every ancestor are shown.
    QVERIFY(widget->isVisible());
    QVERIFY2(widget->sizeHint().isValid(), qPrintable(QStringLiteral("size hint %1x%2")
                                                          .arg(widget->sizeHint().width())
                                                          .arg(widget->sizeHint().height())));
    QVERIFY2(widget->width() > 0 && widget->height() > 0,
             qPrintable(QStringLiteral("laid out %1x%2").arg(widget->width()).arg(widget->height())));
    // The layout gives a control at least what it asks for at least.
    const QSize least = widget->minimumSizeHint().isValid() ? widget->minimumSizeHint() : widget->sizeHint();
    QVERIFY(widget->width() >= least.width() && widget->height() >= least.height());
}

void TestConsumer::formValuesAreKept_data()
{
    bothForms();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    for (const char *f : {"uic", "loader"}) {
        // The lambda captures the form, so every row name starts with "uic" or "loader" and
        // carries that form in its first column.
        const auto row = [f](const char *what, const char *name, const char *property, const QVariant &expected) {
            QTest::addRow("%s %s", f, what) << QString::fromLatin1(f) << QString::fromLatin1(name)
                                            << QByteArray(property) << expected;
        };
        row("slider value", "sliderH", "value", 25.0);
        row("slider minimum", "sliderH", "minimum", -50.0);
        row("slider maximum", "sliderH", "maximum", 150.0);
        row("slider unit", "sliderH", "unit", QStringLiteral("mm"));
        row("vertical slider value", "sliderV", "value", 200.0);
        row("knob angle", "knob", "phi", 45);
        row("knob picture", "knob", "buttonName", QStringLiteral("RButtonBlueButterfly"));
        row("label", "label", "text", QStringLiteral("Height (in pixels)"));
        row("rotated label", "rotatedLabel", "angle", -90);
        row("button", "button", "text", QStringLiteral("A very long button"));
        row("popup", "popup", "items", QStringLiteral("Metres,Feet,Inches"));
        row("popup anchor", "popup", "lockRight", true);
        row("field value", "field", "value", 6.14);
        row("field step", "field", "step", 0.1);
        row("combined field value", "combiStd", "value", 7.0);
        row("combined field step", "combiStd", "step", 2.0);
        row("combined field caption", "combiStd", "caption", QStringLiteral("Relative height"));
        row("real combined field", "combiUD", "value", 3.14);
    }
}

void TestConsumer::formValuesAreKept()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QWidget *widget = control(form, name);
    QVERIFY(widget);
    const QVariant value = widget->property(property.constData());
    QVERIFY2(value.isValid(), "no such property");
    // A double is compared relatively. A value stored as 6.1400000000000006 still passes for 6.14,
    // while ints, booleans and strings must compare equal.
    if (expected.typeId() == QMetaType::Double)
        QVERIFY2(qFuzzyCompare(value.toDouble(), expected.toDouble()),
                 qPrintable(QStringLiteral("%1 instead of %2").arg(value.toDouble()).arg(expected.toDouble())));
    else
        QCOMPARE(value, expected);
}

void TestConsumer::fieldShowsItsWholeValue_data()
{
    bothForms();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    for (const char *f : {"uic", "loader"}) {
        const QString form = QString::fromLatin1(f);
        QTest::addRow("%s real field", f) << form << QStringLiteral("field") << QStringLiteral("6.14");
        // A whole value must show without decimals: "7", not "7.0".
        QTest::addRow("%s whole combined field", f) << form << QStringLiteral("combiStd") << QStringLiteral("7");
        QTest::addRow("%s real combined field", f) << form << QStringLiteral("combiUD") << QStringLiteral("3.14");
    }
}

void TestConsumer::fieldShowsItsWholeValue()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QLineEdit *entry = entryOf(control(form, name));
    QVERIFY(entry);
    QCOMPARE(entry->text(), shown);
}

void TestConsumer::retranslateChangesNoValue()
{
    // Snapshot of every kit property of the uic form's controls before retranslation.
    QMap<QString, QVariantMap> before;
    for (const FormControl &c : kControls)
        before.insert(QString::fromLatin1(c.name), kitProperties(control(QStringLiteral("uic"), QString::fromLatin1(c.name))));
    // retranslateUi applies the form's translatable strings again. No property read before may
    // change because of it.
    m_ui.retranslateUi(&m_window);
    for (const FormControl &c : kControls) {
        const QString name = QString::fromLatin1(c.name);
        const QVariantMap after = kitProperties(control(QStringLiteral("uic"), name));
        // Only properties present before are checked. One missing afterwards reads as an invalid
        // variant and fails unless it was invalid before too.
        for (auto it = before.value(name).cbegin(); it != before.value(name).cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1.%2 went from %3 to %4")
                                    .arg(name, it.key(), it.value().toString(), after.value(it.key()).toString())));
    }
}

void TestConsumer::sliderDrawsItsThumb_data()
{
    eachForm();
}

void TestConsumer::sliderDrawsItsThumb()
{
    QFETCH(QString, form);
    QWidget *slider = control(form, QStringLiteral("sliderH"));
    QVERIFY(slider);
    // The legend below the track points the thumb up.
    const QPixmap *thumb = Pictures::PointeurUp();
    // A null picture would mean the kit's pictures were not available in this program without any
    // set-up of the kit.
    QVERIFY2(thumb, "the kit has no thumb picture");
    // The shot has no alpha. The thumb keeps its alpha so that shows() can skip its transparent
    // pixels.
    QVERIFY(shows(slider->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  thumb->toImage().convertToFormat(QImage::Format_ARGB32)));
}

void TestConsumer::knobDrawsItsPicture_data()
{
    eachForm();
}

void TestConsumer::knobDrawsItsPicture()
{
    QFETCH(QString, form);
    auto *knob = qobject_cast<RoundButton *>(control(form, QStringLiteral("knob")));
    QVERIFY(knob);
    const QPixmap *face = Pictures::RButtonBlueButterfly();
    QVERIFY2(face, "the kit has no knob picture");
    // The middle of the face, whichever way it is turned, against the middle
    // of what the knob's canvas shows.
    const QColor expected = middleColour(face->toImage().convertToFormat(QImage::Format_RGB32), 0.3);
    const QColor shown = middleColour(knob->Cnvs()->grab().toImage().convertToFormat(QImage::Format_RGB32), 0.3);
    // The sum of the channel differences. For example, (100, 120, 200) shown for (110, 115, 180)
    // gives 10 + 5 + 20 = 35, which passes the limit of 60.
    const int distance = std::abs(expected.red() - shown.red()) + std::abs(expected.green() - shown.green())
                         + std::abs(expected.blue() - shown.blue());
    QVERIFY2(distance < 60, qPrintable(QStringLiteral("the knob's middle is %1, its picture's %2")
                                           .arg(shown.name(), expected.name())));
}

void TestConsumer::arrowStepsItsField()
{
    // Uses the uic form only. The form gives this field a step of 2, so one click adds 2.
    CombiEditNumStd *combi = m_ui.combiStd;
    QToolButton *up = combi->ArrowUDC()->upArrow();
    QVERIFY(up->isVisible());
    const double before = combi->GetValue();
    QTest::mouseClick(up, Qt::LeftButton);
    // From the form's 7, one click gives 9, which is exact in a double.
    QCOMPARE(combi->GetValue(), before + 2);
    // QString::number(9.0) gives "9", which matches the field's whole-value display.
    QCOMPARE(combi->EditNumC()->EF()->text(), QString::number(before + 2));
}

void TestConsumer::loaderMakesTheKitsOwnClasses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    // Loader-only rows, named after the control alone. The index finds the expected class.
    for (int i = 0; i < int(std::size(kControls)); ++i)
        QTest::newRow(kControls[i].name) << QString::fromLatin1(kControls[i].name) << i;
}

void TestConsumer::loaderMakesTheKitsOwnClasses()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QWidget *widget = m_loaded->findChild<QWidget *>(name);
    QVERIFY(widget);
    // One kit in the process: the loader's control is of this program's class.
    QCOMPARE(widget->metaObject(), kControls[index].kitClass);
    // cast follows the meta-object's superclass chain, so it passes only if the widget is an
    // instance of that class.
    QVERIFY(kControls[index].kitClass->cast(widget));
}

void TestConsumer::loaderControlsCastToKitClasses()
{
    QWidget *slider = m_loaded->findChild<QWidget *>(QStringLiteral("sliderH"));
    // qobject_cast and a typed findChild must both find the same widget.
    QVERIFY(qobject_cast<CSliderH *>(slider));
    QCOMPARE(m_loaded->findChild<CSliderH *>(QStringLiteral("sliderH")), slider);
    QVERIFY(qobject_cast<RoundButton *>(m_loaded->findChild<QWidget *>(QStringLiteral("knob"))));
    QVERIFY(m_loaded->findChild<CombiEditNumStd *>(QStringLiteral("combiStd")));
    QVERIFY(m_loaded->findChild<TCalendar *>(QStringLiteral("monthGrid")));
}

void TestConsumer::kitLanguageReachesLoadedControls_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("increase");
    // French is language 1 and German is 2. English, language 0, comes last so that later tests
    // see the default again.
    QTest::newRow("French") << 1 << QStringLiteral("Augmenter");
    QTest::newRow("German") << 2 << QStringLiteral("Erhöhen");
    QTest::newRow("English") << 0 << QStringLiteral("Increase");
}

void TestConsumer::kitLanguageReachesLoadedControls()
{
    QFETCH(int, language);
    QFETCH(QString, increase);
    auto *arrows = qobject_cast<ArrowUD *>(m_loaded->findChild<QWidget *>(QStringLiteral("arrowsUD")));
    QVERIFY(arrows);
    // The language is changed after the loader made the control, so the change must reach controls
    // that already exist.
    KitLanguage::SetCurrent(language);
    // The up arrow's accessible name is the translated word the row expects.
    QAccessibleInterface *up = QAccessible::queryAccessibleInterface(arrows->UpArrow());
    QVERIFY(up);
    QCOMPARE(up->text(QAccessible::Name), increase);
}

QTEST_MAIN(TestConsumer)

#include "main.moc"
