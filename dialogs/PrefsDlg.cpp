#include "dialogs/PrefsDlg.h"

#include "dialogs/UpdateModule.h"
#include "kit/DefaultPushButton.h"
#include "kit/DialogFit.h"
#include "kit/KitColours.h"
#include "kit/KitScale.h"
#include "kit/KitTabOrder.h"
#include "kit/OpenerWindow.h"
#include "kit/Pictures.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/InstanceRegistry.h"
#include "platform/TextFunctions.h"
#include "shell/App.h"
#include "shell/AutoLangModule.h"
#include "shell/ZizavBasic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr double kMinLengthMM = 9.5;
constexpr double kMaxLengthMM = 499.5;
constexpr double kStepMM = 0.5;
constexpr double kMMPerInch = 25.4;

// The design's size of the dialog.
constexpr int kDesignWidth = 539;
constexpr int kDesignHeight = 282;

using KitScale::scaled;

template <class Control>
Control *make(QWidget *parent, const char *name)
{
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// Gives `control` its design place and, where the design gives one, its
// text size in pixels, both at the desktop's font.
void placeAt(QWidget *control, int left, int top, int width, int height, int textSize = 0)
{
    control->setGeometry(scaled(left), scaled(top), scaled(width), scaled(height));
    if (textSize > 0) {
        QFont font = control->font();
        font.setPixelSize(scaled(textSize));
        control->setFont(font);
    }
}

} // namespace

PrefsDlg &PrefsDlg::Instance()
{
    return singleInstance<PrefsDlg>();
}

PrefsDlg::PrefsDlg(QWidget *parent)
    : FittedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("PrefsDlg"));
    setModal(true);
    setWindowTitle(QStringLiteral("Préférences"));

    GBScaling = make<QGroupBox>(this, "GBScaling");
    GBScaling->setTitle(QStringLiteral("Étalonnage de l'écran"));

    // The calibration controls stand over the group box in window coordinates.
    RBInch = make<QRadioButton>(this, "RBInch");
    RBInch->setText(QStringLiteral("Pouces"));
    RBInch->setAutoExclusive(false);
    RBInch->setChecked(true);

    RBmm = make<QRadioButton>(this, "RBmm");
    RBmm->setText(QStringLiteral("mm"));
    RBmm->setAutoExclusive(false);

    // The 500-pixel red stroke the user measures to calibrate the screen.
    Line1 = make<QFrame>(this, "Line1");
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);

    NEditNumA = new CombiEditNumStd(this);
    NEditNumA->setObjectName(QStringLiteral("NEditNumA"));
    NEditNumA->setFocusPolicy(Qt::NoFocus);
    NEditNumA->SetDispoLeg(0);
    NEditNumA->SetDispoArrow(0);
    NEditNumA->Open();

    PBOk = make<DefaultPushButton>(this, "PBOk");
    PBOk->setText(QStringLiteral("Ok"));
    PBOk->setDefault(true);

    PBCancel = make<QPushButton>(this, "PBCancel");
    PBCancel->setText(QStringLiteral("Cancel"));

    PPLangage = make<QComboBox>(this, "PPLangage");

    STLangage = make<QLabel>(this, "STLangage");
    STLangage->setText(QStringLiteral("Choix du langage"));
    STLangage->setAlignment(Qt::AlignCenter);
    STLangage->setTextFormat(Qt::PlainText);
    // The caption above the language list names it for a reader.
    STLangage->setBuddy(PPLangage);

    STOrientation = make<QLabel>(this, "STOrientation");
    STOrientation->setText(QStringLiteral("Orientation du papier"));
    STOrientation->setAlignment(Qt::AlignCenter);
    STOrientation->setTextFormat(Qt::PlainText);

    CBPortrait = make<QCheckBox>(this, "CBPortrait");
    CBPortrait->setText(QStringLiteral("Portrait"));

    CBLandscape = make<QCheckBox>(this, "CBLandscape");
    CBLandscape->setText(QStringLiteral("Paysage"));

    ImageWell1 = make<QLabel>(this, "ImageWell1");
    ImageWell1->setAlignment(Qt::AlignCenter);
    if (const QPixmap *icon = Pictures::Icon128())
        ImageWell1->setPixmap(*icon);
    ImageWell1->setAccessibleName(QLatin1String(App::ProductName));

    CBUpdAtStart = new QCheckBox(QStringLiteral("Sans_titre"), this);
    CBUpdAtStart->setObjectName(QStringLiteral("CBUpdAtStart"));
    placeForFont();

    // Keyboard order, as the dialog is read, row by row and left to right
    // within a row.
    KitTabOrder::chain({CBUpdAtStart, CBPortrait, PPLangage, CBLandscape, NEditNumA->EditNumC()->EF(), RBInch, RBmm,
                        PBOk, PBCancel});
    // Sized once its controls exist: where the screen is too small, they all
    // move onto the page that scrolls.
    DialogFit::setFixedContentSize(this, QSize(scaled(kDesignWidth), scaled(kDesignHeight)));

    connect(RBInch, &QRadioButton::clicked, this, &PrefsDlg::RBInch_Action);
    connect(RBmm, &QRadioButton::clicked, this, &PrefsDlg::RBmm_Action);
    connect(PBOk, &QPushButton::clicked, this, &PrefsDlg::PBOk_Action);
    connect(PBCancel, &QPushButton::clicked, this, &PrefsDlg::PBCancel_Action);
    // Only the user's choice is a change: filling the list from code raises nothing.
    connect(PPLangage, &QComboBox::activated, this, &PrefsDlg::PPLangage_Change);
    connect(CBPortrait, &QCheckBox::clicked, this, &PrefsDlg::CBPortrait_Action);
    connect(CBLandscape, &QCheckBox::clicked, this, &PrefsDlg::CBLandscape_Action);
}

