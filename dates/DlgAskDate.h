#pragma once

#include "kit/KitExport.h"

#include "kit/FittedDialog.h"

#include <memory>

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
    ~DlgAskDate() override;

    QPushButton *PBOk() const;
    QPushButton *PBCancel() const;
    CombiEditNumStd *YearMonthChoice() const;

    // Runs the activation, then the modal loop until Ok, Cancel or the close
    // box hides the dialog.
    // The window it is opened from becomes its parent: the window `opener`
    // is in, else the modal or active window in front.
    int ShowModal(QWidget *opener = nullptr);

    void PBOk_Action();
    void PBCancel_Action();
    // Once per showing, before the dialog is seen: clears IsOk and configures
    // field, title and buttons for Choix in the current date texts.
    void Event_Activate();
    // The opening step: the controls' own, in creation order.
    void Event_Open();

    // The result: false after every activation, Cancel and the close box,
    // true after Ok.
    bool IsOk() const;
    // What is asked: 0 a year, 1 a month.
    qint32 Choix() const;
    void SetChoix(qint32 choix);
    // The number shown at activation, and the one chosen after Ok.
    qint32 Year() const;
    void SetYear(qint32 year);
    qint32 Month() const;
    void SetMonth(qint32 month);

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
    std::unique_ptr<class DlgAskDatePrivate> const d;
};
