#include "dialogs/UpdateDlg.h"

#include "dialogs/HTMLViewer.h"
#include "dialogs/PageLoader.h"
#include "dialogs/UpdateModule.h"
#include "kit/DefaultPushButton.h"
#include "kit/DialogFit.h"
#include "kit/KitScale.h"
#include "kit/KitTabOrder.h"
#include "kit/KitText.h"
#include "kit/OpenerWindow.h"
#include "kit/TPB.h"
#include "kit/UiService.h"
#include "platform/InstanceRegistry.h"
#include "platform/TextFunctions.h"
#include "shell/App.h"
#include "shell/ZizavBasic.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

// The design's size bounds. The lower bound of the height is left out: the
// waiting and up-to-date layouts are 79 pixels high on purpose.
constexpr int kMinWidth = 570;
constexpr int kMaxWidth = 580;
constexpr int kMaxHeight = 32000;
// The web view's distance from the right edge in the design (570 - 20 - 530).
constexpr int kViewerRightGap = 20;
// What the offer and the address each add to the width.
constexpr int kWidening = 5;

using KitScale::scaled;

// A version field read from its start as Val reads it (blanks, a sign, then
// digits), as a whole number; nothing when it has too many digits to be one.
std::optional<qint64> versionField(const QString &field)
{
    qsizetype i = 0;
    while (i < field.size() && (field.at(i) == u' ' || field.at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field.at(i) == u'+' || field.at(i) == u'-'))
        negative = field.at(i++) == u'-';
    qint64 value = 0;
    int digits = 0;
    for (; i < field.size() && field.at(i) >= u'0' && field.at(i) <= u'9'; ++i) {
        if (++digits > UpdateDlg::MaxVersionDigits)
            return std::nullopt;
        value = value * 10 + (field.at(i).unicode() - u'0');
    }
    return negative ? -value : value;
}

} // namespace

UpdateDlg &UpdateDlg::Instance()
{
    return singleInstance<UpdateDlg>();
}

UpdateDlg::UpdateDlg(QWidget *parent)
    : FittedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("UpdateDlg"));
    setModal(true);
    setWindowTitle(QStringLiteral("Checking update"));

    HTMLViewer1 = new HTMLViewer(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    HTMLViewer1->setVisible(false);

    PBNo = new QPushButton(QStringLiteral("No"), this);
    PBNo->setObjectName(QStringLiteral("PBNo"));
    PBNo->setAutoDefault(false);

    PBYes = new QPushButton(QStringLiteral("Yes"), this);
    PBYes->setObjectName(QStringLiteral("PBYes"));
    PBYes->setAutoDefault(false);

    PBOk = new QPushButton(QStringLiteral("Ok"), this);
    PBOk->setObjectName(QStringLiteral("PBOk"));
    PBOk->setAutoDefault(false);

    STProgramIsUpdate = new QLabel(this);
    STProgramIsUpdate->setObjectName(QStringLiteral("STProgramIsUpdate"));
    STProgramIsUpdate->setAlignment(Qt::AlignCenter);
    // Page titles and addresses end up here: never markup.
    STProgramIsUpdate->setTextFormat(Qt::PlainText);

    ProgBarURL = new QProgressBar(this);
    ProgBarURL->setObjectName(QStringLiteral("ProgBarURL"));
    ProgBarURL->setRange(0, 0);
    ProgBarURL->setValue(0);
    ProgBarURL->setVisible(false);

    PBAbort = new TPB(QStringLiteral("Abort"), this);
    PBAbort->setObjectName(QStringLiteral("PBAbort"));
    PBAbort->setAutoDefault(false);
    PBAbort->setVisible(false);

    // Keyboard order, as the dialog is read: the page, then the buttons from
    // left to right (No, Ok, Yes), then Abort, which stands alone below.
    KitTabOrder::chain({HTMLViewer1, PBNo, PBOk, PBYes, PBAbort});
    // Sized once its controls exist: where the screen is too small, they all
    // move onto the page that scrolls.
    placeForFont();

    TimerUpdate = new QTimer(this);
    TimerUpdate->setObjectName(QStringLiteral("TimerUpdate"));
    TimerUpdate->setInterval(1000);

    connect(HTMLViewer1, &HTMLViewer::DocumentComplete, this, &UpdateDlg::HTMLViewer1_DocumentComplete);
    connect(HTMLViewer1, &HTMLViewer::Error, this, &UpdateDlg::HTMLViewer1_Error);
    connect(HTMLViewer1, &HTMLViewer::TitleChanged, this, &UpdateDlg::HTMLViewer1_TitleChanged);
    connect(PBNo, &QPushButton::clicked, this, &UpdateDlg::PBNo_Action);
    connect(PBYes, &QPushButton::clicked, this, &UpdateDlg::PBYes_Action);
    connect(PBOk, &QPushButton::clicked, this, &UpdateDlg::PBOk_Action);
    connect(PBAbort, &QPushButton::clicked, this, &UpdateDlg::PBAbort_Action);
    connect(TimerUpdate, &QTimer::timeout, this, &UpdateDlg::TimerUpdate_Action);
}

