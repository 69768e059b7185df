#include "showcase/MW.h"

#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dates/TCalendar.h"
#include "dates/ZizavDate.h"
#include "dialogs/UpdateModule.h"
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/DefaultPushButton.h"
#include "kit/DialogFit.h"
#include "kit/KitColours.h"
#include "kit/KitScale.h"
#include "kit/KitTabOrder.h"
#include "kit/Pictures.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "kit/SettingsChange.h"
#include "kit/TFont.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "kit/UiService.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"
#include "platform/InstanceRegistry.h"
#include "platform/Screen.h"
#include "platform/TextDragBlocker.h"
#include "platform/TextFunctions.h"
#include "shell/App.h"
#include "shell/MainMenuBar.h"
#include "shell/ZizavBasic.h"
#include "showcase/Canvas.h"
#include "showcase/LogView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

constexpr const char *kFixedRows = ",RButtonYingYang,RButtonBlue,RButtonBlueButterfly,RButtonWithArrow,Mythomaniac,Psychopathe";

constexpr const char *kKnobPattern = "-###.0###";
constexpr const char *kSliderPattern = "-#####.0###";

// The popup's rows that give RoundButton2 another picture, by row index.
constexpr const char *kKnobPictures[] = {"RButtonYingYang", "RButtonBlue", "RButtonBlueButterfly", "RButtonWithArrow"};

constexpr const char *kPseudologiaPage = "https://en.wikipedia.org/wiki/Pseudologia_fantastica";
constexpr const char *kPsychopathiePage = "https://fr.wikipedia.org/wiki/Psychopathie";

constexpr int kCanvasMaxWidth = 400;

// The date button's design place and width: it moves right only to stay
// clear of an update button that a language or a large font made wider, and
// widens only as far as its caption needs.
constexpr int kDateButtonLeft = 337;
constexpr int kDateButtonWidth = 154;
constexpr int kDateButtonGap = 20;

// The log's design font, in pixels at the design font.
constexpr int kLogFontPixels = 12;
// The window's design height, which the opening fits to the screen.
constexpr int kDesignHeight = 768;
// Lines the log keeps in view however small the window: below that the
// window's content scrolls instead.
constexpr int kLogLeastLines = 5;

// The names the log gives the controls whose values it writes; a screen
// reader hears the same names for those that show none beside them.
constexpr const char *kLogCEditNum1 = "CEditNum1";
constexpr const char *kLogRoundButton1 = "RoundButton1";
constexpr const char *kLogRoundButton2 = "RoundButton2";
constexpr const char *kLogSliderH1 = "SliderH1";
constexpr const char *kLogSliderH2 = "SliderH2";
constexpr const char *kLogSliderV1 = "SliderV1";
constexpr const char *kLogSliderV2 = "SliderV2";

