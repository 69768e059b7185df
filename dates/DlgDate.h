#pragma once

#include "kit/KitExport.h"

#include "kit/FittedDialog.h"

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

    TCalendar *TCalendar1() const { return m_TCalendar1; }
    QLabel *STMonth() const { return m_STMonth; }
    QLabel *STYear() const { return m_STYear; }
    QToolButton *BBPlusMonth() const { return m_BBPlusMonth; }
    QToolButton *BBPlusYear() const { return m_BBPlusYear; }
    QToolButton *BBMoinsMonth() const { return m_BBMoinsMonth; }
    QToolButton *BBMoinsYear() const { return m_BBMoinsYear; }
    QPushButton *PBOk() const { return m_PBOk; }
    QPushButton *PBCancel() const { return m_PBCancel; }
    CombiEditNumStd *CEditNumH() const { return m_CEditNumH; }
    CombiEditNumStd *CEditNumS() const { return m_CEditNumS; }
    CombiEditNumStd *CEditNumMN() const { return m_CEditNumMN; }
    QLabel *STFullDate() const { return m_STFullDate; }
    QToolButton *BBCopy() const { return m_BBCopy; }
    QToolButton *BBPaste() const { return m_BBPaste; }

    // Runs the activation, then the modal loop until Ok or Cancel hides the dialog.
    // The window it is opened from becomes its parent (see OpenerWindow).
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
    bool PasteIconEnabled() const { return m_pasteIconEnabled; }

    bool IsOk = false;
    qint32 Hour = 0;
    qint32 Second = 0;
    qint32 Minute = 0;
    double TotalSeconds = 0.0;
    double ClipBoardTime = 0.0;
    // Whether ClipBoardTime holds a copy: any date-time can be copied, the
    // origin and the years before it included, so the value cannot tell.
    bool HasClipBoardTime = false;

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
    void labelForLanguage();
    void nameTimeFields();
    void configureTimeField(CombiEditNumStd *field, const QString &caption, qint32 value, qint32 maximum);
    void setWorkingDate(double seconds);
    bool timeFieldsHoldTheirValues() const;
    void activateOncePerShowing();
    // The grid takes a sixth row or gives it back, as its month needs.
    void fitCalendar();
    // Gives the controls the design's places and sizes grown by the desktop
    // font's scale; with `keepTops` the tops that the stacking sets stay.
    void placeForFont(bool keepTops);

    TCalendar *m_TCalendar1 = nullptr;
    QLabel *m_STMonth = nullptr;
    QLabel *m_STYear = nullptr;
    QToolButton *m_BBPlusMonth = nullptr;
    QToolButton *m_BBPlusYear = nullptr;
    QToolButton *m_BBMoinsMonth = nullptr;
    QToolButton *m_BBMoinsYear = nullptr;
    QPushButton *m_PBOk = nullptr;
    QPushButton *m_PBCancel = nullptr;
    CombiEditNumStd *m_CEditNumH = nullptr;
    CombiEditNumStd *m_CEditNumS = nullptr;
    CombiEditNumStd *m_CEditNumMN = nullptr;
    QLabel *m_STFullDate = nullptr;
    QToolButton *m_BBCopy = nullptr;
    QToolButton *m_BBPaste = nullptr;

    bool m_pasteIconEnabled = false;
    double m_scale = 1.0;
    // The width the controls are placed in; the dialog itself may be
    // narrower on a small screen, where it scrolls.
    int m_contentWidth = 250;
    bool m_activatedThisShowing = false;
};
