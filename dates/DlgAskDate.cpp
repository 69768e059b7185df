#include "dates/DlgAskDate.h"

#include "dates/DateDialogLogic.h"
#include "dates/ZizavDate.h"
#include "kit/KitColours.h"
#include "kit/DefaultPushButton.h"
#include "kit/DialogFit.h"
#include "kit/KitScale.h"
#include "kit/KitTabOrder.h"
#include "kit/STText.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/InstanceRegistry.h"
#include "kit/OpenerWindow.h"
#include "platform/TextFunctions.h"
#include "kit/UiService.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

using KitColours::kFieldBlack;
using KitColours::kOutlineGrey;

const QColor kCaptionBlue(0x00, 0x00, 0xFF);

// The design's width of Ok and Cancel and of the window, at the design font.
constexpr int kButtonWidth = 100;
constexpr int kDesignWidth = 274;

// The numbers each mode accepts, for the field's warnings and for Ok alike.
constexpr qint32 kFirstYear = 1904;
constexpr qint32 kLastYear = 5000;
constexpr qint32 kFirstMonth = 1;
constexpr qint32 kLastMonth = 12;

// The label starts its text at its left edge, and a first letter whose ink
// reaches left of its pen position (the bold "J" of the German "Jahr") would
// lose those columns there: the text starts that much further in. The label's
// width, which leaves bold text room to spare on the right, stays.
void keepFirstLetterWhole(QLabel *caption)
{
    const QString text = caption->text();
    const qreal bearing = text.isEmpty() ? 0 : QFontMetricsF(caption->font(), caption).leftBearing(text.at(0));
    caption->setContentsMargins(bearing < 0 ? qCeil(-bearing) : 0, 0, 0, 0);
}

} // namespace

DlgAskDate &DlgAskDate::Instance()
{
    return singleInstance<DlgAskDate>();
}

DlgAskDate::DlgAskDate(QWidget *parent)
    : FittedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Choix de l'année"));
    setModal(true);
    const double scale = KitScale::designScale();
    resize(KitScale::scaled(kDesignWidth, scale), KitScale::scaled(110, scale));
    m_baseWidth = width();
    m_baseScale = scale;
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    m_PBOk = new DefaultPushButton(QStringLiteral("Ok"), this);
    m_PBOk->setGeometry(KitScale::scaled(20, scale), KitScale::scaled(70, scale), KitScale::scaled(kButtonWidth, scale),
                        KitScale::scaled(20, scale));
    m_PBOk->setDefault(true);
    m_PBCancel = new QPushButton(QStringLiteral("Annuler"), this);
    m_PBCancel->setGeometry(KitScale::scaled(154, scale), KitScale::scaled(70, scale),
                            KitScale::scaled(kButtonWidth, scale), KitScale::scaled(20, scale));
    m_YearMonthChoice = new CombiEditNumStd(this);
    m_YearMonthChoice->setGeometry(KitScale::scaled(85, scale), KitScale::scaled(8, scale),
                                   KitScale::scaled(100, scale), KitScale::scaled(50, scale));
    m_YearMonthChoice->DispoLeg = 0;
    m_YearMonthChoice->DispoArrow = 0;

    connect(m_PBOk, &QPushButton::clicked, this, &DlgAskDate::PBOk_Action);
    connect(m_PBCancel, &QPushButton::clicked, this, &DlgAskDate::PBCancel_Action);

    m_YearMonthChoice->Open();
    // Keyboard order, as the dialog is read: the number above its buttons.
    KitTabOrder::chain({m_YearMonthChoice->EditNumC()->EF(), m_PBOk, m_PBCancel});
}

int DlgAskDate::ShowModal(QWidget *opener)
{
    OpenerWindow::adopt(this, opener);
    activateOncePerShowing();
    return exec();
}

void DlgAskDate::Event_Open()
{
}

// Only a new showing starts the dialog afresh; a warning box of the field
// closing over it must not put the caller's number back.
void DlgAskDate::activateOncePerShowing()
{
    if (m_activatedThisShowing)
        return;
    m_activatedThisShowing = true;
    // Cancel, pressed with the focus on it, may have left itself the
    // default: each showing starts with Ok as the default again.
    m_PBOk->setDefault(true);
    m_YearMonthChoice->Activate();
    Event_Activate();
}

void DlgAskDate::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        activateOncePerShowing();
    FittedDialog::showEvent(event);
}

void DlgAskDate::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        m_activatedThisShowing = false;
    FittedDialog::hideEvent(event);
}

