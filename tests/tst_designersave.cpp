// Forms saved by Qt Designer's own save code, with the kit's plugin loaded as
// Designer loads it (the build runs tests/designersave on tests/forms), then
// compiled by uic and loaded by QUiLoader, as a program uses them: every
// control keeps every property the form gave it, and the popup its rows. One
// form gives the popup its rows by `items`, as the earlier plugin saved them,
// and Designer's property editor gives it new ones; the other gives them as
// the combo box's own <item> rows, as Designer's "Edit Items" writes them.
#include "kit/TPUMenu.h"
#include "support/KitProperties.h"

#include "ui_kitrowssaved.h"
#include "ui_kitsaved.h"

#include <QDomDocument>
#include <QFile>
#include <QUiLoader>
#include <QtTest>

#include <memory>

namespace {

const char *const kControls[] = {"sliderH", "sliderV", "knob",  "label",    "rotatedLabel", "button", "popup",
                                 "arrowsUD", "arrowsLR", "field", "combiStd", "combiUD",      "combiLR", "monthGrid"};

std::unique_ptr<QWidget> load(const QString &path)
{
    QUiLoader loader;
    loader.addPluginPath(QStringLiteral(QUORVANE_PLUGIN_DIR "/designer"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return std::unique_ptr<QWidget>(loader.load(&file));
}

// The texts of the <item> rows the saved form gives the widget `name`.
QStringList savedRows(const QString &path, const QString &name)
{
    QFile file(path);
    QDomDocument dom;
    if (!file.open(QIODevice::ReadOnly) || !dom.setContent(&file))
        return {QStringLiteral("(unreadable)")};
    QStringList rows;
    const QDomNodeList widgets = dom.elementsByTagName(QStringLiteral("widget"));
    for (int i = 0; i < widgets.size(); ++i) {
        const QDomElement widget = widgets.at(i).toElement();
        if (widget.attribute(QStringLiteral("name")) != name)
            continue;
        for (QDomElement item = widget.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            rows << item.firstChildElement(QStringLiteral("property")).firstChildElement(QStringLiteral("string")).text();
    }
    return rows;
}

} // namespace

class TestDesignerSave : public QObject
{
    Q_OBJECT

private slots:
    void savedFormHoldsThePopupsRows_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("rows by items, new ones typed in")
            << QStringLiteral(QUORVANE_SAVED_FORMS "/kitsaved.ui")
            << QStringList{QStringLiteral("Metres"), QStringLiteral("Feet"), QStringLiteral("Inches"),
                           QStringLiteral("Yards")};
        QTest::newRow("item rows") << QStringLiteral(QUORVANE_SAVED_FORMS "/kitrowssaved.ui")
                                   << QStringList{QStringLiteral("Metres"), QStringLiteral("Feet"),
                                                  QStringLiteral("Inches")};
    }
    void savedFormHoldsThePopupsRows()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, rows);
        QCOMPARE(savedRows(saved, QStringLiteral("popup")), rows);
    }

    void everyPropertyIsKept_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("compiled");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("rows");
        for (const bool compiled : {true, false}) {
            for (const char *form : {"kit", "kitrows"}) {
                const QString rows = qstrcmp(form, "kit") == 0 ? QStringLiteral("Metres,Feet,Inches,Yards")
                                                              : QStringLiteral("Metres,Feet,Inches");
                for (const char *control : kControls)
                    QTest::addRow("%s, %s, %s", compiled ? "uic" : "QUiLoader", form, control)
                        << QString::fromLatin1(form) << compiled << QString::fromLatin1(control) << rows;
            }
        }
    }
    void everyPropertyIsKept()
    {
        QFETCH(QString, form);
        QFETCH(bool, compiled);
        QFETCH(QString, control);
        QFETCH(QString, rows);

        // What the form Designer opened gives, loaded from its own file.
        const std::unique_ptr<QWidget> original = load(QStringLiteral(QUORVANE_FORMS "/") + form + QStringLiteral(".ui"));
        QVERIFY(original);
        QWidget *before = original->findChild<QWidget *>(control);
        QVERIFY(before);
        QVariantMap expected = kitProperties(before);
        if (control == QLatin1String("popup"))
            expected.insert(QStringLiteral("items"), rows);

        std::unique_ptr<QWidget> saved;
        if (compiled) {
            saved = std::make_unique<QWidget>();
            if (form == QLatin1String("kit"))
                Ui::KitForm().setupUi(saved.get());
            else
                Ui::KitRowsForm().setupUi(saved.get());
        } else {
            saved = load(QStringLiteral(QUORVANE_SAVED_FORMS "/") + form + QStringLiteral("saved.ui"));
            QVERIFY(saved);
        }
        QWidget *after = saved->findChild<QWidget *>(control);
        QVERIFY(after);
        QCOMPARE(after->metaObject()->className(), before->metaObject()->className());
        QCOMPARE(kitProperties(after), expected);

        // The popup is as wide as its rows, the new ones included.
        if (auto *popup = qobject_cast<TPUMenu *>(after)) {
            TPUMenu measured;
            measured.setItems(rows);
            QCOMPARE(popup->sizeHint(), measured.sizeHint());
        }
    }
};

QTEST_MAIN(TestDesignerSave)
#include "tst_designersave.moc"
