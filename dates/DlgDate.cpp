#include "dates/DlgDate.h"

#include "dates/DateDialogLogic.h"
#include "dates/DlgAskDate.h"
#include "dates/PasteButton.h"
#include "dates/TCalendar.h"
#include "dates/ZizavDate.h"
#include "kit/ActionLabel.h"
#include "kit/DefaultPushButton.h"
#include "kit/DialogFit.h"
#include "kit/KitColours.h"
#include "kit/KitLanguage.h"
#include "kit/KitScale.h"
#include "kit/KitTabOrder.h"
#include "kit/OpenerWindow.h"
#include "kit/Pictures.h"
#include "kit/STText.h"
#include "kit/UiService.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/InstanceRegistry.h"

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
    field->SetDispoLeg(0);
    field->SetDispoArrow(0);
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

void configureTimeField(CombiEditNumStd *field, const QString &caption, qint32 value, qint32 maximum)
{
    field->SetDispoLeg(3);
    field->SetDispoArrow(0);
    field->SetText(caption);
    field->Resize(3, 30, kOutlineGrey);
    field->SetValue(value);
    // A red warning left from an earlier showing must not colour the fresh value.
    field->SetTextColor(kFieldBlack);
    field->SetMinValue(qint32(0));
    field->SetMaxValue(maximum);
    field->SetStep(qint32(1));
}

} // namespace

class DlgDatePrivate
{
public:
    explicit DlgDatePrivate(DlgDate *dialog)
        : q(dialog)
    {
    }

    void labelForLanguage();
    void nameTimeFields();
    bool timeFieldsHoldTheirValues() const;
    void activateOncePerShowing();
    // The grid takes a sixth row or gives it back, as its month needs.
    void fitCalendar();
    // Gives the controls the design's places and sizes grown by the desktop
    // font's scale; with `keepTops` the tops that the stacking sets stay.
    void placeForFont(bool keepTops);

    DlgDate *const q;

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

    bool m_isOk = false;
    qint32 m_hour = 0;
    qint32 m_second = 0;
    qint32 m_minute = 0;
    double m_totalSeconds = 0.0;
    double m_clipBoardTime = 0.0;
    bool m_hasClipBoardTime = false;

    bool m_pasteIconEnabled = false;
    double m_scale = 1.0;
    // The width the controls are placed in; the dialog itself may be
    // narrower on a small screen, where it scrolls.
    int m_contentWidth = 250;
    bool m_activatedThisShowing = false;
};

DlgDate &DlgDate::Instance()
{
    return singleInstance<DlgDate>();
}

