/*
 * The watchdog can only fire while start() is handling events. Its timeout hides the dialog so
 * that start() can return, and it marks the run as stopped.
 */
#include "UpdateChecks.h"

#include "dialogs/UpdateDlg.h"
#include "shell/App.h"

#include <QTimer>

namespace UpdateChecks {

UpdateDlg &dialog()
{
    return UpdateDlg::Instance();
}

QString newerVersion()
{
    return QStringLiteral("%1.0.0").arg(App::MajorVersion() + 1);
}

bool runCheck(const std::function<void()> &start)
{
    bool stopped = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [&stopped] {
        stopped = true;
        dialog().hide();
    });
    watchdog.start(10000);
    start();
    return !stopped;
}

} // namespace UpdateChecks
