#pragma once

#include "kit/FittedDialog.h"

class CombiEditNumStd;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The preferences dialog: the interface language (or the automatic one), the
// update check at start-up and, where shown, the screen-calibration length and
// the paper orientation. The caller hands it the settings (Longueur, Unit,
// Orientation, CBUpdAtStart), shows it modally and reads Ok and the settings
// back. A language chosen in it is applied to the whole interface at once.
class PrefsDlg : public FittedDialog
{
    Q_OBJECT

public:
    static PrefsDlg &Instance();

    explicit PrefsDlg(QWidget *parent = nullptr);

    // Shows the dialog modally; returns when OK or Cancel has hidden it.
    // The window it is opened from becomes its parent (see OpenerWindow).
    int ShowModal(QWidget *opener = nullptr);
    // Sets the dialog's height; it is not resizable by the user.
    void SetHeight(int height);

    bool Ok = false;
    double Longueur = 0.0;
    bool MayChange = false;
    qint32 Unit = 0;
    qint32 Orientation = 0;

    QGroupBox *GBScaling = nullptr;
    QRadioButton *RBInch = nullptr;
    QRadioButton *RBmm = nullptr;
    QFrame *Line1 = nullptr;
    CombiEditNumStd *NEditNumA = nullptr;
    QPushButton *PBOk = nullptr;
    QPushButton *PBCancel = nullptr;
    QComboBox *PPLangage = nullptr;
    QLabel *STLangage = nullptr;
    QLabel *STOrientation = nullptr;
    QCheckBox *CBPortrait = nullptr;
    QCheckBox *CBLandscape = nullptr;
    QLabel *ImageWell1 = nullptr;
    QCheckBox *CBUpdAtStart = nullptr;

    void Event_Open();
    // Shows or hides the screen calibration controls; without them OK and
    // Cancel move up and the dialog shrinks to fit.
    void ArrangeScaling(bool paperScaling);
    // Runs once per showing, before the dialog is shown.
    void Event_Activate();
    void Init();
    void SelectUnit();
    void FixeLangage();
    void CallValueChange(qint32 value);

public slots:
    void RBInch_Action();
    void RBmm_Action();
    void PBOk_Action();
    void PBCancel_Action();
    void PPLangage_Change();
    void CBPortrait_Action();
    void CBLandscape_Action();

public:
    void setVisible(bool visible) override;
    void reject() override;

protected:
    // The places, the fonts and the dialog's height at the desktop's font.
    void fitToSettings() override;
    // The texts the language in force gives the dialog; the choices stay.
    void relabel() override;

private:
    // Every control at its design place and text size, at the desktop's font.
    void placeForFont();
    // The places the filling gives: the length field, the language column
    // and the standard heights.
    void layOutControls();
    // Without the calibration controls OK and Cancel move up and the dialog
    // shrinks to fit.
    void arrangeButtons();

    // Whether the calibration controls are shown (ArrangeScaling).
    bool m_paperScaling = true;
};