DlgDate::DlgDate(QWidget *parent)
    : FittedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , d(std::make_unique<DlgDatePrivate>(this))
{
    setWindowTitle(QStringLiteral("Calandar"));
    setModal(true);
    setFixedSize(kDesignWidth, 372);

    d->m_TCalendar1 = new TCalendar(this);
    d->m_TCalendar1->setGeometry(kCalendarPlace);
    d->m_STMonth = makeLabel<ActionLabel>(this, kMonthPlace);
    d->m_STYear = makeLabel<ActionLabel>(this, kYearPlace);
    d->m_BBPlusMonth = makeBevelButton(this, kPlusMonthPlace, QStringLiteral("+"));
    d->m_BBPlusYear = makeBevelButton(this, kPlusYearPlace, QStringLiteral("+"));
    d->m_BBMoinsMonth = makeBevelButton(this, kMinusMonthPlace, QStringLiteral("-"));
    d->m_BBMoinsYear = makeBevelButton(this, kMinusYearPlace, QStringLiteral("-"));
    d->m_PBOk = makePushButton<DefaultPushButton>(this, kOkPlace, QStringLiteral("Ok"));
    d->m_PBOk->setDefault(true);
    // Return presses Cancel while it has the focus, as in any dialog; Ok,
    // the default button, takes it everywhere else.
    d->m_PBCancel = makePushButton(this, kCancelPlace, QStringLiteral("Annuler"));
    d->m_CEditNumH = makeTimeField(this, QRect(23, 200, 32, 32));
    d->m_CEditNumS = makeTimeField(this, QRect(187, 200, 32, 32));
    d->m_CEditNumMN = makeTimeField(this, QRect(105, 200, 32, 32));
    d->m_STFullDate = makeLabel(this, kFullDatePlace);
    d->m_BBCopy = makeBevelButton(this, kCopyPlace, QString());
    d->m_BBPaste = makeBevelButton<PasteButton>(this, kPastePlace, QString());
    d->placeForFont(false);
    setFixedSize(d->m_contentWidth, KitScale::scaled(372, d->m_scale));

    // The grid writes the dialog's own year and month labels.
    d->m_TCalendar1->SetYearLabel(d->m_STYear);
    d->m_TCalendar1->SetMonthLabel(d->m_STMonth);

    for (QLabel *label : {d->m_STMonth, d->m_STYear})
        label->installEventFilter(this);
    connect(static_cast<ActionLabel *>(d->m_STMonth), &ActionLabel::Activated, this, &DlgDate::STMonth_MouseDown);
    connect(static_cast<ActionLabel *>(d->m_STYear), &ActionLabel::Activated, this, &DlgDate::STYear_MouseDown);
    // A day, month or year chosen with the grid's keys may need a sixth row.
    connect(d->m_TCalendar1, &TCalendar::DateKeyed, this, [this] { d->fitCalendar(); });
    connect(d->m_BBPlusMonth, &QToolButton::clicked, this, &DlgDate::BBPlusMonth_Action);
    connect(d->m_BBPlusYear, &QToolButton::clicked, this, &DlgDate::BBPlusYear_Action);
    connect(d->m_BBMoinsMonth, &QToolButton::clicked, this, &DlgDate::BBMoinsMonth_Action);
    connect(d->m_BBMoinsYear, &QToolButton::clicked, this, &DlgDate::BBMoinsYear_Action);
    connect(d->m_PBOk, &QPushButton::clicked, this, &DlgDate::PBOk_Action);
    connect(d->m_PBCancel, &QPushButton::clicked, this, &DlgDate::PBCancel_Action);
    connect(d->m_BBCopy, &QToolButton::clicked, this, &DlgDate::BBCopy_Action);
    connect(d->m_BBPaste, &QToolButton::clicked, this, &DlgDate::BBPaste_Action);

    // Keyboard order, as the dialog is read: the year row, the grid, the
    // month row, hour, minute and second, copy and paste, Ok and Cancel.
    KitTabOrder::chain({d->m_BBMoinsYear, d->m_STYear, d->m_BBPlusYear, d->m_TCalendar1, d->m_BBMoinsMonth,
                        d->m_STMonth, d->m_BBPlusMonth, d->m_CEditNumH->EditNumC()->EF(),
                        d->m_CEditNumMN->EditNumC()->EF(), d->m_CEditNumS->EditNumC()->EF(), d->m_BBCopy,
                        d->m_BBPaste, d->m_PBOk, d->m_PBCancel});

    // The controls' opening steps, in creation order.
    d->m_TCalendar1->Open();
    d->m_CEditNumH->Open();
    d->m_CEditNumS->Open();
    d->m_CEditNumMN->Open();
}

DlgDate::~DlgDate() = default;

int DlgDate::ShowModal(QWidget *opener)
{
    OpenerWindow::adopt(this, opener);
    d->activateOncePerShowing();
    return exec();
}

void DlgDate::Event_Open()
{
    d->m_clipBoardTime = 0.0;
    d->m_hasClipBoardTime = false;
    setIcon(d->m_BBCopy, Pictures::IconCopy28x28());
    setIcon(d->m_BBPaste, Pictures::IconPasteDisabled28x28());
    d->m_pasteIconEnabled = false;
    d->m_BBPaste->setEnabled(false);
}

// Runs at the showing only, never when the dialog merely gets the focus back
// (after the year-or-month dialog, a warning box or another application):
// starting afresh then would throw away what the user has just chosen.
void DlgDatePrivate::activateOncePerShowing()
{
    if (m_activatedThisShowing)
        return;
    m_activatedThisShowing = true;
    DefaultPushButton::startShowing(m_PBOk);
    for (CombiEditNumStd *field : {m_CEditNumH, m_CEditNumS, m_CEditNumMN})
        field->Activate();
    q->Event_Activate();
}

void DlgDate::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        d->activateOncePerShowing();
    FittedDialog::showEvent(event);
}

void DlgDate::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        d->m_activatedThisShowing = false;
    FittedDialog::hideEvent(event);
}

