// The main window on a short screen (1040 x 800), and how it places its
// controls again whenever its size changes.
#include "support/ShellFixture.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/RoundButton.h"
#include "platform/Screen.h"
#include "shell/ZizavBasic.h"
#include "showcase/Canvas.h"
#include "showcase/MW.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Every control's place, in creation order, with its name.
QList<QPair<QString, QRect>> named(const MW::Placement &p)
{
    return {{"PBCheckUpdate", p.PBCheckUpdate},
            {"CEditNum1", p.CEditNum1},
            {"CombiEditNumStd1", p.CombiEditNumStd1},
            {"CombiEditNumUD1", p.CombiEditNumUD1},
            {"CombiEditNumLR1", p.CombiEditNumLR1},
            {"TPB1", p.TPB1},
            {"TPUMenu1", p.TPUMenu1},
            {"STTextO1", p.STTextO1},
            {"STTextO2", p.STTextO2},
            {"STTextO3", p.STTextO3},
            {"STTextO4", p.STTextO4},
            {"RoundButton2", p.RoundButton2},
            {"STText1", p.STText1},
            {"CSliderH1", p.CSliderH1},
            {"CSliderH2", p.CSliderH2},
            {"TextArea1", p.TextArea1},
            {"CSliderV1", p.CSliderV1},
            {"CSliderV2", p.CSliderV2},
            {"RoundButton1", p.RoundButton1},
            {"STEditTitle", p.STEditTitle},
            {"Canvas1", p.Canvas1},
            {"PBGetDate", p.PBGetDate}};
}

// Sizes as the controls might have given themselves; the places are the
// design's, which the pass replaces.
MW::Placement sample()
{
    MW::Placement p;
    p.PBCheckUpdate = QRect(20, 14, 100, 20);
    p.CEditNum1 = QRect(786, 20, 60, 32);
    p.CombiEditNumStd1 = QRect(766, 54, 120, 50);
    p.CombiEditNumUD1 = QRect(766, 116, 110, 50);
    p.CombiEditNumLR1 = QRect(766, 178, 130, 40);
    p.TPB1 = QRect(759, 240, 150, 20);
    p.TPUMenu1 = QRect(759, 281, 200, 22);
    p.STTextO1 = QRect(20, 82, 20, 150);
    p.STTextO2 = QRect(70, 79, 20, 200);
    p.STTextO3 = QRect(80, 44, 45, 300);
    p.STTextO4 = QRect(130, 44, 180, 25);
    p.RoundButton2 = QRect(920, 646, 91, 113);
    p.STText1 = QRect(615, 571, 400, 24);
    p.CSliderH1 = QRect(548, 634, 270, 44);
    p.CSliderH2 = QRect(548, 700, 320, 44);
    p.TextArea1 = QRect(586, 347, 265, 182);
    p.CSliderV1 = QRect(88, 438, 44, 270);
    p.CSliderV2 = QRect(28, 436, 44, 320);
    p.RoundButton1 = QRect(906, 18, 53, 60);
    p.STEditTitle = QRect(639, 311, 160, 15);
    p.Canvas1 = QRect(230, 191, 327, 400);
    p.PBGetDate = QRect(337, 14, 154, 25);
    return p;
}

QString logText()
{
    return MW::Instance().TextArea1->toPlainText();
}

int bottomOf(const QRect &r)
{
    return r.y() + r.height();
}

void resizeClient(MW &window, int width, int height)
{
    window.SetWidth(width);
    window.SetHeight(height);
    QTRY_COMPARE(QSize(window.Width(), window.Height()), QSize(width, height));
    QCoreApplication::processEvents();
}

} // namespace

class TestMWLayout : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    QSize m_openedSize;
    int m_openedTop = -1;

