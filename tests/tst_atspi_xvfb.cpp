// The real program as a screen reader meets it on Linux: on a virtual X
// display, in a private D-Bus session with the accessibility bus, a pyatspi
// client (tests/atspi/main_window_client.py) lists the main window's controls
// with their roles, names and values, sets values and presses an arrow through
// the bus, and quits through the File menu. This test judges what it found.
#include "shell/App.h"
#include "support/XvfbChild.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The Python that python3-pyatspi is installed for, whatever comes first on the PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kClient = QStringLiteral(QUORVANE_ATSPI_DIR "/main_window_client.py");
const QString kExpectedMainWindow = QStringLiteral(QUORVANE_ATSPI_DIR "/expected-main-window.txt");

// at-spi2-core puts its launcher in /usr/libexec from Debian 12 on.
QString busLauncher()
{
    for (const QString &path : {QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                QStringLiteral("/usr/lib/at-spi2-core/at-spi-bus-launcher")}) {
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

bool pythonHasPyatspi()
{
    QProcess python;
    python.start(kPython, {QStringLiteral("-I"), QStringLiteral("-c"),
                           QStringLiteral("import importlib.util, sys; sys.exit(importlib.util.find_spec('pyatspi') is None)")});
    return python.waitForFinished(20000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// The lines of `output` that start with `kind`, without it.
QStringList linesOf(const QString &output, const QString &kind)
{
    QStringList found;
    const QString prefix = kind + u' ';
    for (const QString &line : output.split(u'\n')) {
        if (line.startsWith(prefix))
            found.append(line.mid(prefix.size()));
    }
    return found;
}

// The expected listing: its lines as the client prints them, "#" lines and
// blank lines left out, the window's title (which carries the version and
// build number) written as <title>.
QStringList expectedListing(const QString &path)
{
    const QString title = App::TitleText(App::MajorVersion(), App::MinorVersion(), App::BugVersion(),
                                         App::NonReleaseVersion());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            lines.append(QString(line).replace(QStringLiteral("<title>"), title));
    }
    return lines;
}

// Where two listings part, with the whole of the actual one, ready to be
// read or, when the change is meant, copied into the expected file.
QString listingDifference(const QStringList &actual, const QStringList &expected)
{
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return QStringLiteral("the listing differs at line %1:\n  expected: %2\n  actual:   %3\nactual listing:\n%4")
        .arg(at + 1)
        .arg(at < expected.size() ? expected[at] : QStringLiteral("(end)"),
             at < actual.size() ? actual[at] : QStringLiteral("(end)"), actual.join(u'\n'));
}

} // namespace

class TestAtspiXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *tool : {"xvfb-run", "dbus-run-session"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        if (busLauncher().isEmpty())
            QSKIP("at-spi-bus-launcher (at-spi2-core) is not installed");
        if (!pythonHasPyatspi())
            QSKIP("pyatspi is not installed for /usr/bin/python3 (python3-pyatspi)");
        if (!QFileInfo::exists(program()))
            QSKIP("the program is not built beside the tests");
    }

    void mainWindowThroughTheAccessibilityBus()
    {
        QTemporaryDir dir;
        const XvfbChild::Result run = XvfbChild::run(
            dir.path(),
            {QStringLiteral("dbus-run-session"), QStringLiteral("--"), kPython, QStringLiteral("-I"), kClient,
             QStringLiteral("--program"), program(), QStringLiteral("--launcher"), busLauncher(),
             QStringLiteral("--seconds"), QStringLiteral("90")},
            105000);
        const QString all = run.output + QStringLiteral("\n---- standard error:\n") + run.errors;
        QVERIFY2(run.finished, qPrintable(QStringLiteral("the session did not end\n") + all));
        QVERIFY2(linesOf(run.output, QStringLiteral("ERROR")).isEmpty(), qPrintable(all));

        const QStringList listing = linesOf(run.output, QStringLiteral("CONTROL"));
        const QStringList expected = expectedListing(kExpectedMainWindow);
        QVERIFY2(!expected.isEmpty(), qPrintable(kExpectedMainWindow + QStringLiteral(" cannot be read")));
        QVERIFY2(listing == expected, qPrintable(listingDifference(listing, expected)));

        // File > Quit, pressed through the bus, ends the program as a user's would.
        QCOMPARE(linesOf(run.output, QStringLiteral("EXIT")), QStringList{QStringLiteral("0")});
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, 0);
    }

private:
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane"); }
};

QTEST_GUILESS_MAIN(TestAtspiXvfb)

#include "tst_atspi_xvfb.moc"
