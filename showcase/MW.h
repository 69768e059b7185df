#pragma once

#include "platform/Date.h"

#include <QMainWindow>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class Canvas;
class CEditNum;
class CombiEditNumLR;
class CombiEditNumStd;
class CombiEditNumUD;
class CSliderH;
class CSliderV;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QScreen;
class QScrollArea;
class RoundButton;
class STText;
class STTextO;
class TPB;
class TPUMenu;

// The application's main window, the showcase of the control kit. It shows
// the application's single menu bar, configures and places one or more of
// every control of the kit, writes every value they report into its log and
// places them again whenever its size changes. Its close box asks the
// application whether to quit.
//
// Width and height are those of the client area below the menu bar, and the
// controls live in that area.
class MW : public QMainWindow
{
    Q_OBJECT

public:
    static MW &Instance();

    explicit MW(QWidget *parent = nullptr);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    QString Title() const { return windowTitle(); }
    void SetTitle(const QString &title) { setWindowTitle(title); }

    // The rows of TPUMenu1, separated by commas.
    QString StrList;
    // Where Canvas1 draws its picture, left and top alike.
    qint32 XTsk = 0;
    // The last value of CSliderV1 that was handled.
    qint32 LastValue = -10000;
    // The date and time the date dialog starts from; none before the opening.
    std::optional<Date> CurrentDate;

    // The controls, in creation order. The keyboard visits them in reading
    // order instead (see CreateControls0).
    TPB *PBCheckUpdate = nullptr;
    CEditNum *CEditNum1 = nullptr;
    CombiEditNumStd *CombiEditNumStd1 = nullptr;
    CombiEditNumUD *CombiEditNumUD1 = nullptr;
    CombiEditNumLR *CombiEditNumLR1 = nullptr;
    TPB *TPB1 = nullptr;
    TPUMenu *TPUMenu1 = nullptr;
    STTextO *STTextO1 = nullptr;
    STTextO *STTextO2 = nullptr;
    STTextO *STTextO3 = nullptr;
    STTextO *STTextO4 = nullptr;
    RoundButton *RoundButton2 = nullptr;
    STText *STText1 = nullptr;
    CSliderH *CSliderH1 = nullptr;
    CSliderH *CSliderH2 = nullptr;
    QPlainTextEdit *TextArea1 = nullptr;
    CSliderV *CSliderV1 = nullptr;
    CSliderV *CSliderV2 = nullptr;
    RoundButton *RoundButton1 = nullptr;
    STText *STEditTitle = nullptr;
    Canvas *Canvas1 = nullptr;
    QPushButton *PBGetDate = nullptr;

    // The widget that holds the controls. It fills the window's client area,
    // and scrolls inside it when the window is too small for its content.
    QWidget *Client() const { return m_client; }

    // Fits the window to the screen, configures and places every control and
    // writes the component versions into the log. Runs once, at creation.
    void Event_Open();
    // The window's answer to a close request; true keeps it open.
    bool Event_CancelClose(bool appQuitting);
    void Event_Resized();
    void Event_Resizing();
    void Event_Restore();
    // Places the controls for the current window size.
    void DoResize();
    // The component versions, as the first entry of the log.
    static QString ScanVersions();

    // Adds text at the end of the log and asks the log to repaint.
    void AppendToLog(const QString &text);

    // Where every control stands: read before a re-layout, written by it.
    struct Placement
    {
        QRect PBCheckUpdate;
        QRect CEditNum1;
        QRect CombiEditNumStd1;
        QRect CombiEditNumUD1;
        QRect CombiEditNumLR1;
        QRect TPB1;
        QRect TPUMenu1;
        QRect STTextO1;
        QRect STTextO2;
        QRect STTextO3;
        QRect STTextO4;
        QRect RoundButton2;
        QRect STText1;
        QRect CSliderH1;
        QRect CSliderH2;
        QRect TextArea1;
        QRect CSliderV1;
        QRect CSliderV2;
        QRect RoundButton1;
        QRect STEditTitle;
        QRect Canvas1;
        QRect PBGetDate;
    };
    // The controls' places for a window of the given client size, from their
    // current places and sizes: the right-hand column follows the right edge,
    // the bottom row the bottom and right edges, the log reaches down to the
    // bottom row and the canvas takes the room left of the log, and left of
    // the popup where the two share rows (400 at most).
    // A buttonHeight of 0 (no standard height known yet) keeps PBGetDate's.
    static Placement Relayout(const Placement &current, const QSize &window, qint32 buttonHeight);
    // The controls' places at the opening, for a window of the given client
    // size (the fitted size, before the window grows by 5), from the design
    // places and the sizes the configuration gave the controls. It differs
    // from Relayout: the numeric field stands 50 pixels left of the upper
    // knob, the log's title keeps its left, the log ends 20 pixels above the
    // lower knob's design place, the last two turned texts are placed too and
    // the date button keeps its height.
    static Placement OpeningPlacement(const Placement &configured, const QSize &window);

