#pragma once

#include <functional>

class QDialog;
class QMessageBox;
class QObject;

namespace ModalDialogs {

// Runs `action` once the modal dialog is up; a dialog left open is hidden
// after a few seconds so that a failing test cannot hang.
void whenShown(QDialog &dialog, std::function<void()> action);

// Runs `look` on the next message box that becomes the active modal window
// (the desktop's own boxes, which a test cannot reach before they exec),
// then rejects it unless `look` closed it. A box still open after ten
// seconds is closed so that a failing test cannot hang.
void whenMessageBoxShown(QObject *context, std::function<void(QMessageBox *)> look);

} // namespace ModalDialogs
