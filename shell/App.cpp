#include "shell/App.h"

#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "kit/OpenerWindow.h"
#include "kit/TPB.h"
#include "kit/UiService.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/InstanceRegistry.h"
#include "platform/Screen.h"
#include "platform/TextFunctions.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "recent/OpenRecentModule_200.h"
#include "shell/AutoLangModule.h"
#include "shell/MainMenuBar.h"
#include "shell/NetworkInfo.h"
#include "shell/PrinterSetup.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

#include <cmath>
#include <optional>

namespace {

// The calibration length of a first start, and the pattern it is stored with.
constexpr double kFirstStartLength = 135.0;
const QString kLengthPattern = QStringLiteral("###.00000");

QPointer<App> &instanceSlot()
{
    static QPointer<App> instance;
    return instance;
}

constexpr const char *kPlaceholderIP = "???.???.???.???";
constexpr const char *kPlaceholderMAC = "XX:XX:XX:XX:XX:XX";
constexpr const char *kPlaceholderMask = "XXX.XXX.XXX.0";

QString warningTitle()
{
    return ZizavBasic::Warning + QStringLiteral(" !");
}

// A file's name as a message shows it: the name is the file system's, and
// must not turn the message's own words around.
QString shownName(const FileRef &file)
{
    return Fw::withoutDirectionControls(file.DisplayName());
}

// The next line, or nothing when the file has ended: a file cut short must
// fail as a read error instead of quietly turning the missing settings into
// zeros.
std::optional<QString> nextLine(TextInputStream &in)
{
    QString line = in.ReadLine();
    if (in.ranShort())
        return std::nullopt;
    return line;
}

// The value line under a label line, the way the preferences file stores
// each setting.
std::optional<QString> valueAfterLabel(TextInputStream &in)
{
    if (!nextLine(in))
        return std::nullopt;
    return nextLine(in);
}

// The help document was not shown for `reason`: the user is told so, and
// the copy on the web site is opened in its place.
void offerHelpOnTheWeb(const QString &reason)
{
    UiService::MsgBox(reason + QLatin1String(ZizavBasic::EndOfLine) + ZizavBasic::LookFileOnTheWeb);
    ZizavBasic::ShowAddress(ZizavBasic::URLHelpFileName);
}

} // namespace

App &App::Instance()
{
    QPointer<App> &slot = instanceSlot();
    if (!slot) {
        App *created = new App;
        slot = created;
        InstanceRegistry::adopt(created);
    }
    return *slot;
}

bool App::Exists()
{
    return !instanceSlot().isNull();
}

App &app()
{
    return App::Instance();
}

App::App() = default;

App::~App() = default;

MainMenuBar *App::MenuBar() const
{
    return m_menuBar;
}

void App::SetMenuBar(MainMenuBar *bar)
{
    m_menuBar = bar;
}

qint32 App::MajorVersion()
{
    return QUORVANE_VERSION_MAJOR;
}

qint32 App::MinorVersion()
{
    return QUORVANE_VERSION_MINOR;
}

qint32 App::BugVersion()
{
    return QUORVANE_VERSION_PATCH;
}

qint32 App::NonReleaseVersion()
{
    return QUORVANE_BUILD_NUMBER;
}

QString App::ShortVersion()
{
    return QStringLiteral("%1.%2.%3").arg(MajorVersion()).arg(MinorVersion()).arg(BugVersion());
}

QString App::LongVersion()
{
    return ShortVersion() + QStringLiteral(" (Build %1)").arg(NonReleaseVersion());
}

QString App::VersionText(qint32 major, qint32 minor, qint32 bug, qint32 nonRelease)
{
    return QStringLiteral("Version ") + Fw::Str(major) + QStringLiteral(".") + Fw::Str(minor) + QStringLiteral(".")
           + Fw::Str(bug) + QStringLiteral(" (Build ") + Fw::Str(nonRelease) + QStringLiteral(")");
}

QString App::TitleText(qint32 major, qint32 minor, qint32 bug, qint32 nonRelease)
{
    return QLatin1String(ProductName) + QStringLiteral("  ") + VersionText(major, minor, bug, nonRelease);
}

