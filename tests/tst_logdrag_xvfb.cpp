// The real program on a virtual X display, handled with real input (the XTEST
// extension) as a user would: text selected in the log and dragged slowly out
// of the log near its edge leaves no pointer grab behind, the keyboard still
// reaches a numeric field, and Ctrl+Q still quits.
#include "numeric/CEditNum.h"
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "support/TextDragChecks.h"
#include "support/XvfbChild.h"
#ifdef QUORVANE_HAVE_XTEST
#include "support/XTestInput.h"
#include "support/XTestScript.h"
#endif

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

constexpr const char *kChildArgument = "--drag-log-text";

#ifdef QUORVANE_HAVE_XTEST

// The child: the program's own start-up road. Once the window has painted,
// the script selects all of the log, drags the selection slowly out of the
// log near its edge, then reports whether the pointer can be grabbed, types
// into the first numeric field and presses Ctrl+Q.
int runChild(int argc, char **argv)
{
    XTestInput input;
    XTestScript script(input);
    return Startup::Run(argc, argv, [&input, &script] {
        if (!input.isOpen()) {
            XvfbChild::say(QStringLiteral("NOXTEST"));
            QCoreApplication::exit(4);
            return;
        }
        MW &window = MW::Instance();
        QPlainTextEdit *log = window.TextArea1;
        script.then(0, [log] { return log->toPlainText().contains(QStringLiteral("SliderV2 = ")); });
        script.selectAll(log);
        script.dragSelectionOut(log);
        script.typeDigit(window.CEditNum1->EF(), '7');
        script.quit();
        script.start();

        XvfbChild::endAfter(40000);
    });
}

#endif

} // namespace

class TestLogDragXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TextDragChecks::skipWithoutRealInput(); }

    void draggingLogTextOutLeavesInputWorking()
    {
        TextDragChecks::expectInputWorkingAfterDrag({QLatin1String(kChildArgument)}, 90000);
    }
};

int main(int argc, char *argv[])
{
#ifdef QUORVANE_HAVE_XTEST
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], kChildArgument) == 0)
            return runChild(argc, argv);
    }
#endif
    QApplication application(argc, argv);
    TestLogDragXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logdrag_xvfb.moc"
