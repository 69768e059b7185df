#include "shell/Startup.h"

#include "kit/Pictures.h"
#include "kit/PopupKeyGuard.h"
#include "platform/InstanceRegistry.h"
#include "shell/App.h"
#include "shell/MainMenuBar.h"
#include "showcase/MW.h"

#include <QAction>
#include <QApplication>

#include <exception>

namespace Startup {

namespace {

struct Command {
    const char *item;
    bool (App::*handler)();
};

// The command table: item names and the handlers they run, in binding order.
constexpr Command kCommands[] = {
    {"AidePreferences", &App::AidePreferences_Action},
    {"AideApropos", &App::AideApropos_Action},
    {"FilePrtOptions", &App::FilePrtOptions_Action},
    {"AideHelp", &App::AideHelp_Action},
    {"SubMenu0", &App::SubMenu0_Action},
    {"SubMenu1", &App::SubMenu1_Action},
    {"SubMenu2", &App::SubMenu2_Action},
    {"SubMenu3", &App::SubMenu3_Action},
    {"SubMenu4", &App::SubMenu4_Action},
    {"SubMenu5", &App::SubMenu5_Action},
    {"SubMenu6", &App::SubMenu6_Action},
    {"SubMenu7", &App::SubMenu7_Action},
    {"SubMenu8", &App::SubMenu8_Action},
    {"SubMenu9", &App::SubMenu9_Action},
    {"MenuSuppress", &App::MenuSuppress_Action},
    {"MenuCheckUpdate", &App::MenuCheckUpdate_Action},
    {"SubMenu10", &App::SubMenu10_Action},
    {"SubMenu11", &App::SubMenu11_Action},
    {"SubMenu12", &App::SubMenu12_Action},
    {"SubMenu13", &App::SubMenu13_Action},
    {"SubMenu14", &App::SubMenu14_Action},
};

} // namespace

int Run(int argc, char **argv, const std::function<void()> &beforeLoop)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(App::ProductName));
    QApplication::setApplicationVersion(App::ShortVersion());
    // The desktop finds the window's launcher and icon by this name: the
    // Wayland app id, which is otherwise the executable's name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    // Closing the last window is no quit of its own: every quit goes through
    // the application's closing question.
    QApplication::setQuitOnLastWindowClosed(false);
    const int code = Main(beforeLoop);
    // Windows must go before QApplication does.
    InstanceRegistry::destroyAll();
    return code;
}

int Main(const std::function<void()> &beforeLoop)
{
    OpenApplication();
    if (beforeLoop)
        beforeLoop();
    try {
        return QApplication::exec();
    } catch (const std::exception &error) {
        // Nothing can be recovered at this point: report it and end the run normally.
        qCritical("Unhandled exception: %s", error.what());
    } catch (...) {
        qCritical("Unhandled exception");
    }
    return 0;
}

void Startup()
{
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    MakeDefaultView();
}

void InitFileTypes()
{
}

void NewAppInstance()
{
    App &application = App::Instance();
    MainMenuBar &bar = MainMenuBar::Instance();
    application.SetMenuBar(&bar);
    // The quit item starts the quit sequence, whose question the application answers.
    if (QAction *quit = bar.findChild<QAction *>(QStringLiteral("FileQuit")))
        QObject::connect(quit, &QAction::triggered, &application, &App::QuitSequence, Qt::UniqueConnection);
    qApp->removeEventFilter(&application);
    qApp->installEventFilter(&application);
    // Every popup of the program, the preferences' language list too.
    PopupKeyGuard::install();
}

void ApplicationAddMenuHandlers()
{
    App &application = App::Instance();
    MainMenuBar *bar = application.MenuBar();
    if (!bar)
        return;
    for (const Command &command : kCommands) {
        QAction *item = bar->findChild<QAction *>(QLatin1String(command.item));
        // Bound once for the run, even when start-up is repeated (tests).
        if (!item || item->property("quorvaneBound").toBool())
            continue;
        item->setProperty("quorvaneBound", true);
        const auto handler = command.handler;
        QObject::connect(item, &QAction::triggered, &application, [&application, handler] { (application.*handler)(); });
    }
}

void MakeDefaultView()
{
    MW::Instance();
}

void OpenApplication()
{
    // The pictures the main window shows at its first paint, in the order it
    // takes them: decoded while the fonts and the window are being set up.
    Pictures::ReadAhead({&Pictures::CanvasSky, &Pictures::Tessik128x128, &Pictures::ArrowUpG12x15,
                         &Pictures::ArrowDownG12x15, &Pictures::ArrowLeftG15x12, &Pictures::ArrowRightG15x12,
                         &Pictures::RButtonWithArrow, &Pictures::LineLeft, &Pictures::LineRight,
                         &Pictures::PointeurUp, &Pictures::PointeurDown, &Pictures::LineHorM, &Pictures::LineTop,
                         &Pictures::LineBottom, &Pictures::PointeurLeft, &Pictures::PointeurRight,
                         &Pictures::LineVerM});
    Startup();
    App::Instance().Event_Open();
    MW::Instance().show();
}

} // namespace Startup
