#include "dates/DlgDate.h"

#include "dates/DateDialogLogic.h"
#include "dates/DlgAskDate.h"
#include "dates/PasteButton.h"
#include "dates/TCalendar.h"
#include "dates/ZizavDate.h"
#include "kit/KitColours.h"
#include "kit/ActionLabel.h"
#include "kit/DefaultPushButton.h"
#include "kit/DialogFit.h"
#include "kit/KitLanguage.h"
#include "kit/KitScale.h"
#include "kit/Pictures.h"
#include "kit/STText.h"
#include "kit/KitTabOrder.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/InstanceRegistry.h"
#include "kit/OpenerWindow.h"
#include "kit/UiService.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using KitColours::kFieldBlack;
using KitColours::kOutlineGrey;

// The design's window width and its places, at the design font; the dialog
// grows them with the desktop's font (KitScale).
constexpr int kDesignWidth = 250;
constexpr QRect kCalendarPlace(20, 32, 210, 137);
constexpr QRect kYearPlace(75, 7, 100, 20);
constexpr QRect kMonthPlace(75, 175, 100, 20);
constexpr QRect kMinusYearPlace(43, 7, 20, 20);
constexpr QRect kPlusYearPlace(187, 7, 20, 20);
constexpr QRect kMinusMonthPlace(43, 175, 20, 20);
constexpr QRect kPlusMonthPlace(187, 175, 20, 20);
constexpr QRect kOkPlace(17, 332, 100, 20);
constexpr QRect kCancelPlace(133, 332, 100, 20);
constexpr QRect kFullDatePlace(23, 256, 204, 20);
constexpr QRect kCopyPlace(17, 288, 28, 28);
constexpr QRect kPastePlace(191, 292, 28, 28);
constexpr int kTimeFieldMargin = 20;
constexpr int kTimeCaptionSize = 12;

// Places `widget` at the design place grown by `scale`, keeping the top it
// has now where the dialog's stacking gives the top.
void placeAt(QWidget *widget, const QRect &design, double scale, bool keepTop)
{
    QRect place = KitScale::scaled(design, scale);
    if (keepTop)
        place.moveTop(widget->y());
    widget->setGeometry(place);
}