QPoint App::CentredPosition(const QRect &available, qint32 width, qint32 height, qint32 windowBarHeight)
{
    const double left = available.left() + double(Fw::saturatingAdd(available.width(), -width)) / 2.0;
    const double top = double(Fw::saturatingAdd(available.top(), windowBarHeight))
                       + double(Fw::saturatingAdd(available.height(), -height)) / 2.0;
    return QPoint(Fw::toInt32(left), Fw::toInt32(top));
}

QPoint App::KeptInside(const QPoint &place, const QRect &available, qint32 outerHeight, qint32 windowBarHeight)
{
    const qint64 overrun = qint64(place.y()) + outerHeight - (qint64(available.top()) + available.height());
    if (overrun <= 0)
        return place;
    const qint64 highest = qint64(available.top()) + windowBarHeight;
    return QPoint(place.x(), Fw::toInt32(double(std::max(highest, qint64(place.y()) - overrun))));
}

double App::scaleFor(double length)
{
    return length / 500.0;
}

double App::StorableLength(double length)
{
    if (!std::isfinite(length) || length <= 0.0)
        return kFirstStartLength;
    const double stored = Fw::CDbl(Fw::Format(length, kLengthPattern));
    return std::isfinite(stored) && stored > 0.0 ? stored : kFirstStartLength;
}

qint32 App::VirtualPaperPixels(qint32 printablePixels, double scale)
{
    return Fw::toInt32(printablePixels / 72.0 * 25.4 / scale);
}

void App::Event_Open()
{
    const QString title = TitleText(MajorVersion(), MinorVersion(), BugVersion(), NonReleaseVersion());

    PrefVersion = 3;
    Quitter = false;
    OpenRecentModule_200::InitRecents();
    ZizavBasic::PaperScaling = false;

    // The preferences, update and about dialogs are built at their first
    // use; one that already exists is brought up to date here.
    if (PrefsDlg *prefs = existingInstance<PrefsDlg>())
        prefs->ArrangeScaling(ZizavBasic::PaperScaling);

    WindowBarHeight = 20;

    MW &window = MW::Instance();
    // Centred on the screen the window stands on, where the desktop put it.
    const QPoint place =
        CentredPosition(Screen::availableGeometry(&window), window.Width(), window.Height(), WindowBarHeight);
    window.SetLeft(place.x());
    window.SetTop(place.y());

    PreferencesFileName = QStringLiteral("MacPrefsQuorvane.txt");
    PrefsFolder = FileRef::PreferencesFolder().Child(QStringLiteral("Maravell"));
    // A fresh account may not have its configuration folder yet.
    if (!PrefsFolder.Exists())
        PrefsFolder.CreateAsFolderWithParents();
    // The folder and the file name are joined by a separator: glued together
    // they would name a file beside the folder.
    PrefFile = PrefsFolder.AbsolutePath() + QStringLiteral("/") + PreferencesFileName;

    DefaultLength = kFirstStartLength;
    Longueur = kFirstStartLength;
    ZizavBasic::Langage = 0;
    Unit = 0;
    Orientation = Portrait;

    ZizavBasic::Langage = AutoLangModule::GetAutomaticLangage();
    ZizavBasic::SetLangage();

    UpdateModule::CheckAtStart = false;
    PreferencesFileInUse = false;
    ReadPreferences();

    Scale = scaleFor(Longueur);
    ZizavBasic::SetLangage();
    // The printer and the network are read at their first use; what they give
    // depends only on the orientation and the scale fixed here.
    m_printerRead = false;
    m_openingScale = Scale;
    m_networkProbed = false;

    window.SetTitle(title);
    SomeThingHasChanged = false;

    if (UpdateDlg *update = existingInstance<UpdateDlg>())
        update->TimerUpdate->stop();
    window.PBCheckUpdate->setVisible(true);
    window.PBCheckUpdate->resize(window.PBCheckUpdate->width(), ZizavBasic::PBHeight);
    // Centred by its client height, a window fitted to the screen would end
    // below it by about its menu bar's height, which the language's menus
    // have only now given it: it rises as far as needed inside the screen
    // whose area holds the window's centre, as Qt counts which screen a
    // window stands on, or the first screen when none does.
    const QPoint placed = window.geometry().topLeft();
    const QRect onScreen = Screen::availableGeometry(QGuiApplication::screenAt(window.geometry().center()));
    const QPoint inside = KeptInside(placed, onScreen, window.height(), WindowBarHeight);
    if (inside != placed)
        window.SetTop(inside.y());
    UpdateModule::InitUpdate();
}

