// The real program on a virtual X display: a screenshot of its main window
// shows every control of the showcase side by side and the log filled, and
// dragging the lower horizontal slider with the mouse writes into the log.
#include "kit/CSliderH.h"
#include "kit/Pictures.h"
#include "shell/MainMenuBar.h"
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "support/WindowSettle.h"
#include "support/XvfbChild.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>


namespace {

constexpr const char *kChildArgument = "--run-showcase";

int countOf(const QString &text, const QString &what)
{
    return text.count(what);
}

// The child: the program's own start-up road. Once the window has painted it
// tells where every control is, saves a screenshot of the display, drags the
// slider as a user would and quits through File > Quit.
int runChild(int argc, char **argv, const QString &screenshotPath)
{
    return Startup::Run(argc, argv, [screenshotPath] {
        const auto logText = [] { return MW::Instance().TextArea1->toPlainText(); };
        XvfbChild::whenReady([logText] { return logText().contains(QStringLiteral("SliderV2 = ")); },
                  [logText, screenshotPath] {
            // The first paint's reports come right after it; what their
            // handlers change is laid out and painted in the turns that follow.
            MW &window = MW::Instance();
            settle(window);
            // Drawn on the display before the screenshot asks the display.
            window.repaint();
            QWidget *client = window.Client();
            const QPoint origin = client->mapToGlobal(QPoint(0, 0));
            XvfbChild::say(QStringLiteral("CLIENT:%1,%2,%3,%4").arg(origin.x()).arg(origin.y()).arg(client->width()).arg(client->height()));
            for (QObject *child : client->children()) {
                auto *control = qobject_cast<QWidget *>(child);
                if (!control)
                    continue;
                const QRect r = control->geometry();
                XvfbChild::say(QStringLiteral("CONTROL:%1,%2,%3,%4,%5,%6")
                        .arg(control->objectName())
                        .arg(r.x())
                        .arg(r.y())
                        .arg(r.width())
                        .arg(r.height())
                        .arg(control->isVisible() ? 1 : 0));
            }
            XvfbChild::say(QStringLiteral("LOGLINES:%1").arg(logText().count(u'\n') + 1));
            QGuiApplication::primaryScreen()->grabWindow(0).save(screenshotPath);

            // Drag the thumb of the lower horizontal slider 60 pixels right.
            CSliderH *slider = window.CSliderH2;
            QWidget *track = slider->Cnvs();
            const int before = countOf(logText(), QStringLiteral("SliderH2 = "));
            const QPoint start(slider->Pos() + 8, track->height() / 2);
            QTest::mouseMove(track, start);
            QTest::mousePress(track, Qt::LeftButton, Qt::NoModifier, start);
            for (int dx = 10; dx <= 60; dx += 10) {
                QTest::mouseMove(track, start + QPoint(dx, 0));
                QTest::qWait(30);
            }
            QTest::mouseRelease(track, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
            // The slider reports its value as it paints.
            (void)QTest::qWaitFor([&] { return countOf(logText(), QStringLiteral("SliderH2 = ")) > before; }, 20000);
            XvfbChild::say(QStringLiteral("DRAGLINES:%1").arg(countOf(logText(), QStringLiteral("SliderH2 = ")) - before));
            if (QAction *quit = MainMenuBar::Instance().findChild<QAction *>(QStringLiteral("FileQuit")))
                quit->trigger();
        });
        XvfbChild::endAfter(30000);
    });
}

struct Control
{
    QString name;
    QRect place;
    bool visible = false;
};

// How many different colours a part of the screenshot holds.
int coloursIn(const QImage &shot, const QRect &area)
{
    QSet<QRgb> colours;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours.insert(shot.pixel(x, y) & 0xFFFFFF);
    }
    return colours.size();
}

int pixelsOf(const QImage &shot, const QRect &area, QRgb colour)
{
    int count = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += (shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

} // namespace

class TestMWXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("xvfb-run is not installed");
    }

