#pragma once

#include "kit/KitExport.h"

#include <QDialog>

#include <memory>

// A dialog that places its controls itself. Its one fitting step (fitToSettings)
// gives every control its place, size and pixel font at the desktop's font,
// and the dialog its content's size (DialogFit), from the dialog's state and
// the settings in force. The opening runs it, and so does every change of
// the application font, the style, the palette, the language or the screen
// that reaches the dialog while it is open: after a change the dialog is the
// dialog a fresh start with the new settings shows, and changed back it is
// again what it was.
class QUORVANE_KIT_EXPORT FittedDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FittedDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~FittedDialog() override;

protected:
    // Places, sizes and fonts from the state and the settings in force; it
    // changes no value the user chose.
    virtual void fitToSettings() = 0;
    // Rewrites the texts the dialog takes from the language in force, before
    // the fitting that follows a change of language. Nothing by default.
    virtual void relabel() {}
    // Places the open dialog where its opening places it at its size now. A
    // change of settings runs it once the dialog and the window it opens
    // from have fitted themselves, unless the user has moved the dialog. A
    // dialog its opening places itself says where here; by default it keeps
    // the corner it has.
    virtual void placeAsOpening();

    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class FittedDialogPrivate;
    std::unique_ptr<class FittedDialogPrivate> const d;
};
