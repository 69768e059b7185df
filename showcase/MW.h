#pragma once

#include <QMainWindow>
#include <QString>

class QPushButton;
class STText;
class TPB;
class TPUMenu;

// The application's main window, the showcase of the control kit. It shows
// the application's single menu bar; its close box asks the application
// whether to quit.
class MW : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr const char *Version = "2.0.5";

    static MW &Instance();

    explicit MW(QWidget *parent = nullptr);

    // The window's place and size; width and height are those of the client
    // area below the menu bar.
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

    TPB *PBCheckUpdate = nullptr;
    TPUMenu *TPUMenu1 = nullptr;
    STText *STEditTitle = nullptr;
    QPushButton *PBGetDate = nullptr;

    void Event_Open();
    // The window's answer to a close request; true keeps it open.
    bool Event_CancelClose(bool appQuitting);
    void DoResize();

public slots:
    void PBCheckUpdate_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int menuBarHeight() const;
};
