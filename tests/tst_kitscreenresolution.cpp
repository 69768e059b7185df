// The kit's texts measured as they are drawn: a control on a screen of another
// resolution than the primary one gives its text the room it takes there.
// Measured with its font alone, a text gets the primary screen's room, as it
// did on Wayland, where the two differ: turned texts were cut or moved.
#include "kit/STTextO.h"
#include "kit/TPB.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int kPrimaryDpi = 96;
// Half as many pixels again: a point size on it takes the pixels of one and a
// half times that size on the primary screen.
constexpr int kSecondDpi = 144;
constexpr double kPoints = 9.0;

using Make = std::function<QWidget *(QWidget *window)>;

QWidget *turned(QWidget *window, int angle)
{
    auto *label = new STTextO(window);
    label->SetText(QStringLiteral("The horse is jumping"), angle);
    return label;
}

QWidget *button(QWidget *window)
{
    auto *b = new TPB(window);
    b->SetText(QStringLiteral("A very very long button"));
    return b;
}

// A window on the given screen; the control is made in it before or after
// the window moves there.
std::unique_ptr<QWidget> windowWith(QScreen *screen, const Make &make, bool madeThere, QWidget **control)
{
    auto window = std::make_unique<QWidget>();
    window->resize(600, 300);
    if (!madeThere)
        *control = make(window.get());
    window->setScreen(screen);
    window->move(screen->geometry().topLeft());
    if (madeThere)
        *control = make(window.get());
    window->show();
    return window;
}

} // namespace

Q_DECLARE_METATYPE(Make)

class TestKitScreenResolution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(qRound(QGuiApplication::screens().at(1)->logicalDotsPerInchY()), kSecondDpi);
        QFont standard = QApplication::font();
        standard.setPointSizeF(kPoints);
        QApplication::setFont(standard);
    }

    void textsTakeTheirScreensRoom_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<bool>("madeThere");
        const struct
        {
            const char *name;
            Make make;
        } controls[] = {
            {"turned label, level", [](QWidget *w) { return turned(w, 0); }},
            {"turned label, upright", [](QWidget *w) { return turned(w, 90); }},
            {"turned label, upside down", [](QWidget *w) { return turned(w, 180); }},
            {"self-sizing button", button},
        };
        for (const auto &control : controls) {
            QTest::addRow("%s, made on the screen", control.name) << control.make << true;
            QTest::addRow("%s, moved to the screen", control.name) << control.make << false;
        }
    }

    // On the second screen at the application's font, a control takes the
    // room it takes on the primary screen at that font's size there.
    void textsTakeTheirScreensRoom()
    {
        QFETCH(Make, make);
        QFETCH(bool, madeThere);
        QScreen *second = QGuiApplication::screens().at(1);
        QWidget *there = nullptr;
        const auto secondWindow = windowWith(second, make, madeThere, &there);
        QVERIFY(QTest::qWaitForWindowExposed(secondWindow.get()));
        QCOMPARE(secondWindow->windowHandle()->screen(), second);
        QCOMPARE(there->logicalDpiY(), kSecondDpi);

        QWidget *here = nullptr;
        const Make larger = [&make](QWidget *window) {
            QWidget *control = make(window);
            QFont f = QApplication::font();
            f.setPointSizeF(kPoints * kSecondDpi / kPrimaryDpi);
            control->setFont(f);
            return control;
        };
        const auto primaryWindow = windowWith(QGuiApplication::primaryScreen(), larger, true, &here);
        QVERIFY(QTest::qWaitForWindowExposed(primaryWindow.get()));
        QCOMPARE(here->logicalDpiY(), kPrimaryDpi);

        QCOMPARE(there->sizeHint(), here->sizeHint());
        QCOMPARE(there->size(), there->sizeHint());
    }
};

int main(int argc, char *argv[])
{
    // Two screens side by side, the second of another resolution at the same
    // scale, as the offscreen platform takes them from its configuration.
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString configuration = folder.filePath(QStringLiteral("screens.json"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens": [
        {"name": "primary", "x": 0, "y": 0, "width": 1440, "height": 900,
         "logicalDpi": %1, "logicalBaseDpi": %1, "dpr": 1},
        {"name": "second", "x": 1440, "y": 0, "width": 1440, "height": 900,
         "logicalDpi": %2, "logicalBaseDpi": %2, "dpr": 1}]})")
                   .arg(kPrimaryDpi)
                   .arg(kSecondDpi)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.toLocal8Bit());
    QApplication application(argc, argv);
    TestKitScreenResolution test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kitscreenresolution.moc"