bool App::Event_CancelClose()
{
    return DoClose();
}

bool App::AidePreferences_Action()
{
    DoPrefs();
    return false;
}

bool App::AideApropos_Action()
{
    EnsureNetworkProbed();
    AboutDlg::Instance().ShowModal(&MW::Instance());
    return false;
}

bool App::FilePrtOptions_Action()
{
    PrinterSetUp();
    return false;
}

bool App::AideHelp_Action()
{
    DoHelp();
    return true;
}

#define QUORVANE_RECENT_HANDLER(k)              \
    bool App::SubMenu##k##_Action()             \
    {                                           \
        OpenRecentModule_200::DoMenuRecents(k); \
        return true;                            \
    }

QUORVANE_RECENT_HANDLER(0)
QUORVANE_RECENT_HANDLER(1)
QUORVANE_RECENT_HANDLER(2)
QUORVANE_RECENT_HANDLER(3)
QUORVANE_RECENT_HANDLER(4)
QUORVANE_RECENT_HANDLER(5)
QUORVANE_RECENT_HANDLER(6)
QUORVANE_RECENT_HANDLER(7)
QUORVANE_RECENT_HANDLER(8)
QUORVANE_RECENT_HANDLER(9)
QUORVANE_RECENT_HANDLER(10)
QUORVANE_RECENT_HANDLER(11)
QUORVANE_RECENT_HANDLER(12)
QUORVANE_RECENT_HANDLER(13)
QUORVANE_RECENT_HANDLER(14)

#undef QUORVANE_RECENT_HANDLER

bool App::MenuSuppress_Action()
{
    OpenRecentModule_200::InitRecents();
    WritePreferences();
    return true;
}

bool App::MenuCheckUpdate_Action()
{
    UpdateModule::VerifieMiseAJour();
    return true;
}

FileRef App::ResolveFile(const QString &path)
{
    FileRef file(path);
    if (file.isNull() || file.LastErrorCode() != FileRef::NoError)
        return file;
    if (!file.Exists())
        file.setLastErrorCode(file.Parent().Directory() ? FileRef::FileNotFound : FileRef::DestinationDoesNotExist);
    return file;
}

void App::ReadPreferences()
{
    FileRef file = ResolveFile(PrefFile);
    const int code = file.LastErrorCode();
    const bool exists = file.Exists();

    if (exists && code == FileRef::NoError) {
        PreferencesFileInUse = true;
        bool complete = false;
        if (const auto stream = TextInputStream::Open(file)) {
            complete = readPreferenceValues(*stream);
            stream->Close();
        }
        if (!complete) {
            UiService::MsgBox(shownName(file) + QStringLiteral(". ") + ZizavBasic::ReadFileError,
                              UiService::kWarningOK, warningTitle());
            WritePreferences();
        }
        PreferencesFileInUse = false;
    } else if (code == FileRef::FileNotFound) {
        WritePreferences();
    } else {
        AfficheFileError(file);
    }
}

bool App::readPreferenceValues(TextInputStream &in)
{
    const std::optional<QString> version = valueAfterLabel(in);
    if (!version)
        return false;
    const std::optional<QString> length = valueAfterLabel(in);
    if (!length)
        return false;
    Longueur = StorableLength(Fw::CDbl(*length));
    Scale = scaleFor(Longueur);
    const std::optional<QString> unit = valueAfterLabel(in);
    if (!unit)
        return false;
    Unit = Fw::toInt32(Fw::Val(*unit));
    const std::optional<QString> language = valueAfterLabel(in);
    if (!language)
        return false;
    ZizavBasic::Langage = Fw::toInt32(Fw::Val(*language));
    const std::optional<QString> orientation = valueAfterLabel(in);
    if (!orientation)
        return false;
    Orientation = Fw::toInt32(Fw::Val(*orientation));
    UpdateModule::ReadCheckStartPrefs(in);
    if (in.ranShort())
        return false;
    // The automatic-language line came with version 3.
    if (Fw::toInt32(Fw::Val(*version)) > 2) {
        const std::optional<QString> automatic = nextLine(in);
        if (!automatic)
            return false;
        if (Fw::Val(*automatic) == 1.0) {
            AutoLangModule::Automatic = true;
            ZizavBasic::Langage = Fw::toInt32(Fw::Val(AutoLangModule::kAutoLangage()));
        } else {
            AutoLangModule::Automatic = false;
        }
    }
    return true;
}

