// Every dialog and message box the program opens is transient for the window
// it was opened from, so the desktop keeps it over the window it blocks: the
// main window's dialogs and boxes for the main window, the year and month
// choices for the date dialog, a warning for the dialog whose field gave it.
// The kit's dialogs do the same for another program's window, and going with
// that window takes nothing of the program's own with them twice.
#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "kit/OpenerWindow.h"
#include "kit/TPB.h"
#include "kit/UiService.h"
#include "kit/UiService_p.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/InstanceRegistry.h"
#include "shell/App.h"
#include "shell/MainMenuBar.h"
#include "shell/NetworkInfo.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "support/LoopbackSite.h"
#include "support/ModalDialogs.h"
#include "support/ShellFakePrinterSetup.h"
#include "support/ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kDescription = QStringLiteral("/Contents/Quorvane/DescriptionQuorvane.html");

enum class Opened {
    DateDialog,
    YearChoice,
    MonthChoice,
    WarningOfTheYearChoice,
    WarningOfTheDateDialog,
    WarningOfTheMainWindow,
    NotConnectedMessage,
    Preferences,
    AboutBox,
    UpdateDialog,
    UpdateQuestion,
    QuitQuestion,
};

// What the test saw of one window while it was up (a box is gone once
// answered), and the window that opened it.
struct Seen {
    bool shown = false;
    bool modal = false;
    QWidget *parent = nullptr;
    QWindow *transientParent = nullptr;
    QPointer<QWidget> opener;
};

void note(Seen &seen, QWidget *window, QWidget *opener)
{
    seen.shown = window->isVisible();
    seen.modal = window->isModal();
    seen.parent = window->parentWidget();
    seen.transientParent = window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
    seen.opener = opener;
}

// Replaces a field's text as a user does: select everything, type over it.
void typeInto(QLineEdit *line, const QString &text)
{
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

QAction *menuItem(const char *name)
{
    return MainMenuBar::Instance().findChild<QAction *>(QLatin1String(name));
}

// Runs `inside` once the date dialog is up, then closes it: the dialog is
// opened by a click on the main window's "Get date".
void insideTheDateDialog(const std::function<void(DlgDate &)> &inside)
{
    DlgDate &date = DlgDate::Instance();
    ModalDialogs::whenShown(date, [&date, inside] {
        inside(date);
        date.reject();
    });
    QTest::mouseClick(MW::Instance().PBGetDate, Qt::LeftButton);
}

void insideTheYearChoice(DlgDate &date, const std::function<void(DlgAskDate &)> &inside)
{
    DlgAskDate &ask = DlgAskDate::Instance();
    ModalDialogs::whenShown(ask, [&ask, inside] {
        inside(ask);
        ask.reject();
    });
    date.STYear_MouseDown();
}

void whenBoxShown(Seen &seen, QWidget *opener)
{
    ModalDialogs::whenMessageBoxShown(qApp, [&seen, opener](QMessageBox *box) { note(seen, box, opener); });
}

} // namespace

Q_DECLARE_METATYPE(Opened)