void DlgAskDate::Event_Activate()
{
    IsOk = false;
    CombiEditNumStd *field = m_YearMonthChoice;
    if (Choix == 0 || Choix == 1) {
        const bool year = Choix == 0;
        field->SetTextBold(false, true);
        field->SetTextColor(kFieldBlack, kCaptionBlue);
        field->DispoLeg = 0;
        field->DispoArrow = 0;
        field->SetValue(year ? Year : Month);
        field->SetMinValue(year ? kFirstYear : kFirstMonth);
        field->SetMaxValue(year ? kLastYear : kLastMonth);
        field->SetStep(qint32(1));
    }
    relabel();
    // The window keeps the width the user left it.
    m_baseWidth = width();
    m_baseScale = KitScale::designScale();
    fitToSettings();

    // The number is there to be typed over.
    field->EditNumC()->EF()->setFocus();
    field->EditNumC()->EF()->selectAll();
}

void DlgAskDate::relabel()
{
    // The date dialog below has set the date texts; a change of language
    // while both are open may reach this dialog first.
    ZizavDate::SetLangageDate();
    if (Choix == 0 || Choix == 1)
        setWindowTitle(Choix == 0 ? ZizavDate::StrYearChoice : ZizavDate::StrMonthChoice);
    m_PBOk->setText(ZizavDate::StrOkDate);
    m_PBCancel->setText(ZizavDate::StrCancelDate);
}

void DlgAskDate::fitToSettings()
{
    CombiEditNumStd *field = m_YearMonthChoice;
    // The design's sizes grow with the desktop's font.
    const double scale = KitScale::designScale();
    if (Choix == 0 || Choix == 1) {
        field->SetTextSize(18, 18);
        // The caption is measured in its size at the font in force.
        field->SetText(Choix == 0 ? ZizavDate::StrYear : ZizavDate::StrMonth);
        keepFirstLetterWhole(field->STTextC()->ST());
        field->Resize(3, 50, kOutlineGrey);
    }
    const int buttonWidth = KitScale::scaled(kButtonWidth, scale);
    const int buttonHeight = KitScale::scaled(ZizavDate::PBHeightDate, scale);
    // The window keeps the width it was given, grown or shrunk with the
    // font since then, but never cuts the field or a button.
    const int needed = DateDialogLogic::DlgAskDateWidth(field->width(), buttonWidth, buttonWidth, scale);
    // A width the user gave the open window is the one it keeps.
    if (isVisible() && m_fittedSize.isValid() && width() != m_fittedSize.width()) {
        m_baseWidth = width();
        m_baseScale = m_fittedScale;
    }
    const int given = scale == m_baseScale ? m_baseWidth : int(std::lround(m_baseWidth * scale / m_baseScale));
    const int width = std::max(needed, given);
    setMinimumWidth(std::max(64, needed));
    const int fieldTop =
        (Choix == 0 || Choix == 1) ? KitScale::scaled(DateDialogLogic::kAskFieldTop, scale) : field->y();
    const DateDialogLogic::DlgAskDatePlaces places = DateDialogLogic::PlaceDlgAskDate(
        width, field->width(), fieldTop, field->height(), buttonWidth, buttonHeight, scale);
    if (Choix == 0 || Choix == 1)
        field->move(places.fieldLeft, fieldTop);
    m_PBOk->setGeometry(places.okLeft, places.buttonsTop, buttonWidth, buttonHeight);
    m_PBCancel->setGeometry(places.cancelLeft, places.buttonsTop, buttonWidth, buttonHeight);
    m_fittedSize = QSize(width, places.windowHeight);
    m_fittedScale = scale;
    resize(m_fittedSize);
    DialogFit::keepOnScreen(this);
}

void DlgAskDate::PBOk_Action()
{
    if (Choix == 0 || Choix == 1) {
        CEditNum *number = m_YearMonthChoice->EditNumC();
        const bool year = Choix == 0;
        // A number still being typed is taken now: out of bounds, it is
        // warned of and the dialog stays.
        if (!number->commit())
            return;
        // An empty field, a number the field refused in red, or one outside the
        // bounds however it got there (a caller's number, or "0" typed into an
        // emptied field, whose value 0 the field already held) is no answer.
        const double value = number->GetValue();
        if (!DateDialogLogic::FieldHoldsItsValue(number->EF()->text(), value)
            || value < (year ? kFirstYear : kFirstMonth) || value > (year ? kLastYear : kLastMonth)) {
            UiService::Beep();
            return;
        }
        (Choix == 0 ? Year : Month) = Fw::toInt32(m_YearMonthChoice->GetValue());
    }
    IsOk = true;
    hide();
}

void DlgAskDate::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void DlgAskDate::reject()
{
    PBCancel_Action();
}