    // Whether places leave every control inside a client area of the given
    // size and clear of every other, with the log at least minLogHeight high.
    static bool IsClear(const Placement &p, const QSize &window, qint32 minLogHeight);
    // The smallest client size at which the re-layout of these places is
    // clear: below it the window's content scrolls instead of overlapping.
    // The smallest window, 64 x 64, when no size is clear.
    static QSize SmallestClearSize(const Placement &current, qint32 buttonHeight, qint32 minLogHeight);
    // The client's size in a window whose client area is `area`: the area
    // less the scroll bars it needs, but no smaller than `least`.
    static QSize ClientSize(const QSize &area, const QSize &least, qint32 scrollBarExtent);
    // The log's least height: five lines above its horizontal scroll bar.
    qint32 MinimumLogHeight() const;

    // The window's size after the opening fitted it to a screen's available
    // area, before the opening widens it; moveToTop when its top goes to 0.
    struct ScreenFit
    {
        qint32 Width = 0;
        qint32 Height = 0;
        bool MoveToTop = false;
    };
    static ScreenFit FitToScreen(const QSize &available, qint32 height);

    // The log's first shown line that brings lastLine into view in a viewport
    // of viewportHeight pixels with lines lineSpacing pixels apart; none when
    // lastLine is already within the first page.
    static std::optional<qint32> FirstShownLine(qint32 viewportHeight, double lineSpacing, qint32 lastLine);

    Placement CurrentPlacement() const;

public slots:
    void PBCheckUpdate_Action();
    void CEditNum1_ValueChanged(double value);
    void TPUMenu1_Change();
    void RoundButton2_ValueChanged(double value);
    void CSliderH1_ValueChanged(double value);
    void CSliderH2_ValueChanged(double value);
    void TextArea1_TextChange();
    void CSliderV1_ValueChanged(double value);
    void CSliderV2_ValueChanged(double value);
    void RoundButton1_ValueChanged(double value);
    void Canvas1_Paint(QPainter &g);
    void PBGetDate_Action();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    void OpenControls();
    void ActivateControls();
    void ApplyPlacement(const Placement &placement);
    // Writes "name = value" on a line of its own.
    void LogValue(const QString &name, double value, const QString &pattern);
    int menuBarHeight() const;
    // The one step that fits the window to the settings in force (the
    // desktop's font and palette, the screen, the language): the opening
    // ends with it, and every change of them runs it again, so the window
    // after a change is the window a fresh start with them shows.
    void FitToSettings();
    // The colours the window gives its log, over whatever palette is in force.
    void ApplyOwnColours();
    // The sizes that follow the desktop's font and the language but that no
    // control sets itself: the log's font, the date button's width and the
    // update button's standard height.
    void FitToFont();
    // The window's size grown toward the content's smallest clear size, as
    // far as the screen's available area allows.
    static QSize GrownToContent(const QSize &size, const QSize &least, const QSize &available);
    // One pass of the fitting step once the events at hand are handled,
    // however many ask.
    void QueueFitToSettings();
    // The window went to `screen`: fitted anew unless it was fitted there.
    void ScreenChanged(QScreen *screen);
    // Whether `size` is one the fitting step asked for, or what the desktop
    // made of one within the screen's available area.
    bool IsFittingsSize(const QSize &size) const;
    // Whether the log's last line is in view.
    bool LogShowsLastLine() const;
    // Moves the shown window, frame and all, into the screen's available
    // area where it overruns it, as far as its size allows.
    void KeepOnScreen();

    QScrollArea *m_scroll = nullptr;
    QWidget *m_client = nullptr;
    // Kept ready so that the canvas never loads a file while it paints.
    QPixmap m_tessik;
    bool m_fitQueued = false;
    bool m_shownBefore = false;
    // Settings changed while the window was hidden after it had been shown.
    bool m_fitWhenShown = false;
    // The sizes the fitting step asked for since the opening, oldest first,
    // that the window manager may still answer: a window whose size is none
    // of them, nor what the screen's bounds made of one, was sized by the
    // user and keeps that size, however late the user sized it. Empty until
    // the opening has fitted the window.
    QList<QSize> m_askedSizes;
    // The screen the window was last fitted on: a window shown first is told
    // of its screen, which is no move.
    QScreen *m_fittedScreen = nullptr;
    // Every Height() needs the menu bar's height, and measuring it lays the
    // bar out: it is measured once and again only when the bar changes.
    mutable std::optional<int> m_menuBarHeight;
};
