// What a screen reader finds in the program, through Qt's accessibility
// interfaces as a reader's bridge uses them: names in every window and
// language, the kit controls' roles and values, values set and arrows
// pressed the reader's way.
#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dates/TCalendar.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/HTMLViewer.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/DesktopUi.h"
#include "kit/KitLanguage.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "kit/UiService.h"
#include "kit/UiService_p.h"
#include "kit/UpDownArrows.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"
#include "platform/Date.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "support/ImageChecks.h"
#include "support/KitPaints.h"
#include "support/ModalDialogs.h"
#include "support/ShellFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

void setLanguage(qint32 language)
{
    ZizavBasic::Langage = language;
    ZizavBasic::SetLangage();
}

// The roles a sighted user reads a name or a text beside; containers (a
// client area, a group, a filler) and scroll bars have none to read.
bool needsName(const QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::Graphic:
        // The icon of Qt's own message box goes with the box's kind, which
        // the box's role tells.
        if (iface->object() && iface->object()->objectName().startsWith(QLatin1String("qt_")))
            return false;
        Q_FALLTHROUGH();
    case QAccessible::StaticText:
        // A shown label or picture that a reader meets without a name is
        // noise: one that shows nothing is hidden from it.
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::ProgressBar:
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::Cell:
    case QAccessible::ColumnHeader:
        return true;
    default:
        return false;
    }
}

QString describe(const QAccessibleInterface *iface)
{
    const QObject *object = iface->object();
    return QStringLiteral("%1 %2 (%3)")
        .arg(QAccessible::Role(iface->role()))
        .arg(object ? object->objectName() : QString())
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("item"));
}

// Every shown control or text below `iface` that a reader would hear without a name.
void collectUnnamed(QAccessibleInterface *iface, QStringList &unnamed, int depth = 0)
{
    QVERIFY2(depth < 40, "the accessible tree runs too deep");
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || child->state().invisible || child->rect().isEmpty())
            continue;
        // A menu bar's item is read with its menu; separators carry nothing.
        if (child->role() == QAccessible::Separator)
            continue;
        if (needsName(child) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(child);
        collectUnnamed(child, unnamed, depth + 1);
    }
}

QStringList unnamedIn(QWidget *window)
{
    QStringList unnamed;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    if (!iface)
        return {QStringLiteral("no interface for the window")};
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << describe(iface);
    collectUnnamed(iface, unnamed);
    return unnamed;
}

// Every value-change event a reader would be told of, while a test listens.
QList<QPair<QObject *, double>> g_valueEvents;

void recordValueEvent(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ValueChanged)
        g_valueEvents.append({event->object(), static_cast<QAccessibleValueChangeEvent *>(event)->value().toDouble()});
}

// Every focus a reader would be told of, while a test listens, as the name
// of what has it, and "selected" when it is.
QStringList g_focusEvents;
// The object each of those events came from, as a reader tells them apart.
QList<QAccessible::Id> g_focusIds;

void recordFocusEvent(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface)
        return;
    g_focusEvents << iface->text(QAccessible::Name) + (iface->state().selected ? QStringLiteral(" selected") : QString());
    g_focusIds << QAccessible::uniqueId(iface);
}

// Shows the date dialog at `seconds` in `language`, lets `look` read it once
// it is up, and closes it.
void lookAtDateDialog(qint32 language, double seconds, const std::function<void(DlgDate &)> &look)
{
    setLanguage(language);
    DlgDate &dialog = DlgDate::Instance();
    dialog.SetTotalSeconds(seconds);
    ModalDialogs::whenShown(dialog, [&dialog, &look] {
        look(dialog);
        dialog.hide();
    });
    dialog.ShowModal();
}

enum class Window { Main, Preferences, About, Update, Date, AskYear, AskMonth, MessageBox };

// The value the owner of an arrow pair shows: the knob's degrees or the field's value.
double ownerValue(QWidget *owner)
{
    if (auto *knob = qobject_cast<RoundButton *>(owner))
        return knob->Phi();
    if (auto *field = qobject_cast<CombiEditNumBase *>(owner))
        return field->GetValue();
    return std::nan("");
}

