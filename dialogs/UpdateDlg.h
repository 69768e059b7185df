#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTimer;
class TPB;

// The update dialog: waits for the description page of the newest version
// with a blinking text, a one-second timer and a time-out question, then
// offers the newer version, reports that the application is up to date, or
// shows the page. One instance, created hidden at first use and only hidden
// afterwards, so its state survives between checks.
class UpdateDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    static UpdateDlg &Instance();

    explicit UpdateDlg(QWidget *parent = nullptr);

    // Shows the dialog modally; returns when it has hidden itself.
    int ShowModal();
    // Sets the window's height, its width staying.
    void SetHeight(int height);

    void Event_Open();
    // Runs once per showing, before the dialog is shown: starts the wait afresh.
    void Event_Activate();
    // Places the buttons, the label and the web view against the bottom edge.
    void Resize();
    void DoAbort();

    QString WebAdress;
    bool NoError = false;
    bool VersionFound = false;
    QString LastVersion;
    QString ActualVersion;
    bool IsOk = false;
    qint32 NumberOfTry = 0;

    QTextBrowser *HTMLViewer1 = nullptr;
    QPushButton *PBNo = nullptr;
    QPushButton *PBYes = nullptr;
    QPushButton *PBOk = nullptr;
    QLabel *STProgramIsUpdate = nullptr;
    QProgressBar *ProgBarURL = nullptr;
    TPB *PBAbort = nullptr;
    QTimer *TimerUpdate = nullptr;

public slots:
    void PBNo_Action();
    void PBYes_Action();
    void PBOk_Action();
    void PBAbort_Action();
    void TimerUpdate_Action();

public:
    void setVisible(bool visible) override;
    void reject() override;
};