template <class Label = QLabel>
Label *makeLabel(QWidget *parent, const QRect &geometry)
{
    auto *label = new Label(QStringLiteral("Sans_titre"), parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

template <class Button = QToolButton>
QToolButton *makeBevelButton(QWidget *parent, const QRect &geometry, const QString &caption)
{
    auto *button = new Button(parent);
    button->setGeometry(geometry);
    button->setText(caption);
    // Tab reaches it and Space presses it; a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

template <class Button = QPushButton>
QPushButton *makePushButton(QWidget *parent, const QRect &geometry, const QString &caption)
{
    auto *button = new Button(caption, parent);
    button->setGeometry(geometry);
    return button;
}

CombiEditNumStd *makeTimeField(QWidget *parent, const QRect &geometry)
{
    auto *field = new CombiEditNumStd(parent);
    field->setGeometry(geometry);
    field->DispoLeg = 0;
    field->DispoArrow = 0;
    return field;
}

// The width of the longest date line the current language can show, in
// the label's font: every weekday with every month, the widest day of the month and
// the widest four-digit year. The line is the three joined, so their widest
// forms make the widest line.
int longestDateWidth(const QLabel *label)
{
    const QFontMetricsF metrics(label->font(), label);
    const auto width = [&metrics](const QString &text) {
        return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
    };
    qint32 widestDay = 10;
    for (qint32 day = 10; day <= 31; ++day) {
        if (width(QString::number(day)) > width(QString::number(widestDay)))
            widestDay = day;
    }
    qint32 widestDigit = 1;
    for (qint32 digit = 1; digit <= 9; ++digit) {
        if (width(QString::number(digit)) > width(QString::number(widestDigit)))
            widestDigit = digit;
    }
    const qint32 widestYear = widestDigit * 1111;
    double widest = 0;
    for (qint32 dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek) {
        for (qint32 month = 1; month <= 12; ++month)
            widest = std::max(widest, width(ZizavDate::GetLongDate(widestDay, dayOfWeek, month, widestYear)));
    }
    return static_cast<int>(std::ceil(widest));
}

void setIcon(QToolButton *button, const QPixmap *picture)
{
    QIcon icon;
    if (picture) {
        icon.addPixmap(*picture, QIcon::Normal);
        // Disabled, a button shows its own picture, not one the style greys again.
        icon.addPixmap(*picture, QIcon::Disabled);
    }
    button->setIcon(icon);
}

} // namespace

DlgDate &DlgDate::Instance()
{
    return singleInstance<DlgDate>();
}

DlgDate::DlgDate(QWidget *parent)
    : FittedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Calandar"));
    setModal(true);
    setFixedSize(kDesignWidth, 372);

    m_TCalendar1 = new TCalendar(this);
    m_TCalendar1->setGeometry(kCalendarPlace);
    m_STMonth = makeLabel<ActionLabel>(this, kMonthPlace);
    m_STYear = makeLabel<ActionLabel>(this, kYearPlace);
    m_BBPlusMonth = makeBevelButton(this, kPlusMonthPlace, QStringLiteral("+"));
    m_BBPlusYear = makeBevelButton(this, kPlusYearPlace, QStringLiteral("+"));
    m_BBMoinsMonth = makeBevelButton(this, kMinusMonthPlace, QStringLiteral("-"));
    m_BBMoinsYear = makeBevelButton(this, kMinusYearPlace, QStringLiteral("-"));
    m_PBOk = makePushButton<DefaultPushButton>(this, kOkPlace, QStringLiteral("Ok"));
    m_PBOk->setDefault(true);
    // Return presses Cancel while it has the focus, as in any dialog; Ok,
    // the default button, takes it everywhere else.
    m_PBCancel = makePushButton(this, kCancelPlace, QStringLiteral("Annuler"));
    m_CEditNumH = makeTimeField(this, QRect(23, 200, 32, 32));
    m_CEditNumS = makeTimeField(this, QRect(187, 200, 32, 32));
    m_CEditNumMN = makeTimeField(this, QRect(105, 200, 32, 32));
    m_STFullDate = makeLabel(this, kFullDatePlace);
    m_BBCopy = makeBevelButton(this, kCopyPlace, QString());
    m_BBPaste = makeBevelButton<PasteButton>(this, kPastePlace, QString());
    placeForFont(false);
    setFixedSize(m_contentWidth, KitScale::scaled(372, m_scale));

    // The grid writes the dialog's own year and month labels.
    m_TCalendar1->YearLabel = m_STYear;
    m_TCalendar1->MonthLabel = m_STMonth;

    for (QLabel *label : {m_STMonth, m_STYear})
        label->installEventFilter(this);
    connect(static_cast<ActionLabel *>(m_STMonth), &ActionLabel::Activated, this, &DlgDate::STMonth_MouseDown);
    connect(static_cast<ActionLabel *>(m_STYear), &ActionLabel::Activated, this, &DlgDate::STYear_MouseDown);
    // A day, month or year chosen with the grid's keys may need a sixth row.
    connect(m_TCalendar1, &TCalendar::DateKeyed, this, &DlgDate::fitCalendar);
    connect(m_BBPlusMonth, &QToolButton::clicked, this, &DlgDate::BBPlusMonth_Action);
    connect(m_BBPlusYear, &QToolButton::clicked, this, &DlgDate::BBPlusYear_Action);
    connect(m_BBMoinsMonth, &QToolButton::clicked, this, &DlgDate::BBMoinsMonth_Action);
    connect(m_BBMoinsYear, &QToolButton::clicked, this, &DlgDate::BBMoinsYear_Action);
    connect(m_PBOk, &QPushButton::clicked, this, &DlgDate::PBOk_Action);
    connect(m_PBCancel, &QPushButton::clicked, this, &DlgDate::PBCancel_Action);
    connect(m_BBCopy, &QToolButton::clicked, this, &DlgDate::BBCopy_Action);
    connect(m_BBPaste, &QToolButton::clicked, this, &DlgDate::BBPaste_Action);

    // Keyboard order, as the dialog is read: the year row, the grid, the
    // month row, hour, minute and second, copy and paste, Ok and Cancel.
    KitTabOrder::chain({m_BBMoinsYear, m_STYear, m_BBPlusYear, m_TCalendar1, m_BBMoinsMonth, m_STMonth,
                        m_BBPlusMonth, m_CEditNumH->EditNumC()->EF(), m_CEditNumMN->EditNumC()->EF(),
                        m_CEditNumS->EditNumC()->EF(), m_BBCopy, m_BBPaste, m_PBOk, m_PBCancel});

    // The controls' opening steps, in creation order.
    m_TCalendar1->Open();
    m_CEditNumH->Open();
    m_CEditNumS->Open();
    m_CEditNumMN->Open();
}

int DlgDate::ShowModal(QWidget *opener)
{
    OpenerWindow::adopt(this, opener);
    activateOncePerShowing();
    return exec();
}

void DlgDate::Event_Open()
{
    ClipBoardTime = 0.0;
    HasClipBoardTime = false;
    setIcon(m_BBCopy, Pictures::IconCopy28x28());
    setIcon(m_BBPaste, Pictures::IconPasteDisabled28x28());
    m_pasteIconEnabled = false;
    m_BBPaste->setEnabled(false);
}

// Runs at the showing only, never when the dialog merely gets the focus back
// (after the year-or-month dialog, a warning box or another application):
// starting afresh then would throw away what the user has just chosen.
void DlgDate::activateOncePerShowing()
{
    if (m_activatedThisShowing)
        return;
    m_activatedThisShowing = true;
    DefaultPushButton::startShowing(m_PBOk);
    for (CombiEditNumStd *field : {m_CEditNumH, m_CEditNumS, m_CEditNumMN})
        field->Activate();
    Event_Activate();
}

void DlgDate::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        activateOncePerShowing();
    FittedDialog::showEvent(event);
}