QColor rgb(unsigned value)
{
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

int bottomOf(const QRect &r)
{
    return r.y() + r.height();
}

int rightOf(const QRect &r)
{
    return r.x() + r.width();
}

void place(QRect &r, int left, int top)
{
    r.moveTo(left, top);
}

// How far the numeric field stands left of the upper knob: the opening
// leaves more room than every later re-layout.
constexpr int kFieldGapAtOpening = 50;
constexpr int kFieldGap = 20;

// Right-aligned to the column's edge, 5 pixels below the control above.
void belowInColumn(QRect &r, const QRect &above, int columnRight)
{
    place(r, columnRight - r.width(), bottomOf(above) + 5);
}

// The upper knob in the top-right corner, the numeric field fieldGap pixels
// left of it, and the column below the field down to the popup. The field's
// right edge is the column's edge, which is returned.
int placeColumn(MW::Placement &p, int windowWidth, int fieldGap)
{
    place(p.RoundButton1, windowWidth - 20 - p.RoundButton1.width(), 14);
    place(p.CEditNum1, p.RoundButton1.x() - fieldGap - p.CEditNum1.width(), 14);
    const int columnRight = rightOf(p.CEditNum1);
    belowInColumn(p.CombiEditNumStd1, p.CEditNum1, columnRight);
    belowInColumn(p.CombiEditNumUD1, p.CombiEditNumStd1, columnRight);
    belowInColumn(p.CombiEditNumLR1, p.CombiEditNumUD1, columnRight);
    belowInColumn(p.TPB1, p.CombiEditNumLR1, columnRight);
    belowInColumn(p.TPUMenu1, p.TPB1, columnRight);
    return columnRight;
}

// The log, as wide as its title and right-aligned below it, down to 20
// pixels above knobTop.
void placeLog(MW::Placement &p, int columnRight, int knobTop)
{
    p.TextArea1.setWidth(p.STEditTitle.width());
    place(p.TextArea1, columnRight - p.TextArea1.width(), bottomOf(p.STEditTitle) + 5);
    p.TextArea1.setHeight(std::max(0, knobTop - 20 - p.TextArea1.y()));
}

// The first two turned texts along the top left, below the update button.
void placeTurnedTexts(MW::Placement &p)
{
    place(p.STTextO1, 20, bottomOf(p.PBCheckUpdate) + 10);
    place(p.STTextO2, rightOf(p.STTextO1) + 5, p.STTextO1.y());
}

// The lower knob in the bottom-right corner; left of it the sample text,
// the integer slider centred on the knob's height and the real slider below.
// With a large font the sample text grows taller than the room above the
// slider's centred place: the slider then starts 5 pixels below the text,
// and where that takes the lower slider past the window's bottom edge less 5
// pixels, the whole row rises so that it ends there.
void placeKnobRow(MW::Placement &p, const QSize &window)
{
    const int knobTop = window.height() - 20 - p.RoundButton2.height();
    const auto placeRow = [&p, &window](int top) {
        place(p.RoundButton2, window.width() - 20 - p.RoundButton2.width(), top);
        place(p.STText1, p.RoundButton2.x() - p.STText1.width() - 20, top);
        const int centred = Fw::toInt32(top + (p.RoundButton2.height() - p.CSliderH1.height()) / 2.0);
        place(p.CSliderH1, p.RoundButton2.x() - p.CSliderH1.width() - 20,
              std::max(centred, bottomOf(p.STText1) + 5));
        place(p.CSliderH2, p.RoundButton2.x() - p.CSliderH2.width() - 20, bottomOf(p.CSliderH1) + 5);
    };
    placeRow(knobTop);
    const int below = bottomOf(p.CSliderH2) - (window.height() - 5);
    if (below > 0)
        placeRow(knobTop - below);
}

bool sharesRows(const QRect &a, const QRect &b)
{
    return a.y() < bottomOf(b) && b.y() < bottomOf(a);
}

// Bottom left: the vertical sliders, then the picture between them and the
// log (400 wide at most), centred on the window's height. The controls to its
// right reach further left than the log in some languages and at large fonts
// (the popup, the sample text, the lower sliders): where one shares rows with
// the picture, the picture stops short of it as it does of the log. In a
// window too low for the picture below the turned text above it, it moves
// down to stand 10 pixels below that text.
// The picture's height is fixed, so its top is known before its width.
void placeBottomLeft(MW::Placement &p, int windowHeight)
{
    place(p.CSliderV2, rightOf(p.STTextO3), windowHeight - p.CSliderV2.height() - 20);
    place(p.CSliderV1, rightOf(p.CSliderV2) + 5, p.CSliderV2.y());
    p.Canvas1.moveLeft(rightOf(p.CSliderV1) + 10);
    p.Canvas1.moveTop(Fw::toInt32((windowHeight - p.Canvas1.height()) / 2.0));
    if (rightOf(p.STTextO4) > p.Canvas1.x() && p.Canvas1.y() < bottomOf(p.STTextO4))
        p.Canvas1.moveTop(bottomOf(p.STTextO4) + 10);
    int clearOf = p.TextArea1.x();
    for (const QRect *right : {&p.TPUMenu1, &p.CEditNum1, &p.CombiEditNumStd1, &p.CombiEditNumUD1,
                               &p.CombiEditNumLR1, &p.TPB1, &p.STEditTitle, &p.STText1, &p.CSliderH1,
                               &p.CSliderH2}) {
        if (sharesRows(p.Canvas1, *right))
            clearOf = std::min(clearOf, right->x());
    }
    const double room = std::min(double(clearOf) - 15 - p.Canvas1.x(), double(kCanvasMaxWidth));
    p.Canvas1.setWidth(std::max(0, Fw::toInt32(room)));
}

// Every control with its field of MW::Placement, in creation order.
struct PlacedControl
{
    QWidget *control;
    QRect MW::Placement::*place;
};

std::array<PlacedControl, 22> placedControls(const MW &w)
{
    using P = MW::Placement;
    return {{{w.PBCheckUpdate, &P::PBCheckUpdate},
             {w.CEditNum1, &P::CEditNum1},
             {w.CombiEditNumStd1, &P::CombiEditNumStd1},
             {w.CombiEditNumUD1, &P::CombiEditNumUD1},
             {w.CombiEditNumLR1, &P::CombiEditNumLR1},
             {w.TPB1, &P::TPB1},
             {w.TPUMenu1, &P::TPUMenu1},
             {w.STTextO1, &P::STTextO1},
             {w.STTextO2, &P::STTextO2},
             {w.STTextO3, &P::STTextO3},
             {w.STTextO4, &P::STTextO4},
             {w.RoundButton2, &P::RoundButton2},
             {w.STText1, &P::STText1},
             {w.CSliderH1, &P::CSliderH1},
             {w.CSliderH2, &P::CSliderH2},
             {w.TextArea1, &P::TextArea1},
             {w.CSliderV1, &P::CSliderV1},
             {w.CSliderV2, &P::CSliderV2},
             {w.RoundButton1, &P::RoundButton1},
             {w.STEditTitle, &P::STEditTitle},
             {w.Canvas1, &P::Canvas1},
             {w.PBGetDate, &P::PBGetDate}}};
}

} // namespace

MW &MW::Instance()
{
    return singleInstance<MW>();
}

MW::MW(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MW"));
    Layout();
    CreateControls();
    OpenControls();
}

// ---- Building --------------------------------------------------------------

void MW::Layout()
{
    // The window takes the bar as its child and would delete it with itself;
    // the registry holds the bar through a QPointer, which lets it go then.
    setMenuBar(&MainMenuBar::Instance());
    MainMenuBar::Instance().installEventFilter(this);
    // The controls stand on a client widget inside a frameless scrolled area:
    // wherever they fit, the client fills the area exactly and no scroll bar
    // shows; a window too small for them scrolls instead of piling them up.
    // The area itself takes no focus: Tab goes from control to control, and
    // the area brings the focused one into view. Neither has a name: a
    // control is still known by its own name under the window.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_client = new QWidget;
    m_scroll->setWidget(m_client);
    setCentralWidget(m_scroll);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    SetWidth(1024);
    SetHeight(768);
    setWindowTitle(QStringLiteral("MyScreen"));
}

void MW::CreateControls()
{
    CreateControls0();
}

