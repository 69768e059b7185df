#include "XvfbChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include <signal.h>
#include <sys/types.h>

namespace XvfbChild {

QProcessEnvironment environment(const QString &configHome, const QString &runtime, const QString &locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("LC_ALL"), locale);
    // No session bus for the child, and none launched for it: without an
    // address the D-Bus library forks a bus launcher from a thread of the
    // child, and a fork while other threads allocate can leave the
    // sanitizer's allocator locked in the forked copy, which then never ends.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + runtime + QStringLiteral("/no-bus"));
    // The X keyboard library reads its keymap names with strndup over
    // unterminated buffers, which strict string checks report as an overflow
    // in that library, not in ours.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    if (!asan.isEmpty()) {
        QString relaxed = asan;
        relaxed.replace(QStringLiteral("strict_string_checks=1"), QStringLiteral("strict_string_checks=0"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), relaxed);
    }
    return env;
}

QStringList xvfbArguments(const QString &screen)
{
    // xvfb-run takes the first display number from its start whose lock file
    // is missing, and two runs that start together take the same one: the
    // second server fails, and its program meets the first one's server,
    // which refuses it. Each test process starts its search at a number of
    // its own, and runs one after the other within it take the next free.
    const qint64 start = 200 + QCoreApplication::applicationPid() % 20000;
    return {QStringLiteral("-n"), QString::number(start), QStringLiteral("-a"), QStringLiteral("-s"),
            QStringLiteral("-screen 0 ") + screen};
}

namespace {

Result runOnce(const QString &folder, const QStringList &command, int timeoutMs, const QString &locale,
               const QString &screen)
{
    const QString runtime = folder + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess child;
    child.setProcessEnvironment(environment(folder + QStringLiteral("/config"), runtime, locale));
    child.start(QStringLiteral("xvfb-run"), xvfbArguments(screen) + command);
    Result result;
    if (!child.waitForStarted(10000))
        return result;
    result.finished = child.waitForFinished(timeoutMs);
    if (!result.finished)
        child.kill();
    child.waitForFinished(5000);
    result.crashed = child.exitStatus() == QProcess::CrashExit;
    result.exitCode = child.exitCode();
    result.output = QString::fromUtf8(child.readAllStandardOutput());
    result.errors = QString::fromUtf8(child.readAllStandardError());
    return result;
}

} // namespace

Result run(const QString &folder, const QStringList &command, int timeoutMs, const QString &locale,
           const QString &screen)
{
    // A display that another server took from under xvfb-run (its choice of
    // a free number is not atomic, and the machine runs many at once) is the
    // machine's fault, not the program's: the run is made again, on
    // another display.
    Result result;
    for (int attempt = 0; attempt < 3; ++attempt) {
        result = runOnce(folder, command, timeoutMs, locale, screen);
        // Qt's words, and the window manager's when it tried the display first.
        const auto refused = [&result](QLatin1String words) {
            return result.errors.contains(words) || result.output.contains(words);
        };
        if (!refused(QLatin1String("could not connect to display"))
            && !refused(QLatin1String("Failed to open the display")))
            break;
    }
    return result;
}

Result runSelf(const QString &folder, const QStringList &arguments, int timeoutMs, const QString &locale,
               const QString &screen)
{
    return run(folder, QStringList{QCoreApplication::applicationFilePath()} + arguments, timeoutMs, locale, screen);
}

qint64 startWindowManager()
{
    qint64 pid = 0;
    if (!QProcess::startDetached(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, QString(), &pid))
        return 0;
    // On a busy machine the window manager may take a while to take the display.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        if (windowManagerRuns())
            return pid;
        // One that could not open the display has ended: no use waiting.
        if (::kill(pid_t(pid), 0) != 0)
            return 0;
        QThread::msleep(100);
    }
    stopWindowManager(pid);
    return 0;
}

QString askDisplay(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool windowManagerRuns()
{
    return askDisplay(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

void stopWindowManager(qint64 pid)
{
    if (pid > 0)
        ::kill(pid_t(pid), SIGTERM);
}

int underWindowManager(const std::function<int()> &run)
{
    const qint64 manager = startWindowManager();
    if (manager == 0) {
        say(QStringLiteral("ERROR the window manager did not start"));
        return 1;
    }
    const int code = run();
    stopWindowManager(manager);
    return code;
}

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void whenReady(const std::function<bool()> &ready, const std::function<void()> &then, int triesLeft)
{
    if (ready() || triesLeft <= 0) {
        then();
        return;
    }
    QTimer::singleShot(50, qApp, [=] { whenReady(ready, then, triesLeft - 1); });
}

void endAfter(int ms)
{
    QTimer::singleShot(ms, qApp, [] {
        say(QStringLiteral("TIMEOUT"));
        QCoreApplication::exit(3);
    });
}

} // namespace XvfbChild