bool App::WritePreferences()
{
    FileRef file = ResolveFile(PrefFile);
    PreferencesFileInUse = true;
    if (const auto stream = TextOutputStream::Create(file)) {
        TextOutputStream &out = *stream;
        out.WriteLine(QStringLiteral("PrefsVersion"));
        out.WriteLine(Fw::Str(PrefVersion));
        out.WriteLine(QStringLiteral("Ref Length"));
        out.WriteLine(Fw::Format(StorableLength(Longueur), kLengthPattern));
        out.WriteLine(QStringLiteral("Units"));
        out.WriteLine(Fw::Str(Unit));
        out.WriteLine(QStringLiteral("Langage"));
        out.WriteLine(Fw::Str(ZizavBasic::Langage));
        out.WriteLine(QStringLiteral("Orientation"));
        out.WriteLine(Fw::Str(Orientation));
        UpdateModule::WriteCheckStartPrefs(out);
        out.WriteLine(AutoLangModule::Automatic ? QStringLiteral("1") : QStringLiteral("0"));
        if (out.Close()) {
            PreferencesFileInUse = false;
            return true;
        }
        file.setLastErrorCode(out.errorCode());
    }
    PreferencesFileInUse = false;
    // The old file is still in place. A failure without a file error code is
    // still a failure the user has to hear about.
    if (file.LastErrorCode() == FileRef::NoError)
        UiService::MsgBox(shownName(file) + QStringLiteral(": ") + ZizavBasic::WriteFileError, UiService::kWarningOK,
                          warningTitle());
    else
        AfficheFileError(file);
    return false;
}

void App::applyPrinterFallback(qint32 orientation)
{
    HorizontalResolution = 72;
    VerticalResolution = 72;
    if (orientation == Landscape) {
        PrintableWidthInPixels = 783;
        PrintableHeightInPixels = 559;
    } else {
        PrintableWidthInPixels = 559;
        PrintableHeightInPixels = 783;
    }
}

// Qt's page and paper rectangles already follow the page set-up's
// orientation. They are read in portrait and crossed here for any orientation
// but 1, so start-up, the preferences' OK and the page set-up give the same
// landscape-shaped sizes in landscape; the page set-up is left in the
// orientation asked for.
void App::takePageValues(qint32 orientation)
{
    PtrSp->SetLandscape(false);
    const qint32 paperHeight = PtrSp->PageHeight();
    const qint32 paperWidth = PtrSp->PageWidth();
    const qint32 printableHeight = PtrSp->Height();
    const qint32 printableWidth = PtrSp->Width();
    PtrSp->SetLandscape(orientation == Landscape);
    HorizontalResolution = PtrSp->HorizontalResolution();
    VerticalResolution = PtrSp->VerticalResolution();
    const bool portrait = orientation == Portrait;
    PageHeight = portrait ? paperHeight : paperWidth;
    PageWidth = portrait ? paperWidth : paperHeight;
    PrintableHeightInPixels = portrait ? printableHeight : printableWidth;
    PrintableWidthInPixels = portrait ? printableWidth : printableHeight;
}

void App::computePixelsPerMM()
{
    HPixelsPerMM = HorizontalResolution / 25.4;
    VPixelsPerMM = VerticalResolution / 25.4;
}

void App::DefaultPrinter()
{
    PrinterExist = false;
    if (!PtrSp)
        PtrSp = PrinterSetup::Create();
    if (PtrSp) {
        takePageValues(Orientation);
        PageTop = PtrSp->PageTop();
        PageLeft = PtrSp->PageLeft();
        PrinterExist = true;
    } else {
        applyPrinterFallback(Orientation);
    }
    computePixelsPerMM();
}

