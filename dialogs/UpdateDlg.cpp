#include "dialogs/UpdateDlg.h"

#include "dialogs/UpdateModule.h"
#include "kit/TPB.h"
#include "platform/InstanceRegistry.h"
#include "platform/TextFunctions.h"
#include "platform/UiService.h"
#include "shell/ZizavBasic.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

UpdateDlg &UpdateDlg::Instance()
{
    return singleInstance<UpdateDlg>();
}

UpdateDlg::UpdateDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("UpdateDlg"));
    setModal(true);
    setWindowTitle(QStringLiteral("Checking update"));
    resize(570, 240);
    setMinimumSize(570, 240);
    setMaximumSize(580, 32000);

    HTMLViewer1 = new QTextBrowser(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    HTMLViewer1->setGeometry(20, 14, 530, 139);
    HTMLViewer1->setOpenLinks(false);
    HTMLViewer1->setVisible(false);

    PBNo = new QPushButton(QStringLiteral("No"), this);
    PBNo->setObjectName(QStringLiteral("PBNo"));
    PBNo->setGeometry(166, 204, 80, 20);
    PBNo->setAutoDefault(false);

    PBYes = new QPushButton(QStringLiteral("Yes"), this);
    PBYes->setObjectName(QStringLiteral("PBYes"));
    PBYes->setGeometry(340, 204, 80, 20);
    PBYes->setAutoDefault(false);

    PBOk = new QPushButton(QStringLiteral("Ok"), this);
    PBOk->setObjectName(QStringLiteral("PBOk"));
    PBOk->setGeometry(258, 203, 80, 20);
    PBOk->setAutoDefault(false);

    STProgramIsUpdate = new QLabel(this);
    STProgramIsUpdate->setObjectName(QStringLiteral("STProgramIsUpdate"));
    STProgramIsUpdate->setGeometry(20, 171, 536, 20);
    STProgramIsUpdate->setAlignment(Qt::AlignCenter);
    STProgramIsUpdate->setTextFormat(Qt::PlainText);

    ProgBarURL = new QProgressBar(this);
    ProgBarURL->setObjectName(QStringLiteral("ProgBarURL"));
    ProgBarURL->setGeometry(20, 203, 134, 20);
    ProgBarURL->setRange(0, 0);
    ProgBarURL->setValue(0);
    ProgBarURL->setVisible(false);

    PBAbort = new TPB(QStringLiteral("Abort"), this);
    PBAbort->setObjectName(QStringLiteral("PBAbort"));
    PBAbort->setGeometry(476, 204, 80, 20);
    PBAbort->setAutoDefault(false);
    PBAbort->setVisible(false);

    TimerUpdate = new QTimer(this);
    TimerUpdate->setObjectName(QStringLiteral("TimerUpdate"));
    TimerUpdate->setInterval(1000);

    connect(PBNo, &QPushButton::clicked, this, &UpdateDlg::PBNo_Action);
    connect(PBYes, &QPushButton::clicked, this, &UpdateDlg::PBYes_Action);
    connect(PBOk, &QPushButton::clicked, this, &UpdateDlg::PBOk_Action);
    connect(PBAbort, &QPushButton::clicked, this, &UpdateDlg::PBAbort_Action);
    connect(TimerUpdate, &QTimer::timeout, this, &UpdateDlg::TimerUpdate_Action);
}

void UpdateDlg::Event_Open()
{
    PBNo->resize(PBNo->width(), ZizavBasic::PBStandardHeight);
    PBOk->resize(PBOk->width(), ZizavBasic::PBStandardHeight);
    PBYes->resize(PBYes->width(), ZizavBasic::PBStandardHeight);
    ProgBarURL->resize(ProgBarURL->width(), ZizavBasic::ProgBarStandardHeight);
}

int UpdateDlg::ShowModal()
{
    return exec();
}

void UpdateDlg::SetHeight(int height)
{
    resize(width(), height);
}

void UpdateDlg::setVisible(bool visible)
{
    if (visible && !isVisible())
        Event_Activate();
    QDialog::setVisible(visible);
}

void UpdateDlg::Event_Activate()
{
    ProgBarURL->setGeometry(20, 14, width() - 40, ProgBarURL->height());
    ProgBarURL->setValue(0);
    PBAbort->move(Fw::toInt32((width() - PBAbort->width()) / 2.0), ProgBarURL->y() + ProgBarURL->height() + 5);
    PBAbort->setVisible(true);
    STProgramIsUpdate->setVisible(false);
    STProgramIsUpdate->setText(UpdateModule::StrWebPatient);
    NumberOfTry = 0;
    TimerUpdate->start();
}

void UpdateDlg::TimerUpdate_Action()
{
    ++NumberOfTry;
    if (NumberOfTry <= 15) {
        STProgramIsUpdate->setVisible(!STProgramIsUpdate->isVisible());
        return;
    }
    TimerUpdate->stop();
    const QString eol = QLatin1String(ZizavBasic::EndOfLine);
    const int answer = UiService::MsgBox(UpdateModule::StrTheSearch + eol + WebAdress + eol
                                             + UpdateModule::StrNotASuccess,
                                         52, ZizavBasic::Warning + QStringLiteral(" !"));
    if (answer == ZizavBasic::YesPressed) {
        NumberOfTry = 0;
        TimerUpdate->start();
    } else {
        DoAbort();
    }
}

void UpdateDlg::Resize()
{
    for (QWidget *button : {static_cast<QWidget *>(PBAbort), static_cast<QWidget *>(PBNo),
                            static_cast<QWidget *>(PBOk), static_cast<QWidget *>(PBYes)})
        button->move(button->x(), height() - 20 - button->height());
    STProgramIsUpdate->move(STProgramIsUpdate->x(), PBAbort->y() - 10 - STProgramIsUpdate->height());
    HTMLViewer1->resize(HTMLViewer1->width(), qMax(0, STProgramIsUpdate->y() - 10 - HTMLViewer1->y()));
}

void UpdateDlg::DoAbort()
{
    IsOk = false;
    TimerUpdate->stop();
    hide();
}

void UpdateDlg::PBNo_Action()
{
    DoAbort();
}

void UpdateDlg::PBYes_Action()
{
    IsOk = true;
    TimerUpdate->stop();
    hide();
}

void UpdateDlg::PBOk_Action()
{
    IsOk = false;
    TimerUpdate->stop();
    hide();
}

void UpdateDlg::PBAbort_Action()
{
    IsOk = false;
    TimerUpdate->stop();
    HTMLViewer1->clear();
    hide();
}

void UpdateDlg::reject()
{
    // The dialog has no cancel button; Escape or a close request abandons the check.
    DoAbort();
}
