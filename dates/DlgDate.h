#pragma once

#include "kit/KitExport.h"

#include "kit/FittedDialog.h"

#include <memory>

class CombiEditNumStd;
class QLabel;
class QPushButton;
class QToolButton;
class TCalendar;

// The modal date-and-time dialog: a month grid with year and month steppers,
// hour, minute and second fields, the chosen date in words, copy and paste of
// a date-time, Ok and Cancel. The caller sets TotalSeconds, runs ShowModal and,
// when IsOk, takes GetValue.
class QUORVANE_KIT_EXPORT DlgDate : public FittedDialog
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    static DlgDate &Instance();

    explicit DlgDate(QWidget *parent = nullptr);
    ~DlgDate() override;

    TCalendar *TCalendar1() const;
    QLabel *STMonth() const;
    QLabel *STYear() const;
    QToolButton *BBPlusMonth() const;
    QToolButton *BBPlusYear() const;
    QToolButton *BBMoinsMonth() const;
    QToolButton *BBMoinsYear() const;
    QPushButton *PBOk() const;
    QPushButton *PBCancel() const;
    CombiEditNumStd *CEditNumH() const;
    CombiEditNumStd *CEditNumS() const;
    CombiEditNumStd *CEditNumMN() const;
    QLabel *STFullDate() const;
    QToolButton *BBCopy() const;
    QToolButton *BBPaste() const;

    // Runs the activation, then the modal loop until Ok or Cancel hides the dialog.
    // The window it is opened from becomes its parent: the window `opener`
    // is in, else the modal or active window in front.
    int ShowModal(QWidget *opener = nullptr);

    void STMonth_MouseEnter();
    void STMonth_MouseExit();
    bool STMonth_MouseDown();
    void STYear_MouseExit();
    void STYear_MouseEnter();
    bool STYear_MouseDown();
    void BBPlusMonth_Action();
    void BBPlusYear_Action();
    void BBMoinsMonth_Action();
    void BBMoinsYear_Action();
    void PBOk_Action();
    void PBCancel_Action();
    void BBCopy_Action();
    void BBPaste_Action();

    // Once per showing, before the dialog is seen: starts afresh from
    // TotalSeconds in the current language.
    void Event_Activate();
    // Once per instance: nothing copied yet, the copy and paste icons.
    void Event_Open();
    // The day chosen in the grid at the time of day in the three fields.
    double GetValue() const;
    void DoResize();
    void DoUpdateDate();
    void UpdatePaste();

    // Whether the paste button shows its "something to paste" picture.
    bool PasteIconEnabled() const;

    // The result: false after every activation and Cancel, true after Ok.
    bool IsOk() const;
    // The time of day the last activation or paste started from.
    qint32 Hour() const;
    qint32 Second() const;
    qint32 Minute() const;
    // The date and time each activation starts from, set by the caller.
    double TotalSeconds() const;
    void SetTotalSeconds(double seconds);
    // The date-time Copy took, which Paste gives back.
    double ClipBoardTime() const;
    // Whether ClipBoardTime holds a copy: any date-time can be copied, the
    // origin and the years before it included, so the value cannot tell.
    bool HasClipBoardTime() const;

public slots:
    // Escape ends the dialog as Cancel does.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // The year, month and weekday names, the long date and the buttons in
    // the language in force; the chosen date and time stay.
    void relabel() override;
    // The places, the time fields, the grid and the dialog's size at the
    // desktop's font.
    void fitToSettings() override;

private:
    std::unique_ptr<class DlgDatePrivate> const d;
};