void App::PrinterSetUp()
{
    EnsurePrinterRead();
    if (!PtrSp)
        PtrSp = PrinterSetup::Create();
    if (!PtrSp) {
        // No printer to set up: the fixed values, in the orientation in force.
        PrinterExist = false;
        applyPrinterFallback(Orientation);
        computePixelsPerMM();
        return;
    }
    // A cancelled dialog leaves every setting as it was.
    if (!PtrSp->PageSetupDialog(OpenerWindow::of(existingInstance<MW>())))
        return;
    Orientation = PtrSp->Landscape() ? Landscape : Portrait;
    takePageValues(Orientation);
    PageTop = PtrSp->PageTop();
    PageLeft = PtrSp->PageLeft();
    PrinterExist = true;
    computePixelsPerMM();
}

void App::UpdateMenus()
{
}

void App::ReadThisFile(FileRef &file)
{
    if (file.Exists())
        return;
    OpenRecentModule_200::DeleteRecent(file.AbsolutePath());
    WritePreferences();
    UiService::MsgBox(ZizavBasic::StrFileNotFound + QStringLiteral(" (") + shownName(file) + QStringLiteral(")."));
}

bool App::DoClose()
{
    // A close that arrives while the quit question is up is left to that question.
    if (m_inDoClose)
        return true;
    m_inDoClose = true;
    bool result = false;
    if (SomeThingHasChanged) {
        UiBackend::ThreeButtonQuestion question;
        question.iconCode = 1;
        question.message = ZizavBasic::LastWarningBeforeLiving;
        question.explanation = ZizavBasic::StrNoSaveWarning;
        question.actionCaption = ZizavBasic::StrSave;
        question.cancelCaption = ZizavBasic::StrCancel;
        question.alternateCaption = ZizavBasic::StrNoSave;
        switch (UiService::AskThreeButtons(question)) {
        case UiBackend::ThreeButtonChoice::Action:
        case UiBackend::ThreeButtonChoice::Alternate:
            SomeThingHasChanged = false;
            requestQuit();
            break;
        case UiBackend::ThreeButtonChoice::Cancel:
            result = true;
            break;
        }
    } else {
        requestQuit();
    }
    UpdateMenus();
    Quitter = !result;
    m_inDoClose = false;
    return result;
}

void App::requestQuit()
{
    // Several closing questions can be answered for one quit (the
    // application's and the main window's); the run ends once.
    if (m_quitRequested)
        return;
    m_quitRequested = true;
    QMetaObject::invokeMethod(this, &App::finishQuit, Qt::QueuedConnection);
}

void App::finishQuit()
{
    m_quitRequested = false;
    QCoreApplication::exit(0);
}

void App::QuitSequence()
{
    Event_CancelClose();
}