void DlgDatePrivate::placeForFont(bool keepTops)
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
    d->m_isOk = false;
    d->m_STFullDate->setText(QString());
    d->m_TCalendar1->SetMyDate(Date(d->m_totalSeconds));
    d->labelForLanguage();

    const Date date = d->m_TCalendar1->MyDate();
    configureTimeField(d->m_CEditNumH, QStringLiteral("h"), date.Hour(), 23);
    configureTimeField(d->m_CEditNumS, QStringLiteral("s"), date.Second(), 59);
    configureTimeField(d->m_CEditNumMN, QStringLiteral("mn"), date.Minute(), 59);
    d->nameTimeFields();

    d->m_hour = date.Hour();
    d->m_second = date.Second();
    d->m_minute = date.Minute();
    fitToSettings();
    d->m_TCalendar1->SetSTFullDate(d->m_STFullDate);
    DoUpdateDate();
}

void DlgDatePrivate::labelForLanguage()
{
    ZizavDate::SetLangageDate();
    m_PBOk->setText(ZizavDate::StrOkDate);
    m_PBCancel->setText(ZizavDate::StrCancelDate);
    q->setWindowTitle(ZizavDate::StrCalandarTitle);
    // The buttons show only "+" and "-": a reader hears what they step.
    m_BBMoinsMonth->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::PreviousMonth));
    m_BBPlusMonth->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::NextMonth));
    m_BBMoinsYear->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::PreviousYear));
    m_BBPlusYear->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::NextYear));
    nameTimeFields();
}

void DlgDatePrivate::nameTimeFields()
{
    // The time fields' captions are abbreviations, which name them for a reader:
    // it hears the word instead.
    m_CEditNumH->EditNumC()->EF()->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::Hour));
    m_CEditNumMN->EditNumC()->EF()->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::Minute));
    m_CEditNumS->EditNumC()->EF()->setAccessibleName(KitLanguage::Text(KitLanguage::Phrase::Second));
}

void DlgDate::relabel()
{
    d->labelForLanguage();
    // The year, the month, the weekdays and the long date, in the new
    // language; the chosen day stays.
    d->m_TCalendar1->UpDateDate();
}

void DlgDate::fitToSettings()
{
    d->placeForFont(true);
    // The time fields take their sizes (the kit's own: the number in the
    // desktop's font, the caption 12 pixels at the design font) at the font
    // in force and measure their parts again.
    const int fieldMargin = KitScale::scaled(kTimeFieldMargin, d->m_scale);
    for (CombiEditNumStd *field : {d->m_CEditNumH, d->m_CEditNumS, d->m_CEditNumMN}) {
        field->SetTextSize(0, kTimeCaptionSize);
        field->SetText(field->STTextC()->ST()->text());
        field->Resize(3, 30, kOutlineGrey);
    }
    // Their captions, written again, named them for a reader by the abbreviation.
    d->nameTimeFields();
    d->m_CEditNumH->move(DateDialogLogic::PlaceTimeFields(d->m_contentWidth, 0, fieldMargin).hour, d->m_CEditNumH->y());
    const DateDialogLogic::TimeFieldLefts lefts =
        DateDialogLogic::PlaceTimeFields(d->m_contentWidth, d->m_CEditNumS->width(), fieldMargin);
    d->m_CEditNumS->move(lefts.second, d->m_CEditNumS->y());
    d->m_CEditNumMN->move(lefts.minute, d->m_CEditNumMN->y());
    DoResize();
    d->fitCalendar();
}

