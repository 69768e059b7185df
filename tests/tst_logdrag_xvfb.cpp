// The real program on a virtual X display, handled with real input (the XTEST
// extension) as a user would: text selected in the log and dragged slowly out
// of the log near its edge leaves no pointer grab behind, the keyboard still
// reaches a numeric field, and Ctrl+Q still quits.
#include "numeric/CEditNum.h"
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "support/XvfbChild.h"
#ifdef QUORVANE_HAVE_XTEST
#include "support/XTestInput.h"
#endif

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr const char *kChildArgument = "--drag-log-text";

#ifdef QUORVANE_HAVE_XTEST

// One step of the user's script: it runs after its pause and, when it returns
// false, is tried again a little later (for a few seconds at most).
struct Step
{
    int pauseMs = 0;
    std::function<bool()> run;
};

// The steps run one after another from the event loop, so the program handles
// the input of each before the next; a drag's own event loop runs them too.
void runSteps(const std::shared_ptr<std::vector<Step>> &steps, std::size_t index, int tries = 0)
{
    if (index >= steps->size())
        return;
    QTimer::singleShot(tries == 0 ? (*steps)[index].pauseMs : 50, qApp, [steps, index, tries] {
        if ((*steps)[index].run() || tries >= 100)
            runSteps(steps, index + 1);
        else
            runSteps(steps, index, tries + 1);
    });
}

// The child: the program's own start-up road. Once the window has painted,
// the script clicks into the log, selects all of it with Ctrl+A, presses on
// the selection 5 pixels inside the log's left edge and drags out of the log
// two pixels every 30 ms, releases, then reports whether the pointer can be
// grabbed, clicks the first numeric field, types into it and presses Ctrl+Q.
int runChild(int argc, char **argv)
{
    XTestInput input;
    const auto steps = std::make_shared<std::vector<Step>>();
    return Startup::Run(argc, argv, [&input, steps] {
        if (!input.isOpen()) {
            XvfbChild::say(QStringLiteral("NOXTEST"));
            QCoreApplication::exit(4);
            return;
        }
        MW &window = MW::Instance();
        QPlainTextEdit *log = window.TextArea1;
        QLineEdit *field = window.CEditNum1->EF();
        const auto painted = [log] { return log->toPlainText().contains(QStringLiteral("SliderV2 = ")); };
        steps->push_back({0, painted});

        const auto click = [&input](const QPoint &at) {
            input.moveTo(at);
            input.pressButton();
            input.releaseButton();
        };
        steps->push_back({200, [log, click] {
                              click(log->viewport()->mapToGlobal(log->viewport()->rect().center()));
                              return true;
                          }});
        steps->push_back({200, [&input] { return input.tapKey('a', XTestInput::kControlL); }});
        steps->push_back({0, [log] { return log->textCursor().hasSelection(); }});

        const auto pressAt = std::make_shared<QPoint>();
        steps->push_back({200, [log, pressAt, &input] {
                              XvfbChild::say(QStringLiteral("SELECTED:%1").arg(log->textCursor().selectedText().size()));
                              *pressAt = log->viewport()->mapToGlobal(QPoint(5, log->viewport()->height() / 2));
                              input.moveTo(*pressAt);
                              return true;
                          }});
        steps->push_back({100, [&input] {
                              input.pressButton();
                              return true;
                          }});
        // From 5 pixels inside the edge to 20 pixels outside it.
        for (int dx = 2; dx <= 26; dx += 2) {
            steps->push_back({30, [pressAt, dx, &input] {
                                  input.moveTo(*pressAt - QPoint(dx, 0));
                                  return true;
                              }});
        }
        steps->push_back({30, [&input] {
                              input.releaseButton();
                              return true;
                          }});
        // Long enough for a drag left running to start again from the log.
        steps->push_back({1000, [&input] {
                              XvfbChild::say(QStringLiteral("GRABFREE:%1").arg(input.canGrabPointer() ? 1 : 0));
                              return true;
                          }});

        steps->push_back({0, [field, click] {
                              click(field->mapToGlobal(field->rect().center()));
                              return true;
                          }});
        steps->push_back({300, [&input] {
                              return input.tapKey('a', XTestInput::kControlL) && input.tapKey('7');
                          }});
        steps->push_back({0, [field] { return field->text() == QStringLiteral("7"); }});
        steps->push_back({0, [field, &input] {
                              XvfbChild::say(QStringLiteral("FIELD:") + field->text());
                              return input.tapKey('q', XTestInput::kControlL);
                          }});
        runSteps(steps, 0);

        XvfbChild::endAfter(40000);
    });
}

#endif

} // namespace

class TestLogDragXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef QUORVANE_HAVE_XTEST
        QSKIP("the XTEST client library (libxcb-xtest) was not found when building");
#endif
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("xvfb-run is not installed");
    }

    void draggingLogTextOutLeavesInputWorking()
    {
        QTemporaryDir dir;
        const XvfbChild::Result run = XvfbChild::runSelf(dir.path(), {QLatin1String(kChildArgument)}, 90000);
        QVERIFY2(run.finished, "the program did not end");
        const QString &output = run.output;
        const QString all = output + run.errors;

        QVERIFY2(!output.contains(QStringLiteral("NOXTEST")), "the virtual display has no XTEST extension");
        QVERIFY2(output.contains(QStringLiteral("SELECTED:")), qPrintable(all));
        QVERIFY2(!output.contains(QStringLiteral("SELECTED:0")), qPrintable(all));
        // (a) Nobody holds the pointer once the button is up.
        QVERIFY2(output.contains(QStringLiteral("GRABFREE:1")), qPrintable(all));
        // (b) The keys reach the field the user clicked.
        QVERIFY2(output.contains(QStringLiteral("FIELD:7\n")), qPrintable(all));
        // (c) Ctrl+Q ends the program, well before its own time limit.
        QVERIFY2(!output.contains(QStringLiteral("TIMEOUT")), qPrintable(all));
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, 0);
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
