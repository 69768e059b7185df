#include "dates/DlgAskDate.h"

#include "dates/DateDialogLogic.h"
#include "dates/ZizavDate.h"
#include "kit/DefaultPushButton.h"
#include "kit/DialogFit.h"
#include "kit/KitColours.h"
#include "kit/KitScale.h"
#include "kit/KitTabOrder.h"
#include "kit/OpenerWindow.h"
#include "kit/STText.h"
#include "kit/UiService.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/InstanceRegistry.h"
#include "platform/TextFunctions.h"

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

class DlgAskDatePrivate
{
public:
    explicit DlgAskDatePrivate(DlgAskDate *dialog)
        : q(dialog)
    {
    }

    void activateOncePerShowing();

    DlgAskDate *const q;

    bool m_isOk = false;
    qint32 m_month = 0;
    qint32 m_choix = 0;
    qint32 m_year = 0;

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

DlgAskDate &DlgAskDate::Instance()
{
    return singleInstance<DlgAskDate>();
}

DlgAskDate::DlgAskDate(QWidget *parent)
    : FittedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , d(std::make_unique<DlgAskDatePrivate>(this))
{
    setWindowTitle(QStringLiteral("Choix de l'année"));
    setModal(true);
    const double scale = KitScale::designScale();
    resize(KitScale::scaled(kDesignWidth, scale), KitScale::scaled(110, scale));
    d->m_baseWidth = width();
    d->m_baseScale = scale;
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    d->m_PBOk = new DefaultPushButton(QStringLiteral("Ok"), this);
    d->m_PBOk->setGeometry(KitScale::scaled(20, scale), KitScale::scaled(70, scale),
                           KitScale::scaled(kButtonWidth, scale), KitScale::scaled(20, scale));
    d->m_PBOk->setDefault(true);
    d->m_PBCancel = new QPushButton(QStringLiteral("Annuler"), this);
    d->m_PBCancel->setGeometry(KitScale::scaled(154, scale), KitScale::scaled(70, scale),
                               KitScale::scaled(kButtonWidth, scale), KitScale::scaled(20, scale));
    d->m_YearMonthChoice = new CombiEditNumStd(this);
    d->m_YearMonthChoice->setGeometry(KitScale::scaled(85, scale), KitScale::scaled(8, scale),
                                      KitScale::scaled(100, scale), KitScale::scaled(50, scale));
    d->m_YearMonthChoice->SetDispoLeg(0);
    d->m_YearMonthChoice->SetDispoArrow(0);

    connect(d->m_PBOk, &QPushButton::clicked, this, &DlgAskDate::PBOk_Action);
    connect(d->m_PBCancel, &QPushButton::clicked, this, &DlgAskDate::PBCancel_Action);

    d->m_YearMonthChoice->Open();
    // Keyboard order, as the dialog is read: the number above its buttons.
    KitTabOrder::chain({d->m_YearMonthChoice->EditNumC()->EF(), d->m_PBOk, d->m_PBCancel});
}

DlgAskDate::~DlgAskDate() = default;

int DlgAskDate::ShowModal(QWidget *opener)
{
    OpenerWindow::adopt(this, opener);
    d->activateOncePerShowing();
    return exec();
}

void DlgAskDate::Event_Open()
{
}

// Only a new showing starts the dialog afresh; a warning box of the field
// closing over it must not put the caller's number back.
void DlgAskDatePrivate::activateOncePerShowing()
{
    if (m_activatedThisShowing)
        return;
    m_activatedThisShowing = true;
    // Cancel, pressed with the focus on it, may have left itself the
    // default: each showing starts with Ok as the default again.
    m_PBOk->setDefault(true);
    m_YearMonthChoice->Activate();
    q->Event_Activate();
}

void DlgAskDate::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        d->activateOncePerShowing();
    FittedDialog::showEvent(event);
}

void DlgAskDate::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        d->m_activatedThisShowing = false;
    FittedDialog::hideEvent(event);
}

