#pragma once

#include "dialogs/PageLoader.h"

#include "kit/FittedDialog.h"

#include <QHash>
#include <QList>
#include <QString>

class HTMLViewer;
class QFontMetrics;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class TPB;

// The update dialog: waits for the description page of the newest version
// with a blinking text, a one-second timer and a time-out question, reads the
// newest version from the page title and compares it with the application's
// own, then offers the newer version, reports that the application is up to
// date, closes without a word, or shows the page with its address. One
// instance, created hidden at first use and only hidden afterwards, so its
// state survives between checks.
class UpdateDlg : public FittedDialog
{
    Q_OBJECT

public:
    // The outcome of comparing two version texts, without any message.
    struct VersionComparison {
        bool Valid = false;
        bool Newer = false;
    };

    // A version field of more digits is no version field.
    static constexpr int MaxVersionDigits = 9;
    // The longest line of a message box that shows text from the web.
    static constexpr int MaxBoxLine = PageLoader::MaxMessageLength;

    static UpdateDlg &Instance();

    explicit UpdateDlg(QWidget *parent = nullptr);

    // Shows the dialog modally; returns when it has hidden itself.
    // The window it is opened from becomes its parent (see OpenerWindow).
    int ShowModal(QWidget *opener = nullptr);
    // Window sizes set in code; a change re-lays the dialog out (Event_Resized).
    void SetHeight(int height);
    void SetWidth(int width);

    void Event_Open();
    // Runs once per showing, before the dialog is shown: starts the wait afresh.
    void Event_Activate();
    void Event_Resized();
    // The small layout a check opens with: every control hidden, the status
    // line at the top and the height for it, from the design's places.
    void LayOutForCheck();
    // Places the buttons, the label and the web view against the bottom edge.
    void Resize();
    void DoAbort();

    // Whether Current is older than Newest. A pair of the wrong form is told
    // in a message box and makes Valid false; a valid pair re-lays out the dialog.
    bool IsVersionLessThan(const QString &Current, const QString &Newest, bool &Valid);

    // The comparison itself: both texts have exactly three fields, compared
    // as whole numbers from the left; a field is read from its start as Val
    // does, and more than MaxVersionDigits digits make it no version field.
    static VersionComparison CompareVersions(const QString &current, const QString &newest);
    // The message for a pair of the wrong form, in the current language; the
    // newest version is cut so that the message stays within one box line.
    static QString BadVersionsMessage(const QString &current, const QString &newest);
    // `text` cut so that before + text + after fits `width` pixels in `metrics`.
    static QString CutToWidth(const QString &before, const QString &text, const QString &after,
                              const QFontMetrics &metrics, int width);

    // The version a page title names, empty when it names none.
    static QString VersionFromTitle(const QString &title);
    // Whether a text taken from a title counts as a version.
    static bool IsVersion(const QString &lastVersion);

    QString WebAdress;
    bool NoError = false;
    bool VersionFound = false;
    QString LastVersion;
    QString ActualVersion;
    bool IsOk = false;
    qint32 NumberOfTry = 0;

    HTMLViewer *HTMLViewer1 = nullptr;
    QPushButton *PBNo = nullptr;
    QPushButton *PBYes = nullptr;
    QPushButton *PBOk = nullptr;
    QLabel *STProgramIsUpdate = nullptr;
    QProgressBar *ProgBarURL = nullptr;
    TPB *PBAbort = nullptr;
    QTimer *TimerUpdate = nullptr;

public slots:
    void HTMLViewer1_DocumentComplete(const QString &address);
    void HTMLViewer1_Error(int code, const QString &message);
    void HTMLViewer1_TitleChanged(const QString &title);
    void PBNo_Action();
    void PBYes_Action();
    void PBOk_Action();
    void PBAbort_Action();
    void TimerUpdate_Action();

public:
    void setVisible(bool visible) override;
    void reject() override;

protected:
    // No button is the default: Return presses the button that has the focus.
    void keyPressEvent(QKeyEvent *event) override;
    // The layouts this check has gone through, again, at the desktop's font.
    void fitToSettings() override;
    void placeAsOpening() override;

private:
    // Centred on the main screen for `openingWidth`, at the same top.
    void centreOnScreen(int openingWidth);

    // The layouts a check goes through after the small one, in order.
    enum class Step { Waiting, Completed, Compared, Offer, UpToDate, Address };

    // The design's places, fonts and standard heights at the desktop's font.
    void placeForFont();
    void layOutSmall();
    void layOutWaiting();
    void layOutCompleted();
    // Shows or hides a control as a layout does; while the layouts are gone
    // through again only what they would show counts, and nothing changes
    // on screen.
    void setShown(QWidget *control, bool shown);
    bool shownInLayout(const QWidget *control) const;
    // The size the controls are laid out in; the dialog itself may be
    // smaller on a small screen, where it scrolls.
    int contentWidth() const;
    int contentHeight() const;
    void applySize(int width, int height);
    void setLabelTextSize(int pixels);
    // Raises the status line, where it must, clear of the shown buttons.
    void keepStatusAboveButtons();
    void layOutBelowWebView();
    void showOffer();
    void showUpToDate();
    void showAddress();
    // Shows one of the check's message boxes. One box at a time: a load
    // error told while a box is up waits for it to close, and the wait's
    // clock stands still meanwhile.
    int showMessage(const QString &text, int code = 0, const QString &title = QString());

    // True from the activation until the page has given a version or the
    // dialog has hidden: the time-out question only means something then.
    bool m_waiting = false;
    // True from the activation until the dialog hides: a check has ended when
    // its dialog is gone, and nothing the web view still reports belongs to it.
    bool m_checking = false;

    // True while one of the check's message boxes is up.
    bool m_messageUp = false;
    // A load error that came while a box was up, told once it closes.
    QString m_heldError;

    QList<Step> m_steps;
    // The content's width when this check began, in the design's pixels:
    // each offer or address shown adds to it, up to the design's bound.
    int m_checkWidth = 570;
    // Whether this showing began with the small layout of a check.
    bool m_laidOutForCheck = false;
    bool m_refitting = false;
    QHash<const QWidget *, bool> m_planned;
};