void MW::CreateControls0()
{
    QWidget *client = m_client;
    const auto named = [](QWidget *control, const char *name, const QRect &design) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(design);
    };

    PBCheckUpdate = new TPB(QStringLiteral("CheckUpdate"), client);
    named(PBCheckUpdate, "PBCheckUpdate", QRect(20, 14, 123, 20));
    connect(PBCheckUpdate, &QPushButton::clicked, this, &MW::PBCheckUpdate_Action);

    CEditNum1 = new CEditNum(client);
    named(CEditNum1, "CEditNum1", QRect(786, 20, 80, 22));
    CEditNum1->SetMargin(0);
    CEditNum1->SetIPas(0);
    connect(CEditNum1, &CEditNum::ValueChanged, this, &MW::CEditNum1_ValueChanged);

    CombiEditNumStd1 = new CombiEditNumStd(client);
    named(CombiEditNumStd1, "CombiEditNumStd1", QRect(766, 54, 100, 50));
    CombiEditNumUD1 = new CombiEditNumUD(client);
    named(CombiEditNumUD1, "CombiEditNumUD1", QRect(766, 116, 100, 50));
    CombiEditNumLR1 = new CombiEditNumLR(client);
    named(CombiEditNumLR1, "CombiEditNumLR1", QRect(766, 178, 100, 50));
    for (CombiEditNumBase *combined :
         std::initializer_list<CombiEditNumBase *>{CombiEditNumStd1, CombiEditNumUD1, CombiEditNumLR1}) {
        combined->SetDispoLeg(0);
        combined->SetDispoArrow(0);
    }

    TPB1 = new TPB(QStringLiteral("Exemple très large"), client);
    named(TPB1, "TPB1", QRect(759, 240, 80, 20));

    TPUMenu1 = new TPUMenu(client);
    named(TPUMenu1, "TPUMenu1", QRect(759, 281, 80, 20));
    // Only a choice of the user is a change: filling the rows from code is none.
    connect(TPUMenu1, &QComboBox::activated, this, &MW::TPUMenu1_Change);

    STTextO1 = new STTextO(client);
    named(STTextO1, "STTextO1", QRect(20, 82, 25, 250));
    STTextO2 = new STTextO(client);
    named(STTextO2, "STTextO2", QRect(70, 79, 25, 250));
    STTextO3 = new STTextO(client);
    named(STTextO3, "STTextO3", QRect(127, 83, 25, 250));
    STTextO4 = new STTextO(client);
    named(STTextO4, "STTextO4", QRect(174, 85, 25, 250));

    RoundButton2 = new RoundButton(client);
    named(RoundButton2, "RoundButton2", QRect(920, 646, 84, 102));
    // Reached with Tab as well as with a click. The Tab key itself keeps
    // moving the focus on: the knob has nothing to do with it.
    RoundButton2->setFocusPolicy(Qt::StrongFocus);
    connect(RoundButton2, &RoundButton::ValueChanged, this, &MW::RoundButton2_ValueChanged);

    STText1 = new STText(client);
    named(STText1, "STText1", QRect(615, 571, 147, 33));

    CSliderH1 = new CSliderH(client);
    named(CSliderH1, "CSliderH1", QRect(548, 634, 300, 48));
    connect(CSliderH1, &CSliderH::ValueChanged, this, &MW::CSliderH1_ValueChanged);
    CSliderH2 = new CSliderH(client);
    named(CSliderH2, "CSliderH2", QRect(548, 700, 300, 48));
    connect(CSliderH2, &CSliderH::ValueChanged, this, &MW::CSliderH2_ValueChanged);

    TextArea1 = new LogView(client);
    named(TextArea1, "TextArea1", QRect(586, 347, 265, 182));
    TextDragBlocker::install(TextArea1);
    QFont logFont = QApplication::font();
    logFont.setPixelSize(std::max(1, KitScale::scaled(kLogFontPixels)));
    TextArea1->setFont(logFont);
    TextArea1->setReadOnly(true);
    TextArea1->setFrameShape(QFrame::NoFrame);
    // One entry a line: long lines scroll sideways instead of wrapping. Both
    // bars stay, so the room for lines never changes under the scrolling.
    TextArea1->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ApplyOwnColours();
    connect(TextArea1, &QPlainTextEdit::textChanged, this, &MW::TextArea1_TextChange);

    CSliderV1 = new CSliderV(client);
    named(CSliderV1, "CSliderV1", QRect(88, 438, 48, 300));
    connect(CSliderV1, &CSliderV::ValueChanged, this, &MW::CSliderV1_ValueChanged);
    CSliderV2 = new CSliderV(client);
    named(CSliderV2, "CSliderV2", QRect(28, 436, 48, 300));
    connect(CSliderV2, &CSliderV::ValueChanged, this, &MW::CSliderV2_ValueChanged);

    RoundButton1 = new RoundButton(client);
    named(RoundButton1, "RoundButton1", QRect(906, 18, 84, 102));
    RoundButton1->setFocusPolicy(Qt::StrongFocus);
    connect(RoundButton1, &RoundButton::ValueChanged, this, &MW::RoundButton1_ValueChanged);

    STEditTitle = new STText(client);
    named(STEditTitle, "STEditTitle", QRect(639, 311, 147, 33));

    Canvas1 = new Canvas(client);
    named(Canvas1, "Canvas1", QRect(230, 191, 327, 400));
    Canvas1->SetBackdrop(Pictures::CopyOf(Pictures::CanvasSky()));
    m_tessik = Pictures::CopyOf(Pictures::Tessik128x128());
    connect(Canvas1, &Canvas::Paint, this, &MW::Canvas1_Paint);

    PBGetDate = new DefaultPushButton(QStringLiteral("Get date"), client);
    named(PBGetDate, "PBGetDate", QRect(kDateButtonLeft, 14, kDateButtonWidth, 20));
    PBGetDate->setDefault(true);
    connect(PBGetDate, &QPushButton::clicked, this, &MW::PBGetDate_Action);

    // A reader hears each control by what a sighted user sees beside it: the
    // log by its title, in the language shown; the controls with nothing
    // beside them by the names the log gives them.
    STEditTitle->SetBuddy(TextArea1);
    CEditNum1->EF()->setAccessibleName(QLatin1String(kLogCEditNum1));
    RoundButton1->setAccessibleName(QLatin1String(kLogRoundButton1));
    RoundButton2->setAccessibleName(QLatin1String(kLogRoundButton2));
    CSliderH1->setAccessibleName(QLatin1String(kLogSliderH1));
    CSliderH2->setAccessibleName(QLatin1String(kLogSliderH2));
    CSliderV1->setAccessibleName(QLatin1String(kLogSliderV1));
    CSliderV2->setAccessibleName(QLatin1String(kLogSliderV2));

    // The keyboard follows the window as it is read, top to bottom and left
    // to right within a row: the two buttons at the top, the field and the
    // knob at the top right, the right column down to the log, the two
    // upright sliders, then the bottom row. The controls keep their creation
    // order.
    KitTabOrder::chain({PBCheckUpdate, PBGetDate, CEditNum1->EF(), RoundButton1,
                        CombiEditNumStd1->EditNumC()->EF(), CombiEditNumUD1->EditNumC()->EF(),
                        CombiEditNumLR1->EditNumC()->EF(), TPB1, TPUMenu1, TextArea1,
                        CSliderV2, CSliderV1,
                        CSliderH1, CSliderH2, RoundButton2});

    // A new language gives the log's title, the popup and the update button other sizes.
    STEditTitle->installEventFilter(this);
    TPUMenu1->installEventFilter(this);
    PBCheckUpdate->installEventFilter(this);
}