void UpdateDlg::Event_Open()
{
    // Built at its first use: the texts the language step gave are taken now.
    UpdateModule::LabelUpdateDlg(*this);
    PBAbort->Open();
    PBNo->resize(PBNo->width(), ZizavBasic::PBStandardHeight);
    PBOk->resize(PBOk->width(), ZizavBasic::PBStandardHeight);
    PBYes->resize(PBYes->width(), ZizavBasic::PBStandardHeight);
    ProgBarURL->resize(ProgBarURL->width(), ZizavBasic::ProgBarStandardHeight);
    // Centred on the screen it opens on; each check then sets only the top.
    centreOnScreen(width());
}

void UpdateDlg::centreOnScreen(int openingWidth)
{
    const QRect screen = DialogFit::screenArea(this);
    move(screen.left() + Fw::toInt32((screen.width() - openingWidth) / 2.0), y());
}

void UpdateDlg::placeAsOpening()
{
    // Where a first opening at these settings puts it: centred for the width
    // it is built with, whatever a check has added since.
    centreOnScreen(std::min(scaled(kMinWidth), DialogFit::availableArea(this).width()));
    DialogFit::keepOnScreen(this);
}

int UpdateDlg::ShowModal(QWidget *opener)
{
    OpenerWindow::adopt(this, opener);
    return exec();
}

int UpdateDlg::contentWidth() const
{
    return DialogFit::contentSize(this).width();
}

int UpdateDlg::contentHeight() const
{
    return DialogFit::contentSize(this).height();
}

void UpdateDlg::applySize(int width, int height)
{
    // Fixed, so that the window system offers no resizing: only the layouts
    // change the size. On a screen too small for it the dialog scrolls.
    DialogFit::setFixedContentSize(
        this, QSize(std::clamp(width, scaled(kMinWidth), scaled(kMaxWidth)), std::clamp(height, 0, kMaxHeight)));
}

void UpdateDlg::SetHeight(int height)
{
    const QSize before = DialogFit::contentSize(this);
    applySize(contentWidth(), height);
    if (DialogFit::contentSize(this) != before)
        Event_Resized();
}

void UpdateDlg::SetWidth(int width)
{
    const QSize before = DialogFit::contentSize(this);
    applySize(width, contentHeight());
    if (DialogFit::contentSize(this) != before)
        Event_Resized();
}

void UpdateDlg::Event_Resized()
{
    // The web view follows the left, top and right edges of the window.
    HTMLViewer1->resize(contentWidth() - HTMLViewer1->x() - scaled(kViewerRightGap), HTMLViewer1->height());
    Resize();
}

void UpdateDlg::setVisible(bool visible)
{
    if (visible && !isVisible())
        Event_Activate();
    if (!visible) {
        // Whatever hides the dialog ends the check: the page still on its way
        // would otherwise run the completed-page steps on a dialog nobody sees.
        m_checking = false;
        m_waiting = false;
        m_laidOutForCheck = false;
        m_heldError.clear();
        TimerUpdate->stop();
        HTMLViewer1->Loader()->Stop();
    }
    FittedDialog::setVisible(visible);
}