bool App::eventFilter(QObject *watched, QEvent *event)
{
    // A quit asked of the application by the system or by QCoreApplication::quit()
    // goes through the same closing question as File > Quit.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        if (Event_CancelClose())
            event->ignore();
        else
            event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void App::DoPrefs()
{
    PrefsDlg &prefs = PrefsDlg::Instance();
    prefs.Ok = false;
    prefs.Longueur = Longueur;
    prefs.Unit = Unit;
    prefs.Orientation = Orientation;
    const qint32 language = ZizavBasic::Langage;
    prefs.CBUpdAtStart->setChecked(UpdateModule::CheckAtStart);

    prefs.ShowModal(&MW::Instance());

    if (prefs.Ok) {
        // Read with the orientation of start-up, as if it had been read then.
        EnsurePrinterRead();
        Longueur = StorableLength(prefs.Longueur);
        Scale = scaleFor(Longueur);
        Unit = prefs.Unit;
        UpdateModule::CheckAtStart = prefs.CBUpdAtStart->isChecked();
        Orientation = prefs.Orientation;
        if (PrinterExist && PtrSp)
            takePageValues(Orientation);
        else
            applyPrinterFallback(Orientation);
        WritePreferences();
        computePixelsPerMM();
    } else {
        ZizavBasic::Langage = language;
        ZizavBasic::SetLangage();
    }
}

void App::EnsurePrinterRead()
{
    if (m_printerRead)
        return;
    m_printerRead = true;
    DefaultPrinter();
    VirtualPaperHeightInit_InPixels = VirtualPaperPixels(PrintableHeightInPixels, m_openingScale);
    VirtualPaperWidthInit_InPixels = VirtualPaperPixels(PrintableWidthInPixels, m_openingScale);
}

void App::EnsureNetworkProbed()
{
    if (m_networkProbed)
        return;
    m_networkProbed = true;
    GetNetworkInterface();
}

void App::GetNetworkInterface()
{
    const QList<NetworkInfo::Interface> interfaces = NetworkInfo::Interfaces();
    bool chosen = false;
    for (qsizetype i = 0; i < interfaces.size(); ++i) {
        IPAdress = interfaces.at(i).IPAddress;
        if (IPAdress != QLatin1String("0.0.0.0")) {
            MACAdress = interfaces.at(i).MACAddress;
            SubnetMask = interfaces.at(i).SubnetMask;
            chosen = true;
            break;
        }
    }
    const auto placeholders = [this] {
        IPAdress = QLatin1String(kPlaceholderIP);
        MACAdress = QLatin1String(kPlaceholderMAC);
        SubnetMask = QLatin1String(kPlaceholderMask);
    };
    if (!chosen)
        placeholders();

    AboutDlg &about = AboutDlg::Instance();
    about.STURL->setVisible(true);
    about.STUpdate->setVisible(true);
    if (!NetworkInfo::IsConnected()) {
        placeholders();
        about.STURL->setVisible(false);
        about.STUpdate->setVisible(false);
    }
    about.hide();
}

bool App::AfficheFileError(const FileRef &file)
{
    const int code = file.LastErrorCode();
    if (code == FileRef::NoError)
        return true;
    QString text;
    switch (code) {
    case FileRef::DestinationDoesNotExist: text = ZizavBasic::StrDestDoesNotExistError; break;
    case FileRef::FileNotFound: text = ZizavBasic::StrFileNotFound; break;
    case FileRef::AccessDenied:
    case FileRef::AccessDeniedLegacy: text = ZizavBasic::StrAccessDenied; break;
    case FileRef::NotEnoughMemory: text = ZizavBasic::StrNotEnoughMemory; break;
    case FileRef::FileInUse: text = ZizavBasic::StrFileInUse; break;
    case FileRef::InvalidName: text = ZizavBasic::StrInvalidName; break;
    default:
        text = ZizavBasic::UnKnownError + QStringLiteral(" (") + Fw::Str(code) + QStringLiteral(").");
        break;
    }
    UiService::MsgBox(shownName(file) + QStringLiteral(": ") + text, UiService::kWarningOK, warningTitle());
    return false;
}

void App::DoHelp()
{
    const FileRef help = FileRef::ResourcesFolder().Child(ZizavBasic::HelpFileName);
    const bool found = !help.isNull() && help.LastErrorCode() == FileRef::NoError && help.Exists();
    if (!found) {
        offerHelpOnTheWeb(ZizavBasic::UnableToOpenFile + ZizavBasic::HelpFileName + QStringLiteral("."));
        return;
    }
    // The viewer gets the path as an address, whose ".." steps are dropped
    // as text: it is given the place the system found.
    UiService::OpenDocument(help.ResolvedPath(), [](UiBackend::OpenFailure failure) {
        // A document that is there but that nothing can show is not a
        // missing one: the user is told what to install, not to look for it.
        switch (failure) {
        case UiBackend::OpenFailure::NoProgram: offerHelpOnTheWeb(ZizavBasic::NoPdfViewer); break;
        case UiBackend::OpenFailure::Missing:
            offerHelpOnTheWeb(ZizavBasic::UnableToOpenFile + ZizavBasic::HelpFileName + QStringLiteral("."));
            break;
        case UiBackend::OpenFailure::Failed:
            offerHelpOnTheWeb(ZizavBasic::UnableToOpen + ZizavBasic::HelpFileName + QStringLiteral("."));
            break;
        }
    });
}