// The controls' own opening steps, in creation order, before the window's own.
void MW::OpenControls()
{
    PBCheckUpdate->Open();
    CEditNum1->Open();
    CombiEditNumStd1->Open();
    CombiEditNumUD1->Open();
    CombiEditNumLR1->Open();
    TPB1->Open();
    TPUMenu1->Open();
    STTextO1->Open();
    STTextO2->Open();
    STTextO3->Open();
    STTextO4->Open();
    RoundButton2->Open();
    STText1->Open();
    CSliderH1->Open();
    CSliderH2->Open();
    CSliderV1->Open();
    CSliderV2->Open();
    RoundButton1->Open();
    STEditTitle->Open();
}

// The numeric fields take the language of the moment whenever the window
// becomes active again (after the preferences dialog, for instance).
void MW::ActivateControls()
{
    CEditNum1->Activate();
    CombiEditNumStd1->Activate();
    CombiEditNumUD1->Activate();
    CombiEditNumLR1->Activate();
}

// ---- Window geometry -------------------------------------------------------

int MW::menuBarHeight() const
{
    if (!m_menuBarHeight) {
        const QWidget *bar = menuWidget();
        m_menuBarHeight = (!bar || (menuBar() && menuBar()->isNativeMenuBar())) ? 0 : bar->sizeHint().height();
    }
    return *m_menuBarHeight;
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
    resize(width(), Fw::saturatingAdd(height, menuBarHeight()));
}

MW::ScreenFit MW::FitToScreen(const QSize &available, qint32 height)
{
    ScreenFit fit;
    fit.Width = Fw::toInt32(std::min(1024.0, double(available.width()) - 25));
    fit.Height = height;
    if (qint64(available.height()) - 65 < height) {
        fit.Height = available.height() - 65;
        fit.MoveToTop = true;
    }
    return fit;
}

// ---- Opening ---------------------------------------------------------------

