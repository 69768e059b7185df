/*
 * Exercises the application shell end to end with Qt Test: window placement and title, printer and
 * network reads, the preferences, About and help dialogs, and the ways the program quits. Nearly
 * every slot makes a ShellFixture, opens the application through it, then reads fields of the App,
 * MW and dialog singletons. Dialogs are driven through ModalDialogs::whenShown callbacks that act
 * while the modal dialog is up. fixture.ui records the message boxes, save questions and URLs
 * handed to the desktop, and can be scripted with an open failure or a choice. NetworkInfo and the
 * printer setup hooks are set before the code under test reads them.
 */
#include "support/LinkedFolders.h"
#include "support/ShellFakePrinterSetup.h"
#include "support/ModalDialogs.h"
#include "support/ShellFixture.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "kit/TPB.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/FileRef.h"
#include "platform/FileRef_p.h"
#include "platform/Screen.h"
#include "platform/Screen_p.h"
#include "shell/App.h"
#include "shell/AutoLangModule.h"
#include "shell/MenuItems.h"
#include "shell/NetworkInfo.h"
#include "printing/QtPrinterSetup.h"
#include "shell/Startup.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs the event loop until the application quits; gives up after a few seconds.
int runLoopUntilQuit(const std::function<void()> &quitWay)
{
    // The zero-delay single shot makes quitWay run inside the event loop that exec starts below,
    // not before it.
    QTimer::singleShot(0, qApp, quitWay);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exit code 99 marks a run the watchdog ended, so a caller can tell a timeout from a real
    // quit, which the tests expect to return 0 or their own code.
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    // The watchdog lives on this stack frame, so it cannot fire into a later run once this call
    // has returned.
    watchdog.start(5000);
    // Returns the code given by the first exit or quit that reaches this loop.
    return QApplication::exec();
}

} // namespace