int PrefsDlg::ShowModal(QWidget *opener)
{
    OpenerWindow::adopt(this, opener);
    return exec();
}

void PrefsDlg::SetHeight(int height)
{
    // On a screen too small for it the dialog scrolls, its buttons included.
    DialogFit::setFixedContentSize(this, QSize(scaled(kDesignWidth), height));
}

void PrefsDlg::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        DefaultPushButton::startShowing(PBOk);
        Event_Activate();
    }
    FittedDialog::setVisible(visible);
}

void PrefsDlg::reject()
{
    // Escape is the Cancel button.
    PBCancel_Action();
}

void PrefsDlg::Event_Open()
{
    Init();
    // Built at its first use, after start-up: it takes the texts and the
    // arrangement that start-up gives the dialog when it already exists.
    ArrangeScaling(ZizavBasic::PaperScaling);
    ZizavBasic::LabelPrefsDlg(*this);
    UpdateModule::LabelPrefsDlg(*this);
}

void PrefsDlg::ArrangeScaling(bool paperScaling)
{
    m_paperScaling = paperScaling;
    GBScaling->setVisible(paperScaling);
    NEditNumA->setVisible(paperScaling);
    RBInch->setVisible(paperScaling);
    RBmm->setVisible(paperScaling);
    Line1->setVisible(paperScaling);
    arrangeButtons();
}

void PrefsDlg::arrangeButtons()
{
    if (!m_paperScaling) {
        PBOk->move(PBOk->x(), scaled(155));
        PBCancel->move(PBCancel->x(), PBOk->y());
        SetHeight(PBOk->y() + PBOk->height() + scaled(20));
    }
}

