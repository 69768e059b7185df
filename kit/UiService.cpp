/*
 * Routes every box, question, beep and opening through one backend: the one a test installed with
 * setBackend, or else a desktop one made on first use. Boxes and questions go to the window
 * OpenerWindow::of picks for the given opener, and addresses are checked before the backend sees
 * them.
 */
#include "kit/UiService.h"
#include "kit/UiService_p.h"

#include "kit/DesktopUi.h"
#include "kit/OpenerWindow.h"

namespace UiService {

namespace {

UiBackend *g_backend = nullptr;

UiBackend &desktop()
{
    static DesktopUi ui;
    return ui;
}

bool isAllowedScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

} // namespace

UiBackend &backend()
{
    // A null g_backend, as at start or after setBackend(nullptr), falls back to the desktop one.
    return g_backend ? *g_backend : desktop();
}

void setBackend(UiBackend *b)
{
    g_backend = b;
}

int MsgBox(const QString &text, int code, const QString &title, QWidget *opener)
{
    return backend().messageBox(text, code, title, OpenerWindow::of(opener));
}

UiBackend::ThreeButtonChoice AskThreeButtons(const UiBackend::ThreeButtonQuestion &question)
{
    // The question is copied so the caller's parent stays as it was.
    UiBackend::ThreeButtonQuestion asked = question;
    asked.parent = OpenerWindow::of(question.parent);
    return backend().threeButtonQuestion(asked);
}

void Beep()
{
    backend().beep();
}

bool ShowURL(const QString &address, const UiBackend::OpenFailed &failed)
{
    // Strict parsing leaves a malformed address invalid, so it is refused rather than opened in a
    // guessed form.
    const QUrl url(address, QUrl::StrictMode);
    // Only web and mail addresses go to the system: anything else could start a program.
    if (!url.isValid() || !isAllowedScheme(url))
        return false;
    backend().openUrl(url, failed);
    return true;
}

bool OpenDocument(const QString &path, const UiBackend::OpenFailed &failed)
{
    if (path.isEmpty())
        return false;
    // Only an empty path is refused here; whether the file exists is left to the backend.
    backend().openUrl(QUrl::fromLocalFile(path), failed);
    return true;
}

} // namespace UiService
