// The main window fits the screen it stands on, on a desktop of two screens
// of different sizes: opened on the small one it fits the small one, moved
// onto the large one it takes the size a fresh start there gives it, and
// moved back it fits the small one again. The fresh start on the large
// screen is this program run again with the large screen first. What is
// placed at opening, the main window and the update dialog, is centred on
// the screen the main window stands on.
#include "dialogs/UpdateDlg.h"
#include "platform/InstanceRegistry.h"
#include "platform/Screen.h"
#include "platform/Screen_p.h"
#include "shell/App.h"
#include "showcase/MW.h"
#include "support/ShellFixture.h"
#include "support/WindowSettle.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

constexpr const char *kFreshArgument = "--fresh-start";

const QRect kSmall(0, 0, 600, 420);
const QRect kLarge(600, 0, 1300, 900);

// The two screens as the offscreen platform takes them from its
// configuration; the first one named is the first screen.
QString writeConfiguration(const QString &folder, bool largeFirst)
{
    const QString path = folder + (largeFirst ? QStringLiteral("/large-first.json") : QStringLiteral("/small-first.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const auto screen = [](const char *name, const QRect &r) {
        return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,
            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
            .arg(QLatin1String(name))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    const QString first = screen("first", largeFirst ? kLarge : kSmall);
    const QString second = screen("second", largeFirst ? kSmall : kLarge);
    file.write(QStringLiteral(R"({"screens": [%1, %2]})").arg(first, second).toUtf8());
    return path;
}

QScreen *screenAt(const QRect &place)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry() == place)
            return screen;
    }
    return nullptr;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Opens the program on the first screen, the real one, and waits until the
// window has fitted itself there.
std::unique_ptr<ShellFixture> openOnFirstScreen()
{
    auto fixture = std::make_unique<ShellFixture>();
    Screen::setAvailableGeometry(std::nullopt);
    ShellFixture::openApplication();
    MW::Instance().show();
    settle(MW::Instance());
    return fixture;
}

int runFresh(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto fixture = openOnFirstScreen();
    std::printf("SIZE:%s\n", qPrintable(sizeText(MW::Instance().size())));
    std::fflush(stdout);
    return 0;
}

} // namespace

class TestMWScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;

    static MW &window() { return MW::Instance(); }

    // Moves the window onto `screen`, as the user or the desktop does: the
    // offscreen platform tells no window of the screen its place is on, as a
    // desktop's does, so the window is told here.
    static void moveTo(QScreen *screen)
    {
        const QRect area = screen->availableGeometry();
        window().windowHandle()->setFramePosition(area.topLeft() + QPoint(10, 10));
        QTRY_COMPARE_WITH_TIMEOUT(window().frameGeometry().topLeft(), area.topLeft() + QPoint(10, 10), 30000);
        window().windowHandle()->setScreen(screen);
        QCOMPARE(window().screen(), screen);
        settle(window());
    }

    // Where the window fits the small screen: inside its area, frame and all.
    static void requireInside(const QRect &area)
    {
        const QRect frame = window().frameGeometry();
        QVERIFY2(frame.width() <= area.width() && frame.height() <= area.height(),
                 qPrintable(QStringLiteral("%1 on %2").arg(sizeText(frame.size()), sizeText(area.size()))));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(screenAt(kSmall));
        QVERIFY(screenAt(kLarge));
        m_fixture = openOnFirstScreen();
        QCOMPARE(QGuiApplication::primaryScreen(), screenAt(kSmall));
        QCOMPARE(window().screen(), screenAt(kSmall));
    }

    void cleanupTestCase() { m_fixture.reset(); }

    void fitsTheScreenItStandsOn()
    {
        QScreen *small = screenAt(kSmall);
        QScreen *large = screenAt(kLarge);
        requireInside(small->availableGeometry());
        const QSize onSmall = window().size();

        QProcess fresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + qEnvironmentVariable("QUORVANE_LARGE_FIRST"));
        fresh.setProcessEnvironment(environment);
        fresh.start(QCoreApplication::applicationFilePath(), {QLatin1String(kFreshArgument)});
        QVERIFY(fresh.waitForFinished(120000));
        QCOMPARE(fresh.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(fresh.readAllStandardOutput());
        const QString freshSize = output.section(QStringLiteral("SIZE:"), 1).trimmed();
        QVERIFY2(!freshSize.isEmpty(), qPrintable(output));
        QVERIFY2(freshSize != sizeText(onSmall), qPrintable(freshSize));

        moveTo(large);
        QCOMPARE(sizeText(window().size()), freshSize);
        moveTo(small);
        requireInside(small->availableGeometry());
        QCOMPARE(window().size(), onSmall);
    }

    // The opening step run with the window on the large screen: centred
    // there across, and left at the centred height, as the large screen
    // holds it whole.
    void openingCentresOnTheWindowsScreen()
    {
        QScreen *large = screenAt(kLarge);
        moveTo(large);
        ShellFixture::openApplication();
        settle(window());
        const QRect area = large->availableGeometry();
        const QRect placed = window().geometry();
        const QPoint centred =
            App::CentredPosition(area, window().Width(), window().Height(), App::Instance().WindowBarHeight);
        QVERIFY2(area.contains(window().frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3").arg(placed.x()).arg(placed.y()).arg(sizeText(placed.size()))));
        QCOMPARE(placed.topLeft(), centred);
        QCOMPARE(window().screen(), large);
        moveTo(screenAt(kSmall));
    }

    // The update dialog, made while the main window stands on the large
    // screen, is centred across that screen.
    void updateDialogCentresOnTheWindowsScreen()
    {
        QVERIFY(!existingInstance<UpdateDlg>());
        QScreen *large = screenAt(kLarge);
        moveTo(large);
        QApplication::setActiveWindow(&window());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &window(), 30000);
        const UpdateDlg &update = UpdateDlg::Instance();
        const int across = update.geometry().center().x();
        QVERIFY2(qAbs(across - large->availableGeometry().center().x()) <= 1, qPrintable(QString::number(across)));
        moveTo(screenAt(kSmall));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    if (argc > 1 && qstrcmp(argv[1], kFreshArgument) == 0)
        return runFresh(argc, argv);
    const QString smallFirst = writeConfiguration(folder.path(), false);
    const QString largeFirst = writeConfiguration(folder.path(), true);
    if (smallFirst.isEmpty() || largeFirst.isEmpty())
        return 1;
    qputenv("QUORVANE_LARGE_FIRST", largeFirst.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + smallFirst.toLocal8Bit());
    QApplication app(argc, argv);
    TestMWScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mwscreens.moc"