void UpdateDlg::setLabelTextSize(int pixels)
{
    QFont font = STProgramIsUpdate->font();
    KitText::applyFontSize(font, pixels);
    STProgramIsUpdate->setFont(font);
}

void UpdateDlg::Event_Activate()
{
    m_checking = true;
    m_waiting = true;
    ProgBarURL->setValue(0);
    // A showing starts a wait, whatever the dialog showed before.
    m_steps = {Step::Waiting};
    layOutWaiting();
    NumberOfTry = 0;
    TimerUpdate->start();
    HTMLViewer1->LoadURL(WebAdress);
}

void UpdateDlg::layOutWaiting()
{
    ProgBarURL->setGeometry(scaled(20), scaled(14), contentWidth() - scaled(40), ProgBarURL->height());
    PBAbort->move(Fw::toInt32((contentWidth() - PBAbort->width()) / 2.0),
                  ProgBarURL->y() + ProgBarURL->height() + scaled(5));
    setShown(PBAbort, true);
    keepStatusAboveButtons();
    setShown(STProgramIsUpdate, false);
    STProgramIsUpdate->setText(UpdateModule::StrWebPatient);
}

void UpdateDlg::LayOutForCheck()
{
    // The widths the last check's layouts added stay, in the design's pixels.
    for (const Step step : std::as_const(m_steps)) {
        if (step == Step::Offer || step == Step::Address)
            m_checkWidth = std::min(m_checkWidth + kWidening, kMaxWidth);
    }
    m_steps.clear();
    m_laidOutForCheck = true;
    placeForFont();
    layOutSmall();
}

void UpdateDlg::placeForFont()
{
    ZizavBasic::FitStandardHeights();
    HTMLViewer1->setGeometry(scaled(QRect(20, 14, 530, 139)));
    PBNo->setGeometry(scaled(QRect(166, 204, 80, 20)));
    PBYes->setGeometry(scaled(QRect(340, 204, 80, 20)));
    PBOk->setGeometry(scaled(QRect(258, 203, 80, 20)));
    STProgramIsUpdate->setGeometry(scaled(QRect(20, 171, 536, 20)));
    // The label's size in pixels is the layouts' own: the design's is the window's.
    STProgramIsUpdate->setFont(QFont());
    ProgBarURL->setGeometry(scaled(QRect(20, 203, 134, 20)));
    PBAbort->setGeometry(scaled(QRect(476, 204, 80, 20)));
    PBAbort->Open();
    // Before the language routine has first run the standard heights are
    // still 0: the design's heights stay.
    if (ZizavBasic::PBStandardHeight > 0) {
        for (QPushButton *button : {PBNo, PBOk, PBYes})
            button->resize(button->width(), ZizavBasic::PBStandardHeight);
    }
    if (ZizavBasic::ProgBarStandardHeight > 0)
        ProgBarURL->resize(ProgBarURL->width(), ZizavBasic::ProgBarStandardHeight);
    applySize(scaled(m_checkWidth), scaled(240));
}

void UpdateDlg::layOutSmall()
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{STProgramIsUpdate, HTMLViewer1, PBOk, PBYes, PBNo, PBAbort, ProgBarURL})
        setShown(control, false);
    STProgramIsUpdate->move(STProgramIsUpdate->x(), scaled(14));
    PBOk->move(PBOk->x(), scaled(14) + STProgramIsUpdate->height() + scaled(5));
    SetHeight(PBOk->y() + PBOk->height() + scaled(20));
}

