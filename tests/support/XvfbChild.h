#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// Running a test program again as a child under a virtual X display, so the
// real application can be driven on a real windowing system.
namespace XvfbChild {

// The child's environment: the xcb platform, its own config and runtime
// folders and the given locale.
QProcessEnvironment environment(const QString &configHome, const QString &runtime, const QString &locale);

// xvfb-run's own arguments, before the command to run.
QStringList xvfbArguments();

} // namespace XvfbChild
