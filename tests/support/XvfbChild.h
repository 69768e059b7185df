#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

// Running a test program again as a child under a virtual X display, so the
// real application can be driven on a real windowing system.
namespace XvfbChild {

// The child's environment: the xcb platform, its own config and runtime
// folders and the given locale.
QProcessEnvironment environment(const QString &configHome, const QString &runtime, const QString &locale);

// The virtual display's screen unless a test asks for another: width x
// height x depth.
inline constexpr const char *kScreen = "1440x900x24";

// xvfb-run's own arguments, before the command to run.
QStringList xvfbArguments(const QString &screen = QLatin1String(kScreen));

struct Result
{
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs `command` under a virtual X display, its config and runtime folders
// made below `folder`, in `locale`, and waits for it.
Result run(const QString &folder, const QStringList &command, int timeoutMs,
           const QString &locale = QStringLiteral("C.UTF-8"), const QString &screen = QLatin1String(kScreen));

// Runs this test program again under a virtual X display with `arguments`,
// as run() does.
Result runSelf(const QString &folder, const QStringList &arguments, int timeoutMs,
               const QString &locale = QStringLiteral("C.UTF-8"), const QString &screen = QLatin1String(kScreen));

// In the child: what an X tool run on its display (xprop, xwininfo) prints;
// empty if it failed or took over ten seconds.
QString askDisplay(const QString &tool, const QStringList &arguments);

// In the child, before its application exists so that its windows open
// managed: openbox on the child's display, once it has taken the display;
// its process id, or 0 when it did not start or take the display.
qint64 startWindowManager();
// Whether a window manager has taken the display: it names its check window
// on the root window.
bool windowManagerRuns();
void stopWindowManager(qint64 pid);
// In the child: runs `run` with openbox on the display and returns its
// code; 1, with an error line, when the window manager did not start.
int underWindowManager(const std::function<int()> &run);

// In the child: one line to the parent, at once.
void say(const QString &line);
// In the child: polls until `ready` holds (or a few seconds went by), then
// runs `then`.
void whenReady(const std::function<bool()> &ready, const std::function<void()> &then, int triesLeft = 100);
// In the child: a run that has not ended after `ms` says "TIMEOUT" and ends
// with 3, so a quit that goes astray never leaves the test waiting.
void endAfter(int ms);

} // namespace XvfbChild
