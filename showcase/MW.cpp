#include "showcase/MW.h"

#include "dialogs/UpdateModule.h"
#include "kit/STText.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "platform/InstanceRegistry.h"
#include "platform/Screen.h"
#include "platform/TextFunctions.h"
#include "shell/App.h"
#include "shell/MainMenuBar.h"
#include "shell/ZizavBasic.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

constexpr const char *kFixedRows = ",RButtonYingYang,RButtonBlue,RButtonBlueButterfly,RButtonWithArrow,Mythomaniac,Psychopathe";

} // namespace

MW &MW::Instance()
{
    return singleInstance<MW>();
}

MW::MW(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MW"));
    setMenuBar(&MainMenuBar::Instance());
    setCentralWidget(new QWidget(this));
    setMinimumSize(64, 64);
    SetWidth(1024);
    SetHeight(768);
    setWindowTitle(QStringLiteral("MyScreen"));

    QWidget *client = centralWidget();

    PBCheckUpdate = new TPB(QStringLiteral("CheckUpdate"), client);
    PBCheckUpdate->setObjectName(QStringLiteral("PBCheckUpdate"));
    PBCheckUpdate->setGeometry(20, 14, 123, 20);
    connect(PBCheckUpdate, &QPushButton::clicked, this, &MW::PBCheckUpdate_Action);

    TPUMenu1 = new TPUMenu(client);
    TPUMenu1->setObjectName(QStringLiteral("TPUMenu1"));
    TPUMenu1->setGeometry(759, 281, 80, 20);

    STEditTitle = new STText(client);
    STEditTitle->setObjectName(QStringLiteral("STEditTitle"));
    STEditTitle->setGeometry(639, 311, 147, 33);

    PBGetDate = new QPushButton(QStringLiteral("Get date"), client);
    PBGetDate->setObjectName(QStringLiteral("PBGetDate"));
    PBGetDate->setGeometry(337, 14, 154, 20);
    PBGetDate->setDefault(true);

    // The controls' own opening steps, in creation order.
    PBCheckUpdate->Event_Open();
    TPUMenu1->Event_Open();
    STEditTitle->Event_Open();
}

int MW::menuBarHeight() const
{
    const QWidget *bar = menuWidget();
    if (!bar || (menuBar() && menuBar()->isNativeMenuBar()))
        return 0;
    return bar->sizeHint().height();
}

int MW::Left() const
{
    return geometry().x();
}

int MW::Top() const
{
    return geometry().y();
}

int MW::Width() const
{
    return width();
}

int MW::Height() const
{
    return height() - menuBarHeight();
}

void MW::SetLeft(int left)
{
    const QRect g = geometry();
    setGeometry(left, g.y(), g.width(), g.height());
}

void MW::SetTop(int top)
{
    const QRect g = geometry();
    setGeometry(g.x(), top, g.width(), g.height());
}

void MW::SetWidth(int width)
{
    resize(width, height());
}

void MW::SetHeight(int height)
{
    resize(width(), height + menuBarHeight());
}

void MW::Event_Open()
{
    const QRect available = Screen::availableGeometry();
    SetWidth(std::min(1024, Fw::toInt32(double(available.width()) - 25)));
    if (available.height() - 65 < Height()) {
        SetHeight(available.height() - 65);
        SetTop(0);
    }
    StrList = ZizavBasic::StrButtonChoice + QLatin1String(kFixedRows);
}

bool MW::Event_CancelClose(bool)
{
    return app().DoClose();
}

void MW::DoResize()
{
    // Before the language routine has set the standard height it is 0: keep the design height.
    if (ZizavBasic::PBHeight > 0)
        PBGetDate->resize(PBGetDate->width(), ZizavBasic::PBHeight);
}

void MW::PBCheckUpdate_Action()
{
    UpdateModule::VerifieMiseAJour();
}

void MW::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(false))
        event->ignore();
    else
        event->accept();
}

void MW::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    DoResize();
}