void MW::Event_Open()
{
    // An opening sizes the window anew: no size it had counts as the user's.
    m_askedSizes.clear();
    // Fit to the screen it stands on.
    const ScreenFit fit = FitToScreen(Screen::availableGeometry(this).size(), Height());
    SetWidth(fit.Width);
    if (fit.MoveToTop) {
        SetHeight(fit.Height);
        SetTop(0);
    }

    // The upper knob, top right.
    RoundButton1->Resize(32, 0, 90);

    // The numeric field left of it; its right edge is the column's edge.
    CEditNum1->Resize(3, 50);
    CEditNum1->SetValue(6.14);
    CEditNum1->SetMinValue(5.2);
    CEditNum1->SetMaxValue(15.0);
    CEditNum1->SetLangage();

    // Caption below, framework arrows left of the field.
    CombiEditNumStd1->SetDispoLeg(3);
    CombiEditNumStd1->SetDispoArrow(1);
    CombiEditNumStd1->SetText(QStringLiteral("Hauteur relative (en pixels)"));
    CombiEditNumStd1->Resize(3, 50, KitColours::kOutlineGrey);
    CombiEditNumStd1->SetValue(3.14);
    CombiEditNumStd1->SetMinValue(5.2);
    CombiEditNumStd1->SetMaxValue(15.0);
    CombiEditNumStd1->SetStep(1.0);

    // Picture arrows up and down.
    CombiEditNumUD1->SetDispoLeg(3);
    CombiEditNumUD1->SetDispoArrow(1);
    CombiEditNumUD1->EditNumC()->SetLangage();
    CombiEditNumUD1->SetText(QStringLiteral("Height (in pixels)"));
    CombiEditNumUD1->Resize(3, 50, rgb(0x0000FF));
    CombiEditNumUD1->SetValue(3.14);
    CombiEditNumUD1->SetMinValue(5.2);
    CombiEditNumUD1->SetMaxValue(15.0);
    CombiEditNumUD1->SetStep(0.1);

    // Picture arrows left and right, caption left of the field.
    CombiEditNumLR1->SetDispoLeg(1);
    CombiEditNumLR1->SetDispoArrow(0);
    CombiEditNumLR1->EditNumC()->SetLangage();
    CombiEditNumLR1->SetText(QStringLiteral("Width (pixels)"));
    CombiEditNumLR1->Resize(3, 50, rgb(0xFF00FF));
    CombiEditNumLR1->SetValue(3.14);
    CombiEditNumLR1->SetMinValue(5.2);
    CombiEditNumLR1->SetMaxValue(15.0);
    CombiEditNumLR1->SetStep(1.0);

    // The self-sizing button.
    TPB1->SetText(QStringLiteral("A very very long button"));

    // The knob-picture popup.
    StrList = ZizavBasic::StrButtonChoice + QLatin1String(kFixedRows);
    TPUMenu1->SetPopup(StrList, 0);

    // Turned texts along the top left.
    STTextO1->SetText(QStringLiteral("The horse is jumping"), 90);
    STTextO2->SetText(QStringLiteral("Exemple de texte en Javanais"), -90);
    TFont font;
    font.Init();
    font.Size = 36;
    font.Bold = true;
    font.Italic = true;
    font.Colour = rgb(0xFF00FF);
    STTextO3->SetText(QStringLiteral("Text in javanischen"), 90, font);
    font.Size = 18;
    font.Colour = rgb(0xFF0000);
    STTextO4->SetText(QStringLiteral("Text in javanischen"), 180, font);

    // The lower knob, bottom right.
    RoundButton2->Resize(64, 3, 0, QStringLiteral("RButtonWithArrow"), rgb(0x777777));

    // The sample text left of it.
    font.Italic = false;
    font.Colour = rgb(0x0000FF);
    STText1->SetText(QStringLiteral("Prosecutors Ask if 8 Banks Duped Rating Agencies"), font);

    // The integer slider, then the real slider below it.
    CSliderH1->Resize(250, 500, 1500, QStringLiteral("$"), 5, 0, KitColours::kOutlineGrey);
    CSliderH1->SetValue(qint32(1000));
    CSliderH2->Resize(300, -1000.0, 1000.0, QStringLiteral("mm"), 10, 1, QStringLiteral("-####.0##"), rgb(0x0000FF));
    CSliderH2->SetValue(100.0);

    // The vertical sliders. Like every slider they report their value only
    // when they paint, so nothing reaches the log before the version list.
    CSliderV1->Resize(250, 0, 400, QStringLiteral("pixels"), 8, 0, KitColours::kOutlineGrey);
    CSliderV1->SetValue(qint32(200));
    CSliderV2->Resize(300, -1000.0, 1000.0, QStringLiteral("mm"), 10, 1, QStringLiteral("-####.0##"),
                      KitColours::kOutlineGrey);
    CSliderV2->SetValue(100.0);

    // Every control has its size now: place them all for the fitted window,
    // which ends 5 pixels wider than they were placed for and grows toward
    // its content.
    FitToSettings();

    // The version list is the log's first entry.
    AppendToLog(ScanVersions());

    // The date dialog starts from now.
    CurrentDate = Date();
}

// ---- Re-layout -------------------------------------------------------------

MW::Placement MW::CurrentPlacement() const
{
    Placement p;
    for (const PlacedControl &placed : placedControls(*this))
        p.*placed.place = placed.control->geometry();
    return p;
}

MW::Placement MW::OpeningPlacement(const Placement &configured, const QSize &window)
{
    Placement p = configured;
    const int columnRight = placeColumn(p, window.width(), kFieldGapAtOpening);
    // The log's title only moves down: its left stays the design's.
    p.STEditTitle.moveTop(bottomOf(p.TPUMenu1) + 5);
    // The lower knob is placed after the log, so the log ends above the
    // knob's design place, not its corner.
    placeLog(p, columnRight, configured.RoundButton2.y());
    placeTurnedTexts(p);
    place(p.STTextO3, rightOf(p.STTextO2) + 5, p.STTextO1.y());
    place(p.STTextO4, rightOf(p.STTextO3) + 5, p.STTextO1.y());
    placeKnobRow(p, window);
    placeBottomLeft(p, window.height());
    return p;
}

MW::Placement MW::Relayout(const Placement &current, const QSize &window, qint32 buttonHeight)
{
    Placement p = current;
    const int columnRight = placeColumn(p, window.width(), kFieldGap);
    belowInColumn(p.STEditTitle, p.TPUMenu1, columnRight);

    // The lower knob goes to its corner before the log is sized against it:
    // sized against the knob's old place, the log would cover the knob after
    // every shrink until a second pass.
    placeKnobRow(p, window);
    placeLog(p, columnRight, p.RoundButton2.y());

    placeTurnedTexts(p);
    placeBottomLeft(p, window.height());

    // Before the language routine has set the standard height it is 0: keep
    // the design height rather than make the button vanish.
    if (buttonHeight > 0)
        p.PBGetDate.setHeight(buttonHeight);
    p.PBGetDate.moveLeft(std::max(kDateButtonLeft, rightOf(p.PBCheckUpdate) + kDateButtonGap));
    return p;
}

bool MW::IsClear(const Placement &p, const QSize &window, qint32 minLogHeight)
{
    if (p.TextArea1.height() < minLogHeight)
        return false;
    const QRect client(QPoint(0, 0), window);
    QList<QRect> places;
    for (const QRect &r : {p.PBCheckUpdate, p.CEditNum1, p.CombiEditNumStd1, p.CombiEditNumUD1, p.CombiEditNumLR1,
                           p.TPB1, p.TPUMenu1, p.STTextO1, p.STTextO2, p.STTextO3, p.STTextO4, p.RoundButton2,
                           p.STText1, p.CSliderH1, p.CSliderH2, p.TextArea1, p.CSliderV1, p.CSliderV2,
                           p.RoundButton1, p.STEditTitle, p.Canvas1, p.PBGetDate}) {
        // The picture may narrow to nothing; a control of no size covers nothing.
        if (r.isEmpty())
            continue;
        if (!client.contains(r))
            return false;
        for (const QRect &other : std::as_const(places)) {
            if (other.intersects(r))
                return false;
        }
        places.append(r);
    }
    return true;
}

