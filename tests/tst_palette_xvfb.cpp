// The real program on a virtual X display in a dark desktop scheme, set the
// way a desktop without its own Qt integration sets it: qt6ct with its
// "darker" colours. On the screen every text and mark the controls draw in a
// colour the program does not set reads against the dark window, and a change
// of the palette while the program runs shows on the screen at once.
#include "kit/KitColours.h"
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "support/InkContrast.h"
#include "support/Qt6ctRun.h"
#include "support/XvfbChild.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr const char *kChildArgument = "--run-in-dark-scheme";

// The demonstration's own magenta and red texts, and the log's white on dark
// green, which it keeps in every scheme; its blue sample text is measured as
// any text.
const QList<InkContrast::OwnColour> kOwnColours{
    {QStringLiteral("TextArea1"), QColor(0xFF, 0xFF, 0xFF)},
    {QStringLiteral("STTextO3"), QColor(0xFF, 0x00, 0xFF)},
    {QStringLiteral("STTextO4"), QColor(0xFF, 0x00, 0x00)},
};

// What the screen shows of the main window, measured; one line per finding.
void sayMeasures(const QString &round)
{
    QWidget &window = MW::Instance();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    // The measure works in logical pixels; on a scaled screen each logical
    // pixel takes the colour of one device pixel it covers, never a blend.
    const QImage screen = shot.toImage()
                              .scaled(shot.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const QList<InkContrast::Measure> measures =
        InkContrast::measure(&window, screen, window.mapToGlobal(QPoint(0, 0)), kOwnColours);
    XvfbChild::say(QStringLiteral("%1 WINDOW:%2").arg(round, QApplication::palette().color(QPalette::Window).name()));
    XvfbChild::say(QStringLiteral("%1 MEASURED:%2").arg(round).arg(measures.size()));
    for (const InkContrast::Measure &m : measures) {
        XvfbChild::say(QStringLiteral("%1 %2:%3 %4 %5")
                           .arg(round, m.passes() ? QStringLiteral("PASS") : QStringLiteral("FAIL"), m.what)
                           .arg(m.ratio, 0, 'f', 2)
                           .arg(m.ink.name()));
    }
}

int runChild(int argc, char **argv)
{
    return Startup::Run(argc, argv, [] {
        const auto logText = [] { return MW::Instance().TextArea1->toPlainText(); };
        XvfbChild::whenReady([logText] { return logText().contains(QStringLiteral("SliderV2 = ")); }, [] {
            // The first paint's reports come right after it, and what their
            // handlers change is painted in the update that follows.
            QTest::qWait(200);
            sayMeasures(QStringLiteral("DARK"));
            // The desktop changes its scheme while the program runs.
            QApplication::setPalette(InkContrast::highContrastPalette());
            QTest::qWait(300);
            sayMeasures(QStringLiteral("LIVE"));
            QCoreApplication::exit(0);
        });
        XvfbChild::endAfter(30000);
    });
}

} // namespace

class TestPaletteXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString missing = Qt6ctRun::missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
    }

    void darkSchemeReadsOnTheScreen()
    {
        QTemporaryDir dir;
        const QString config = Qt6ctRun::appearance(Qt6ctRun::darkerScheme());
        const XvfbChild::Result run =
            Qt6ctRun::runSelf(dir.path(), config, {QLatin1String(kChildArgument)}, 90000);
        QVERIFY2(run.finished, "the program did not end");
        QVERIFY2(!run.output.contains(QStringLiteral("TIMEOUT")), qPrintable(run.output + run.errors));
        QCOMPARE(run.exitCode, 0);

        const QStringList lines = run.output.split(u'\n');
        const auto value = [&lines](const QString &key) { return Qt6ctRun::valueOf(lines, key); };
        // The scheme reached the program: its window is the scheme's.
        QCOMPARE(value(QStringLiteral("DARK WINDOW:")), QStringLiteral("#222020"));
        QCOMPARE(value(QStringLiteral("LIVE WINDOW:")), QStringLiteral("#000000"));
        QVERIFY2(value(QStringLiteral("DARK MEASURED:")).toInt() >= 20, qPrintable(run.output));
        QVERIFY2(value(QStringLiteral("LIVE MEASURED:")).toInt() >= 20, qPrintable(run.output));
        const QStringList failing = lines.filter(QStringLiteral(" FAIL:"));
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join(u'\n')));
        // The rulers were drawn anew in the new palette's text colour.
        for (const QString &line : lines.filter(QStringLiteral("LIVE PASS:")).filter(QStringLiteral(" ruler ")))
            QVERIFY2(line.endsWith(QStringLiteral("#ffffff")), qPrintable(line));
        QVERIFY(!lines.filter(QStringLiteral("LIVE PASS:")).filter(QStringLiteral(" ruler ")).isEmpty());
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestPaletteXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_palette_xvfb.moc"