void PrefsDlg::placeForFont()
{
    placeAt(GBScaling, 14, 149, 512, 81, 11);
    placeAt(RBInch, 158, 204, 100, 20, 11);
    placeAt(RBmm, 304, 204, 60, 20, 11);
    placeAt(Line1, 20, 200, 500, 1, 11);
    // Its length is the measure itself: 500 pixels at any font.
    Line1->resize(500, 1);
    // Red on any scheme: it is the thing measured, not a line of the layout.
    KitColours::keepOwn(Line1, {{QPalette::Window, QColor(0xFF, 0x00, 0x00)}});
    placeAt(NEditNumA, 120, 172, 300, 20);
    placeAt(PBOk, 132, 242, 80, 20, 11);
    placeAt(PBCancel, 308, 242, 80, 20, 11);
    placeAt(PPLangage, 245, 68, 80, 20, 11);
    placeAt(STLangage, 224, 44, 133, 20, 11);
    placeAt(STOrientation, 35, 44, 132, 20, 11);
    placeAt(CBPortrait, 51, 68, 100, 20, 11);
    placeAt(CBLandscape, 51, 93, 100, 20, 11);
    placeAt(ImageWell1, 376, 14, 128, 128, 11);
    placeAt(CBUpdAtStart, 41, 14, 306, 20);
}

void PrefsDlg::fitToSettings()
{
    placeForFont();
    ZizavBasic::FitStandardHeights();
    layOutControls();
    if (m_paperScaling)
        SetHeight(scaled(kDesignHeight));
    arrangeButtons();
}

void PrefsDlg::Event_Activate()
{
    NEditNumA->Activate();
    Init();
}

void PrefsDlg::Init()
{
    NEditNumA->SetDispoLeg(2);
    NEditNumA->SetDispoArrow(1);
    NEditNumA->SetText(ZizavBasic::STAskLenghtText);
    NEditNumA->Resize(3, 50);
    NEditNumA->SetValue(Longueur);
    NEditNumA->SetMinValue(kMinLengthMM);
    NEditNumA->SetMaxValue(kMaxLengthMM);
    NEditNumA->SetStep(kStepMM);

    // Both boxes, so that a box checked at an earlier showing does not stay
    // checked beside the one that matches the orientation now.
    CBPortrait->setChecked(Orientation == App::Portrait);
    CBLandscape->setChecked(Orientation != App::Portrait);

    relabel();

    if (Unit == 0) {
        RBmm->setChecked(true);
        RBInch->setChecked(false);
    } else if (Unit == 1) {
        RBmm->setChecked(false);
        RBInch->setChecked(true);
    }

    SelectUnit();

    STOrientation->setVisible(false);
    CBPortrait->setVisible(false);
    CBLandscape->setVisible(false);
    CBUpdAtStart->setVisible(true);
    fitToSettings();
}

void PrefsDlg::relabel()
{
    NEditNumA->SetText(ZizavBasic::STAskLenghtText);
    CBPortrait->setText(ZizavBasic::CBOrientationPortrait);
    CBLandscape->setText(ZizavBasic::CBOrientationLandscape);
    // The list's names in the language in force, the choice kept.
    AutoLangModule::SetPrefsLangage();
    setWindowTitle(ZizavBasic::PrefsDlgTitle);
    GBScaling->setTitle(ZizavBasic::GBScalingCaption);
    STLangage->setText(ZizavBasic::STLangageText);
    if (Unit == 0)
        RBmm->setText(ZizavBasic::MMUnits);
    else if (Unit == 1)
        RBInch->setText(ZizavBasic::InchesUnits);
}

void PrefsDlg::layOutControls()
{
    // The field's parts are measured again in the font in force.
    NEditNumA->Resize(3, 50);
    NEditNumA->move(Fw::toInt32((scaled(kDesignWidth) - NEditNumA->width()) / 2.0), scaled(165));
    PPLangage->resize(scaled(120), PPLangage->height());
    STLangage->move(Fw::toInt32((ImageWell1->x() - STLangage->width()) / 2.0), STLangage->y());
    PPLangage->move(Fw::toInt32((ImageWell1->x() - PPLangage->width()) / 2.0), PPLangage->y());

    CBUpdAtStart->move(Fw::toInt32((ImageWell1->x() - CBUpdAtStart->width()) / 2.0), scaled(14));

    // Before the language routine has first run the standard heights are
    // still 0; the buttons keep their design height rather than vanish.
    if (ZizavBasic::PBStandardHeight > 0) {
        PBOk->resize(PBOk->width(), ZizavBasic::PBStandardHeight);
        PBCancel->resize(PBCancel->width(), ZizavBasic::PBStandardHeight);
    }
    if (ZizavBasic::ProgBarStandardHeight > 0)
        PPLangage->resize(PPLangage->width(), ZizavBasic::ProgBarStandardHeight);
}