void UpdateDlg::fitToSettings()
{
    // The layouts of this check again, from the design's places, in the
    // settings in force; what is shown stays as it is. A showing that no
    // check prepared has no layouts to go through.
    if (!m_laidOutForCheck)
        return;
    m_refitting = true;
    m_planned.clear();
    placeForFont();
    layOutSmall();
    for (const Step step : std::as_const(m_steps)) {
        switch (step) {
        case Step::Waiting:
            layOutWaiting();
            break;
        case Step::Completed:
            layOutCompleted();
            break;
        case Step::Compared:
            Resize();
            break;
        case Step::Offer:
            showOffer();
            break;
        case Step::UpToDate:
            showUpToDate();
            break;
        case Step::Address:
            showAddress();
            break;
        }
    }
    m_refitting = false;
    m_planned.clear();
}

void UpdateDlg::setShown(QWidget *control, bool shown)
{
    if (m_refitting)
        m_planned.insert(control, shown);
    else
        control->setVisible(shown);
}

bool UpdateDlg::shownInLayout(const QWidget *control) const
{
    if (m_refitting)
        return m_planned.value(control, !control->isHidden());
    return !control->isHidden();
}

void UpdateDlg::TimerUpdate_Action()
{
    // The user is reading a box of the check: the wait counts on once it closes.
    if (m_messageUp)
        return;
    ++NumberOfTry;
    if (NumberOfTry <= 15) {
        STProgramIsUpdate->setVisible(!STProgramIsUpdate->isVisible());
        return;
    }
    TimerUpdate->stop();
    // From now on the user says how long to wait: the page's own time limit
    // would only open its message over this question, or after a Yes.
    HTMLViewer1->Loader()->StopDeadline();
    const QString eol = QLatin1String(ZizavBasic::EndOfLine);
    const int answer = showMessage(UpdateModule::StrTheSearch + eol + WebAdress + eol + UpdateModule::StrNotASuccess,
                                   UiService::kWarningYesNo, ZizavBasic::Warning + QStringLiteral(" !"));
    // While the question was up the page may have given its version, or the
    // dialog may have ended: then the question no longer applies, and going
    // on would run the wait on an offer, or on a hidden dialog for ever.
    if (!m_waiting)
        return;
    if (answer == ZizavBasic::YesPressed) {
        NumberOfTry = 0;
        TimerUpdate->start();
    } else {
        DoAbort();
    }
}

void UpdateDlg::HTMLViewer1_TitleChanged(const QString &title)
{
    if (!m_checking)
        return;
    LastVersion = VersionFromTitle(title);
    VersionFound = IsVersion(LastVersion);
}

void UpdateDlg::HTMLViewer1_Error(int code, const QString &message)
{
    Q_UNUSED(code);
    // A load that fails after the user has left the dialog tells nothing: no
    // box pops up out of a check that has already ended.
    if (!m_checking)
        return;
    NoError = false;
    if (m_messageUp) {
        m_heldError = message;
        return;
    }
    // The loader's messages keep to one line of the box, their own words whole.
    showMessage(message);
}

int UpdateDlg::showMessage(const QString &text, int code, const QString &title)
{
    m_messageUp = true;
    const int answer = UiService::MsgBox(text, code, title, this);
    m_messageUp = false;
    if (!m_heldError.isEmpty()) {
        const QString held = std::exchange(m_heldError, QString());
        if (m_checking)
            showMessage(held);
    }
    return answer;
}

void UpdateDlg::HTMLViewer1_DocumentComplete(const QString &address)
{
    if (!m_checking || address.compare(WebAdress, Qt::CaseInsensitive) != 0 || !NoError)
        return;

    if (!VersionFound) {
        m_steps << Step::Address;
        showAddress();
        return;
    }

    m_steps << Step::Completed;
    layOutCompleted();
    TimerUpdate->stop();
    m_waiting = false;

    ActualVersion = App::ShortVersion();
    bool valid = false;
    const bool newer = IsVersionLessThan(ActualVersion, LastVersion, valid);
    if (valid)
        m_steps << Step::Compared;

    if (newer) {
        m_steps << Step::Offer;
        showOffer();
    } else if (UpdateModule::AfficheSiUpToDate && valid) {
        m_steps << Step::UpToDate;
        showUpToDate();
    } else {
        IsOk = false;
        hide();
    }
}