void DlgDate::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        m_activatedThisShowing = false;
    FittedDialog::hideEvent(event);
}

void DlgDate::placeForFont(bool keepTops)
{
    // The scale is taken at each showing: the desktop's font may have
    // changed since the last one.
    m_scale = KitScale::designScale();
    const double s = m_scale;
    m_TCalendar1->move(KitScale::scaled(kCalendarPlace.x(), s), KitScale::scaled(kCalendarPlace.y(), s));
    placeAt(m_STYear, kYearPlace, s, false);
    placeAt(m_BBMoinsYear, kMinusYearPlace, s, false);
    placeAt(m_BBPlusYear, kPlusYearPlace, s, false);
    placeAt(m_STMonth, kMonthPlace, s, keepTops);
    placeAt(m_BBMoinsMonth, kMinusMonthPlace, s, keepTops);
    placeAt(m_BBPlusMonth, kPlusMonthPlace, s, keepTops);
    placeAt(m_PBOk, kOkPlace, s, keepTops);
    placeAt(m_PBCancel, kCancelPlace, s, keepTops);
    placeAt(m_STFullDate, kFullDatePlace, s, keepTops);
    placeAt(m_BBCopy, kCopyPlace, s, keepTops);
    placeAt(m_BBPaste, kPastePlace, s, keepTops);
    for (QToolButton *button : {m_BBCopy, m_BBPaste})
        button->setIconSize(button->size() - QSize(4, 4));
    // The grid's columns may have grown past the design's share of the width.
    const int gridMargin = KitScale::scaled(kCalendarPlace.x(), s);
    m_contentWidth = std::max(KitScale::scaled(kDesignWidth, s), m_TCalendar1->GridWidth() + 2 * gridMargin);
    // The date line holds the longest date of its language whole: wider
    // than its place, it widens the dialog and stands in its middle.
    const int dateWidth = longestDateWidth(m_STFullDate);
    if (dateWidth > m_STFullDate->width()) {
        const int dateMargin = KitScale::scaled(kFullDatePlace.x(), s);
        m_contentWidth = std::max(m_contentWidth, dateWidth + 2 * dateMargin);
        m_STFullDate->setGeometry((m_contentWidth - dateWidth) / 2, m_STFullDate->y(), dateWidth,
                                  m_STFullDate->height());
    }
}

