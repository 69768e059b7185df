#pragma once

#include "kit/KitExport.h"

#include "kit/FittedDialog.h"

class CombiEditNumStd;
class QPushButton;

// The small modal dialog that asks the date dialog's user for one number: a
// year (Choix 0, 1904 to 5000) or a month (Choix 1, 1 to 12). The caller sets
// Choix and the number to show, runs ShowModal and, when IsOk, reads the
// number back from Year or Month.
class QUORVANE_KIT_EXPORT DlgAskDate : public FittedDialog
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    static DlgAskDate &Instance();

    explicit DlgAskDate(QWidget *parent = nullptr);

    QPushButton *PBOk() const { return m_PBOk; }
    QPushButton *PBCancel() const { return m_PBCancel; }
    CombiEditNumStd *YearMonthChoice() const { return m_YearMonthChoice; }

    // Runs the activation, then the modal loop until Ok, Cancel or the close
    // box hides the dialog.
    // The window it is opened from becomes its parent (see OpenerWindow).
    int ShowModal(QWidget *opener = nullptr);

    void PBOk_Action();
    void PBCancel_Action();
    // Once per showing, before the dialog is seen: clears IsOk and configures
    // field, title and buttons for Choix in the current date texts.
    void Event_Activate();
    // The opening step: the controls' own, in creation order.
    void Event_Open();

    bool IsOk = false;
    qint32 Month = 0;
    qint32 Choix = 0;
    qint32 Year = 0;

public slots:
    // The close box and Escape end the dialog as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // The title and the buttons in the language in force.
    void relabel() override;
    // The field's caption and parts, the places and the window's size at the
    // desktop's font.
    void fitToSettings() override;

private:
    void activateOncePerShowing();

    // The width the window was last given, by its opening or by the user,
    // and the font's scale then: a new font grows or shrinks it in proportion.
    int m_baseWidth = 0;
    double m_baseScale = 1.0;
    // The size the last fitting gave the window, and the font's scale then.
    QSize m_fittedSize;
    double m_fittedScale = 1.0;

    QPushButton *m_PBOk = nullptr;
    QPushButton *m_PBCancel = nullptr;
    CombiEditNumStd *m_YearMonthChoice = nullptr;
    bool m_activatedThisShowing = false;
};