void UpdateDlg::layOutCompleted()
{
    for (QWidget *control : std::initializer_list<QWidget *>{HTMLViewer1, PBOk, PBYes, PBNo, PBAbort, ProgBarURL})
        setShown(control, false);

    PBOk->move(Fw::toInt32((contentWidth() - PBOk->width()) / 2.0), PBOk->y());
    PBNo->move(PBOk->x() - PBNo->width() - scaled(5), PBNo->y());
    PBYes->move(PBOk->x() + PBOk->width() - scaled(5), PBYes->y());

    STProgramIsUpdate->setText(QString());
    setShown(STProgramIsUpdate, true);
    setShown(PBAbort, false);
}

// The web view on top, the message below it and the answer buttons' row below that.
void UpdateDlg::layOutBelowWebView()
{
    HTMLViewer1->setGeometry(HTMLViewer1->x(), scaled(14), HTMLViewer1->width(), scaled(200));
    STProgramIsUpdate->move(STProgramIsUpdate->x(), HTMLViewer1->y() + HTMLViewer1->height() + scaled(5));
    PBYes->move(PBYes->x(), STProgramIsUpdate->y() + STProgramIsUpdate->height() + scaled(5));
    PBNo->move(PBNo->x(), PBYes->y());
    SetHeight(PBYes->y() + PBYes->height() + scaled(20));
    setShown(HTMLViewer1, true);
}

void UpdateDlg::showOffer()
{
    layOutBelowWebView();
    setShown(PBYes, true);
    setShown(PBNo, true);
    setShown(PBOk, false);
    keepStatusAboveButtons();
    setLabelTextSize(12);
    // The version comes from the page title: it is cut rather than the
    // sentence that asks the user.
    const QString before = UpdateModule::StrNewerVersion;
    const QString after = QStringLiteral("). ") + UpdateModule::StrwWishUpdate;
    STProgramIsUpdate->setText(before
                               + CutToWidth(before, LastVersion, after, STProgramIsUpdate->fontMetrics(),
                                            STProgramIsUpdate->contentsRect().width())
                               + after);
    SetWidth(contentWidth() + scaled(kWidening));
    update();
}

void UpdateDlg::showUpToDate()
{
    STProgramIsUpdate->move(STProgramIsUpdate->x(), scaled(14));
    PBOk->move(PBOk->x(), STProgramIsUpdate->y() + STProgramIsUpdate->height() + scaled(5));
    SetHeight(PBOk->y() + PBOk->height() + scaled(20));
    setShown(HTMLViewer1, false);
    setShown(PBOk, true);
    setShown(PBYes, false);
    setShown(PBNo, false);
    keepStatusAboveButtons();
    STProgramIsUpdate->setText(UpdateModule::StrYourApp + QLatin1String(App::ProductName) + UpdateModule::StrUptoDate);
    setLabelTextSize(12);
    update();
}

void UpdateDlg::showAddress()
{
    // The wait goes on: the address blinks in place of the waiting text and
    // the time-out question still comes.
    layOutBelowWebView();
    setShown(PBOk, false);
    setShown(PBYes, false);
    setShown(PBNo, false);
    setShown(PBAbort, true);
    keepStatusAboveButtons();
    STProgramIsUpdate->setText(WebAdress);
    setLabelTextSize(10);
    SetWidth(contentWidth() + scaled(kWidening));
    update();
}

void UpdateDlg::Resize()
{
    for (QWidget *button : std::initializer_list<QWidget *>{PBAbort, PBNo, PBOk, PBYes})
        button->move(button->x(), contentHeight() - scaled(20) - button->height());
    STProgramIsUpdate->move(STProgramIsUpdate->x(), PBAbort->y() - scaled(10) - STProgramIsUpdate->height());
    keepStatusAboveButtons();
    // In the small layouts the hidden web view would get a negative height.
    HTMLViewer1->resize(HTMLViewer1->width(), qMax(0, STProgramIsUpdate->y() - scaled(10) - HTMLViewer1->y()));
}

