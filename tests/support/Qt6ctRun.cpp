/*
 * Checks that Xvfb and qt6ct are present, writes a qt6ct settings file under a folder, and runs
 * this program again as an Xvfb child with the qt6ct theme. The child then reads the test's colour
 * scheme.
 */
#include "support/Qt6ctRun.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>

namespace Qt6ctRun {

QString darkerScheme()
{
    return QStringLiteral("/usr/share/qt6ct/colors/darker.conf");
}

QString missing()
{
    // Returns the reason the run cannot happen, or an empty string when nothing is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        return QStringLiteral("xvfb-run is not installed");
    const QString theme =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqt6ct.so");
    if (!QFile::exists(theme) || !QFile::exists(darkerScheme()))
        return QStringLiteral("qt6ct is not installed (make installs it)");
    return QString();
}

QString appearance(const QString &scheme)
{
    return QStringLiteral("[Appearance]\ncolor_scheme_path=%1\ncustom_palette=true\nstyle=Fusion\n").arg(scheme);
}

XvfbChild::Result runSelf(const QString &folder, const QString &config, const QStringList &arguments, int timeoutMs)
{
    QDir().mkpath(folder + QStringLiteral("/config/qt6ct"));
    QFile file(folder + QStringLiteral("/config/qt6ct/qt6ct.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    file.write(config.toUtf8());
    file.close();
    // The child takes its environment from this program's.
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    const XvfbChild::Result run = XvfbChild::runSelf(folder, arguments, timeoutMs);
    // Unset again so that the test process and any later child do not keep the theme.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    return run;
}

// Returns the text after the first line starting with key; for example, key "ratio=" and the line
// "ratio=4.5" give "4.5".
QString valueOf(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        if (line.startsWith(key))
            return line.mid(key.size());
    }
    return QString();
}

} // namespace Qt6ctRun
