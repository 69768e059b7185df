/*
 * The constructor points XDG_CONFIG_HOME at a temporary folder and installs test values for the
 * screen, printer, network, locale and site, and the destructor sets each one back. The ui member
 * installs itself as the desktop for the fixture's lifetime. Every preference path is built from
 * that folder, so writePrefs and readPrefs use the same file. withApplicationOpen creates the
 * fixture before opening the application, so the application starts inside these surroundings.
 */
#include "ShellFixture.h"

#include "ShellFakePrinterSetup.h"
#include "dialogs/UpdateModule.h"
#include "platform/Screen.h"
#include "platform/Screen_p.h"
#include "shell/App.h"
#include "shell/AutoLangModule.h"
#include "shell/NetworkInfo.h"
#include "shell/Startup.h"
#include "shell/ZizavBasic.h"

#include <QApplication>
#include <QDir>
#include <QFile>

// The old value is read before the body replaces it, so that the destructor can put it back.
ShellFixture::ShellFixture()
    : m_oldConfigHome(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    QApplication::setQuitOnLastWindowClosed(false);
    Screen::setAvailableGeometry(QRect(0, 22, 1440, 874));
    ShellFakePrinterSetup::installNone();
    NetworkInfo::setInterfacesForTests(QList<NetworkInfo::Interface>());
    NetworkInfo::setConnectedForTests(false);
    AutoLangModule::setSystemLocaleForTests(QLocale::c());
    // Nothing listens there: a test that reached the site would fail at once.
    ZizavBasic::setSiteRootForTests(QStringLiteral("http://127.0.0.1:9"));
}

ShellFixture::~ShellFixture()
{
    qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    Screen::setAvailableGeometry(std::nullopt);
    ShellFakePrinterSetup::uninstall();
    NetworkInfo::setInterfacesForTests(std::nullopt);
    NetworkInfo::setConnectedForTests(std::nullopt);
    AutoLangModule::setSystemLocaleForTests(std::nullopt);
    ZizavBasic::setSiteRootForTests(QString());
}

QString ShellFixture::configHome() const
{
    return m_dir.path() + QStringLiteral("/config");
}

QString ShellFixture::prefsFolder() const
{
    return configHome() + QStringLiteral("/Maravell");
}

QString ShellFixture::prefsFile() const
{
    return prefsFolder() + QStringLiteral("/MacPrefsQuorvane.txt");
}

void ShellFixture::writePrefs(const QStringList &lines) const
{
    QDir().mkpath(prefsFolder());
    QFile file(prefsFile());
    // A folder that could not be made shows up here as a failed open, and that stops the whole
    // test program.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(prefsFile()));
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
}

QStringList ShellFixture::readPrefs() const
{
    return readLines(prefsFile());
}

QStringList ShellFixture::readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Dropping one trailing newline keeps split from adding an empty last line: "a\nb\n" gives
    // ["a", "b"], while an empty file gives one empty line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

void ShellFixture::buildApplication()
{
    Startup::Startup();
}

void ShellFixture::openApplication()
{
    buildApplication();
    App &application = App::Instance();
    // A fresh object's settings, as at the start of a run.
    application.PtrSp.reset();
    application.PrinterExist = false;
    application.PrefVersion = 1;
    AutoLangModule::Automatic = false;
    UpdateModule::CheckAtStart = false;
    application.Event_Open();
}

std::unique_ptr<ShellFixture> ShellFixture::withApplicationOpen()
{
    auto fixture = std::make_unique<ShellFixture>();
    openApplication();
    return fixture;
}
