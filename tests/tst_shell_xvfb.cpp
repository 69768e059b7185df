// The real program on a virtual X display: it starts with an empty
// configuration folder, shows its titled main window without loading the
// network or print libraries, writes its preferences file, stays up, and ends
// cleanly through File > Quit.
#include "shell/App.h"
#include "shell/MainMenuBar.h"
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "support/ShellFixture.h"
#include "support/XvfbChild.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>


namespace {

constexpr const char *kChildArgument = "--run-real-startup";

// The child: the program's own start-up road, with a hook that reports what
// the user sees and then chooses File > Quit as a user would.
int runChild(int argc, char **argv)
{
    return Startup::Run(argc, argv, [] {
        QTimer::singleShot(3000, [] {
            MW &window = MW::Instance();
            XvfbChild::say(QStringLiteral("PLATFORM:") + QGuiApplication::platformName());
            XvfbChild::say(QStringLiteral("VISIBLE:%1").arg(window.isVisible() ? 1 : 0));
            XvfbChild::say(QStringLiteral("TITLE:") + window.windowTitle());
            if (QAction *quit = MainMenuBar::Instance().findChild<QAction *>(QStringLiteral("FileQuit")))
                quit->trigger();
        });
        XvfbChild::endAfter(20000);
    });
}

} // namespace

class TestShellXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("xvfb-run is not installed");
    }

    void realStartUpQuitsThroughFileQuit()
    {
        QTemporaryDir dir;
        const QString configHome = dir.path() + QStringLiteral("/config");
        const XvfbChild::Result run =
            XvfbChild::runSelf(dir.path(), {QLatin1String(kChildArgument)}, 60000, QStringLiteral("fr_FR.UTF-8"));
        QVERIFY2(run.finished, "the program did not end");
        const QString &output = run.output;
        const QString &errors = run.errors;

        QVERIFY2(output.contains(QStringLiteral("PLATFORM:xcb")), qPrintable(output + errors));
        QVERIFY2(output.contains(QStringLiteral("VISIBLE:1")), qPrintable(output));
        const QString title = App::TitleText(App::MajorVersion(), App::MinorVersion(), App::BugVersion(),
                                             App::NonReleaseVersion());
        QVERIFY2(output.contains(QStringLiteral("TITLE:") + title + u'\n'), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("TIMEOUT")), qPrintable(output));
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, 0);

        // French system, no preferences file: the automatic language is French.
        const QStringList expected = {"PrefsVersion", "3", "Ref Length", "135.00000", "Units", "0", "Langage", "1",
                                      "Orientation", "1", "CheckAtStart", "false", "1"};
        QCOMPARE(ShellFixture::readLines(configHome + QStringLiteral("/Maravell/MacPrefsQuorvane.txt")), expected);
    }

    void realBinaryStaysUpWithItsTitledWindow()
    {
        const QString binary = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane");
        if (!QFileInfo::exists(binary))
            QSKIP("the program is not built beside the tests");
        if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QSKIP("xwininfo is not installed");
        QTemporaryDir dir;
        const QString configHome = dir.path() + QStringLiteral("/config");
        QDir().mkpath(dir.path() + QStringLiteral("/runtime"));
        QFile::setPermissions(dir.path() + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString title = App::TitleText(App::MajorVersion(), App::MinorVersion(), App::BugVersion(),
                                             App::NonReleaseVersion());
        // Start the program, wait for its window on the display, check it is
        // still running a moment later and which of the large libraries it
        // has loaded, then end it.
        const QString script = QStringLiteral(
            "\"$1\" & pid=$!; "
            "for i in $(seq 1 60); do xwininfo -root -tree | grep -qF \"\\\"$2\\\"\" && break; sleep 0.5; done; "
            "sleep 1; xwininfo -root -tree; "
            "grep -o 'libQt6Network[^ ]*\\|libQt6PrintSupport[^ ]*\\|libquorvane_network[^ ]*\\|libquorvane_printing[^ ]*' "
            "/proc/$pid/maps | sort -u "
            "| sed 's/^/LOADED:/'; "
            "if kill -0 $pid 2>/dev/null; then echo ALIVE; fi; kill $pid; wait $pid 2>/dev/null; exit 0");
        QProcess child;
        child.setProcessEnvironment(XvfbChild::environment(configHome, dir.path() + QStringLiteral("/runtime"), QStringLiteral("fr_FR.UTF-8")));
        child.start(QStringLiteral("xvfb-run"), XvfbChild::xvfbArguments() << QStringLiteral("sh") << QStringLiteral("-c")
                                                                << script << QStringLiteral("sh") << binary << title);
        QVERIFY(child.waitForStarted(10000));
        QVERIFY2(child.waitForFinished(60000), "the display session did not end");
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(output.contains(QStringLiteral("ALIVE")), qPrintable(output));
        QVERIFY2(output.contains(u'"' + title + u'"'), qPrintable(output));
        // The network and the printers wait for their first use (no update
        // check at start in a fresh configuration).
        QVERIFY2(!output.contains(QStringLiteral("LOADED:")), qPrintable(output));
        QCOMPARE(ShellFixture::readLines(configHome + QStringLiteral("/Maravell/MacPrefsQuorvane.txt")).size(), 13);
    }
};

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], kChildArgument) == 0)
            return runChild(argc, argv);
    }
    QApplication application(argc, argv);
    TestShellXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shell_xvfb.moc"
