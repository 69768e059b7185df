#pragma once

#include "platform/FileRef.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class MainMenuBar;
class PrinterSetup;
class TextInputStream;

// The application object: the settings (calibration length and scale, unit,
// paper orientation), the printer's page metrics, the network values found at
// start-up, the preferences file, and the handlers of the menu commands.
// One instance for the whole run, reached through App::Instance() or app().
class App : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ProductName = "Quorvane";

    // The paper orientation codes of Orientation.
    enum PaperOrientation : qint32 { Portrait = 1, Landscape = 2 };

    // The single instance; created (without opening it) at the first call.
    static App &Instance();
    // Whether the instance exists yet.
    static bool Exists();

    App();
    ~App() override;
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    // The application's menu bar, installed at start-up.
    MainMenuBar *MenuBar() const;
    void SetMenuBar(MainMenuBar *bar);

    // The application's version as the build gives it.
    static qint32 MajorVersion();
    static qint32 MinorVersion();
    static qint32 BugVersion();
    static qint32 NonReleaseVersion();
    // "a.b.c", as the update check compares it.
    static QString ShortVersion();
    // "a.b.c (Build n)", as the about box shows it.
    static QString LongVersion();
    // "Version a.b.c (Build n)" and the main window's title built from it.
    static QString VersionText(qint32 major, qint32 minor, qint32 bug, qint32 nonRelease);
    static QString TitleText(qint32 major, qint32 minor, qint32 bug, qint32 nonRelease);

    // Where a window of the given client size goes to stand centred on the
    // available area below a window bar of the given height.
    static QPoint CentredPosition(const QRect &available, qint32 width, qint32 height, qint32 windowBarHeight);
    // The place moved up as far as needed for a window of the given outer
    // height (menu bar included) to end inside the available area, but never
    // above the area's top plus the window bar.
    static QPoint KeptInside(const QPoint &place, const QRect &available, qint32 outerHeight, qint32 windowBarHeight);
    // The calibration length as the preferences file stores and reads it back:
    // rounded as written, and the first-start length for anything that is not
    // a finite number above 0 (a word, 0, a negative or an endless number).
    static double StorableLength(double length);
    // The screen scale that a calibration length gives.
    static double scaleFor(double length);
    // A printable extent in printer dots at 72 per inch, in screen pixels at the calibrated scale.
    static qint32 VirtualPaperPixels(qint32 printablePixels, double scale);

    // Events of the application.
    void Event_Open();
    bool Event_CancelClose();

    // Menu command handlers, bound by item name at start-up; True when handled.
    bool AidePreferences_Action();
    bool AideApropos_Action();
    bool FilePrtOptions_Action();
    bool AideHelp_Action();
    bool SubMenu0_Action();
    bool SubMenu1_Action();
    bool SubMenu2_Action();
    bool SubMenu3_Action();
    bool SubMenu4_Action();
    bool SubMenu5_Action();
    bool SubMenu6_Action();
    bool SubMenu7_Action();
    bool SubMenu8_Action();
    bool SubMenu9_Action();
    bool MenuSuppress_Action();
    bool MenuCheckUpdate_Action();
    bool SubMenu10_Action();
    bool SubMenu11_Action();
    bool SubMenu12_Action();
    bool SubMenu13_Action();
    bool SubMenu14_Action();

    void ReadPreferences();
    bool WritePreferences();
    void PrinterSetUp();
    void DefaultPrinter();
    void UpdateMenus();
    void ReadThisFile(FileRef &file);
    bool DoClose();
    void DoPrefs();
    void GetNetworkInterface();
    // The printer's page metrics and the virtual paper derived from them, read
    // at their first use instead of at start-up: asking the print system
    // loads its libraries, which the first window does not need.
    void EnsurePrinterRead();
    // The network values of the about box, probed at their first use.
    void EnsureNetworkProbed();
    bool AfficheFileError(const FileRef &file);
    void DoHelp();

    // The framework's quit sequence (File > Quit): asks the application's
    // closing question and ends the run unless it was cancelled.
    void QuitSequence();
    // True once a quit was requested and not yet carried out.
    bool QuitRequested() const { return m_quitRequested; }

    // The file reference a path resolves to, with the code the lookup
    // reports: 0 when it exists, 101 when only the file is missing, 100 when
    // its folder is missing or is no folder.
    static FileRef ResolveFile(const QString &path);

    // Settings and values, public as the rest of the program reads them.
    QString PreferencesFileName;
    qint32 PrefVersion = 1;
    double Longueur = 0.0;
    double Scale = 0.0;
    double DefaultLength = 0.0;
    qint32 Unit = 0;
    QString IPAdress;
    QString MACAdress;
    QString SubnetMask;
    bool PrinterExist = false;
    std::unique_ptr<PrinterSetup> PtrSp;
    qint32 PageTop = 0;
    qint32 PageLeft = 0;
    qint32 PageHeight = 0;
    qint32 PageWidth = 0;
    qint32 PrintableHeightInPixels = 0;
    qint32 PrintableWidthInPixels = 0;
    qint32 Orientation = 0;
    qint32 VirtualPaperHeightInit_InPixels = 0;
    qint32 VirtualPaperWidthInit_InPixels = 0;
    QString PrefFile;
    bool SomeThingHasChanged = false;
    double HPixelsPerMM = 0.0;
    double VPixelsPerMM = 0.0;
    qint32 HorizontalResolution = 0;
    qint32 VerticalResolution = 0;
    FileRef PrefsFolder;
    bool Quitter = false;
    bool PreferencesFileInUse = false;
    qint32 WindowBarHeight = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The values of the preferences file after its version line; false when
    // the file ends before the last of them.
    bool readPreferenceValues(TextInputStream &in);
    // The fallback page metrics when no printer can be read, for an orientation.
    void applyPrinterFallback(qint32 orientation);
    // Sets the page set-up to the orientation and takes its page and printable
    // sizes and resolutions: read in portrait, crosswise for any orientation but 1.
    void takePageValues(qint32 orientation);
    void computePixelsPerMM();
    void requestQuit();
    void finishQuit();

    QPointer<MainMenuBar> m_menuBar;
    bool m_printerRead = false;
    // The scale in force when start-up would have read the printer: the
    // virtual paper is computed with it, whenever that happens.
    double m_openingScale = 0.0;
    bool m_networkProbed = false;
    bool m_quitRequested = false;
    bool m_inDoClose = false;
};

// The application object, as every part of the program reaches it.
App &app();