class TestDialogParents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fixture = ShellFixture::withApplicationOpen();
        MW &window = MW::Instance();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void init()
    {
        // The desktop's own boxes: their windows are what is looked at.
        UiService::setBackend(nullptr);
    }

    void cleanup()
    {
        UiService::setBackend(&m_fixture->ui);
        NetworkInfo::setConnectedForTests(false);
        App::Instance().SomeThingHasChanged = false;
    }

    void cleanupTestCase()
    {
        m_fixture.reset();
    }

    void transientForTheWindowItOpensFrom_data()
    {
        QTest::addColumn<Opened>("opened");
        QTest::newRow("date dialog, from the main window") << Opened::DateDialog;
        QTest::newRow("year choice, from the date dialog") << Opened::YearChoice;
        QTest::newRow("month choice, from the date dialog") << Opened::MonthChoice;
        QTest::newRow("bounds warning, from the year choice") << Opened::WarningOfTheYearChoice;
        QTest::newRow("bounds warning, from the date dialog") << Opened::WarningOfTheDateDialog;
        QTest::newRow("bounds warning, from the main window") << Opened::WarningOfTheMainWindow;
        QTest::newRow("no connection message, from the main window") << Opened::NotConnectedMessage;
        QTest::newRow("preferences, from the menu") << Opened::Preferences;
        QTest::newRow("about box, from the menu") << Opened::AboutBox;
        QTest::newRow("update dialog, from the menu") << Opened::UpdateDialog;
        QTest::newRow("update question, from the update dialog") << Opened::UpdateQuestion;
        QTest::newRow("quit question, from the main window") << Opened::QuitQuestion;
    }
    void transientForTheWindowItOpensFrom()
    {
        QFETCH(Opened, opened);
        MW &window = MW::Instance();
        Seen seen;
        std::unique_ptr<LoopbackSite> site;
        switch (opened) {
        case Opened::DateDialog:
            insideTheDateDialog([&](DlgDate &date) { note(seen, &date, &window); });
            break;
        case Opened::YearChoice:
            insideTheDateDialog([&](DlgDate &date) {
                insideTheYearChoice(date, [&](DlgAskDate &ask) { note(seen, &ask, &date); });
            });
            break;
        case Opened::MonthChoice:
            insideTheDateDialog([&](DlgDate &date) {
                DlgAskDate &ask = DlgAskDate::Instance();
                ModalDialogs::whenShown(ask, [&] {
                    note(seen, &ask, &date);
                    ask.reject();
                });
                date.STMonth_MouseDown();
            });
            break;
        case Opened::WarningOfTheYearChoice:
            insideTheDateDialog([&](DlgDate &date) {
                insideTheYearChoice(date, [&](DlgAskDate &ask) {
                    whenBoxShown(seen, &ask);
                    typeInto(ask.YearMonthChoice()->EditNumC()->EF(), QStringLiteral("1903"));
                    QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
                });
            });
            break;
        case Opened::WarningOfTheDateDialog:
            insideTheDateDialog([&](DlgDate &date) {
                whenBoxShown(seen, &date);
                typeInto(date.CEditNumH()->EditNumC()->EF(), QStringLiteral("99"));
            });
            break;
        case Opened::WarningOfTheMainWindow: {
            const double before = window.CEditNum1->GetValue();
            whenBoxShown(seen, &window);
            typeInto(window.CEditNum1->EF(), QStringLiteral("16"));
            window.CEditNum1->SetValue(before);
            break;
        }
        case Opened::NotConnectedMessage:
            whenBoxShown(seen, &window);
            QTest::mouseClick(window.PBCheckUpdate, Qt::LeftButton);
            break;
        case Opened::Preferences: {
            PrefsDlg &prefs = PrefsDlg::Instance();
            ModalDialogs::whenShown(prefs, [&] {
                note(seen, &prefs, &window);
                prefs.reject();
            });
            menuItem("AidePreferences")->trigger();
            break;
        }
        case Opened::AboutBox: {
            AboutDlg &about = AboutDlg::Instance();
            ModalDialogs::whenShown(about, [&] {
                note(seen, &about, &window);
                about.reject();
            });
            menuItem("AideApropos")->trigger();
            break;
        }
        case Opened::UpdateDialog:
        case Opened::UpdateQuestion: {
            // A site that takes the request and keeps silent: the check
            // waits, and nothing else comes up meanwhile.
            site = std::make_unique<LoopbackSite>();
            LoopbackSite::Page silent;
            silent.behaviour = LoopbackSite::Behaviour::Silent;
            site->setPage(kDescription, silent);
            ZizavBasic::setSiteRootForTests(site->root());
            ZizavBasic::SetLangage();
            NetworkInfo::setConnectedForTests(true);
            UpdateDlg &update = UpdateDlg::Instance();
            ModalDialogs::whenShown(update, [&] {
                if (opened == Opened::UpdateDialog) {
                    note(seen, &update, &window);
                } else {
                    // The question the wait ends with, asked at once.
                    update.TimerUpdate->stop();
                    update.NumberOfTry = 15;
                    whenBoxShown(seen, &update);
                    update.TimerUpdate_Action();
                }
                update.hide();
            });
            menuItem("MenuCheckUpdate")->trigger();
            ZizavBasic::setSiteRootForTests(QStringLiteral("http://127.0.0.1:9"));
            ZizavBasic::SetLangage();
            break;
        }
        case Opened::QuitQuestion:
            // Rejected, the question cancels the quit.
            App::Instance().SomeThingHasChanged = true;
            whenBoxShown(seen, &window);
            App::Instance().DoClose();
            QVERIFY(App::Instance().SomeThingHasChanged);
            break;
        }
        QVERIFY2(seen.shown, "the window did not come up");
        QVERIFY(seen.modal);
        QVERIFY(seen.opener && seen.opener->windowHandle());
        QCOMPARE(seen.parent, seen.opener.data());
        QCOMPARE(seen.transientParent, seen.opener->windowHandle());
    }

    // The page set-up is the platform's dialog: it is handed the main window.
    // With no window manager to do it, the window a closed dialog was opened
    // from must take the keyboard back itself, or the keys go nowhere.
    void keyboardGoesBackToTheOpener_data()
    {
        QTest::addColumn<bool>("box");
        QTest::newRow("year choice, closed over the date dialog") << false;
        QTest::newRow("bounds warning, closed over the date dialog") << true;
    }
    void keyboardGoesBackToTheOpener()
    {
        QFETCH(bool, box);
        QWidget *activeAfter = nullptr;
        insideTheDateDialog([&](DlgDate &date) {
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&date));
            if (box) {
                ModalDialogs::whenMessageBoxShown(qApp, [](QMessageBox *shown) {
                    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(shown));
                    shown->reject();
                });
                typeInto(date.CEditNumH()->EditNumC()->EF(), QStringLiteral("99"));
            } else {
                insideTheYearChoice(date, [](DlgAskDate &ask) {
                    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&ask));
                });
            }
            // Only a wait: the comparison below, outside the dialog, says whether it came back.
            [[maybe_unused]] const bool back =
                QTest::qWaitFor([&date] { return QApplication::activeWindow() == &date; }, 5000);
            activeAfter = QApplication::activeWindow();
        });
        QCOMPARE(activeAfter, static_cast<QWidget *>(&DlgDate::Instance()));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&MW::Instance()));
    }

    void pageSetUpIsGivenTheMainWindow()
    {
        ShellFakePrinterSetup::Values values;
        const auto record = ShellFakePrinterSetup::install(values);
        menuItem("FilePrtOptions")->trigger();
        QCOMPARE(record->dialogsShown, 1);
        QCOMPARE(record->lastDialogParent, static_cast<QWidget *>(&MW::Instance()));
        ShellFakePrinterSetup::installNone();
    }

    // Another program opens the kit's date dialog, and its year choice, from
    // a window of its own. When that window goes, the dialogs go with it,
    // once: the registry that ends the single instances skips them, and the
    // next opening makes them anew.
    void kitDialogsOpenedFromAnotherProgramsWindow()
    {
        auto other = std::make_unique<QWidget>();
        other->resize(300, 200);
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));
        DlgDate &date = DlgDate::Instance();
        Seen seenDate;
        Seen seenYear;
        ModalDialogs::whenShown(date, [&] {
            note(seenDate, &date, other.get());
            insideTheYearChoice(date, [&](DlgAskDate &ask) { note(seenYear, &ask, &date); });
            date.reject();
        });
        date.ShowModal(other.get());
        QVERIFY(seenDate.shown && seenYear.shown);
        QCOMPARE(seenDate.transientParent, other->windowHandle());
        QCOMPARE(seenYear.transientParent, date.windowHandle());

        const QPointer<QWidget> dateGone(&date);
        const QPointer<QWidget> yearGone(&DlgAskDate::Instance());
        other.reset();
        QVERIFY(!dateGone);
        QVERIFY(!yearGone);
        QCOMPARE(existingInstance<DlgDate>(), nullptr);
        QCOMPARE(existingInstance<DlgAskDate>(), nullptr);
        // Opened again from the main window, a new date dialog works as the first did.
        Seen again;
        insideTheDateDialog([&](DlgDate &fresh) { note(again, &fresh, &MW::Instance()); });
        QVERIFY(again.shown);
        QCOMPARE(again.transientParent, MW::Instance().windowHandle());
    }

    // A box with no window named belongs to the window in front: the modal
    // dialog that is up, else the main window; and with no window shown,
    // as at start-up, to none.
    void boxWithoutAnOpenerTakesTheWindowInFront()
    {
        MW &window = MW::Instance();
        QCOMPARE(OpenerWindow::of(nullptr), static_cast<QWidget *>(&window));
        QWidget *inFront = nullptr;
        insideTheDateDialog([&](DlgDate &) { inFront = OpenerWindow::of(nullptr); });
        QCOMPARE(inFront, static_cast<QWidget *>(&DlgDate::Instance()));
        // A hidden opener cannot keep a box over it.
        QCOMPARE(OpenerWindow::of(DlgDate::Instance().PBOk()), static_cast<QWidget *>(&window));

        window.hide();
        QTRY_VERIFY(!window.isVisible());
        const bool noneActive = QApplication::activeWindow() == nullptr;
        QWidget *alone = OpenerWindow::of(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (noneActive)
            QCOMPARE(alone, nullptr);
    }

private:
    std::unique_ptr<ShellFixture> m_fixture;
};

QTEST_MAIN(TestDialogParents)
#include "tst_dialogparents.moc"