void DlgDate::Event_Activate()
{
    IsOk = false;
    m_STFullDate->setText(QString());
    m_TCalendar1->MyDate.SetTotalSeconds(TotalSeconds);
    labelForLanguage();

    const Date &date = m_TCalendar1->MyDate;
    configureTimeField(m_CEditNumH, QStringLiteral("h"), date.Hour(), 23);
    configureTimeField(m_CEditNumS, QStringLiteral("s"), date.Second(), 59);
    configureTimeField(m_CEditNumMN, QStringLiteral("mn"), date.Minute(), 59);
    nameTimeFields();

    Hour = date.Hour();
    Second = date.Second();
    Minute = date.Minute();
    fitToSettings();
    m_TCalendar1->STFullDate = m_STFullDate;
    DoUpdateDate();
}

void DlgDate::labelForLanguage()
{
    ZizavDate::SetLangageDate();
    m_PBOk->setText(ZizavDate::StrOkDate);
    m_PBCancel->setText(ZizavDate::StrCancelDate);
    setWindowTitle(ZizavDate::StrCalandarTitle);
    // The buttons show only "+" and "-": a reader hears what they step.
    m_BBMoinsMonth->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::PreviousMonth));
    m_BBPlusMonth->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::NextMonth));
    m_BBMoinsYear->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::PreviousYear));
    m_BBPlusYear->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::NextYear));
    nameTimeFields();
}

void DlgDate::nameTimeFields()
{
    // The time fields' captions are abbreviations, which name them for a reader:
    // it hears the word instead.
    m_CEditNumH->EditNumC()->EF()->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::Hour));
    m_CEditNumMN->EditNumC()->EF()->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::Minute));
    m_CEditNumS->EditNumC()->EF()->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::Second));
}

void DlgDate::relabel()
{
    labelForLanguage();
    // The year, the month, the weekdays and the long date, in the new
    // language; the chosen day stays.
    m_TCalendar1->UpDateDate();
}

void DlgDate::fitToSettings()
{
    placeForFont(true);
    // The time fields take their sizes (the kit's own: the number in the
    // desktop's font, the caption 12 pixels at the design font) at the font
    // in force and measure their parts again.
    const int fieldMargin = KitScale::scaled(kTimeFieldMargin, m_scale);
    for (CombiEditNumStd *field : {m_CEditNumH, m_CEditNumS, m_CEditNumMN}) {
        field->SetTextSize(0, kTimeCaptionSize);
        field->SetText(field->STTextC()->ST()->text());
        field->Resize(3, 30, kOutlineGrey);
    }
    // Their captions, written again, named them for a reader by the abbreviation.
    nameTimeFields();
    m_CEditNumH->move(DateDialogLogic::PlaceTimeFields(m_contentWidth, 0, fieldMargin).hour, m_CEditNumH->y());
    const DateDialogLogic::TimeFieldLefts lefts =
        DateDialogLogic::PlaceTimeFields(m_contentWidth, m_CEditNumS->width(), fieldMargin);
    m_CEditNumS->move(lefts.second, m_CEditNumS->y());
    m_CEditNumMN->move(lefts.minute, m_CEditNumMN->y());
    DoResize();
    fitCalendar();
}

void DlgDate::configureTimeField(CombiEditNumStd *field, const QString &caption, qint32 value, qint32 maximum)
{
    field->DispoLeg = 3;
    field->DispoArrow = 0;
    field->SetText(caption);
    field->Resize(3, 30, kOutlineGrey);
    field->SetValue(value);
    // A red warning left from an earlier showing must not colour the fresh value.
    field->SetTextColor(kFieldBlack);
    field->SetMinValue(qint32(0));
    field->SetMaxValue(maximum);
    field->SetStep(qint32(1));
}