    void screenshotShowsEveryControlAndDraggingLogs()
    {
        QTemporaryDir dir;
        const QString screenshot = dir.path() + QStringLiteral("/screen.png");
        const XvfbChild::Result run = XvfbChild::runSelf(dir.path(), {QLatin1String(kChildArgument), screenshot}, 90000);
        QVERIFY2(run.finished, "the program did not end");
        const QString &output = run.output;
        QVERIFY2(!output.contains(QStringLiteral("TIMEOUT")), qPrintable(output + run.errors));
        QCOMPARE(run.exitCode, 0);

        QPoint origin;
        QSize client;
        QList<Control> controls;
        int logLines = 0;
        int dragLines = -1;
        for (const QString &line : output.split(u'\n')) {
            const QStringList f = line.section(u':', 1).split(u',');
            if (line.startsWith(QStringLiteral("CLIENT:")) && f.size() == 4) {
                origin = QPoint(f[0].toInt(), f[1].toInt());
                client = QSize(f[2].toInt(), f[3].toInt());
            } else if (line.startsWith(QStringLiteral("CONTROL:")) && f.size() == 6) {
                controls.append({f[0], QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()), f[5] == u'1'});
            } else if (line.startsWith(QStringLiteral("LOGLINES:"))) {
                logLines = f[0].toInt();
            } else if (line.startsWith(QStringLiteral("DRAGLINES:"))) {
                dragLines = f[0].toInt();
            }
        }
        QCOMPARE(controls.size(), 22);
        // The version list (21 lines) and one line for each knob and slider.
        QCOMPARE(logLines, 27);
        QVERIFY2(dragLines > 0, qPrintable(output));

        const QImage shot = QImage(screenshot).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!shot.isNull());
        const QRect clientArea(QPoint(0, 0), client);
        for (const Control &c : controls) {
            QVERIFY2(c.visible, qPrintable(c.name));
            QVERIFY2(clientArea.contains(c.place), qPrintable(c.name));
            // Something of the control is drawn where it stands.
            QVERIFY2(coloursIn(shot, c.place.translated(origin)) >= 2, qPrintable(c.name));
        }
        for (int i = 0; i < controls.size(); ++i) {
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i].place.intersects(controls[j].place),
                         qPrintable(controls[i].name + QStringLiteral(" overlaps ") + controls[j].name));
        }

        const auto placeOf = [&controls](const QString &name) {
            for (const Control &c : controls) {
                if (c.name == name)
                    return c.place;
            }
            return QRect();
        };
        // The log: white text on dark green, filled down to its last lines.
        const QRect log = placeOf(QStringLiteral("TextArea1")).translated(origin);
        QVERIFY(pixelsOf(shot, log, qRgb(0x0F, 0x3F, 0x00)) > log.width() * log.height() / 3);
        QVERIFY(pixelsOf(shot, QRect(log.x(), log.y() + log.height() * 3 / 4, log.width() / 2, log.height() / 8),
                         qRgb(0xFF, 0xFF, 0xFF))
                > 10);
        // The canvas shows its sky in the corner that the picture leaves free.
        const QRect canvas = placeOf(QStringLiteral("Canvas1")).translated(origin);
        const QImage sky = QImage(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/CanvasSky.jpg"))
                               .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!sky.isNull());
        for (const QPoint &p : {QPoint(3, 3), QPoint(100, 20), QPoint(20, 100)}) {
            const QRgb want = sky.pixel(p);
            const QRgb got = shot.pixel(canvas.topLeft() + p);
            QVERIFY2(qAbs(qRed(want) - qRed(got)) < 8 && qAbs(qGreen(want) - qGreen(got)) < 8
                         && qAbs(qBlue(want) - qBlue(got)) < 8,
                     qPrintable(QStringLiteral("sky at %1,%2").arg(p.x()).arg(p.y())));
        }
    }
};

int main(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], kChildArgument) == 0)
            return runChild(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
    }
    QApplication application(argc, argv);
    TestMWXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mw_xvfb.moc"