void DlgAskDate::Event_Activate()
{
    d->m_isOk = false;
    CombiEditNumStd *field = d->m_YearMonthChoice;
    if (d->m_choix == 0 || d->m_choix == 1) {
        const bool year = d->m_choix == 0;
        field->SetTextBold(false, true);
        field->SetTextColor(kFieldBlack, kCaptionBlue);
        field->SetDispoLeg(0);
        field->SetDispoArrow(0);
        field->SetValue(year ? d->m_year : d->m_month);
        field->SetMinValue(year ? kFirstYear : kFirstMonth);
        field->SetMaxValue(year ? kLastYear : kLastMonth);
        field->SetStep(qint32(1));
    }
    relabel();
    // The window keeps the width the user left it.
    d->m_baseWidth = width();
    d->m_baseScale = KitScale::designScale();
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
    if (d->m_choix == 0 || d->m_choix == 1)
        setWindowTitle(d->m_choix == 0 ? ZizavDate::StrYearChoice : ZizavDate::StrMonthChoice);
    d->m_PBOk->setText(ZizavDate::StrOkDate);
    d->m_PBCancel->setText(ZizavDate::StrCancelDate);
}

void DlgAskDate::fitToSettings()
{
    CombiEditNumStd *field = d->m_YearMonthChoice;
    // The design's sizes grow with the desktop's font.
    const double scale = KitScale::designScale();
    if (d->m_choix == 0 || d->m_choix == 1) {
        field->SetTextSize(18, 18);
        // The caption is measured in its size at the font in force.
        field->SetText(d->m_choix == 0 ? ZizavDate::StrYear : ZizavDate::StrMonth);
        keepFirstLetterWhole(field->STTextC()->ST());
        field->Resize(3, 50, kOutlineGrey);
    }
    const int buttonWidth = KitScale::scaled(kButtonWidth, scale);
    const int buttonHeight = KitScale::scaled(ZizavDate::PBHeightDate, scale);
    // The window keeps the width it was given, grown or shrunk with the
    // font since then, but never cuts the field or a button.
    const int needed = DateDialogLogic::DlgAskDateWidth(field->width(), buttonWidth, buttonWidth, scale);
    // A width the user gave the open window is the one it keeps.
    if (isVisible() && d->m_fittedSize.isValid() && width() != d->m_fittedSize.width()) {
        d->m_baseWidth = width();
        d->m_baseScale = d->m_fittedScale;
    }
    const int given =
        scale == d->m_baseScale ? d->m_baseWidth : int(std::lround(d->m_baseWidth * scale / d->m_baseScale));
    const int width = std::max(needed, given);
    setMinimumWidth(std::max(64, needed));
    const int fieldTop =
        (d->m_choix == 0 || d->m_choix == 1) ? KitScale::scaled(DateDialogLogic::kAskFieldTop, scale) : field->y();
    const DateDialogLogic::DlgAskDatePlaces places = DateDialogLogic::PlaceDlgAskDate(
        width, field->width(), fieldTop, field->height(), buttonWidth, buttonHeight, scale);
    if (d->m_choix == 0 || d->m_choix == 1)
        field->move(places.fieldLeft, fieldTop);
    d->m_PBOk->setGeometry(places.okLeft, places.buttonsTop, buttonWidth, buttonHeight);
    d->m_PBCancel->setGeometry(places.cancelLeft, places.buttonsTop, buttonWidth, buttonHeight);
    d->m_fittedSize = QSize(width, places.windowHeight);
    d->m_fittedScale = scale;
    resize(d->m_fittedSize);
    DialogFit::keepOnScreen(this);
}

void DlgAskDate::PBOk_Action()
{
    if (d->m_choix == 0 || d->m_choix == 1) {
        CEditNum *number = d->m_YearMonthChoice->EditNumC();
        const bool year = d->m_choix == 0;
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
        (d->m_choix == 0 ? d->m_year : d->m_month) = Fw::toInt32(d->m_YearMonthChoice->GetValue());
    }
    d->m_isOk = true;
    hide();
}

void DlgAskDate::PBCancel_Action()
{
    d->m_isOk = false;
    hide();
}

void DlgAskDate::reject()
{
    PBCancel_Action();
}

QPushButton *DlgAskDate::PBOk() const
{
    return d->m_PBOk;
}

QPushButton *DlgAskDate::PBCancel() const
{
    return d->m_PBCancel;
}

CombiEditNumStd *DlgAskDate::YearMonthChoice() const
{
    return d->m_YearMonthChoice;
}

bool DlgAskDate::IsOk() const
{
    return d->m_isOk;
}

qint32 DlgAskDate::Choix() const
{
    return d->m_choix;
}

void DlgAskDate::SetChoix(qint32 choix)
{
    d->m_choix = choix;
}

qint32 DlgAskDate::Year() const
{
    return d->m_year;
}

void DlgAskDate::SetYear(qint32 year)
{
    d->m_year = year;
}

qint32 DlgAskDate::Month() const
{
    return d->m_month;
}

void DlgAskDate::SetMonth(qint32 month)
{
    d->m_month = month;
}