void DlgDate::DoResize()
{
    const int buttonHeight = KitScale::scaled(kOkPlace.height(), d->m_scale);
    d->m_PBOk->resize(d->m_PBOk->width(), buttonHeight);
    d->m_PBCancel->resize(d->m_PBCancel->width(), buttonHeight);
    // One pixel short of six rows; the grid takes its month's height after.
    d->m_TCalendar1->resize(d->m_TCalendar1->GridWidth(), d->m_TCalendar1->GridHeight(false) - 1);

    DateDialogLogic::DlgDateSizes sizes;
    sizes.windowWidth = d->m_contentWidth;
    sizes.calendarTop = d->m_TCalendar1->y();
    sizes.calendarHeight = d->m_TCalendar1->height();
    sizes.stepperHeight = d->m_BBPlusMonth->height();
    sizes.hourFieldHeight = d->m_CEditNumH->height();
    sizes.fullDateHeight = d->m_STFullDate->height();
    sizes.copyHeight = d->m_BBCopy->height();
    sizes.pasteWidth = d->m_BBPaste->width();
    sizes.okHeight = d->m_PBOk->height();
    sizes.scale = d->m_scale;
    const DateDialogLogic::DlgDatePlaces places = DateDialogLogic::StackDlgDate(sizes);

    for (QWidget *monthRow : std::initializer_list<QWidget *>{d->m_BBMoinsMonth, d->m_BBPlusMonth, d->m_STMonth})
        monthRow->move(monthRow->x(), places.monthRowTop);
    for (CombiEditNumStd *field : {d->m_CEditNumH, d->m_CEditNumMN, d->m_CEditNumS})
        field->move(field->x(), places.timeRowTop);
    d->m_STFullDate->move(d->m_STFullDate->x(), places.fullDateTop);
    d->m_BBCopy->move(places.copyLeft, places.copyTop);
    d->m_BBPaste->move(places.pasteLeft, places.pasteTop);
    d->m_PBOk->move(d->m_PBOk->x(), places.okTop);
    d->m_PBCancel->move(d->m_PBCancel->x(), places.okTop);
    // On a screen too small for it the dialog scrolls, its buttons included.
    DialogFit::setFixedContentSize(this, QSize(d->m_contentWidth, places.windowHeight));
    UpdatePaste();
}

void DlgDate::DoUpdateDate()
{
    d->m_TCalendar1->UpDateDate();
    d->fitCalendar();
}

void DlgDatePrivate::fitCalendar()
{
    m_TCalendar1->resize(m_TCalendar1->GridWidth(), m_TCalendar1->GridHeight(m_TCalendar1->ReduceWeek()));
}

void DlgDate::UpdatePaste()
{
    d->m_pasteIconEnabled = d->m_hasClipBoardTime;
    setIcon(d->m_BBPaste,
            d->m_pasteIconEnabled ? Pictures::IconPasteEnabled28x28() : Pictures::IconPasteDisabled28x28());
    // With nothing to paste the button is unavailable, as its picture shows:
    // a reader hears so, and Tab passes it by.
    d->m_BBPaste->setEnabled(d->m_pasteIconEnabled);
}

double DlgDate::GetValue() const
{
    return DateDialogLogic::ResultSeconds(d->m_TCalendar1->MyDate().TotalSeconds(), d->m_hour, d->m_minute,
                                          d->m_second, d->m_CEditNumH->GetValue(), d->m_CEditNumMN->GetValue(),
                                          d->m_CEditNumS->GetValue());
}

bool DlgDate::eventFilter(QObject *watched, QEvent *event)
{
    const bool month = watched == d->m_STMonth;
    if (month || watched == d->m_STYear) {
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
    d->m_STMonth->setCursor(Qt::PointingHandCursor);
}

void DlgDate::STMonth_MouseExit()
{
    d->m_STMonth->setCursor(Qt::ArrowCursor);
}

bool DlgDate::STMonth_MouseDown()
{
    DlgAskDate &ask = DlgAskDate::Instance();
    ask.SetChoix(1);
    ask.SetMonth(d->m_TCalendar1->MyDate().Month());
    ask.ShowModal(this);
    if (ask.IsOk()) {
        d->m_TCalendar1->SetMyDate(DateDialogLogic::WithMonth(d->m_TCalendar1->MyDate(), ask.Month()));
        DoUpdateDate();
    }
    return false;
}

void DlgDate::STYear_MouseExit()
{
    d->m_STYear->setCursor(Qt::ArrowCursor);
}

void DlgDate::STYear_MouseEnter()
{
    d->m_STYear->setCursor(Qt::PointingHandCursor);
}

bool DlgDate::STYear_MouseDown()
{
    DlgAskDate &ask = DlgAskDate::Instance();
    ask.SetChoix(0);
    ask.SetYear(d->m_TCalendar1->MyDate().Year());
    ask.ShowModal(this);
    if (ask.IsOk()) {
        d->m_TCalendar1->SetMyDate(DateDialogLogic::WithYear(d->m_TCalendar1->MyDate(), ask.Year()));
        DoUpdateDate();
    }
    return false;
}

void DlgDate::BBPlusMonth_Action()
{
    d->m_TCalendar1->SetMyDate(DateDialogLogic::NextMonth(d->m_TCalendar1->MyDate()));
    DoUpdateDate();
}

void DlgDate::BBPlusYear_Action()
{
    d->m_TCalendar1->SetMyDate(DateDialogLogic::NextYear(d->m_TCalendar1->MyDate()));
    DoUpdateDate();
}

void DlgDate::BBMoinsMonth_Action()
{
    d->m_TCalendar1->SetMyDate(DateDialogLogic::PreviousMonth(d->m_TCalendar1->MyDate()));
    DoUpdateDate();
}

void DlgDate::BBMoinsYear_Action()
{
    d->m_TCalendar1->SetMyDate(DateDialogLogic::PreviousYear(d->m_TCalendar1->MyDate()));
    DoUpdateDate();
}

bool DlgDatePrivate::timeFieldsHoldTheirValues() const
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
    for (CombiEditNumStd *field : {d->m_CEditNumH, d->m_CEditNumMN, d->m_CEditNumS}) {
        if (!field->EditNumC()->commit())
            return;
    }
    // An empty field or one whose typed value was refused would hand on a
    // time the user never saw; the user corrects it first.
    if (!d->timeFieldsHoldTheirValues()) {
        UiService::Beep();
        return;
    }
    d->m_isOk = true;
    hide();
}

