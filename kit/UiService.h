#pragma once

#include "kit/KitExport.h"
#include "platform/UiBackend.h"

// The one door to the desktop services for the whole program, so that every
// message, beep and opened address can be seen and answered by a test.
namespace UiService QUORVANE_KIT_EXPORT {

// The box codes the program shows: the warning icon (48) with an OK button,
// and the warning icon with Yes and No buttons (4).
constexpr int kWarningOK = 48;
constexpr int kWarningYesNo = kWarningOK + 4;

enum Answer { OKPressed = 1, CancelPressed, AbortPressed, RetryPressed, IgnorePressed, YesPressed, NoPressed };

// Texts are always shown as plain text, never interpreted as markup. A box
// belongs to the window of `opener`; with none named, to the window in front
// (OpenerWindow::of), as does a question without a parent.
int MsgBox(const QString &text, int code = 0, const QString &title = QString(), QWidget *opener = nullptr);
UiBackend::ThreeButtonChoice AskThreeButtons(const UiBackend::ThreeButtonQuestion &question);
void Beep();
// Web and mail addresses (http, https, mailto) in the default browser or mail
// program. Returns at once; `failed` is called later, once, when nothing took
// the address. Any other address is refused: false, and `failed` is not called.
bool ShowURL(const QString &address, const UiBackend::OpenFailed &failed = {});
// A local document in the application the system associates with it, told
// back as ShowURL does; false only for an empty path.
bool OpenDocument(const QString &path, const UiBackend::OpenFailed &failed = {});

} // namespace UiService
