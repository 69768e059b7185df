#pragma once

#include "kit/FittedDialog.h"

class QFontMetrics;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about box: the product picture, the local network address, the long
// version, the legal notice, a description, and links to the maker's web site
// and mail address. It fills and arranges itself at every showing.
class AboutDlg : public FittedDialog
{
    Q_OBJECT

public:
    static AboutDlg &Instance();

    explicit AboutDlg(QWidget *parent = nullptr);

    // The window it is opened from becomes its parent (see OpenerWindow).
    int ShowModal(QWidget *opener = nullptr);

    QPushButton *PBOk = nullptr;
    QLabel *STCopyright = nullptr;
    QLabel *STVersion = nullptr;
    QLabel *STLocalIP = nullptr;
    QLabel *ImageWell1 = nullptr;
    QLabel *STUpdate = nullptr;
    QLabel *STURL = nullptr;
    QPlainTextEdit *EFAbout = nullptr;
    QLabel *STemailTo = nullptr;
    QLabel *STmailName = nullptr;
    QLabel *STSystem = nullptr;
    QLabel *STSystemName = nullptr;

    void Event_Open();
    // Runs once per showing, before the box is shown.
    void Event_Activate();
    void Init();

    // The address line: the caption and the address on one line when they
    // fit `width` pixels, else the address on a line of its own.
    static QString AddressLine(const QString &caption, const QString &address, const QFontMetrics &metrics,
                               int width);

    // What a reader hears of a link: its text, then what it is for, as the
    // caption above it reads (without its colon).
    static QString LinkName(const QString &link, const QString &caption, int language);

    // A press on a link label opens its address and leaves the press unclaimed.
    bool STURL_MouseDown(int x, int y);
    bool STmailName_MouseDown(int x, int y);

public slots:
    void PBOk_Action();

public:
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The texts the language in force gives the box.
    void relabel() override;
    // The places, the address line and the box's height at the desktop's font.
    void fitToSettings() override;

private:
    // Every control at its design place and text size, at the desktop's font.
    void placeForFont();
    // The panel's own colours over the palette in force.
    void keepOwnColours();
};