void DlgDate::DoResize()
{
    const int buttonHeight = KitScale::scaled(kOkPlace.height(), m_scale);
    m_PBOk->resize(m_PBOk->width(), buttonHeight);
    m_PBCancel->resize(m_PBCancel->width(), buttonHeight);
    // One pixel short of six rows; the grid takes its month's height after.
    m_TCalendar1->resize(m_TCalendar1->GridWidth(), m_TCalendar1->GridHeight(false) - 1);

    DateDialogLogic::DlgDateSizes sizes;
    sizes.windowWidth = m_contentWidth;
    sizes.calendarTop = m_TCalendar1->y();
    sizes.calendarHeight = m_TCalendar1->height();
    sizes.stepperHeight = m_BBPlusMonth->height();
    sizes.hourFieldHeight = m_CEditNumH->height();
    sizes.fullDateHeight = m_STFullDate->height();
    sizes.copyHeight = m_BBCopy->height();
    sizes.pasteWidth = m_BBPaste->width();
    sizes.okHeight = m_PBOk->height();
    sizes.scale = m_scale;
    const DateDialogLogic::DlgDatePlaces places = DateDialogLogic::StackDlgDate(sizes);

    for (QWidget *monthRow : std::initializer_list<QWidget *>{m_BBMoinsMonth, m_BBPlusMonth, m_STMonth})
        monthRow->move(monthRow->x(), places.monthRowTop);
    for (CombiEditNumStd *field : {m_CEditNumH, m_CEditNumMN, m_CEditNumS})
        field->move(field->x(), places.timeRowTop);
    m_STFullDate->move(m_STFullDate->x(), places.fullDateTop);
    m_BBCopy->move(places.copyLeft, places.copyTop);
    m_BBPaste->move(places.pasteLeft, places.pasteTop);
    m_PBOk->move(m_PBOk->x(), places.okTop);
    m_PBCancel->move(m_PBCancel->x(), places.okTop);
    // On a screen too small for it the dialog scrolls, its buttons included.
    DialogFit::setFixedContentSize(this, QSize(m_contentWidth, places.windowHeight));
    UpdatePaste();
}

void DlgDate::DoUpdateDate()
{
    m_TCalendar1->UpDateDate();
    fitCalendar();
}

void DlgDate::fitCalendar()
{
    m_TCalendar1->resize(m_TCalendar1->GridWidth(), m_TCalendar1->GridHeight(m_TCalendar1->ReduceWeek));
}

void DlgDate::UpdatePaste()
{
    m_pasteIconEnabled = HasClipBoardTime;
    setIcon(m_BBPaste, m_pasteIconEnabled ? Pictures::IconPasteEnabled28x28() : Pictures::IconPasteDisabled28x28());
    // With nothing to paste the button is unavailable, as its picture shows:
    // a reader hears so, and Tab passes it by.
    m_BBPaste->setEnabled(m_pasteIconEnabled);
}

double DlgDate::GetValue() const
{
    return DateDialogLogic::ResultSeconds(m_TCalendar1->MyDate.TotalSeconds(), Hour, Minute, Second,
                                          m_CEditNumH->GetValue(), m_CEditNumMN->GetValue(), m_CEditNumS->GetValue());
}

bool DlgDate::eventFilter(QObject *watched, QEvent *event)
{
    const bool month = watched == m_STMonth;
    if (month || watched == m_STYear) {
        switch (event->type()) {
        case QEvent::Enter:
            month ? STMonth_MouseEnter() : STYear_MouseEnter();
            break;
        case QEvent::Leave:
            month ? STMonth_MouseExit() : STYear_MouseExit();
            break;
        case QEvent::MouseButtonPress:
            month ? STMonth_MouseDown() : STYear_MouseDown();
            return true;
        default:
            break;
        }
    }
    return FittedDialog::eventFilter(watched, event);
}

void DlgDate::STMonth_MouseEnter()
{
    m_STMonth->setCursor(Qt::PointingHandCursor);
}

