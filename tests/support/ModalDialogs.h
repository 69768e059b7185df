#pragma once

#include <functional>

class QDialog;

namespace ModalDialogs {

// Runs `action` once the modal dialog is up; a dialog left open is hidden
// after a few seconds so that a failing test cannot hang.
void whenShown(QDialog &dialog, std::function<void()> action);

} // namespace ModalDialogs
