// The real program on a virtual X display, handled with real input (the XTEST
// extension) as a user would: text selected in a dialog's text view (the
// about box's text, the update check's page) and dragged slowly out of the
// view near its edge leaves no pointer grab behind, the dialog still closes
// from its button, the keyboard still reaches a numeric field, and Ctrl+Q
// still quits.
#include "dialogs/AboutDlg.h"
#include "dialogs/HTMLViewer.h"
#include "dialogs/UpdateDlg.h"
#include "kit/TPB.h"
#include "numeric/CEditNum.h"
#include "shell/MainMenuBar.h"
#include "shell/MenuItems.h"
#include "shell/NetworkInfo.h"
#include "shell/Startup.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "support/LoopbackSite.h"
#include "support/TextDragChecks.h"
#include "support/XvfbChild.h"
#ifdef QUORVANE_HAVE_XTEST
#include "support/XTestInput.h"
#include "support/XTestScript.h"
#endif

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

constexpr const char *kChildArgument = "--drag-dialog-text";
const QString kAboutBox = QStringLiteral("about");
const QString kUpdateCheck = QStringLiteral("update");

#ifdef QUORVANE_HAVE_XTEST

// Release notes whose title names no version: the update check shows the
// page with its address and its Abort button, and waits on.
LoopbackSite::Page releaseNotes()
{
    QByteArray body;
    for (int i = 1; i <= 12; ++i)
        body += "<p>Change " + QByteArray::number(i) + ": the controls keep their values and their pictures.</p>";
    return LoopbackSite::htmlPage("Release notes", body);
}

// The child: the program's own start-up road, its site on a loopback server
// of the child's own. Once the main window has painted, the script opens the
// dialog as a user does (Help > About, or the Check Update button), selects
// all of its text view, drags the selection slowly out of the view near its
// edge, reports whether the pointer can be grabbed, presses the dialog's
// button and reports whether the dialog is still open, then types into the
// first numeric field and presses Ctrl+Q.
int runChild(int argc, char **argv, const QString &dialogName)
{
    XTestInput input;
    XTestScript script(input);
    std::unique_ptr<LoopbackSite> site;
    return Startup::Run(argc, argv, [&input, &script, &site, dialogName] {
        if (!input.isOpen()) {
            XvfbChild::say(QStringLiteral("NOXTEST"));
            QCoreApplication::exit(4);
            return;
        }
        // The server goes while the event loop it answers from is still there.
        site = std::make_unique<LoopbackSite>();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&site] { site.reset(); });
        site->setPage(QStringLiteral("/Contents/Quorvane/DescriptionQuorvane.html"), releaseNotes());
        // The language is applied again, as start-up does, so that every
        // address follows the site.
        ZizavBasic::setSiteRootForTests(site->root());
        ZizavBasic::SetLangage();
        NetworkInfo::setConnectedForTests(true);

        MW &window = MW::Instance();
        script.then(0, [&window] { return window.TextArea1->toPlainText().contains(QStringLiteral("SliderV2 = ")); });

        QDialog *dialog = nullptr;
        QAbstractScrollArea *view = nullptr;
        QPushButton *button = nullptr;
        if (dialogName == kAboutBox) {
            AboutDlg &about = AboutDlg::Instance();
            dialog = &about;
            view = about.EFAbout;
            button = about.PBOk;
            MainMenuBar &bar = MainMenuBar::Instance();
            QMenu *help = AideMenu()->menu();
            script.click(200, [&bar, help] { return bar.mapToGlobal(bar.actionGeometry(help->menuAction()).center()); });
            script.then(0, [help] { return help->isVisible(); });
            script.click(200, [help] { return help->mapToGlobal(help->actionGeometry(AideApropos()).center()); });
            script.then(0, [&about] { return about.isVisible() && !about.EFAbout->toPlainText().isEmpty(); });
        } else {
            UpdateDlg &update = UpdateDlg::Instance();
            dialog = &update;
            view = update.HTMLViewer1;
            button = update.PBAbort;
            script.click(200, [&window] {
                return window.PBCheckUpdate->mapToGlobal(window.PBCheckUpdate->rect().center());
            });
            script.then(0, [&update] {
                return update.isVisible() && update.HTMLViewer1->isVisible() && update.PBAbort->isVisible()
                       && update.HTMLViewer1->toPlainText().contains(QStringLiteral("Change 12"));
            });
        }
        script.selectAll(view);
        script.dragSelectionOut(view);
        script.click(0, [button] { return button->mapToGlobal(button->rect().center()); });
        script.then(0, [dialog] { return !dialog->isVisible(); });
        script.then(0, [dialog] {
            XvfbChild::say(QStringLiteral("DIALOGOPEN:%1").arg(dialog->isVisible() ? 1 : 0));
            return true;
        });
        script.typeDigit(window.CEditNum1->EF(), '7');
        script.quit();
        script.start();

        XvfbChild::endAfter(30000);
    });
}

#endif

} // namespace

class TestDialogTextDragXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TextDragChecks::skipWithoutRealInput(); }

    void draggingTextOutLeavesInputWorking_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("about box's text") << kAboutBox;
        QTest::newRow("update check's page view") << kUpdateCheck;
    }

    void draggingTextOutLeavesInputWorking()
    {
        QFETCH(QString, dialog);
        // The dialog's button still closes it.
        TextDragChecks::expectInputWorkingAfterDrag({QLatin1String(kChildArgument), dialog}, 50000,
                                                    {QStringLiteral("DIALOGOPEN:0")});
    }
};

int main(int argc, char *argv[])
{
#ifdef QUORVANE_HAVE_XTEST
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], kChildArgument) == 0)
            return runChild(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
    }
#endif
    QApplication application(argc, argv);
    TestDialogTextDragXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogtextdrag_xvfb.moc"