void DlgDate::PBCancel_Action()
{
    d->m_isOk = false;
    hide();
}

void DlgDate::reject()
{
    PBCancel_Action();
}

void DlgDate::BBCopy_Action()
{
    d->m_clipBoardTime = GetValue();
    d->m_hasClipBoardTime = true;
    UpdatePaste();
}

void DlgDate::BBPaste_Action()
{
    // Nothing has been copied yet: the icon already says there is nothing to paste.
    if (!d->m_hasClipBoardTime)
        return;
    const Date date(d->m_clipBoardTime);
    d->m_TCalendar1->SetMyDate(date);
    d->m_hour = date.Hour();
    d->m_second = date.Second();
    d->m_minute = date.Minute();
    d->m_CEditNumH->SetValue(qint32(date.Hour()));
    d->m_CEditNumS->SetValue(qint32(date.Second()));
    d->m_CEditNumMN->SetValue(qint32(date.Minute()));
    for (CombiEditNumStd *field : {d->m_CEditNumH, d->m_CEditNumS, d->m_CEditNumMN})
        field->SetTextColor(kFieldBlack);
    DoUpdateDate();
}

TCalendar *DlgDate::TCalendar1() const
{
    return d->m_TCalendar1;
}

QLabel *DlgDate::STMonth() const
{
    return d->m_STMonth;
}

QLabel *DlgDate::STYear() const
{
    return d->m_STYear;
}

QToolButton *DlgDate::BBPlusMonth() const
{
    return d->m_BBPlusMonth;
}

QToolButton *DlgDate::BBPlusYear() const
{
    return d->m_BBPlusYear;
}

QToolButton *DlgDate::BBMoinsMonth() const
{
    return d->m_BBMoinsMonth;
}

QToolButton *DlgDate::BBMoinsYear() const
{
    return d->m_BBMoinsYear;
}

QPushButton *DlgDate::PBOk() const
{
    return d->m_PBOk;
}

QPushButton *DlgDate::PBCancel() const
{
    return d->m_PBCancel;
}

CombiEditNumStd *DlgDate::CEditNumH() const
{
    return d->m_CEditNumH;
}

CombiEditNumStd *DlgDate::CEditNumS() const
{
    return d->m_CEditNumS;
}

CombiEditNumStd *DlgDate::CEditNumMN() const
{
    return d->m_CEditNumMN;
}

QLabel *DlgDate::STFullDate() const
{
    return d->m_STFullDate;
}

QToolButton *DlgDate::BBCopy() const
{
    return d->m_BBCopy;
}

QToolButton *DlgDate::BBPaste() const
{
    return d->m_BBPaste;
}

bool DlgDate::PasteIconEnabled() const
{
    return d->m_pasteIconEnabled;
}

bool DlgDate::IsOk() const
{
    return d->m_isOk;
}

qint32 DlgDate::Hour() const
{
    return d->m_hour;
}

qint32 DlgDate::Second() const
{
    return d->m_second;
}

qint32 DlgDate::Minute() const
{
    return d->m_minute;
}

double DlgDate::TotalSeconds() const
{
    return d->m_totalSeconds;
}

void DlgDate::SetTotalSeconds(double seconds)
{
    d->m_totalSeconds = seconds;
}

double DlgDate::ClipBoardTime() const
{
    return d->m_clipBoardTime;
}

bool DlgDate::HasClipBoardTime() const
{
    return d->m_hasClipBoardTime;
}