private slots:
    void initTestCase()
    {
        m_fixture = std::make_unique<ShellFixture>();
        Screen::setAvailableGeometry(QRect(0, 0, 1040, 800));
        ShellFixture::buildApplication();
        MW &window = MW::Instance();
        m_openedSize = QSize(window.Width(), window.Height());
        m_openedTop = window.Top();

        ShellFixture::openApplication();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(logText().contains(QStringLiteral("SliderV1 = ")));
        QTRY_VERIFY(logText().contains(QStringLiteral("RoundButton2 = ")));
    }

    void cleanupTestCase() { m_fixture.reset(); }

    void shortScreen()
    {
        // 1040 - 25 = 1015, widened by 5; 800 - 65 = 735 is less than 768.
        QCOMPARE(m_openedSize, QSize(1020, 735));
        QCOMPARE(m_openedTop, 0);
    }

    // ---- The pass, from sizes alone --------------------------------------------------------

    void relayout_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("buttonHeight");
        QTest::addColumn<QPoint>("roundButton1");
        QTest::addColumn<QPoint>("cEditNum1");
        QTest::addColumn<QRect>("textArea1");
        QTest::addColumn<QPoint>("roundButton2");
        QTest::addColumn<QRect>("canvas1");
        QTest::addColumn<int>("dateButtonHeight");
        // Column edge R = W - 20 - 53 - 20; the column's tops follow the sizes
        // (title at 258, log at 278); the lower knob at (W - 111, H - 133).
        QTest::newRow("1029 x 768") << QSize(1029, 768) << 20 << QPoint(956, 14) << QPoint(876, 14)
                                    << QRect(776, 278, 160, 337) << QPoint(918, 635) << QRect(228, 184, 400, 400) << 20;
        QTest::newRow("100 more each way") << QSize(1129, 868) << 20 << QPoint(1056, 14) << QPoint(976, 14)
                                           << QRect(876, 278, 160, 437) << QPoint(1018, 735)
                                           << QRect(228, 234, 400, 400) << 20;
        QTest::newRow("canvas narrower than 400") << QSize(800, 600) << 20 << QPoint(727, 14) << QPoint(647, 14)
                                                  << QRect(547, 278, 160, 169) << QPoint(689, 467)
                                                  << QRect(228, 100, 304, 400) << 20;
        QTest::newRow("wide and tall, canvas stays 400") << QSize(4000, 3000) << 20 << QPoint(3927, 14)
                                                         << QPoint(3847, 14) << QRect(3747, 278, 160, 2569)
                                                         << QPoint(3889, 2867) << QRect(228, 1300, 400, 400) << 20;
        QTest::newRow("64 x 64, no negative size") << QSize(64, 64) << 20 << QPoint(-9, 14) << QPoint(-89, 14)
                                                   << QRect(-189, 278, 160, 0) << QPoint(-47, -69)
                                                   << QRect(228, -168, 0, 400) << 20;
        QTest::newRow("no standard height yet") << QSize(1029, 768) << 0 << QPoint(956, 14) << QPoint(876, 14)
                                                << QRect(776, 278, 160, 337) << QPoint(918, 635)
                                                << QRect(228, 184, 400, 400) << 25;
    }
    void relayout()
    {
        QFETCH(QSize, window);
        QFETCH(int, buttonHeight);
        QFETCH(QPoint, roundButton1);
        QFETCH(QPoint, cEditNum1);
        QFETCH(QRect, textArea1);
        QFETCH(QPoint, roundButton2);
        QFETCH(QRect, canvas1);
        QFETCH(int, dateButtonHeight);
        const MW::Placement before = sample();
        const MW::Placement p = MW::Relayout(before, window, buttonHeight);
        QCOMPARE(p.RoundButton1.topLeft(), roundButton1);
        QCOMPARE(p.CEditNum1.topLeft(), cEditNum1);
        QCOMPARE(p.TextArea1, textArea1);
        QCOMPARE(p.RoundButton2.topLeft(), roundButton2);
        QCOMPARE(p.Canvas1, canvas1);
        QCOMPARE(p.PBGetDate, QRect(337, 14, 154, dateButtonHeight));

        // The column right-aligned to CEditNum1, 5 pixels apart.
        const int R = p.CEditNum1.x() + p.CEditNum1.width();
        QRect above = p.CEditNum1;
        for (const QRect &r : {p.CombiEditNumStd1, p.CombiEditNumUD1, p.CombiEditNumLR1, p.TPB1, p.TPUMenu1,
                               p.STEditTitle, p.TextArea1}) {
            QCOMPARE(r.x() + r.width(), R);
            QCOMPARE(r.y(), bottomOf(above) + 5);
            above = r;
        }
        // The bottom row 20 pixels left of the lower knob.
        QCOMPARE(p.STText1.topLeft(), QPoint(roundButton2.x() - 20 - 400, roundButton2.y()));
        // Centred on the knob, the half pixel cut toward zero.
        QCOMPARE(p.CSliderH1.topLeft(), QPoint(roundButton2.x() - 20 - 270, int(roundButton2.y() + 34.5)));
        QCOMPARE(p.CSliderH2.topLeft(), QPoint(roundButton2.x() - 20 - 320, bottomOf(p.CSliderH1) + 5));
        QCOMPARE(p.CSliderV2.topLeft(), QPoint(125, window.height() - 340));
        QCOMPARE(p.CSliderV1.topLeft(), QPoint(174, window.height() - 340));
        // Left where they were, or placed by fixed rules.
        QCOMPARE(p.STTextO1.topLeft(), QPoint(20, 44));
        QCOMPARE(p.STTextO2.topLeft(), QPoint(45, 44));
        QCOMPARE(p.STTextO3, before.STTextO3);
        QCOMPARE(p.STTextO4, before.STTextO4);
        QCOMPARE(p.PBCheckUpdate, before.PBCheckUpdate);
        // Sizes are the controls' own, but for the log's and the canvas's.
        for (int i = 0; i < named(p).size(); ++i) {
            const QString name = named(p).at(i).first;
            if (name == QLatin1String("TextArea1") || name == QLatin1String("Canvas1")
                || name == QLatin1String("PBGetDate"))
                continue;
            QCOMPARE(named(p).at(i).second.size(), named(before).at(i).second.size());
        }
    }

    // One pass gives the final places: a second one changes nothing.
    void relayoutIsSettledAfterOnePass()
    {
        for (const QSize &window : {QSize(1029, 768), QSize(700, 500), QSize(64, 64)}) {
            const MW::Placement once = MW::Relayout(sample(), window, 20);
            const MW::Placement twice = MW::Relayout(once, window, 20);
            for (int i = 0; i < named(once).size(); ++i)
                QCOMPARE(named(twice).at(i).second, named(once).at(i).second);
        }
    }

    // ---- The real window ---------------------------------------------------------------

    void growingMovesTheListedControls()
    {
        MW &window = MW::Instance();
        const QSize size(window.Width(), window.Height());
        const MW::Placement before = window.CurrentPlacement();
        resizeClient(window, size.width() + 100, size.height() + 100);
        const MW::Placement after = window.CurrentPlacement();

        const QStringList right{"RoundButton1", "CEditNum1",    "CombiEditNumStd1", "CombiEditNumUD1",
                                "CombiEditNumLR1", "TPB1",      "TPUMenu1",         "STEditTitle",
                                "TextArea1",    "RoundButton2", "STText1",          "CSliderH1",
                                "CSliderH2"};
        const QStringList down{"RoundButton2", "STText1", "CSliderH1", "CSliderH2", "CSliderV1", "CSliderV2"};
        for (int i = 0; i < named(before).size(); ++i) {
            const QString name = named(before).at(i).first;
            const QRect was = named(before).at(i).second;
            const QRect now = named(after).at(i).second;
            QRect expected = was.translated(right.contains(name) ? 100 : 0, down.contains(name) ? 100 : 0);
            if (name == QLatin1String("TextArea1"))
                expected.setHeight(was.height() + 100);
            if (name == QLatin1String("Canvas1")) {
                expected.translate(0, 50);
                expected.setWidth(std::min(was.width() + 100, 400));
            }
            QCOMPARE(QPair(name, now), QPair(name, expected));
        }
        resizeClient(window, size.width(), size.height());
        for (int i = 0; i < named(before).size(); ++i)
            QCOMPARE(named(window.CurrentPlacement()).at(i), named(before).at(i));
    }

    // Shrinking leaves the log 20 pixels above the knob at once, not after a second pass.
    void shrinkingKeepsTheLogAboveTheKnob()
    {
        MW &window = MW::Instance();
        const QSize size(window.Width(), window.Height());
        resizeClient(window, size.width(), size.height() - 150);
        QCOMPARE(bottomOf(window.TextArea1->geometry()), window.RoundButton2->y() - 20);
        resizeClient(window, size.width(), size.height());
        QCOMPARE(bottomOf(window.TextArea1->geometry()), window.RoundButton2->y() - 20);
    }

    void resizingLogsNothing()
    {
        MW &window = MW::Instance();
        const QSize size(window.Width(), window.Height());
        const QString before = logText();
        for (const QSize &step : {QSize(900, 700), QSize(1200, 900), QSize(300, 200), size}) {
            resizeClient(window, step.width(), step.height());
            QTest::qWait(10);
            QCOMPARE(logText(), before);
        }
    }

    void tinyWindow()
    {
        MW &window = MW::Instance();
        const QSize size(window.Width(), window.Height());
        resizeClient(window, 64, 64);
        QCOMPARE(window.TextArea1->height(), 0);
        QCOMPARE(window.Canvas1->width(), 0);
        QVERIFY(!window.grab().isNull());
        resizeClient(window, size.width(), size.height());
        QVERIFY(window.TextArea1->height() > 0);
        QVERIFY(window.Canvas1->width() > 0);
    }

    void restoreFromMinimisedPlacesAgain()
    {
        MW &window = MW::Instance();
        const MW::Placement before = window.CurrentPlacement();
        window.RoundButton1->move(0, 0);
        window.setWindowState(Qt::WindowMinimized);
        window.setWindowState(Qt::WindowNoState);
        QCOMPARE(window.RoundButton1->geometry(), before.RoundButton1);
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void dateButtonTakesTheStandardHeight()
    {
        MW &window = MW::Instance();
        QCOMPARE(ZizavBasic::PBHeight, 20);
        window.PBGetDate->resize(window.PBGetDate->width(), 31);
        window.DoResize();
        QCOMPARE(window.PBGetDate->geometry(), QRect(337, 14, 154, 20));
    }

    // The log never holds less than the version list; cleared by force, its
    // scrolling must still cope with no last-but-one character.
    void scrollingAnAlmostEmptyLog()
    {
        QPlainTextEdit *log = MW::Instance().TextArea1;
        const QString kept = log->toPlainText();
        for (const QString &text : {QString(), QStringLiteral("x"), QStringLiteral("\n"), QStringLiteral("ab")}) {
            log->setPlainText(text);
            QCOMPARE(log->verticalScrollBar()->value(), 0);
        }
        log->setPlainText(kept);
    }
};

QTEST_MAIN(TestMWLayout)

#include "tst_mw_layout.moc"