QWidget *arrowOf(QWidget *owner, bool increase)
{
    if (auto *knob = qobject_cast<RoundButton *>(owner))
        return increase ? knob->UDRot()->upArrow() : knob->UDRot()->downArrow();
    if (auto *pair = owner->findChild<UpDownArrows *>())
        return increase ? pair->upArrow() : pair->downArrow();
    if (auto *pair = owner->findChild<ArrowUD *>())
        return increase ? pair->UpArrow() : pair->DownArrow();
    if (auto *pair = owner->findChild<ArrowLR *>())
        return increase ? pair->RightArrow() : pair->LeftArrow();
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(QList<QWidget *>)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fixture = ShellFixture::withApplicationOpen();
        MW &window = MW::Instance();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        KitPaints::deliverReports();
    }

    void cleanupTestCase() { MW::Instance().hide(); }

    void cleanup() { setLanguage(0); }

    void everyShownControlHasAName_data()
    {
        QTest::addColumn<qint32>("language");
        QTest::addColumn<Window>("window");
        const std::pair<const char *, Window> windows[] = {
            {"main window", Window::Main}, {"preferences", Window::Preferences}, {"about box", Window::About},
            {"update check", Window::Update}, {"date dialog", Window::Date}, {"year question", Window::AskYear},
            {"month question", Window::AskMonth}, {"message box", Window::MessageBox}};
        const char *languages[] = {"English", "French", "German"};
        for (qint32 language = 0; language < 3; ++language) {
            for (const auto &[name, window] : windows)
                QTest::addRow("%s, %s", name, languages[language]) << language << window;
        }
    }

    void everyShownControlHasAName()
    {
        QFETCH(qint32, language);
        QFETCH(Window, window);
        setLanguage(language);
        QStringList unnamed;
        const auto walk = [&unnamed](QDialog &dialog) {
            ModalDialogs::whenShown(dialog, [&unnamed, &dialog] {
                unnamed = unnamedIn(&dialog);
                dialog.hide();
            });
        };
        switch (window) {
        case Window::Main:
            unnamed = unnamedIn(&MW::Instance());
            break;
        case Window::Preferences:
            walk(PrefsDlg::Instance());
            PrefsDlg::Instance().ShowModal();
            break;
        case Window::About:
            walk(AboutDlg::Instance());
            AboutDlg::Instance().ShowModal();
            break;
        case Window::Update:
            walk(UpdateDlg::Instance());
            UpdateDlg::Instance().ShowModal();
            break;
        case Window::Date:
            walk(DlgDate::Instance());
            DlgDate::Instance().ShowModal();
            break;
        case Window::AskYear:
        case Window::AskMonth:
            DlgAskDate::Instance().SetChoix(window == Window::AskYear ? 0 : 1);
            DlgAskDate::Instance().SetYear(2026);
            DlgAskDate::Instance().SetMonth(2);
            walk(DlgAskDate::Instance());
            DlgAskDate::Instance().ShowModal();
            break;
        case Window::MessageBox: {
            // The program's own boxes, as the desktop shows them.
            DesktopUi desktop;
            UiService::setBackend(&desktop);
            QTimer::singleShot(0, this, [&unnamed] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                unnamed = unnamedIn(box);
                box->reject();
            });
            UiService::MsgBox(ZizavBasic::StrEditNumMax, 48);
            UiService::setBackend(&m_fixture->ui);
            break;
        }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    void kitControlsReadAsTheyShow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        for (const char *slider : {"CSliderH1", "CSliderH2", "CSliderV1", "CSliderV2"})
            QTest::newRow(slider) << QString::fromLatin1(slider) << QAccessible::Slider;
        for (const char *knob : {"RoundButton1", "RoundButton2"})
            QTest::newRow(knob) << QString::fromLatin1(knob) << QAccessible::Dial;
    }

    void kitControlsReadAsTheyShow()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        auto *widget = MW::Instance().findChild<QWidget *>(control);
        QVERIFY(widget);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->role(), role);
        QAccessibleValueInterface *value = iface->valueInterface();
        QVERIFY(value);
        if (auto *slider = qobject_cast<CSliderBase *>(widget)) {
            QCOMPARE(value->currentValue().toDouble(), slider->GetValue());
            QCOMPARE(value->minimumValue().toDouble(), slider->MinValue());
            QCOMPARE(value->maximumValue().toDouble(), slider->MaxValue());
            QCOMPARE(value->minimumStepSize().toDouble(), (slider->MaxValue() - slider->MinValue()) / slider->kTicks());
            QCOMPARE(iface->text(QAccessible::Value), slider->valueText());
            QCOMPARE(iface->text(QAccessible::Description), slider->valueText());
            // The value text a sighted user reads carries the unit.
            QVERIFY(iface->text(QAccessible::Value).endsWith(slider->StrUnity()));
            // The canvas is the slider's own surface, not a nameless child.
            QCOMPARE(iface->childCount(), 0);
        } else {
            auto *knob = qobject_cast<RoundButton *>(widget);
            QVERIFY(knob);
            // In the whole degrees the label shows, not the radians it reports.
            QCOMPARE(value->currentValue().toDouble(), double(knob->Phi()));
            QCOMPARE(value->minimumValue().toDouble(), 0.0);
            QCOMPARE(value->maximumValue().toDouble(), 359.0);
            QCOMPARE(value->minimumStepSize().toDouble(), 1.0);
            QCOMPARE(iface->text(QAccessible::Value), QString::number(knob->Phi()) + QChar(0x00B0));
            QCOMPARE(iface->text(QAccessible::Description), iface->text(QAccessible::Value));
            // Its children are the degree label, which a reader reads where
            // no value text reaches it, and the pair of arrows, a group of
            // two buttons.
            QCOMPARE(iface->childCount(), 2);
            QCOMPARE(iface->child(0)->object(), knob->STDegre());
            QCOMPARE(iface->child(0)->text(QAccessible::Name), iface->text(QAccessible::Value));
            QCOMPARE(iface->child(1)->object(), knob->UDRot());
            QCOMPARE(iface->child(1)->role(), QAccessible::Grouping);
            QCOMPARE(iface->child(1)->childCount(), 2);
        }
    }

    void turnedTextsReadTheirText()
    {
        MW &window = MW::Instance();
        for (STTextO *text : {window.STTextO1, window.STTextO2, window.STTextO3, window.STTextO4}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(text);
            QCOMPARE(iface->role(), QAccessible::StaticText);
            QVERIFY(!text->Text().isEmpty());
            QCOMPARE(iface->text(QAccessible::Name), text->Text());
        }
    }

    // A reader's value moves the control as a press would: one report, after
    // the paint, written once into the log, and the picture its own SetValue
    // draws for that value.
    void settingAValueReportsOnce_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("reported");
        QTest::newRow("integer slider") << "CSliderH1" << 750.0 << 0.0;
        QTest::newRow("real slider") << "CSliderH2" << -250.0 << 0.0;
        QTest::newRow("vertical integer slider") << "CSliderV1" << 120.0 << 0.0;
        QTest::newRow("vertical real slider") << "CSliderV2" << 600.0 << 0.0;
        QTest::newRow("slider past its maximum") << "CSliderH1" << 1e9 << 1500.0;
        QTest::newRow("slider below its minimum") << "CSliderV2" << -1e9 << -1000.0;
        // A reader sets a knob in degrees; the knob reports radians.
        QTest::newRow("knob") << "RoundButton1" << 57.0 << 57 * RoundButton::kPi / 180;
        QTest::newRow("knob past a turn") << "RoundButton2" << 401.0 << 41 * RoundButton::kPi / 180;
        QTest::newRow("knob backwards") << "RoundButton2" << -29.4 << 331 * RoundButton::kPi / 180;
    }

    void settingAValueReportsOnce()
    {
        QFETCH(QString, control);
        QFETCH(double, value);
        QFETCH(double, reported);
        MW &window = MW::Instance();
        auto *widget = window.findChild<QWidget *>(control);
        QVERIFY(widget);
        QSignalSpy reports(widget, SIGNAL(ValueChanged(double)));
        const int logLines = window.TextArea1->blockCount();

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        iface->valueInterface()->setCurrentValue(value);
        // Nothing is reported before the control has painted the new value.
        QCOMPARE(reports.count(), 0);
        QTRY_COMPARE(reports.count(), 1);
        QTest::qWait(50);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(window.TextArea1->blockCount(), logLines + 1);
        QVERIFY(window.TextArea1->document()->lastBlock().text().startsWith(widget->accessibleName() + " = "));

        const double got = reports.first().first().toDouble();
        if (auto *knob = qobject_cast<RoundButton *>(widget))
            QCOMPARE(iface->valueInterface()->currentValue().toDouble(), double(knob->Phi()));
        else
            QCOMPARE(iface->valueInterface()->currentValue().toDouble(), got);
        if (auto *slider = qobject_cast<CSliderBase *>(widget)) {
            // Within a pixel's worth of the value asked for, or the bound it was held to.
            if (reported != 0.0)
                QCOMPARE(got, reported);
            else
                QVERIFY(std::abs(got - value) <= (slider->MaxValue() - slider->MinValue()) / slider->Largeur() + 1e-9);
            const QImage setByReader = ImageChecks::canvasImage(slider->Cnvs());
            const double own = std::abs(value) > 1e6 ? reported : value;
            if (slider->Type() == CSliderBase::IntegerValue)
                slider->SetValue(qint32(own));
            else
                slider->SetValue(own);
            KitPaints::deliverReports();
            QCOMPARE(ImageChecks::canvasImage(slider->Cnvs()), setByReader);
            // The same value again is no new report.
            QCOMPARE(reports.count(), 1);
        } else {
            auto *knob = qobject_cast<RoundButton *>(widget);
            QCOMPARE(got, reported);
            const QImage setByReader = ImageChecks::canvasImage(knob->Cnvs());
            RoundButton twin;
            twin.Resize(knob->Size(), knob->Margin(), knob->Phi(), knob->ButtonName());
            twin.show();
            QVERIFY(QTest::qWaitForWindowExposed(&twin));
            QCOMPARE(ImageChecks::canvasImage(twin.Cnvs()), setByReader);
            QCOMPARE(knob->STDegre()->text(), twin.STDegre()->text());
        }
    }

    // A reader is told of each report, on the report's own road; without a
    // reader nothing is sent. The offscreen platform has no accessibility
    // bridge to activate: there only the silence is checked, and the
    // program's run under a real reader checks the rest.
    void valueChangesAreTold()
    {
        MW &window = MW::Instance();
        QAccessible::installUpdateHandler(&recordValueEvent);
        QAccessible::setActive(true);
        const bool listening = QAccessible::isActive();
        g_valueEvents.clear();
        QSignalSpy sliderReports(window.CSliderH2, &CSliderH::ValueChanged);
        QSignalSpy knobReports(window.RoundButton1, &RoundButton::ValueChanged);
        QAccessible::queryAccessibleInterface(window.CSliderH2)->valueInterface()->setCurrentValue(500.0);
        QAccessible::queryAccessibleInterface(window.RoundButton1)->valueInterface()->setCurrentValue(30.0);
        QTRY_COMPARE(sliderReports.count() + knobReports.count(), 2);
        QTest::qWait(50);
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        if (!listening) {
            QVERIFY(g_valueEvents.isEmpty());
            QSKIP("no accessibility bridge on this platform: a reader's events are checked by the real-client run");
        }
        QCOMPARE(g_valueEvents.size(), 2);
        QCOMPARE(g_valueEvents.at(0).first, window.CSliderH2);
        QCOMPARE(g_valueEvents.at(0).second, window.CSliderH2->GetValue());
        QCOMPARE(g_valueEvents.at(1).first, window.RoundButton1);
        // The knob is told in the degrees it shows.
        QCOMPARE(g_valueEvents.at(1).second, 30.0);
    }

    void pressingAnArrowStepsOnce_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("name");
        for (const char *owner : {"RoundButton1", "CombiEditNumStd1", "CombiEditNumUD1", "CombiEditNumLR1"}) {
            QTest::addRow("%s up", owner) << QString::fromLatin1(owner) << true << QStringLiteral("Increase");
            QTest::addRow("%s down", owner) << QString::fromLatin1(owner) << false << QStringLiteral("Decrease");
        }
    }

    void pressingAnArrowStepsOnce()
    {
        QFETCH(QString, owner);
        QFETCH(bool, increase);
        QFETCH(QString, name);
        auto *control = MW::Instance().findChild<QWidget *>(owner);
        QVERIFY(control);
        // Within the field's bounds, so that a step is not held back by one.
        if (auto *field = qobject_cast<CombiEditNumBase *>(control))
            field->SetValue(10.0);
        QWidget *arrow = arrowOf(control, increase);
        QVERIFY(arrow);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(arrow);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QAccessibleActionInterface *actions = iface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        const double before = ownerValue(control);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(20);
        const double after = ownerValue(control);
        if (qobject_cast<RoundButton *>(control)) {
            QCOMPARE(after - before, increase ? 1.0 : -1.0);
        } else {
            auto *field = qobject_cast<CombiEditNumBase *>(control);
            const double step = qobject_cast<CombiEditNumUD *>(control) ? 0.1 : 1.0;
            QVERIFY2(std::abs((after - before) - (increase ? step : -step)) < 1e-9,
                     qPrintable(QStringLiteral("%1 to %2").arg(before).arg(after)));
            QCOMPARE(field->GetValue(), after);
        }
    }

    // Names follow the language at once: the arrows' own, the log's title, the
    // captions' entries and the about box's text.
    void namesFollowTheLanguage_data()
    {
        QTest::addColumn<qint32>("language");
        QTest::addColumn<QString>("increase");
        QTest::addColumn<QString>("decrease");
        QTest::newRow("English") << 0 << "Increase" << "Decrease";
        QTest::newRow("French") << 1 << "Augmenter" << "Diminuer";
        QTest::newRow("German") << 2 << QString::fromUtf8("Erhöhen") << "Verringern";
    }

    void namesFollowTheLanguage()
    {
        QFETCH(qint32, language);
        QFETCH(QString, increase);
        QFETCH(QString, decrease);
        MW &window = MW::Instance();
        // Asked once before the switch, so that a name kept from then would show.
        QAccessibleInterface *up = QAccessible::queryAccessibleInterface(arrowOf(window.CombiEditNumLR1, true));
        QAccessibleInterface *down = QAccessible::queryAccessibleInterface(arrowOf(window.CombiEditNumUD1, false));
        QAccessibleInterface *log = QAccessible::queryAccessibleInterface(window.TextArea1);
        const QString englishTitle = log->text(QAccessible::Name);
        QCOMPARE(englishTitle, QStringLiteral("Versions ID and events log"));
        setLanguage(language);
        QCOMPARE(up->text(QAccessible::Name), increase);
        QCOMPARE(down->text(QAccessible::Name), decrease);
        QCOMPARE(log->text(QAccessible::Name), window.STEditTitle->ST()->text());
        QCOMPARE(log->text(QAccessible::Name) == englishTitle, language == 0);
        // The combined fields' entries are named by their captions.
        for (CombiEditNumBase *field :
             std::initializer_list<CombiEditNumBase *>{window.CombiEditNumStd1, window.CombiEditNumUD1,
                                                       window.CombiEditNumLR1}) {
            QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(field->EditNumC()->EF());
            QCOMPARE(entry->text(QAccessible::Name), field->STTextC()->ST()->text());
        }
        // The about box's text is named by the title the box shows now.
        AboutDlg &about = AboutDlg::Instance();
        about.Init();
        QCOMPARE(QAccessible::queryAccessibleInterface(about.EFAbout)->text(QAccessible::Name), about.windowTitle());
    }

    // The about box's two links show the same name: each is heard with what
    // it is for, as the caption above it reads; the screen is unchanged.
    void aboutLinksToldApart_data()
    {
        QTest::addColumn<qint32>("language");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("mail");
        QTest::newRow("English") << 0 << "Maravell, for updates, visit the site"
                                 << "Maravell, suggestions and comments, write to";
        QTest::newRow("French") << 1 << QString::fromUtf8("Maravell, pour les mises à jour visiter le site")
                                << QString::fromUtf8("Maravell, suggestions et remarques, écrivez à");
        QTest::newRow("German") << 2 << QString::fromUtf8("Maravell, Für die Aktualisierung besuchen der Website")
                                << "Maravell, Anregungen und Anmerkungen schreiben Sie bitte an";
    }

    void aboutLinksToldApart()
    {
        QFETCH(qint32, language);
        QFETCH(QString, site);
        QFETCH(QString, mail);
        setLanguage(language);
        AboutDlg &about = AboutDlg::Instance();
        QStringList names;
        QStringList shown;
        ModalDialogs::whenShown(about, [&] {
            for (QLabel *link : {about.STURL, about.STmailName}) {
                QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(link);
                names << reader->text(QAccessible::Name);
                QCOMPARE(reader->role(), QAccessible::Link);
                shown << link->text();
            }
            about.hide();
        });
        about.ShowModal();
        QCOMPARE(names, (QStringList{site, mail}));
        QCOMPARE(shown, (QStringList{QStringLiteral("Maravell"), QStringLiteral("Maravell")}));
    }

    void linkNameFromItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qint32>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("colon") << "For updates, visit the site:" << 0 << "Site, for updates, visit the site";
        QTest::newRow("blank before the colon") << "Write to :" << 1 << "Site, write to";
        QTest::newRow("German keeps the capital") << "Anregungen:" << 2 << "Site, Anregungen";
        QTest::newRow("no caption") << "" << 0 << "Site";
        QTest::newRow("colon alone") << ":" << 0 << "Site";
    }

    void linkNameFromItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(qint32, language);
        QFETCH(QString, name);
        QCOMPARE(AboutDlg::LinkName(QStringLiteral("Site"), caption, language), name);
    }

    // Paste date with nothing to paste is unavailable, as its picture shows:
    // a reader hears so; a copy makes it available.
    void pasteDateUnavailableUntilACopy()
    {
        DlgDate &date = DlgDate::Instance();
        date.Event_Open();
        bool before = true;
        bool after = false;
        lookAtDateDialog(0, 3.7e9, [&](DlgDate &dialog) {
            QAccessibleInterface *paste = QAccessible::queryAccessibleInterface(dialog.BBPaste());
            before = !paste->state().disabled;
            QCOMPARE(paste->text(QAccessible::Name), QStringLiteral("Paste date"));
            QTest::mouseClick(dialog.BBCopy(), Qt::LeftButton);
            after = !paste->state().disabled;
        });
        QVERIFY(!before);
        QVERIFY(after);
        date.Event_Open();
    }

    // The language list is named by the caption above it: a reader finds
    // the caption as its label.
    void languageListIsLabelledByItsCaption()
    {
        PrefsDlg &prefs = PrefsDlg::Instance();
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(prefs.PPLangage);
        QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(prefs.STLangage);
        bool labelled = false;
        for (const auto &relation : list->relations(QAccessible::Label))
            labelled = labelled || relation.first == caption;
        QVERIFY(labelled);
    }

    // In the month grid a reader hears each day as a whole date with its
    // weekday, finds the chosen day selected, hears the month and year shown
    // with the grid, and each column heading as the whole weekday, all in the
    // language shown.
    void monthGridReadsItsDays_data()
    {
        QTest::addColumn<qint32>("language");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("nextMonth");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("English") << 0 << "February 2026" << "Saturday, February 14, 2026"
                                 << "Sunday, February 1, 2026" << "Sunday, March 1, 2026"
                                 << QStringList{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                                "Saturday"};
        QTest::newRow("French") << 1 << QString::fromUtf8("Février 2026") << QString::fromUtf8("Samedi 14 Février 2026")
                                << QString::fromUtf8("Dimanche 1 Février 2026") << "Dimanche 1 Mars 2026"
                                << QStringList{"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi",
                                               "Samedi"};
        QTest::newRow("German") << 2 << "Februar 2026" << "Samstag 14 Februar, 2026" << "Sonntag 1 Februar, 2026"
                                << "Sonntag 1 Mars, 2026"
                                << QStringList{"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag",
                                               "Samstag"};
    }

    void monthGridReadsItsDays()
    {
        QFETCH(qint32, language);
        QFETCH(QString, grid);
        QFETCH(QString, chosen);
        QFETCH(QString, first);
        QFETCH(QString, nextMonth);
        QFETCH(QStringList, headings);
        QString gridName;
        QStringList days;
        QStringList selected;
        QStringList headers;
        QStringList shownHeaders;
        QStringList rowHeadings;
        lookAtDateDialog(language, Date::secondsOf(QDate(2026, 2, 14), 10, 0, 0), [&](DlgDate &dialog) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialog.TCalendar1());
            gridName = iface->text(QAccessible::Name);
            QAccessibleTableInterface *table = iface->tableInterface();
            for (int row = 0; row < TCalendar::kRows; ++row) {
                for (int column = 0; column < TCalendar::kColumns; ++column) {
                    QAccessibleInterface *cell = table->cellAt(row, column);
                    days << cell->text(QAccessible::Name);
                    if (cell->state().selected)
                        selected << cell->text(QAccessible::Name);
                    if (row == 0) {
                        const QList<QAccessibleInterface *> heads = cell->tableCellInterface()->columnHeaderCells();
                        headers << (heads.size() == 1 ? heads.first()->text(QAccessible::Name) : QString());
                    }
                    // No week has a heading on screen, nor a made-up one for a reader.
                    for (QAccessibleInterface *head : cell->tableCellInterface()->rowHeaderCells())
                        rowHeadings << head->text(QAccessible::Name);
                }
            }
            shownHeaders = dialog.TCalendar1()->Headings();
        });
        QCOMPARE(gridName, grid);
        QCOMPARE(selected, QStringList{chosen});
        // February 2026 starts on a Sunday: its 28 days, then March's.
        QCOMPARE(days.at(0), first);
        QCOMPARE(days.at(28), nextMonth);
        QVERIFY(!days.contains(QString()));
        QCOMPARE(headers, headings);
        rowHeadings.removeAll(QString());
        QCOMPARE(rowHeadings, QStringList());
        // The headings still show one letter each.
        for (const QString &shown : shownHeaders)
            QCOMPARE(shown.size(), 1);
    }

    // When the grid takes the focus, a reader is told the chosen day's cell
    // has it, after the grid itself; each day a key chooses is told as it
    // comes, with the whole date, and selected.
    void chosenDayIsTold()
    {
        QAccessible::installUpdateHandler(&recordFocusEvent);
        QAccessible::setActive(true);
        if (!QAccessible::isActive()) {
            QAccessible::installUpdateHandler(nullptr);
            QSKIP("no accessibility bridge on this platform: a reader's events are checked by the real-client run");
        }
        g_focusEvents.clear();
        QStringList afterFocus;
        QStringList afterKeys;
        QList<QAccessible::Id> afterKeyIds;
        lookAtDateDialog(0, Date::secondsOf(QDate(2026, 2, 14), 17, 0, 0), [&](DlgDate &dialog) {
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            dialog.BBPlusYear()->setFocus(Qt::TabFocusReason);
            g_focusEvents.clear();
            QTest::keyClick(dialog.BBPlusYear(), Qt::Key_Tab);
            QTRY_VERIFY_WITH_TIMEOUT(dialog.TCalendar1()->hasFocus(), 5000);
            QTest::qWait(50);
            afterFocus = g_focusEvents;
            g_focusEvents.clear();
            g_focusIds.clear();
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home})
                QTest::keyClick(dialog.TCalendar1(), key);
            afterKeys = g_focusEvents;
            afterKeyIds = g_focusIds;
        });
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        // The grid, then its chosen day.
        QVERIFY2(afterFocus.size() >= 2, qPrintable(afterFocus.join(u'|')));
        QCOMPARE(afterFocus.first(), QStringLiteral("February 2026"));
        QCOMPARE(afterFocus.last(), QStringLiteral("Saturday, February 14, 2026 selected"));
        // Right, Down, End, Page Down (to 28 March, in the same cell of the
        // grid: both months start on a Sunday) and Home: each day told with
        // its weekday.
        const QStringList expected{"Sunday, February 15, 2026 selected", "Sunday, February 22, 2026 selected",
                                   "Saturday, February 28, 2026 selected", "Saturday, March 28, 2026 selected",
                                   "Sunday, March 1, 2026 selected"};
        QStringList heard;
        for (const QString &told : afterKeys) {
            if (heard.isEmpty() || heard.last() != told)
                heard << told;
        }
        QCOMPARE(heard, expected);
        // 28 March in the cell of 28 February is another object to a reader,
        // which says nothing of a focus it already had.
        const qsizetype february = afterKeys.lastIndexOf(expected[2]);
        const qsizetype march = afterKeys.indexOf(expected[3]);
        QVERIFY(february >= 0 && march > february);
        QVERIFY(afterKeyIds[march] != afterKeyIds[february]);
    }

    // The combined numeric fields, and the date dialog's time fields, are
    // spin boxes to a reader: their value, bounds and step, their text,
    // editable, and their caption as their name. The lone field without
    // arrows stays a text.
    void numericFieldsReadAsSpinBoxes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("step");
        QTest::newRow("standard") << "CombiEditNumStd1" << 1.0;
        QTest::newRow("up-down") << "CombiEditNumUD1" << 0.1;
        QTest::newRow("left-right") << "CombiEditNumLR1" << 1.0;
    }

    void numericFieldsReadAsSpinBoxes()
    {
        QFETCH(QString, control);
        QFETCH(double, step);
        MW &window = MW::Instance();
        auto *field = window.findChild<CombiEditNumBase *>(control);
        QVERIFY(field);
        field->SetValue(7.5);
        QLineEdit *entry = field->EditNumC()->EF();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(entry);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QCOMPARE(iface->text(QAccessible::Name), field->STTextC()->ST()->text());
        QVERIFY(iface->state().editable);
        QVERIFY(iface->state().focusable);
        QAccessibleValueInterface *value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), 7.5);
        QCOMPARE(value->minimumValue().toDouble(), 5.2);
        QCOMPARE(value->maximumValue().toDouble(), 15.0);
        QCOMPARE(value->minimumStepSize().toDouble(), step);
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), entry->text());
        QCOMPARE(iface->text(QAccessible::Value), entry->text());
        QVERIFY(iface->editableTextInterface());

        // A reader's value is written as typed text: the field takes it and
        // reports it once.
        QSignalSpy reports(field, &CombiEditNumBase::CValueChanged);
        value->setCurrentValue(9.0);
        QCOMPARE(field->GetValue(), 9.0);
        QCOMPARE(entry->text(), QStringLiteral("9"));
        QCOMPARE(reports.count(), 1);
        // So is a text a reader writes into it, through the same checks:
        // letters are not taken.
        iface->editableTextInterface()->replaceText(0, text->characterCount(), QStringLiteral("12"));
        QCOMPARE(field->GetValue(), 12.0);
        iface->editableTextInterface()->insertText(0, QStringLiteral("x"));
        QCOMPARE(field->GetValue(), 12.0);
        QVERIFY(!entry->text().contains(u'x'));
        // The selection a reader reads and sets is the entry's.
        text->setSelection(0, 0, 1);
        QCOMPARE(entry->selectedText(), entry->text().left(1));
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, 1));

        // The field without arrows is a text.
        QCOMPARE(QAccessible::queryAccessibleInterface(window.CEditNum1->EF())->role(), QAccessible::EditableText);
    }

    // Up and Down in the entry tell a reader the new value, as a spin box
    // does; without a reader nothing is sent.
    void upAndDownTellTheNewValue()
    {
        MW &window = MW::Instance();
        window.CombiEditNumUD1->SetValue(10.0);
        QLineEdit *entry = window.CombiEditNumUD1->EditNumC()->EF();
        QAccessible::installUpdateHandler(&recordValueEvent);
        QAccessible::setActive(true);
        const bool listening = QAccessible::isActive();
        g_valueEvents.clear();
        QTest::keyClick(entry, Qt::Key_Up);
        QTest::keyClick(entry, Qt::Key_Up);
        QTest::keyClick(entry, Qt::Key_Down);
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        QVERIFY(std::abs(window.CombiEditNumUD1->GetValue() - 10.1) < 1e-9);
        if (!listening) {
            QVERIFY(g_valueEvents.isEmpty());
            QSKIP("no accessibility bridge on this platform: a reader's events are checked by the real-client run");
        }
        QCOMPARE(g_valueEvents.size(), 3);
        const double told[] = {10.1, 10.2, 10.1};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(g_valueEvents.at(i).first, entry);
            QVERIFY(std::abs(g_valueEvents.at(i).second - told[i]) < 1e-9);
        }
    }

    // The date dialog's time fields are spin boxes named by the words their
    // one-letter captions stand for, in the language shown; the captions stay.
    void timeFieldsAreNamedInWords_data()
    {
        QTest::addColumn<qint32>("language");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("English") << 0 << QStringList{"Hour", "Minute", "Second"};
        QTest::newRow("French") << 1 << QStringList{"Heure", "Minute", "Seconde"};
        QTest::newRow("German") << 2 << QStringList{"Stunde", "Minute", "Sekunde"};
    }

    void timeFieldsAreNamedInWords()
    {
        QFETCH(qint32, language);
        QFETCH(QStringList, names);
        QStringList heard;
        QStringList roles;
        QStringList captions;
        QList<double> values;
        lookAtDateDialog(language, Date::secondsOf(QDate(2026, 12, 13), 17, 5, 9), [&](DlgDate &dialog) {
            for (CombiEditNumStd *field : {dialog.CEditNumH(), dialog.CEditNumMN(), dialog.CEditNumS()}) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field->EditNumC()->EF());
                heard << iface->text(QAccessible::Name);
                roles << QString::number(iface->role());
                captions << field->STTextC()->ST()->text();
                values << iface->valueInterface()->currentValue().toDouble()
                       << iface->valueInterface()->maximumValue().toDouble();
            }
        });
        QCOMPARE(heard, names);
        const QString spinBox = QString::number(QAccessible::SpinBox);
        QCOMPARE(roles, (QStringList{spinBox, spinBox, spinBox}));
        QCOMPARE(captions, (QStringList{"h", "mn", "s"}));
        QCOMPARE(values, (QList<double>{17, 23, 5, 59, 9, 59}));
    }

    // Tab visits the main window in reading order, top to bottom and left
    // to right within a row, and Shift+Tab the same backwards.
    void mainWindowTabsInReadingOrder()
    {
        MW &window = MW::Instance();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A dialog of the window that still has the platform's focus makes
        // the window count as active before it has the keyboard back.
        QTRY_VERIFY(window.isActiveWindow());
        const QList<QWidget *> expected{window.PBCheckUpdate,
                                        window.PBGetDate,
                                        window.CEditNum1->EF(),
                                        window.RoundButton1,
                                        window.CombiEditNumStd1->EditNumC()->EF(),
                                        window.CombiEditNumUD1->EditNumC()->EF(),
                                        window.CombiEditNumLR1->EditNumC()->EF(),
                                        window.TPB1,
                                        window.TPUMenu1,
                                        window.TextArea1,
                                        window.CSliderV2,
                                        window.CSliderV1,
                                        window.CSliderH1,
                                        window.CSliderH2,
                                        window.RoundButton2};
        window.PBCheckUpdate->setFocus(Qt::TabFocusReason);
        QList<QWidget *> forth;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            forth << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(forth, expected);
        QCOMPARE(QApplication::focusWidget(), window.PBCheckUpdate);
        QList<QWidget *> back;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(QApplication::focusWidget());
        }
        QCOMPARE(back, expected);
    }

    // Each dialog's Tab chain runs as the dialog is read, whichever of its
    // controls its state shows.
    void dialogsTabInReadingOrder_data()
    {
        QTest::addColumn<QWidget *>("dialog");
        QTest::addColumn<QList<QWidget *>>("order");
        PrefsDlg &prefs = PrefsDlg::Instance();
        QTest::newRow("preferences") << static_cast<QWidget *>(&prefs)
                                     << QList<QWidget *>{prefs.CBUpdAtStart, prefs.CBPortrait, prefs.PPLangage,
                                                         prefs.CBLandscape, prefs.NEditNumA->EditNumC()->EF(),
                                                         prefs.RBInch, prefs.RBmm, prefs.PBOk, prefs.PBCancel};
        AboutDlg &about = AboutDlg::Instance();
        QTest::newRow("about box") << static_cast<QWidget *>(&about)
                                   << QList<QWidget *>{about.EFAbout, about.STURL, about.STmailName, about.PBOk};
        UpdateDlg &update = UpdateDlg::Instance();
        QTest::newRow("update check") << static_cast<QWidget *>(&update)
                                      << QList<QWidget *>{update.HTMLViewer1, update.PBNo, update.PBOk, update.PBYes,
                                                          update.PBAbort};
        DlgAskDate &ask = DlgAskDate::Instance();
        QTest::newRow("year and month question")
            << static_cast<QWidget *>(&ask)
            << QList<QWidget *>{ask.YearMonthChoice()->EditNumC()->EF(), ask.PBOk(), ask.PBCancel()};
        DlgDate &date = DlgDate::Instance();
        QTest::newRow("date dialog") << static_cast<QWidget *>(&date)
                                     << QList<QWidget *>{date.BBMoinsYear(),
                                                         date.STYear(),
                                                         date.BBPlusYear(),
                                                         date.TCalendar1(),
                                                         date.BBMoinsMonth(),
                                                         date.STMonth(),
                                                         date.BBPlusMonth(),
                                                         date.CEditNumH()->EditNumC()->EF(),
                                                         date.CEditNumMN()->EditNumC()->EF(),
                                                         date.CEditNumS()->EditNumC()->EF(),
                                                         date.BBCopy(),
                                                         date.BBPaste(),
                                                         date.PBOk(),
                                                         date.PBCancel()};
    }

    void dialogsTabInReadingOrder()
    {
        QFETCH(QWidget *, dialog);
        QFETCH(QList<QWidget *>, order);
        // The chain as Tab follows it round the dialog, from its first
        // control, keeping the controls listed.
        QList<QWidget *> chain;
        QWidget *at = order.first();
        do {
            if (order.contains(at))
                chain << at;
            at = at->nextInFocusChain();
        } while (at != order.first() && chain.size() <= order.size());
        QCOMPARE(chain, order);
        for (QWidget *control : order) {
            QVERIFY(dialog->isAncestorOf(control));
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
        }
    }

private:
    std::unique_ptr<ShellFixture> m_fixture;
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
