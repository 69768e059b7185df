#pragma once

#include <QString>

#include <functional>

class UpdateDlg;

// The update dialog and a check run to its end, for the tests that drive the
// update check against a loopback site.
namespace UpdateChecks {

UpdateDlg &dialog();

// A version one major number above the program's own: the site offers it.
QString newerVersion();

// Runs one check, started by `start`, to its end; false when it had to be
// ended (its dialog hidden) after 10 seconds.
bool runCheck(const std::function<void()> &start);

} // namespace UpdateChecks