QSize MW::SmallestClearSize(const Placement &current, qint32 buttonHeight, qint32 minLogHeight)
{
    constexpr int kLeast = 64;
    constexpr int kMost = 32000;
    const auto clear = [&](int width, int height) {
        const QSize window(width, height);
        return IsClear(Relayout(current, window, buttonHeight), window, minLogHeight);
    };
    if (!clear(kMost, kMost))
        return {kLeast, kLeast};
    // Each room only grows with the window, so the edge is found by halving:
    // first the width in the tallest window, then the height at that width.
    const auto smallest = [](int low, int high, const auto &fits) {
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (fits(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    const int width = smallest(kLeast, kMost, [&](int w) { return clear(w, kMost); });
    const int height = smallest(kLeast, kMost, [&](int h) { return clear(width, h); });
    return {width, height};
}

QSize MW::ClientSize(const QSize &area, const QSize &least, qint32 scrollBarExtent)
{
    // A bar for one direction takes room from the other, which may then need
    // its own bar: two rounds settle it.
    bool across = false;
    bool down = false;
    for (int round = 0; round < 2; ++round) {
        across = area.width() - (down ? scrollBarExtent : 0) < least.width();
        down = area.height() - (across ? scrollBarExtent : 0) < least.height();
    }
    const QSize viewport(area.width() - (down ? scrollBarExtent : 0), area.height() - (across ? scrollBarExtent : 0));
    return viewport.expandedTo(least);
}

qint32 MW::MinimumLogHeight() const
{
    const int bar = TextArea1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, TextArea1);
    return kLogLeastLines * TextArea1->fontMetrics().lineSpacing() + bar;
}

void MW::ApplyOwnColours()
{
    KitColours::keepOwn(TextArea1, {{QPalette::Base, rgb(0x0F3F00)}, {QPalette::Text, rgb(0xFFFFFF)}});
}

void MW::FitToFont()
{
    QFont logFont = QApplication::font();
    logFont.setPixelSize(std::max(1, KitScale::scaled(kLogFontPixels)));
    if (TextArea1->font() != logFont)
        TextArea1->setFont(logFont);
    // The update button sizes itself to its caption in a new font or
    // language; its height is the standard one, as the opening gives it.
    if (ZizavBasic::PBHeight > 0 && PBCheckUpdate->height() != ZizavBasic::PBHeight)
        PBCheckUpdate->resize(PBCheckUpdate->width(), ZizavBasic::PBHeight);
    const int dateWidth = std::max(kDateButtonWidth, PBGetDate->sizeHint().width());
    if (PBGetDate->width() != dateWidth)
        PBGetDate->resize(dateWidth, PBGetDate->height());
}

QSize MW::GrownToContent(const QSize &size, const QSize &least, const QSize &available)
{
    // The same margins as the fitting to the screen leaves.
    QSize grown = size;
    if (least.width() > grown.width())
        grown.setWidth(std::max(grown.width(), std::min(least.width(), available.width() - 25)));
    if (least.height() > grown.height())
        grown.setHeight(std::max(grown.height(), std::min(least.height(), available.height() - 65)));
    return grown;
}

bool MW::LogShowsLastLine() const
{
    const QScrollBar *bar = TextArea1->verticalScrollBar();
    return bar->value() >= bar->maximum();
}

void MW::FitToSettings()
{
    m_fittedScreen = screen();
    const bool logAtEnd = LogShowsLastLine();
    ZizavBasic::SetStandardHeights();
    ApplyOwnColours();
    FitToFont();

    // The places the opening gives at these settings. The opening places the
    // turned texts against the update button's own height, which the
    // standard height replaces only after it.
    const QSize available = Screen::availableGeometry(this).size();
    const ScreenFit fit = FitToScreen(available, kDesignHeight);
    Placement configured = CurrentPlacement();
    configured.PBCheckUpdate.setHeight(PBCheckUpdate->sizeHint().height());
    const Placement opened = OpeningPlacement(configured, QSize(fit.Width, fit.Height));
    if (isVisible()) {
        // The re-layout below places every other control: moved twice, they
        // would repaint twice.
        STTextO3->move(opened.STTextO3.topLeft());
        STTextO4->move(opened.STTextO4.topLeft());
    } else {
        ApplyPlacement(opened);
    }

    // The window's size: the opening's, unless the user has sized the window
    // since (then it keeps the user's size, and scrolls where that is too
    // small) or the desktop has maximised or minimised it.
    // The whole window's size: the menu bar's height follows the font and
    // the language, the window's does not.
    const bool userSized = !m_askedSizes.isEmpty() && !IsFittingsSize(size());
    if (!userSized && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        const QSize least = SmallestClearSize(opened, ZizavBasic::PBHeight, MinimumLogHeight());
        const QSize size = GrownToContent(QSize(fit.Width + 5, fit.Height), least, available);
        // One request for both sides: a window manager answers each request
        // on its own, and a half-changed size in between is no size the
        // user chose.
        const QSize whole(size.width(), Fw::saturatingAdd(size.height(), menuBarHeight()));
        m_askedSizes.removeAll(whole);
        m_askedSizes.append(whole);
        if (whole != this->size())
            resize(whole);
    }

    // Shown, the window places its controls for its size now; hidden, it
    // does when it is shown.
    if (isVisible()) {
        DoResize();
        // The log lays out only the lines it shows, and the widest of those
        // sets its horizontal scroll range: laid out whole, its range is its
        // widest line's, whichever lines it happened to show since.
        QAbstractTextDocumentLayout *layout = TextArea1->document()->documentLayout();
        for (QTextBlock block = TextArea1->document()->begin(); block.isValid(); block = block.next())
            layout->blockBoundingRect(block);
        if (logAtEnd)
            TextArea1_TextChange();
        KeepOnScreen();
    }
}

void MW::ApplyPlacement(const Placement &p)
{
    for (const PlacedControl &placed : placedControls(*this)) {
        const QRect &r = p.*placed.place;
        if (placed.control->geometry() != r)
            placed.control->setGeometry(r);
    }
}

void MW::DoResize()
{
    const bool logAtEnd = LogShowsLastLine();
    FitToFont();
    const Placement current = CurrentPlacement();
    const QSize least = SmallestClearSize(current, ZizavBasic::PBHeight, MinimumLogHeight());
    const QSize client = ClientSize(QSize(Width(), Height()), least,
                                    m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll));
    if (m_client->size() != client)
        m_client->resize(client);
    ApplyPlacement(Relayout(current, client, ZizavBasic::PBHeight));
    // Their values are unchanged, so the repaint reports nothing.
    CSliderH1->update();
    CSliderV1->update();
    CSliderH2->update();
    CSliderV2->update();
    // A log that showed its newest line shows it still in its new size.
    if (logAtEnd)
        TextArea1_TextChange();
}

void MW::Event_Resized()
{
    DoResize();
}

void MW::Event_Resizing()
{
    DoResize();
}

void MW::Event_Restore()
{
    DoResize();
}

// ---- Version list ----------------------------------------------------------

QString MW::ScanVersions()
{
    struct Entry
    {
        const char *name;
        const char *version;
    };
    static constexpr Entry kEntries[] = {
        {"ArrowLR", ArrowLR::Version},
        {"ArrowUD", ArrowUD::Version},
        {"CEditNum", CEditNum::Version},
        {"CombiEditNumLR", CombiEditNumLR::Version},
        {"CombiEditNumStd", CombiEditNumStd::Version},
        {"CombiEditNumUD", CombiEditNumUD::Version},
        {"RoundButton", RoundButton::Version},
        {"CSliderH", CSliderH::Version},
        {"CSliderV", CSliderV::Version},
        {"STText", STText::Version},
        {"STTextO", STTextO::Version},
        {"TPB", TPB::Version},
        {"TFont", TFont::Version},
        {"TPUMenu", TPUMenu::Version},
        {"DlgDate", DlgDate::Version},
        {"DlgAskDate", DlgAskDate::Version},
        {"ZizavDate", ZizavDate::Version},
        {"TCalendar", TCalendar::Version},
    };
    const QString eol = QLatin1String(ZizavBasic::EndOfLine);
    const QString rule(21, QLatin1Char('-'));
    QString list = eol + rule;
    for (const Entry &entry : kEntries)
        list += eol + QLatin1String(entry.name) + QStringLiteral(" Version: ") + QLatin1String(entry.version);
    list += eol + rule;
    return list;
}

// ---- Log -------------------------------------------------------------------

void MW::AppendToLog(const QString &text)
{
    // Through the document's own end, so the cost of an entry does not grow
    // with the log, and the user's selection in the log stays where it is.
    // One edit block: the move to the end then needs no layout of the last
    // line, and the document reports the entry as one change.
    QTextCursor end(TextArea1->document());
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    end.endEditBlock();
}

void MW::LogValue(const QString &name, double value, const QString &pattern)
{
    AppendToLog(QLatin1String(ZizavBasic::EndOfLine) + name + QLatin1String(" = ") + Fw::Format(value, pattern));
}

std::optional<qint32> MW::FirstShownLine(qint32 viewportHeight, double lineSpacing, qint32 lastLine)
{
    if (!(lineSpacing > 0))
        return std::nullopt;
    const qint32 visible = std::max(1, Fw::toInt32(std::max(0, viewportHeight) / lineSpacing));
    // Lines count from 0, so the first page holds lines 0 to visible - 1.
    if (lastLine < visible)
        return std::nullopt;
    return lastLine - visible + 1;
}

void MW::TextArea1_TextChange()
{
    const QTextDocument *document = TextArea1->document();
    // characterCount() counts the end of the last paragraph too.
    const int length = document->characterCount() - 1;
    // An empty or one-character log has no last-but-one character.
    const int position = std::max(0, length - 2);
    // Lines never wrap in the log, so a paragraph is a line.
    const QTextBlock last = document->findBlock(position);
    const qint32 lastLine = last.blockNumber();
    // Counted with the height the document gives a line, which is whole
    // pixels: the font's own line spacing is a fraction less, and over a tall
    // log the difference would push the newest line out of view.
    const double lineSpacing = document->documentLayout()->blockBoundingRect(last).height();
    if (const std::optional<qint32> first = FirstShownLine(TextArea1->viewport()->height(), lineSpacing, lastLine))
        TextArea1->verticalScrollBar()->setValue(*first);
}

void MW::CEditNum1_ValueChanged(double value)
{
    LogValue(QLatin1String(kLogCEditNum1), value, QLatin1String(kKnobPattern));
}

void MW::RoundButton1_ValueChanged(double value)
{
    LogValue(QLatin1String(kLogRoundButton1), value, QLatin1String(kKnobPattern));
}

void MW::RoundButton2_ValueChanged(double value)
{
    LogValue(QLatin1String(kLogRoundButton2), value, QLatin1String(kKnobPattern));
}

void MW::CSliderH1_ValueChanged(double value)
{
    LogValue(QLatin1String(kLogSliderH1), value, QLatin1String(kSliderPattern));
}

void MW::CSliderH2_ValueChanged(double value)
{
    LogValue(QLatin1String(kLogSliderH2), value, QLatin1String(kSliderPattern));
}

void MW::CSliderV2_ValueChanged(double value)
{
    LogValue(QLatin1String(kLogSliderV2), value, QLatin1String(kSliderPattern));
}

void MW::CSliderV1_ValueChanged(double value)
{
    if (value == double(LastValue))
        return;
    LogValue(QLatin1String(kLogSliderV1), value, QLatin1String(kSliderPattern));
    XTsk = Fw::toInt32(value - 64.0);
    Canvas1->update();
    LastValue = Fw::toInt32(value);
}

void MW::Canvas1_Paint(QPainter &g)
{
    if (!m_tessik.isNull())
        g.drawPixmap(XTsk, XTsk, m_tessik);
}

// ---- Buttons and popup -----------------------------------------------------

void MW::PBCheckUpdate_Action()
{
    UpdateModule::VerifieMiseAJour();
}

void MW::TPUMenu1_Change()
{
    const int row = TPUMenu1->currentIndex();
    if (row >= 1 && row <= 4)
        RoundButton2->Resize(64, 3, 0, QLatin1String(kKnobPictures[row - 1]), rgb(0x777777));
    else if (row == 5)
        ZizavBasic::ShowAddress(QLatin1String(kPseudologiaPage));
    else if (row == 6)
        ZizavBasic::ShowAddress(QLatin1String(kPsychopathiePage));
    update();
}

void MW::PBGetDate_Action()
{
    if (!CurrentDate)
        CurrentDate = Date();
    DlgDate &dialog = DlgDate::Instance();
    dialog.SetTotalSeconds(CurrentDate->TotalSeconds());
    dialog.ShowModal(this);
    if (dialog.IsOk())
        CurrentDate->SetTotalSeconds(dialog.GetValue());
}

// ---- Window events ---------------------------------------------------------

bool MW::Event_CancelClose(bool)
{
    return app().DoClose();
}

bool MW::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        ActivateControls();
    return QMainWindow::event(event);
}