void PrefsDlg::SelectUnit()
{
    if (RBmm->isChecked()) {
        // The format first, so that the value shows in it.
        NEditNumA->EditNumC()->SetAFormat(QStringLiteral("###.0"));
        NEditNumA->SetValue(Longueur);
        NEditNumA->SetMinValue(kMinLengthMM);
        NEditNumA->SetMaxValue(kMaxLengthMM);
        NEditNumA->SetStep(kStepMM);
        Unit = 0;
    } else {
        NEditNumA->EditNumC()->SetAFormat(QStringLiteral("###.00"));
        NEditNumA->SetValue(Longueur / kMMPerInch);
        NEditNumA->SetMinValue(kMinLengthMM / kMMPerInch);
        NEditNumA->SetMaxValue(kMaxLengthMM / kMMPerInch);
        NEditNumA->SetStep(kStepMM / kMMPerInch);
        Unit = 1;
    }
}

void PrefsDlg::FixeLangage()
{
    ZizavBasic::SetLangage();
    setWindowTitle(ZizavBasic::PrefsDlgTitle);
    GBScaling->setTitle(ZizavBasic::GBScalingCaption);
    NEditNumA->SetText(ZizavBasic::STAskLenghtText);
    NEditNumA->Resize(3, 50);
    NEditNumA->move(Fw::toInt32((scaled(kDesignWidth) - NEditNumA->width()) / 2.0), NEditNumA->y());
    NEditNumA->EditNumC()->SetLangage();
    RBmm->setText(ZizavBasic::MMUnits);
    RBInch->setText(ZizavBasic::InchesUnits);
    AutoLangModule::SetPrefsLangage();
    STOrientation->setText(ZizavBasic::STOrientationText);
    CBPortrait->setText(ZizavBasic::CBOrientationPortrait);
    CBLandscape->setText(ZizavBasic::CBOrientationLandscape);
}

void PrefsDlg::CallValueChange(qint32)
{
}

void PrefsDlg::RBInch_Action()
{
    RBmm->setChecked(!RBInch->isChecked());
    SelectUnit();
}

void PrefsDlg::RBmm_Action()
{
    RBInch->setChecked(!RBmm->isChecked());
    SelectUnit();
}

void PrefsDlg::PBOk_Action()
{
    Ok = true;
    if (Unit == 0)
        Longueur = NEditNumA->GetValue();
    else if (Unit == 1)
        Longueur = NEditNumA->GetValue() * kMMPerInch;
    hide();
}

void PrefsDlg::PBCancel_Action()
{
    Ok = false;
    hide();
}

void PrefsDlg::PPLangage_Change()
{
    const int row = PPLangage->currentIndex();
    if (row < 0)
        return;
    if (row == 0) {
        AutoLangModule::Automatic = true;
        ZizavBasic::Langage = Fw::toInt32(Fw::Val(AutoLangModule::kAutoLangage()));
    } else {
        AutoLangModule::Automatic = false;
        ZizavBasic::Langage = row - 1;
    }
    FixeLangage();
}

void PrefsDlg::CBPortrait_Action()
{
    Orientation = CBPortrait->isChecked() ? App::Portrait : App::Landscape;
    CBLandscape->setChecked(!CBPortrait->isChecked());
}

void PrefsDlg::CBLandscape_Action()
{
    Orientation = CBLandscape->isChecked() ? App::Landscape : App::Portrait;
    CBPortrait->setChecked(!CBLandscape->isChecked());
}