void UpdateDlg::keepStatusAboveButtons()
{
    // The line stands by the Abort button's place, which need not be where
    // the shown buttons are: the self-sizing Abort grows with its caption at
    // another pace than the others, and while waiting it sits under the
    // progress bar. At the design's font the line is already clear by more
    // than this gap and stays where it was.
    int top = STProgramIsUpdate->y();
    for (const QWidget *button : std::initializer_list<const QWidget *>{PBAbort, PBNo, PBOk, PBYes}) {
        if (shownInLayout(button))
            top = std::min(top, button->y() - scaled(5) - STProgramIsUpdate->height());
    }
    if (top == STProgramIsUpdate->y())
        return;
    STProgramIsUpdate->move(STProgramIsUpdate->x(), top);
    // The web view above keeps its gap to the line.
    HTMLViewer1->resize(HTMLViewer1->width(), qMax(0, top - scaled(10) - HTMLViewer1->y()));
}

UpdateDlg::VersionComparison UpdateDlg::CompareVersions(const QString &current, const QString &newest)
{
    const QString dot = QStringLiteral(".");
    if (Fw::CountFields(current, dot) != 3 || Fw::CountFields(newest, dot) != 3)
        return {};
    std::array<qint64, 3> mine{};
    std::array<qint64, 3> theirs{};
    for (int field = 0; field < 3; ++field) {
        const std::optional<qint64> a = versionField(Fw::NthField(current, dot, field + 1));
        const std::optional<qint64> b = versionField(Fw::NthField(newest, dot, field + 1));
        if (!a || !b)
            return {};
        mine[field] = *a;
        theirs[field] = *b;
    }
    // Field by field from the left, so 2.0.10 comes after 2.0.2.
    return {true, mine < theirs};
}

QString UpdateDlg::BadVersionsMessage(const QString &current, const QString &newest)
{
    // The newest version comes from the page title: it gives way so that the
    // message keeps its end. The current one is the program's own.
    return PageLoader::FillIn(u"%2 %3%4\"%1\"%5", {newest},
                              {UpdateModule::StrVersionNumbers, current, UpdateModule::StrOr, UpdateModule::StrBadFormat},
                              MaxBoxLine);
}

QString UpdateDlg::CutToWidth(const QString &before, const QString &text, const QString &after,
                              const QFontMetrics &metrics, int width)
{
    const auto fits = [&](const QString &cut) { return metrics.horizontalAdvance(before + cut + after) <= width; };
    if (fits(text))
        return text;
    // The longest start of the text that still fits.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(PageLoader::CutText(text, middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return PageLoader::CutText(text, low);
}

bool UpdateDlg::IsVersionLessThan(const QString &Current, const QString &Newest, bool &Valid)
{
    const VersionComparison comparison = CompareVersions(Current, Newest);
    Valid = comparison.Valid;
    if (!comparison.Valid) {
        UiService::MsgBox(BadVersionsMessage(Current, Newest), 0, QString(), this);
        return false;
    }
    Resize();
    return comparison.Newer;
}

QString UpdateDlg::VersionFromTitle(const QString &title)
{
    const QString slash = QStringLiteral("/");
    if (Fw::CountFields(title, slash) == 3)
        return Fw::NthField(title, QStringLiteral(":"), 2);
    if (Fw::Val(title) != 0.0)
        return title;
    return {};
}

bool UpdateDlg::IsVersion(const QString &lastVersion)
{
    return !lastVersion.isEmpty() && !lastVersion.contains(QStringLiteral("Not Found"), Qt::CaseInsensitive);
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
    HTMLViewer1->Close();
    hide();
}

void UpdateDlg::keyPressEvent(QKeyEvent *event)
{
    // The buttons are no automatic default, so that none becomes the default
    // when the dialog shows; they take Return only while they have the focus.
    if (DefaultPushButton::pressForReturn(event, focusWidget()))
        return;
    FittedDialog::keyPressEvent(event);
}

void UpdateDlg::reject()
{
    // The dialog has no cancel button; Escape or a close request abandons the check.
    DoAbort();
}