void DlgDate::STMonth_MouseExit()
{
    m_STMonth->setCursor(Qt::ArrowCursor);
}

bool DlgDate::STMonth_MouseDown()
{
    DlgAskDate &ask = DlgAskDate::Instance();
    ask.Choix = 1;
    ask.Month = m_TCalendar1->MyDate.Month();
    ask.ShowModal(this);
    if (ask.IsOk) {
        m_TCalendar1->MyDate = DateDialogLogic::WithMonth(m_TCalendar1->MyDate, ask.Month);
        DoUpdateDate();
    }
    return false;
}

void DlgDate::STYear_MouseExit()
{
    m_STYear->setCursor(Qt::ArrowCursor);
}

void DlgDate::STYear_MouseEnter()
{
    m_STYear->setCursor(Qt::PointingHandCursor);
}

bool DlgDate::STYear_MouseDown()
{
    DlgAskDate &ask = DlgAskDate::Instance();
    ask.Choix = 0;
    ask.Year = m_TCalendar1->MyDate.Year();
    ask.ShowModal(this);
    if (ask.IsOk) {
        m_TCalendar1->MyDate = DateDialogLogic::WithYear(m_TCalendar1->MyDate, ask.Year);
        DoUpdateDate();
    }
    return false;
}

void DlgDate::BBPlusMonth_Action()
{
    m_TCalendar1->MyDate = DateDialogLogic::NextMonth(m_TCalendar1->MyDate);
    DoUpdateDate();
}

void DlgDate::BBPlusYear_Action()
{
    m_TCalendar1->MyDate = DateDialogLogic::NextYear(m_TCalendar1->MyDate);
    DoUpdateDate();
}

void DlgDate::BBMoinsMonth_Action()
{
    m_TCalendar1->MyDate = DateDialogLogic::PreviousMonth(m_TCalendar1->MyDate);
    DoUpdateDate();
}

void DlgDate::BBMoinsYear_Action()
{
    m_TCalendar1->MyDate = DateDialogLogic::PreviousYear(m_TCalendar1->MyDate);
    DoUpdateDate();
}

bool DlgDate::timeFieldsHoldTheirValues() const
{
    for (const CombiEditNumStd *field : {m_CEditNumH, m_CEditNumMN, m_CEditNumS}) {
        if (!DateDialogLogic::FieldHoldsItsValue(field->EditNumC()->EF()->text(), field->GetValue()))
            return false;
    }
    return true;
}

void DlgDate::PBOk_Action()
{
    // Each time is taken as typed: one out of its bounds is warned of and
    // the dialog stays.
    for (CombiEditNumStd *field : {m_CEditNumH, m_CEditNumMN, m_CEditNumS}) {
        if (!field->EditNumC()->commit())
            return;
    }
    // An empty field or one whose typed value was refused would hand on a
    // time the user never saw; the user corrects it first.
    if (!timeFieldsHoldTheirValues()) {
        UiService::Beep();
        return;
    }
    IsOk = true;
    hide();
}

void DlgDate::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void DlgDate::reject()
{
    PBCancel_Action();
}

void DlgDate::BBCopy_Action()
{
    ClipBoardTime = GetValue();
    HasClipBoardTime = true;
    UpdatePaste();
}

void DlgDate::BBPaste_Action()
{
    // Nothing has been copied yet: the icon already says there is nothing to paste.
    if (!HasClipBoardTime)
        return;
    Date &date = m_TCalendar1->MyDate;
    date.SetTotalSeconds(ClipBoardTime);
    Hour = date.Hour();
    Second = date.Second();
    Minute = date.Minute();
    m_CEditNumH->SetValue(qint32(date.Hour()));
    m_CEditNumS->SetValue(qint32(date.Second()));
    m_CEditNumMN->SetValue(qint32(date.Minute()));
    for (CombiEditNumStd *field : {m_CEditNumH, m_CEditNumS, m_CEditNumMN})
        field->SetTextColor(kFieldBlack);
    DoUpdateDate();
}