// Each slot builds its own ShellFixture and starts the application through it; the slots ending in
// _data supply the rows that their partner slot reads with QFETCH.
class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void titleText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("bug");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("title");
        // Two spaces come between the name and Version; the second row shows that multi-digit
        // parts are printed in full, with no padding.
        QTest::newRow("1.2.3 build 4") << 1 << 2 << 3 << 4 << "Quorvane  Version 1.2.3 (Build 4)";
        QTest::newRow("two-digit numbers") << 10 << 0 << 12 << 345 << "Quorvane  Version 10.0.12 (Build 345)";
    }
    void titleText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, bug);
        QFETCH(int, build);
        QFETCH(QString, title);
        QCOMPARE(App::TitleText(major, minor, bug, build), title);
    }

    void centredPosition_data()
    {
        // Every row fits x = left + (area width - window width) / 2 and y = top + (area height -
        // window height) / 2 + 20, where 20 is the last argument passed below; row one gives 0 +
        // 416 / 2 = 208 and 22 + 106 / 2 + 20 = 95.
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("1440 x 874 below a 22-pixel bar") << QRect(0, 22, 1440, 874) << QSize(1024, 768)
                                                          << QPoint(208, 95);
        // A window taller than the area gets a negative half difference and the top is not
        // clamped: 22 + (700 - 768) / 2 + 20 = 22 - 34 + 20 = 8.
        QTest::newRow("window taller than the area") << QRect(0, 22, 1440, 700) << QSize(1024, 768) << QPoint(208, 8);
        // Integer division truncates odd differences: (1025 - 1024) / 2 = 0 and (801 - 768) / 2 +
        // 20 = 16 + 20 = 36.
        QTest::newRow("odd difference truncates") << QRect(0, 0, 1025, 801) << QSize(1024, 768) << QPoint(0, 36);
        // The area's own left offset is added, so a second screen at x 1920 gives 1920 + 896 / 2 =
        // 2368, and 312 / 2 + 20 = 176.
        QTest::newRow("second screen offset") << QRect(1920, 0, 1920, 1080) << QSize(1024, 768) << QPoint(2368, 176);
    }
    void centredPosition()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, window);
        QFETCH(QPoint, place);
        QCOMPARE(App::CentredPosition(available, window.width(), window.height(), 20), place);
    }

    void openingStepPlacesTitlesAndShortens()
    {
        // Checks the state the opening step leaves: the main window placed and titled, the update
        // button shown, the preferences dialog shortened with its scaling and unit controls
        // hidden, and the other dialogs and the update timer idle.
        ShellFixture fixture;
        ShellFixture::openApplication();
        MW &window = MW::Instance();
        // The opening fits the window to 1024 and then widens it by 5 pixels.
        QCOMPARE(window.Width(), 1029);
        QCOMPARE(window.Height(), 768);
        // 205 and 95 agree with centring a 1029 by 768 window in the 1440 by 874 area below 22
        // from centredPosition's first row: (1440 - 1029) / 2 = 205 and 22 + 53 + 20 = 95.
        QCOMPARE(window.Left(), 205);
        QCOMPARE(window.Top(), 95);
        // The title is built from App's own version parts, so the test holds no version numbers of
        // its own.
        QCOMPARE(window.Title(), App::TitleText(App::MajorVersion(), App::MinorVersion(), App::BugVersion(),
                                                App::NonReleaseVersion()));
        QVERIFY(window.Title().startsWith(QStringLiteral("Quorvane  Version ")));
        QVERIFY(!window.PBCheckUpdate->isHidden());
        QCOMPARE(window.PBCheckUpdate->height(), 20);

        PrefsDlg &prefs = PrefsDlg::Instance();
        QVERIFY(prefs.isHidden());
        QCOMPARE(prefs.PBOk->y(), 155);
        QCOMPARE(prefs.PBCancel->y(), 155);
        // The dialog ends 20 pixels below its OK button, so with the buttons at 155 its height is
        // 175 plus the button height.
        QCOMPARE(prefs.height(), prefs.PBOk->y() + prefs.PBOk->height() + 20);
        // Scaling and unit controls are hidden after the opening, even though
        // prefsTakeTheLengthBackInMillimetres still checks RBInch from code.
        QVERIFY(prefs.GBScaling->isHidden());
        QVERIFY(prefs.RBInch->isHidden());
        QVERIFY(prefs.RBmm->isHidden());
        QVERIFY(prefs.Line1->isHidden());

        QVERIFY(AboutDlg::Instance().isHidden());
        QVERIFY(UpdateDlg::Instance().isHidden());
        QVERIFY(!UpdateDlg::Instance().TimerUpdate->isActive());
        QVERIFY(MenuCheckUpdate()->isVisible());
        QCOMPARE(app().WindowBarHeight, 20);
        QCOMPARE(app().DefaultLength, 135.0);
        // A fresh start has no unsaved change and no quit underway.
        QVERIFY(!app().SomeThingHasChanged);
        QVERIFY(!app().Quitter);
    }

    void smallScreenShrinksTheMainWindow()
    {
        ShellFixture fixture;
        Screen::setAvailableGeometry(QRect(0, 0, 800, 600));
        // buildApplication, unlike openApplication, lets the test set a 1024 by 768 size before
        // Event_Open runs, so the opening has to shrink the window to fit the 800 by 600 area.
        ShellFixture::buildApplication();
        MW::Instance().SetWidth(1024);
        MW::Instance().SetHeight(768);
        MW::Instance().Event_Open();
        // 800 - 25, widened by 5 at the end of the opening.
        QCOMPARE(MW::Instance().Width(), 780);
        QCOMPARE(MW::Instance().Height(), 535);
    }

    void virtualPaper_data()
    {
        // The orientation column is the stored preference value, 1 portrait and 2 landscape, and
        // the sizes swap with it.
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        // The sizes agree with the no-printer printable size turned into millimetres and divided
        // by Scale: 783 / 72 * 25.4 = 276.2 mm, and 276.2 / 0.27 ≈ 1023; 559 gives 730 the same
        // way.
        QTest::newRow("portrait") << "1" << 1023 << 730;
        QTest::newRow("landscape") << "2" << 730 << 1023;
    }
    void virtualPaper()
    {
        QFETCH(QString, orientation);
        QFETCH(int, height);
        QFETCH(int, width);
        ShellFixture fixture;
        // Preferences are written as alternating keys and values, so Units' value sits at index 5,
        // Orientation's at 9 and CheckAtStart's at 11, the indexes readPrefs is read at in later
        // slots.
        fixture.writePrefs({"PrefsVersion", "3", "Ref Length", "135.00000", "Units", "0", "Langage", "0",
                            "Orientation", orientation, "CheckAtStart", "false", "1"});
        ShellFixture::openApplication();
        // Scale comes from Ref Length: 135 / 500 = 0.27, the same Longueur / 500 rule that
        // prefsTakeTheLengthBackInMillimetres checks.
        QCOMPARE(app().Scale, 0.27);
        // The virtual paper sizes are compared only after EnsurePrinterRead, because start-up
        // leaves the printer unread.
        app().EnsurePrinterRead();
        QCOMPARE(app().VirtualPaperHeightInit_InPixels, height);
        QCOMPARE(app().VirtualPaperWidthInit_InPixels, width);
        // No printer setup is installed in this slot, so the read finds none.
        QVERIFY(!app().PrinterExist);
    }

    void defaultPrinter_data()
    {
        // Without a printer, 559 by 783 at 72 dpi is used and landscape swaps it; with one, 2400
        // by 3408 at 300 dpi. The last column says whether DefaultPrinter asked the printer for
        // landscape.
        QTest::addColumn<bool>("printer");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("printableWidth");
        QTest::addColumn<int>("printableHeight");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<bool>("landscapeSet");
        QTest::newRow("no printer, portrait") << false << 1 << 559 << 783 << 72 << false;
        QTest::newRow("no printer, landscape") << false << 2 << 783 << 559 << 72 << false;
        QTest::newRow("no printer, orientation 0") << false << 0 << 559 << 783 << 72 << false;
        QTest::newRow("printer, portrait") << true << 1 << 2400 << 3408 << 300 << false;
        QTest::newRow("printer, landscape crosswise") << true << 2 << 3408 << 2400 << 300 << true;
        // Orientation 0 with a printer still gives the crosswise sizes while no landscape request
        // is recorded, unlike the no-printer row for 0, which stays portrait.
        QTest::newRow("printer, orientation 0 crosswise") << true << 0 << 3408 << 2400 << 300 << false;
    }
    void defaultPrinter()
    {
        QFETCH(bool, printer);
        QFETCH(int, orientation);
        QFETCH(int, printableWidth);
        QFETCH(int, printableHeight);
        QFETCH(int, resolution);
        QFETCH(bool, landscapeSet);
        ShellFixture fixture;
        ShellFixture::openApplication();
        std::shared_ptr<ShellFakePrinterSetup::Record> record;
        // The printer setup is installed only for printer rows; record stays null otherwise, so it
        // is read below only under the same condition.
        if (printer)
            record = ShellFakePrinterSetup::install({});
        App &a = app();
        // PtrSp is cleared so that DefaultPrinter starts without a held setup.
        a.PtrSp.reset();
        a.Orientation = orientation;
        a.DefaultPrinter();
        QCOMPARE(a.PrinterExist, printer);
        QCOMPARE(a.PrintableWidthInPixels, printableWidth);
        QCOMPARE(a.PrintableHeightInPixels, printableHeight);
        QCOMPARE(a.HorizontalResolution, resolution);
        QCOMPARE(a.VerticalResolution, resolution);
        // Pixels per millimetre follow the resolution: 72 / 25.4 ≈ 2.835 and 300 / 25.4 ≈ 11.81.
        QCOMPARE(a.HPixelsPerMM, resolution / 25.4);
        QCOMPARE(a.VPixelsPerMM, resolution / 25.4);
        if (printer) {
            QCOMPARE(record->lastLandscapeSet, landscapeSet);
            // With a printer, the page origin is expected at -50 top and -40 left.
            QCOMPARE(a.PageTop, -50);
            QCOMPARE(a.PageLeft, -40);
        }
    }

    // Start-up asks neither the print system nor the network: both are read
    // at their first use, once.
    void startUpLeavesPrinterAndNetworkForTheirFirstUse()
    {
        ShellFixture fixture;
        // The record counts the printer setups created, so created 0 after the opening shows that
        // start-up did not touch the print system.
        const auto record = ShellFakePrinterSetup::install({});
        NetworkInfo::setInterfacesForTests(QList<NetworkInfo::Interface>{{"10.1.2.3", "AA", "255.0.0.0"}});
        NetworkInfo::setConnectedForTests(true);
        // IPAdress is cleared first so that an address left by an earlier slot cannot pass for a
        // probe made at start-up.
        app().IPAdress.clear();
        ShellFixture::openApplication();
        QCOMPARE(record->created, 0);
        QVERIFY(!app().PtrSp);
        QVERIFY(app().IPAdress.isEmpty());
        app().EnsurePrinterRead();
        // The second call must reuse the first read, so created stays at 1.
        app().EnsurePrinterRead();
        QCOMPARE(record->created, 1);
        QVERIFY(app().PrinterExist);
        app().EnsureNetworkProbed();
        QCOMPARE(app().IPAdress, QStringLiteral("10.1.2.3"));
        // The interfaces change after the first probe; the old address staying shows that
        // EnsureNetworkProbed probes only once.
        NetworkInfo::setInterfacesForTests(QList<NetworkInfo::Interface>{{"10.9.9.9", "BB", "255.0.0.0"}});
        app().EnsureNetworkProbed();
        QCOMPARE(app().IPAdress, QStringLiteral("10.1.2.3"));
    }

    // Page set-up and preferences OK, as the first use of the printer, give
    // what they gave when start-up read the printer.
    void firstUseGivesTheValuesOfAReadAtStart_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("prefsOk");
        // Covers all twelve combinations of stored orientation, printer present or not, and which
        // action first uses the printer.
        for (const char *orientation : {"1", "2", "0"}) {
            for (const bool printer : {false, true}) {
                for (const bool prefsOk : {false, true}) {
                    const QByteArray row = QByteArray("orientation ") + orientation + (printer ? ", printer" : ", none")
                                           + (prefsOk ? ", preferences OK" : ", page set-up");
                    QTest::newRow(row.constData()) << QString::fromLatin1(orientation) << printer << prefsOk;
                }
            }
        }
    }
    void firstUseGivesTheValuesOfAReadAtStart()
    {
        QFETCH(QString, orientation);
        QFETCH(bool, printer);
        QFETCH(bool, prefsOk);
        // run builds a complete fixture and returns the printer-related state after the chosen
        // action; readAtStart decides whether EnsurePrinterRead runs before that action.
        const auto run = [&](bool readAtStart) {
            ShellFixture fixture;
            fixture.writePrefs({"PrefsVersion", "3", "Ref Length", "140.00000", "Units", "0", "Langage", "0",
                                "Orientation", orientation, "CheckAtStart", "false", "0"});
            if (printer) {
                ShellFakePrinterSetup::Values values;
                // The page set-up dialog is refused, so only the printer read can change the
                // values on that path.
                values.acceptDialog = false;
                ShellFakePrinterSetup::install(values);
            }
            App &a = app();
            // The fields are zeroed first so that a value left by the previous run cannot match by
            // chance.
            a.PageTop = a.PageLeft = a.PageHeight = a.PageWidth = 0;
            a.PrintableHeightInPixels = a.PrintableWidthInPixels = 0;
            a.HorizontalResolution = a.VerticalResolution = 0;
            a.VirtualPaperHeightInit_InPixels = a.VirtualPaperWidthInit_InPixels = 0;
            ShellFixture::openApplication();
            if (readAtStart)
                a.EnsurePrinterRead();
            if (prefsOk) {
                PrefsDlg &prefs = PrefsDlg::Instance();
                // whenShown runs the callback once the dialog is up; pressing OK there lets
                // AidePreferences_Action return.
                ModalDialogs::whenShown(prefs, [&prefs] { QTest::mouseClick(prefs.PBOk, Qt::LeftButton); });
                a.AidePreferences_Action();
            } else {
                a.FilePrtOptions_Action();
            }
            // All fifteen values go into one list of doubles so that a single QCOMPARE checks
            // them; the booleans and integers convert exactly.
            return QList<double>{double(a.PrinterExist), double(a.Orientation), double(a.PageTop),
                                 double(a.PageLeft), double(a.PageHeight), double(a.PageWidth),
                                 double(a.PrintableHeightInPixels), double(a.PrintableWidthInPixels),
                                 double(a.HorizontalResolution), double(a.VerticalResolution), a.HPixelsPerMM,
                                 a.VPixelsPerMM, double(a.VirtualPaperHeightInit_InPixels),
                                 double(a.VirtualPaperWidthInit_InPixels), a.Scale};
        };
        // The run that reads at start is the reference; each run makes its own fixture, so the two
        // do not share state.
        const QList<double> atStart = run(true);
        QCOMPARE(run(false), atStart);
    }

    // With the check at start on and no network, the one "not connected" box
    // still comes inside the opening step, before the main window shows.
    void checkAtStartWithoutNetworkWarnsBeforeTheWindowShows()
    {
        ShellFixture fixture;
        // Turns the check at start on while the network reports no connection, so the opening has
        // reason to show the box.
        fixture.writePrefs({"PrefsVersion", "3", "Ref Length", "135.00000", "Units", "0", "Langage", "0",
                            "Orientation", "1", "CheckAtStart", "true", "0"});
        NetworkInfo::setConnectedForTests(false);
        // The window is hidden first, so its visibility when the box comes shows whether the
        // opening had shown it yet.
        MW::Instance().hide();
        QList<bool> windowShownAtBox;
        // onBox runs for each box that the recording UI receives and stores whether the main
        // window was visible at that moment.
        fixture.ui.onBox = [&windowShownAtBox](const RecordingUi::Box &) {
            windowShownAtBox.append(MW::Instance().isVisible());
        };
        Startup::OpenApplication();
        QCOMPARE(fixture.ui.boxes.size(), 1);
        QCOMPARE(fixture.ui.boxes.first().text,
                 QStringLiteral("You are not connected to a network.\nYou cannot check for update..."));
        QCOMPARE(windowShownAtBox, QList<bool>{false});
        QVERIFY(MW::Instance().isVisible());
        // Hidden again so that later slots start from a hidden window.
        MW::Instance().hide();
    }

    void noPrinterGivesTheDotsPerMillimetreOf72()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        app().EnsurePrinterRead();
        // With no printer, 72 dpi gives 72 / 25.4 = 2.834645669291339 pixels per millimetre in
        // both directions.
        QCOMPARE(app().HPixelsPerMM, 2.834645669291339);
        QCOMPARE(app().VPixelsPerMM, 2.834645669291339);
    }

    void pageSetUp_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("chosenLandscape");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("printableWidth");
        QTest::addColumn<int>("printableHeight");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<bool>("printerExist");
        // Start: portrait, 559 x 783 at 72 dpi, no printer known.
        QTest::newRow("cancel changes nothing") << true << false << false << 1 << 559 << 783 << 72 << false;
        QTest::newRow("accepted in portrait") << true << true << false << 1 << 2400 << 3408 << 300 << true;
        // An accepted landscape set-up takes the dialog's 3408 by 2400 as given, with no further
        // swap.
        QTest::newRow("accepted in landscape, values as given") << true << true << true << 2 << 3408 << 2400 << 300
                                                                << true;
        // Without a printer no dialog is recorded, and the earlier portrait values stay.
        QTest::newRow("no printer keeps the orientation") << false << false << false << 1 << 559 << 783 << 72 << false;
    }
    void pageSetUp()
    {
        QFETCH(bool, printer);
        QFETCH(bool, accept);
        QFETCH(bool, chosenLandscape);
        QFETCH(int, orientation);
        QFETCH(int, printableWidth);
        QFETCH(int, printableHeight);
        QFETCH(int, resolution);
        QFETCH(bool, printerExist);
        ShellFixture fixture;
        ShellFixture::openApplication();
        // The rows start from a first read that found no printer.
        app().EnsurePrinterRead();
        std::shared_ptr<ShellFakePrinterSetup::Record> record;
        if (printer) {
            ShellFakePrinterSetup::Values values;
            values.acceptDialog = accept;
            values.landscapeChosenInDialog = chosenLandscape;
            record = ShellFakePrinterSetup::install(values);
        }
        // PtrSp is cleared so that FilePrtOptions_Action must create the setup it shows.
        app().PtrSp.reset();
        // FilePrtOptions_Action returns false in every row, whether the dialog is accepted,
        // refused or absent.
        QVERIFY(!app().FilePrtOptions_Action());
        QCOMPARE(app().Orientation, orientation);
        QCOMPARE(app().PrintableWidthInPixels, printableWidth);
        QCOMPARE(app().PrintableHeightInPixels, printableHeight);
        QCOMPARE(app().HorizontalResolution, resolution);
        QCOMPARE(app().PrinterExist, printerExist);
        if (printer)
            QCOMPARE(record->dialogsShown, 1);
        // The page set-up is kept for the next use.
        QCOMPARE(app().PtrSp != nullptr, printer);
        // No message box is shown on any of these paths, not even when no printer is found.
        QCOMPARE(fixture.ui.boxes.size(), 0);
    }

    void prefsOkInLandscapeWithoutPrinter()
    {
        // OK in landscape with no printer swaps the 72 dpi sizes and writes the orientation and
        // the check-at-start flag to the file.
        ShellFixture fixture;
        ShellFixture::openApplication();
        PrefsDlg &prefs = PrefsDlg::Instance();
        ModalDialogs::whenShown(prefs, [&prefs] {
            prefs.Orientation = 2;
            prefs.CBUpdAtStart->setChecked(true);
            QTest::mouseClick(prefs.PBOk, Qt::LeftButton);
        });
        QVERIFY(!app().AidePreferences_Action());
        QVERIFY(prefs.isHidden());
        QCOMPARE(app().Orientation, 2);
        QCOMPARE(app().PrintableWidthInPixels, 783);
        QCOMPARE(app().PrintableHeightInPixels, 559);
        QCOMPARE(app().HorizontalResolution, 72);
        QCOMPARE(app().VerticalResolution, 72);
        // Pixels per millimetre are compared to nine decimals, because 2.834645669 is a rounded
        // form of 72 / 25.4.
        QCOMPARE(qRound64(app().HPixelsPerMM * 1e9), qRound64(2.834645669 * 1e9));
        QCOMPARE(qRound64(app().VPixelsPerMM * 1e9), qRound64(2.834645669 * 1e9));
        QVERIFY(UpdateModule::CheckAtStart);
        const QStringList file = fixture.readPrefs();
        // Index 9 holds the Orientation value and index 11 the CheckAtStart value, in the
        // key-value order that writePrefs uses.
        QCOMPARE(file.value(9), QStringLiteral("2"));
        QCOMPARE(file.value(11), QStringLiteral("true"));
    }

    void prefsShowsOneOrientationBoxChecked()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        PrefsDlg &prefs = PrefsDlg::Instance();
        // Opening the dialog for 1, then 2, then 1 again shows that each opening sets the boxes
        // from the current Orientation rather than keeping their last state.
        for (const int orientation : {1, 2, 1}) {
            app().Orientation = orientation;
            bool portrait = false;
            bool landscape = false;
            ModalDialogs::whenShown(prefs, [&] {
                portrait = prefs.CBPortrait->isChecked();
                landscape = prefs.CBLandscape->isChecked();
                // Cancel closes the dialog without changing Orientation for the next pass.
                QTest::mouseClick(prefs.PBCancel, Qt::LeftButton);
            });
            app().DoPrefs();
            QVERIFY(prefs.isHidden());
            QCOMPARE(portrait, orientation == 1);
            QCOMPARE(landscape, orientation == 2);
        }
    }

    void prefsOkWithPrinter_data()
    {
        // With a printer, portrait takes its sizes as given, while landscape asks the printer for
        // landscape and swaps them.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("printableWidth");
        QTest::addColumn<int>("printableHeight");
        QTest::addColumn<bool>("landscapeSet");
        QTest::newRow("portrait as given") << 1 << 2400 << 3408 << false;
        QTest::newRow("landscape crosswise") << 2 << 3408 << 2400 << true;
    }
    void prefsOkWithPrinter()
    {
        QFETCH(int, orientation);
        QFETCH(int, printableWidth);
        QFETCH(int, printableHeight);
        QFETCH(bool, landscapeSet);
        ShellFixture fixture;
        // Installed before the opening so that the first printer read, made inside DoPrefs, finds
        // it.
        auto record = ShellFakePrinterSetup::install({});
        ShellFixture::openApplication();
        PrefsDlg &prefs = PrefsDlg::Instance();
        ModalDialogs::whenShown(prefs, [&prefs, orientation] {
            prefs.Orientation = orientation;
            QTest::mouseClick(prefs.PBOk, Qt::LeftButton);
        });
        app().DoPrefs();
        QVERIFY(app().PrinterExist);
        QCOMPARE(app().PrintableWidthInPixels, printableWidth);
        QCOMPARE(app().PrintableHeightInPixels, printableHeight);
        QCOMPARE(record->lastLandscapeSet, landscapeSet);
        // 300 dpi gives 300 / 25.4 pixels per millimetre.
        QCOMPARE(app().HPixelsPerMM, 300 / 25.4);
    }

    // A Qt printer turns its page rectangles with the orientation itself. With
    // landscape stored, the first read, the preferences' OK and the page
    // set-up all give the same landscape-shaped sizes.
    void qtPrinterInLandscapeOnEveryPath()
    {
        struct Sizes {
            qint32 pageHeight, pageWidth, printableHeight, printableWidth, horizontal, vertical;
            // The defaulted operator== (C++20) compares all six fields, so sizes() == atStart
            // checks them together.
            bool operator==(const Sizes &) const = default;
        };
        const auto sizes = [] {
            const App &a = app();
            return Sizes{a.PageHeight, a.PageWidth, a.PrintableHeightInPixels, a.PrintableWidthInPixels,
                         a.HorizontalResolution, a.VerticalResolution};
        };
        ShellFixture fixture;
        // From here on every printer setup created is a Qt printer for PDF output, so the page
        // rectangles come from Qt itself.
        PrinterSetup::setFactoryForTests([] { return QtPrinterSetup::ForPdfOutput(); });
        fixture.writePrefs({"PrefsVersion", "3", "Ref Length", "135.00000", "Units", "0", "Langage", "0",
                            "Orientation", "2", "CheckAtStart", "false", "0"});
        ShellFixture::openApplication();
        app().EnsurePrinterRead();
        QVERIFY(app().PrinterExist);
        QCOMPARE(app().Orientation, 2);
        QVERIFY(app().PtrSp->Landscape());
        const Sizes atStart = sizes();
        // Landscape shape: wider than tall for both the page and the printable area, with the
        // printable width inside the page width.
        QVERIFY(atStart.pageWidth > atStart.pageHeight);
        QVERIFY(atStart.printableWidth > atStart.printableHeight);
        QVERIFY(atStart.printableWidth <= atStart.pageWidth);
        QVERIFY(app().VirtualPaperWidthInit_InPixels > app().VirtualPaperHeightInit_InPixels);

        PrefsDlg &prefs = PrefsDlg::Instance();
        ModalDialogs::whenShown(prefs, [&prefs] {
            prefs.Orientation = 2;
            QTest::mouseClick(prefs.PBOk, Qt::LeftButton);
        });
        app().DoPrefs();
        QVERIFY(app().PtrSp->Landscape());
        // OK with landscape again must not turn the sizes a second time.
        QVERIFY(sizes() == atStart);

        // The page set-up dialog opens on the printer's landscape and is accepted as it is.
        QTimer accepter;
        // FilePrtOptions_Action blocks in its modal dialog, so this timer runs inside that
        // dialog's loop and accepts the first modal QDialog it finds.
        accepter.setInterval(20);
        connect(&accepter, &QTimer::timeout, &accepter, [&accepter] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                // Stopping before accept makes the timer accept only once; the inactive timer
                // checked after the call shows that the dialog was found.
                accepter.stop();
                dialog->accept();
            }
        });
        accepter.start();
        QVERIFY(!app().FilePrtOptions_Action());
        QVERIFY(!accepter.isActive());
        QCOMPARE(app().Orientation, 2);
        QVERIFY(app().PrinterExist);
        QVERIFY(sizes() == atStart);

        // Back to portrait, the same sizes turn round.
        ModalDialogs::whenShown(prefs, [&prefs] {
            prefs.Orientation = 1;
            QTest::mouseClick(prefs.PBOk, Qt::LeftButton);
        });
        app().DoPrefs();
        // Portrait turns the landscape sizes round: the new page height is the old page width, and
        // the new printable width is the old printable height.
        QCOMPARE(app().PageHeight, atStart.pageWidth);
        QCOMPARE(app().PrintableWidthInPixels, atStart.printableHeight);
        QCOMPARE(fixture.ui.boxes.size(), 0);
    }

    void prefsCancelPutsTheLanguageBackAndWritesNothing()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        QVERIFY(AutoLangModule::Automatic);
        QFile file(fixture.prefsFile());
        // A sentinel line replaces the file, so any write by the dialog would show up when
        // readPrefs is compared below.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("sentinel\n");
        file.close();
        // Orientation 1 is the value that Cancel must keep, even though the callback sets the
        // dialog to 2.
        app().Orientation = 1;

        PrefsDlg &prefs = PrefsDlg::Instance();
        QString fileMenuWhileFrench;
        ModalDialogs::whenShown(prefs, [&] {
            // The user picks French in the list.
            prefs.PPLangage->setCurrentIndex(2);
            // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
            // language change a pick in the list would. The list's index 2 is French, while
            // Langage uses 1 for French in the other slots.
            emit prefs.PPLangage->activated(2);
            // The File menu caption is read while the dialog is still open, to show that the
            // language changed at once.
            fileMenuWhileFrench = FichierMenu()->text();
            prefs.Orientation = 2;
            QTest::mouseClick(prefs.PBCancel, Qt::LeftButton);
        });
        app().DoPrefs();

        QCOMPARE(fileMenuWhileFrench, QStringLiteral("&Fichier"));
        // After Cancel, Langage goes back to 0, English, for the menu and for shared strings such
        // as Warning.
        QCOMPARE(ZizavBasic::Langage, 0);
        QCOMPARE(FichierMenu()->text(), QStringLiteral("&File"));
        QCOMPARE(ZizavBasic::Warning, QStringLiteral("Warning"));
        // The list's choice of a fixed language stays.
        QVERIFY(!AutoLangModule::Automatic);
        QCOMPARE(app().Orientation, 1);
        QCOMPARE(fixture.readPrefs(), QStringList{"sentinel"});
        // prefs.Ok records the outcome and is false after Cancel.
        QVERIFY(!prefs.Ok);
    }

    void escapeCancelsAndReturnAccepts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ok");
        QTest::newRow("escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("return") << int(Qt::Key_Return) << true;
    }
    void escapeCancelsAndReturnAccepts()
    {
        QFETCH(int, key);
        QFETCH(bool, ok);
        ShellFixture fixture;
        ShellFixture::openApplication();
        PrefsDlg &prefs = PrefsDlg::Instance();
        // The key is sent to the dialog widget itself, not to a button.
        ModalDialogs::whenShown(prefs, [&prefs, key] { QTest::keyClick(&prefs, Qt::Key(key)); });
        app().DoPrefs();
        QCOMPARE(prefs.Ok, ok);
        QVERIFY(prefs.isHidden());
    }

    void network_data()
    {
        QTest::addColumn<QList<NetworkInfo::Interface>>("interfaces");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("linkShown");
        using I = NetworkInfo::Interface;
        const I first{"0.0.0.0", "00:00:00:00:00:01", "0.0.0.0"};
        const I second{"192.168.1.20", "AA:BB:CC:DD:EE:FF", "255.255.255.0"};
        // Connected with no interface: the placeholders are shown, but the About links stay
        // visible because the network reports a connection.
        QTest::newRow("no interface, connected") << QList<I>{} << true << "???.???.???.???" << "XX:XX:XX:XX:XX:XX"
                                                 << "XXX.XXX.XXX.0" << true;
        QTest::newRow("first 0.0.0.0, second taken") << QList<I>{first, second} << true << "192.168.1.20"
                                                     << "AA:BB:CC:DD:EE:FF" << "255.255.255.0" << true;
        QTest::newRow("not connected") << QList<I>{second} << false << "???.???.???.???" << "XX:XX:XX:XX:XX:XX"
                                       << "XXX.XXX.XXX.0" << false;
    }
    void network()
    {
        QFETCH(QList<NetworkInfo::Interface>, interfaces);
        QFETCH(bool, connected);
        QFETCH(QString, ip);
        QFETCH(QString, mac);
        QFETCH(QString, mask);
        QFETCH(bool, linkShown);
        ShellFixture fixture;
        ShellFixture::openApplication();
        NetworkInfo::setInterfacesForTests(interfaces);
        NetworkInfo::setConnectedForTests(connected);
        app().GetNetworkInterface();
        QCOMPARE(app().IPAdress, ip);
        QCOMPARE(app().MACAdress, mac);
        QCOMPARE(app().SubnetMask, mask);
        AboutDlg &about = AboutDlg::Instance();
        // The About box's web link and update line are shown only when connected; they are read
        // without showing the box.
        QCOMPARE(!about.STURL->isHidden(), linkShown);
        QCOMPARE(!about.STUpdate->isHidden(), linkShown);
        QVERIFY(about.isHidden());
    }

    void systemInterfacesLeaveOutLoopback()
    {
        // With the list set to nullopt, Interfaces queries the real system. The loop passes
        // trivially when it finds nothing; otherwise each address must be non-empty, not loopback
        // and not 0.0.0.0.
        NetworkInfo::setInterfacesForTests(std::nullopt);
        const auto interfaces = NetworkInfo::Interfaces();
        for (const auto &found : interfaces) {
            QVERIFY(!found.IPAddress.isEmpty());
            QVERIFY2(!found.IPAddress.startsWith(QStringLiteral("127.")), qPrintable(found.IPAddress));
            QVERIFY(found.IPAddress != QStringLiteral("::1"));
            QVERIFY(found.IPAddress != QStringLiteral("0.0.0.0"));
        }
    }

    void aboutBoxShowsTheAddress_data()
    {
        // Language 0, 1 and 2 are English, French and German; the caption and title columns hold
        // each language's text.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        // An IPv6 address is shown when the network has no IPv4 one; this is
        // its longest textual form, 39 characters.
        const QString ipv6 = QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:7334");
        // An IPv4 address fits on the caption's line; the 39-character IPv6 form forces a second
        // line.
        QTest::newRow("IPv4, English") << 0 << "10.1.2.3" << "Local IP adress:" << "About Quorvane..." << 1;
        QTest::newRow("IPv6, English") << 0 << ipv6 << "Local IP adress:" << "About Quorvane..." << 2;
        QTest::newRow("IPv6, French") << 1 << ipv6 << "Adresse IP locale:" << "À propos de Quorvane..." << 2;
        QTest::newRow("IPv6, German") << 2 << ipv6 << "lokale IP-Adresse:" << "Über Quorvane..." << 2;
    }
    void aboutBoxShowsTheAddress()
    {
        QFETCH(int, language);
        QFETCH(QString, address);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(int, lines);
        ShellFixture fixture;
        NetworkInfo::setInterfacesForTests(QList<NetworkInfo::Interface>{{address, "AA", "255.0.0.0"}});
        NetworkInfo::setConnectedForTests(true);
        ShellFixture::openApplication();
        ZizavBasic::Langage = language;
        ZizavBasic::SetLangage();
        AboutDlg &about = AboutDlg::Instance();
        QString text;
        QRect place;
        QRect room;
        QFont font;
        // Text, geometry and font are captured while the box is shown, before OK closes it.
        ModalDialogs::whenShown(about, [&] {
            text = about.STLocalIP->text();
            place = about.STLocalIP->geometry();
            room = about.STLocalIP->contentsRect();
            font = about.STLocalIP->font();
            QTest::mouseClick(about.PBOk, Qt::LeftButton);
        });
        // AideApropos_Action returns false once the box is closed.
        QVERIFY(!app().AideApropos_Action());
        // Language is reset before any check can fail and return early, so a failure cannot leave
        // later slots in French or German.
        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();

        // Nothing but the line break comes between the caption and the address.
        QCOMPARE(text.split(u'\n').join(QString()), caption + address);
        QCOMPARE(text.count(u'\n') + 1, lines);
        // Every line whole in the label, the lines stacked within its height.
        const QFontMetrics metrics(font);
        for (const QString &line : text.split(u'\n'))
            QVERIFY2(metrics.horizontalAdvance(line) <= room.width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 of %3").arg(line).arg(metrics.horizontalAdvance(line))
                                    .arg(room.width())));
        // Lines times the font's line spacing must fit the height of the contents rectangle.
        QVERIFY(lines * metrics.lineSpacing() <= room.height());
        // The label keeps its design bottom and grows up into the room below the picture.
        QCOMPARE(place.x(), 20);
        QCOMPARE(place.width(), 302);
        // The bottom edge stays at 175 whatever the line count; a one-line label is 20 high, so it
        // starts at 155.
        QCOMPARE(place.y() + place.height(), 175);
        // QRect::bottom is top + height - 1, hence the + 1 for the first row below the picture.
        QVERIFY(place.y() >= about.ImageWell1->geometry().bottom() + 1);
        QVERIFY(place.y() + place.height() <= about.STVersion->y());
        if (lines == 1)
            QCOMPARE(place, QRect(20, 155, 302, 20));
        // The rest of the box as the design has it.
        QCOMPARE(about.windowTitle(), title);
        QCOMPARE(about.STVersion->geometry(), QRect(20, 178, 302, 20));
        QCOMPARE(about.PBOk->y(), 477);
        QCOMPARE(about.height(), 517);
        QVERIFY(about.isHidden());
    }

    void aboutLinksOpenTheirAddresses()
    {
        // A mouse press alone opens each link; the recording UI collects the URLs handed to the
        // desktop, in order.
        ShellFixture fixture;
        ShellFixture::openApplication();
        AboutDlg &about = AboutDlg::Instance();
        QTest::mousePress(about.STURL, Qt::LeftButton);
        QTest::mousePress(about.STmailName, Qt::LeftButton);
        QCOMPARE(fixture.ui.urls, (QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/index.html")),
                                               QUrl(QStringLiteral("mailto:contact@quorvane.example"))}));
    }

    void prefsTakeTheLengthBackInMillimetres_data()
    {
        // Inches are converted back to millimetres: 5 in × 25.4 = 127 mm is stored as Longueur,
        // while millimetres pass unchanged.
        QTest::addColumn<bool>("inches");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("length");
        QTest::newRow("millimetres") << false << 150.0 << 150.0;
        QTest::newRow("inches") << true << 5.0 << 127.0;
    }
    void prefsTakeTheLengthBackInMillimetres()
    {
        QFETCH(bool, inches);
        QFETCH(double, typed);
        QFETCH(double, length);
        ShellFixture fixture;
        ShellFixture::openApplication();
        PrefsDlg &prefs = PrefsDlg::Instance();
        ModalDialogs::whenShown(prefs, [&prefs, inches, typed] {
            if (inches) {
                prefs.RBInch->setChecked(true);
                // The unit handler is called directly after checking the button, so the value
                // typed below is taken in inches.
                prefs.RBInch_Action();
            }
            prefs.NEditNumA->SetValue(typed);
            QTest::mouseClick(prefs.PBOk, Qt::LeftButton);
        });
        app().DoPrefs();
        QCOMPARE(app().Longueur, length);
        // Scale follows Longueur / 500: 127 / 500 = 0.254 and 150 / 500 = 0.3.
        QCOMPARE(app().Scale, length / 500.0);
        QCOMPARE(app().Unit, inches ? 1 : 0);
        // Index 5 holds the Units value in the file.
        QCOMPARE(fixture.readPrefs().value(5), QString::number(inches ? 1 : 0));
    }

    // The document is shown when it is there and the desktop takes it;
    // otherwise the box says what went wrong, a missing file, no program to
    // show it or a program that could not, and the web copy is offered, with
    // a second box when no browser takes that either. The desktop's answer
    // comes after the request, in the language then in force.
    void help_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("present");
        // How the desktop answers every open: -1 takes it, else an OpenFailure.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("boxes");
        const QString web = QStringLiteral("http://127.0.0.1:9/Contents/Quorvane/MacHelpQuorvane");
        // -1 is not an OpenFailure; it leaves fixture.ui.openFailure unset, so every open
        // succeeds.
        constexpr int opens = -1;
        constexpr int noProgram = int(UiBackend::OpenFailure::NoProgram);
        QTest::newRow("English present") << 0 << true << opens << "MacHelpQuorvaneEnglish.pdf" << QStringList();
        QTest::newRow("French present") << 1 << true << opens << "MacHelpQuorvaneFrench.pdf" << QStringList();
        QTest::newRow("English missing") << 0 << false << opens << "MacHelpQuorvaneEnglish.pdf"
                                         << QStringList{"Unable to find file MacHelpQuorvaneEnglish.pdf.\n"
                                                        "Try to locate the file on the web."};
        QTest::newRow("German missing, no blank after the text")
            << 2 << false << opens << "MacHelpQuorvaneGerman.pdf"
            << QStringList{"Datei nicht gefundenMacHelpQuorvaneGerman.pdf.\nVersuch, um die Datei auf dem Web."};
        // With NoProgram every open fails, the local PDF first and then the web copy, giving two
        // boxes.
        QTest::newRow("English present, nothing opens it")
            << 0 << true << noProgram << "MacHelpQuorvaneEnglish.pdf"
            << QStringList{"No program to open PDF documents is installed.\nTry to locate the file on the web.",
                           "No web browser is installed to open " + web + "English.pdf."};
        QTest::newRow("French present, nothing opens it")
            << 1 << true << noProgram << "MacHelpQuorvaneFrench.pdf"
            << QStringList{"Aucun programme pour ouvrir les documents PDF n'est installé.\n"
                           "Essai pour localiser le fichier sur le web.",
                           "Aucun navigateur web n'est installé pour ouvrir " + web + "French.pdf."};
        QTest::newRow("German present, nothing opens it")
            << 2 << true << noProgram << "MacHelpQuorvaneGerman.pdf"
            << QStringList{"Kein Programm zum Öffnen von PDF-Dokumenten installiert.\n"
                           "Versuch, um die Datei auf dem Web.",
                           "Kein Webbrowser installiert zum Öffnen von " + web + "German.pdf."};
        QTest::newRow("English missing, no browser")
            << 0 << false << noProgram << "MacHelpQuorvaneEnglish.pdf"
            << QStringList{"Unable to find file MacHelpQuorvaneEnglish.pdf.\nTry to locate the file on the web.",
                           "No web browser is installed to open " + web + "English.pdf."};
        // Gone between the look and the opening: told as missing.
        QTest::newRow("English present, then gone")
            << 0 << true << int(UiBackend::OpenFailure::Missing) << "MacHelpQuorvaneEnglish.pdf"
            << QStringList{"Unable to find file MacHelpQuorvaneEnglish.pdf.\nTry to locate the file on the web.",
                           "Unable to open " + web + "English.pdf."};
        // A viewer was found and could not show it: nothing is said missing.
        QTest::newRow("French present, the viewer fails")
            << 1 << true << int(UiBackend::OpenFailure::Failed) << "MacHelpQuorvaneFrench.pdf"
            << QStringList{"Impossible d'ouvrir MacHelpQuorvaneFrench.pdf.\nEssai pour localiser le fichier sur le web.",
                           "Impossible d'ouvrir " + web + "French.pdf."};
        QTest::newRow("German present, the viewer fails")
            << 2 << true << int(UiBackend::OpenFailure::Failed) << "MacHelpQuorvaneGerman.pdf"
            << QStringList{"Öffnen nicht möglich: MacHelpQuorvaneGerman.pdf.\nVersuch, um die Datei auf dem Web.",
                           "Öffnen nicht möglich: " + web + "German.pdf."};
    }
    void help()
    {
        QFETCH(int, language);
        QFETCH(bool, present);
        QFETCH(int, failure);
        QFETCH(QString, document);
        QFETCH(QStringList, boxes);
        ShellFixture fixture;
        ShellFixture::openApplication();
        // Only a real failure code is scripted; -1 leaves the recording UI's default answer in
        // place.
        if (failure >= 0)
            fixture.ui.openFailure = UiBackend::OpenFailure(failure);
        // A temporary folder becomes the resources folder; present rows put a file with a PDF
        // header there, and missing rows leave it empty.
        QTemporaryDir resources;
        FileRefHooks::setResourcesFolderForTests(resources.path());
        if (present) {
            QFile pdf(resources.path() + u'/' + document);
            QVERIFY(pdf.open(QIODevice::WriteOnly));
            pdf.write("%PDF-1.4\n");
        }
        ZizavBasic::Langage = language;
        ZizavBasic::SetLangage();
        // AideHelp_Action returns true in every row, before the desktop has answered.
        QVERIFY(app().AideHelp_Action());
        const auto shown = [&fixture] {
            QStringList texts;
            for (const RecordingUi::Box &box : std::as_const(fixture.ui.boxes))
                texts << box.text;
            return texts;
        };
        // QTRY_COMPARE polls, because the boxes come after the desktop's answer rather than during
        // the call.
        QTRY_COMPARE(shown(), boxes);
        FileRefHooks::setResourcesFolderForTests(QString());
        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();

        for (const RecordingUi::Box &box : std::as_const(fixture.ui.boxes))
            QCOMPARE(box.code, 0);
        QList<QUrl> urls;
        if (present)
            urls << QUrl::fromLocalFile(QFileInfo(resources.path()).canonicalFilePath() + u'/' + document);
        // The web copy is tried when the file is missing or any open failed; mid(7) drops the
        // seven characters that the web base already ends with.
        if (!present || failure >= 0)
            urls << QUrl(QStringLiteral("http://127.0.0.1:9/Contents/Quorvane/MacHelp") + document.mid(7));
        QCOMPARE(fixture.ui.urls, urls);
    }

    // The other addresses the program hands to the desktop say the same
    // when nothing takes them: a web page names the browser, the contact
    // address a mail program; when the program found fails, the box says
    // the address could not be opened. Each box comes once the desktop has
    // answered, not while the link is pressed.
    void addressesSayWhatIsMissing_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QStringList>("boxes");
        // NoProgram names what is lacking for each address: a browser for the web page, a mail
        // program for the contact address.
        QTest::newRow("no program") << int(UiBackend::OpenFailure::NoProgram)
                                    << QStringList{"No web browser is installed to open http://127.0.0.1:9/index.html.",
                                                   "No e-mail program is installed to write to contact@quorvane.example."};
        QTest::newRow("program failed") << int(UiBackend::OpenFailure::Failed)
                                        << QStringList{"Unable to open http://127.0.0.1:9/index.html.",
                                                       "Unable to open mailto:contact@quorvane.example."};
    }
    void addressesSayWhatIsMissing()
    {
        QFETCH(int, failure);
        QFETCH(QStringList, boxes);
        ShellFixture fixture;
        ShellFixture::openApplication();
        fixture.ui.openFailure = UiBackend::OpenFailure(failure);
        AboutDlg &about = AboutDlg::Instance();
        // Both links are pressed before any answer; the empty box list right after shows that the
        // boxes wait for the desktop.
        QTest::mousePress(about.STURL, Qt::LeftButton);
        QTest::mousePress(about.STmailName, Qt::LeftButton);
        QVERIFY(fixture.ui.boxes.isEmpty());
        QTRY_COMPARE(fixture.ui.boxes.size(), 2);
        QCOMPARE(fixture.ui.boxes.at(0).text, boxes.at(0));
        QCOMPARE(fixture.ui.boxes.at(1).text, boxes.at(1));
    }

    // A viewer drops the ".." steps of the address it is given as text: the
    // help document reached through a link and then ".." goes to it as the
    // place the system found.
    void helpThroughALinkAndUp()
    {
        ShellFixture fixture;
        ShellFixture::openApplication();
        const LinkedFolders tree;
        QVERIFY(tree.isValid());
        QFile pdf(tree.path(QStringLiteral("other/inner/MacHelpQuorvaneEnglish.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        pdf.close();
        // Collapsing ".." as text would give a/inner; the expected address is other/inner, so the
        // path is resolved by the file system before ".." is applied.
        FileRefHooks::setResourcesFolderForTests(tree.path(QStringLiteral("a/link/../inner")));
        QVERIFY(app().AideHelp_Action());
        FileRefHooks::setResourcesFolderForTests(QString());
        QCOMPARE(fixture.ui.boxes.size(), 0);
        const QString found = tree.canonicalRoot() + QStringLiteral("/other/inner/MacHelpQuorvaneEnglish.pdf");
        QCOMPARE(fixture.ui.urls, QList<QUrl>{QUrl::fromLocalFile(found)});
    }

    void quitsOnceFromEachWay_data()
    {
        QTest::addColumn<int>("way");
        // Way 3 sends three quit requests at once; every way must end in exactly one quit.
        QTest::newRow("File > Quit") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("quit from the system") << 2;
        QTest::newRow("close box and quit together") << 3;
    }
    void quitsOnceFromEachWay()
    {
        QFETCH(int, way);
        ShellFixture fixture;
        ShellFixture::openApplication();
        MW::Instance().show();
        QVERIFY(QTest::qWaitForWindowExposed(&MW::Instance()));
        QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);

        // runLoopUntilQuit returns 99 if nothing ends the loop within five seconds, so code 0
        // shows that the chosen way quit.
        const int code = runLoopUntilQuit([way] {
            switch (way) {
            case 0: FindMenuItem(QStringLiteral("FileQuit"))->trigger(); break;
            case 1: MW::Instance().close(); break;
            case 2: QCoreApplication::quit(); break;
            case 3:
                MW::Instance().close();
                QCoreApplication::quit();
                FindMenuItem(QStringLiteral("FileQuit"))->trigger();
                break;
            }
        });
        QCOMPARE(code, 0);
        // aboutToQuit fires once even when several requests are made.
        QCOMPARE(aboutToQuit.count(), 1);
        QVERIFY(app().Quitter);
        // QuitRequested is false again once the quit has run, and no save question was asked
        // because nothing had changed.
        QVERIFY(!app().QuitRequested());
        QCOMPARE(fixture.ui.questions.size(), 0);

        // No second quit is left waiting: the next run ends only by its own request.
        QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(runLoopUntilQuit([] {}), 7);
    }

    void doCloseAsksWhenSomethingChanged_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("cancelled");
        // Save and Don't Save both go on to quit; only Cancel keeps the application open and the
        // change flag set.
        QTest::newRow("save") << int(UiBackend::ThreeButtonChoice::Action) << false;
        QTest::newRow("don't save") << int(UiBackend::ThreeButtonChoice::Alternate) << false;
        QTest::newRow("cancel") << int(UiBackend::ThreeButtonChoice::Cancel) << true;
    }
    void doCloseAsksWhenSomethingChanged()
    {
        QFETCH(int, choice);
        QFETCH(bool, cancelled);
        ShellFixture fixture;
        ShellFixture::openApplication();
        // A single scripted choice answers the one save question.
        fixture.ui.scriptedChoices = {UiBackend::ThreeButtonChoice(choice)};
        app().SomeThingHasChanged = true;
        // DoClose returns true only when the user cancelled.
        QCOMPARE(app().DoClose(), cancelled);
        QCOMPARE(app().Quitter, !cancelled);
        QCOMPARE(app().QuitRequested(), !cancelled);
        QCOMPARE(app().SomeThingHasChanged, cancelled);
        QCOMPARE(fixture.ui.questions.size(), 1);
        const auto &question = fixture.ui.questions.at(0);
        QCOMPARE(question.message, QStringLiteral("Do you want to save your changes ?"));
        QCOMPARE(question.explanation, QStringLiteral("If you don't save, your changes will be lost."));
        QCOMPARE(question.actionCaption, QStringLiteral("Save"));
        // The alternate caption uses the typographic apostrophe U+2019, not an ASCII quote.
        QCOMPARE(question.alternateCaption, QStringLiteral("Don\u2019t Save"));
        QCOMPARE(question.cancelCaption, QStringLiteral("Cancel"));
        QCOMPARE(question.iconCode, 1);
        // Let a requested quit run out so that it ends nothing else.
        if (!cancelled)
            QCOMPARE(runLoopUntilQuit([] {}), 0);
        // The flag is cleared so that later slots start with no change pending.
        app().SomeThingHasChanged = false;
    }
};

// QTEST_MAIN creates the QApplication that the widgets and qApp above need, then runs every
// private slot.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