void MW::QueueFitToSettings()
{
    // Not before the opening, which fits the window itself. A hidden window
    // fits itself when it is shown again; the start of the program, which
    // relabels the window before showing it first, paints no later for it.
    if (!isVisible()) {
        m_fitWhenShown = m_fitWhenShown || m_shownBefore;
        return;
    }
    if (m_fitQueued || m_askedSizes.isEmpty())
        return;
    m_fitQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitQueued = false;
            FitToSettings();
        },
        Qt::QueuedConnection);
}

// The language routine relabels the log's title and refills the popup while
// the window is on screen; left as they are, the title would run past the
// column's edge (out of the window in French) until the next resize. One
// pass, once the relabelling is over, puts the column right again.
bool MW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menuWidget()) {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::LayoutRequest:
            m_menuBarHeight.reset();
            break;
        default:
            break;
        }
    }
    // A control that sizes itself to a new text moves its neighbours. The
    // resize a control is told of as the window is first shown is no new
    // size (it has none before it), and the opening has placed for it.
    if (event->type() == QEvent::Resize && (watched == STEditTitle || watched == TPUMenu1 || watched == PBCheckUpdate)
        && isVisible() && static_cast<QResizeEvent *>(event)->oldSize().isValid())
        QueueFitToSettings();
    return QMainWindow::eventFilter(watched, event);
}

// Settings that change while the window is open: the desktop's font, its
// colours, its style and the program's language. The window fits itself to
// them once every control has taken them, by the step the opening ends with.
void MW::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The window's own texts follow the language routine, which has written
    // them all before a language change arrives: a refit is all it needs.
    if (SettingsChange::fitFor(event) != SettingsChange::Fit::None)
        QueueFitToSettings();
    if (event->type() == QEvent::WindowStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
            Event_Restore();
    }
}

void MW::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(false))
        event->ignore();
    else
        event->accept();
}

// Return and Enter press the push button that has the focus, and the date
// button wherever no control takes them itself, as a dialog's default button
// does; a main window gets no such help from the toolkit, which offers it to
// dialogs only.
void MW::keyPressEvent(QKeyEvent *event)
{
    if (DefaultPushButton::pressForReturn(event, focusWidget(), PBGetDate))
        return;
    QMainWindow::keyPressEvent(event);
}

// The opening places the window by its client area and a design window bar;
// the frame the desktop really gives it is known only once it is shown.
void MW::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_shownBefore = true;
    if (m_fitWhenShown) {
        m_fitWhenShown = false;
        QueueFitToSettings();
    }
    // Another screen may offer another area: the window fits itself to it.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &MW::ScreenChanged, Qt::UniqueConnection);
    QMetaObject::invokeMethod(this, &MW::KeepOnScreen, Qt::QueuedConnection);
}

void MW::ScreenChanged(QScreen *screen)
{
    if (screen != m_fittedScreen)
        QueueFitToSettings();
}

void MW::KeepOnScreen()
{
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    // As a dialog is: its frame inside the area of the screen it is on.
    DialogFit::keepOnScreen(this);
}

bool MW::IsFittingsSize(const QSize &size) const
{
    // A window manager keeps a window inside the screen's available area,
    // frame and all, cutting a side it asked for longer.
    const QSize room = DialogFit::availableArea(this).size();
    const auto answers = [](int got, int asked, int most) { return got == asked || (got < asked && got >= most); };
    return std::any_of(m_askedSizes.cbegin(), m_askedSizes.cend(), [&](const QSize &asked) {
        return answers(size.width(), asked.width(), room.width()) && answers(size.height(), asked.height(), room.height());
    });
}

void MW::resizeEvent(QResizeEvent *event)
{
    // The window manager answers requests in the order they were made: the
    // answer to one is also the end of every request before it.
    if (event->spontaneous()) {
        const qsizetype answered = m_askedSizes.indexOf(event->size());
        if (answered > 0)
            m_askedSizes.remove(0, answered);
    }
    QMainWindow::resizeEvent(event);
    Event_Resized();
}
