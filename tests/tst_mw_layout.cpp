// The main window on a short screen (1040 x 800), and how it places its
// controls again whenever its size changes.
#include "support/MainWindowChecks.h"
#include "support/ShellFixture.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/RoundButton.h"
#include "platform/Screen.h"
#include "platform/Screen_p.h"
#include "shell/ZizavBasic.h"
#include "showcase/Canvas.h"
#include "showcase/MW.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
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

// The sample with the sizes the translated controls take in German: the
// popup's first row and the log's title are far longer than in English.
MW::Placement sampleInGerman()
{
    MW::Placement p = sample();
    p.PBCheckUpdate.setWidth(223);
    p.TPUMenu1.setSize(QSize(371, 23));
    p.STEditTitle.setSize(QSize(322, 14));
    return p;
}

// Every pair of controls whose places overlap, as "A/B" in creation order. A
// control without width or height covers nothing.
QStringList overlapping(const MW::Placement &p)
{
    QStringList pairs;
    const QList<QPair<QString, QRect>> places = named(p);
    for (int i = 0; i < places.size(); ++i) {
        for (int j = i + 1; j < places.size(); ++j) {
            const QRect a = places.at(i).second;
            const QRect b = places.at(j).second;
            if (!a.isEmpty() && !b.isEmpty() && a.intersects(b))
                pairs.append(places.at(i).first + u'/' + places.at(j).first);
        }
    }
    return pairs;
}

void applyLanguage(qint32 language)
{
    ZizavBasic::Langage = language;
    ZizavBasic::SetLangage();
    QCoreApplication::processEvents();
}

using MainWindowChecks::bottomOf;
using MainWindowChecks::logText;

// The controls as the opening step finds them once it has configured them:
// at their design places, with the sizes the configuration gave them (the
// log and the canvas keep their design sizes, which the placement sets).
MW::Placement configured()
{
    MW::Placement p;
    p.PBCheckUpdate = QRect(20, 14, 116, 17);
    p.CEditNum1 = QRect(786, 20, 60, 31);
    p.CombiEditNumStd1 = QRect(766, 54, 178, 54);
    p.CombiEditNumUD1 = QRect(766, 116, 116, 54);
    p.CombiEditNumLR1 = QRect(766, 178, 151, 52);
    p.TPB1 = QRect(759, 240, 177, 17);
    p.TPUMenu1 = QRect(759, 281, 191, 23);
    p.STTextO1 = QRect(20, 82, 14, 129);
    p.STTextO2 = QRect(70, 79, 14, 181);
    p.STTextO3 = QRect(127, 83, 41, 401);
    p.STTextO4 = QRect(174, 85, 201, 21);
    p.RoundButton2 = QRect(920, 646, 91, 97);
    p.STText1 = QRect(615, 571, 519, 21);
    p.CSliderH1 = QRect(548, 634, 272, 37);
    p.CSliderH2 = QRect(548, 700, 322, 37);
    p.TextArea1 = QRect(586, 347, 265, 182);
    p.CSliderV1 = QRect(88, 438, 37, 272);
    p.CSliderV2 = QRect(28, 436, 37, 322);
    p.RoundButton1 = QRect(906, 18, 53, 56);
    p.STEditTitle = QRect(639, 311, 147, 33);
    p.Canvas1 = QRect(230, 191, 327, 400);
    p.PBGetDate = QRect(337, 14, 154, 20);
    return p;
}

// The design places of the controls the opening moves, with the sizes the
// window's controls have now: what the opening started from.
MW::Placement configuredLike(const MW::Placement &opened)
{
    const MW::Placement design = configured();
    MW::Placement p = opened;
    for (QRect MW::Placement::*field :
         {&MW::Placement::PBCheckUpdate, &MW::Placement::CEditNum1, &MW::Placement::CombiEditNumStd1,
          &MW::Placement::CombiEditNumUD1, &MW::Placement::CombiEditNumLR1, &MW::Placement::TPB1,
          &MW::Placement::TPUMenu1, &MW::Placement::STTextO1, &MW::Placement::STTextO2, &MW::Placement::STTextO3,
          &MW::Placement::STTextO4, &MW::Placement::RoundButton2, &MW::Placement::STText1, &MW::Placement::CSliderH1,
          &MW::Placement::CSliderH2, &MW::Placement::CSliderV1, &MW::Placement::CSliderV2,
          &MW::Placement::RoundButton1, &MW::Placement::STEditTitle, &MW::Placement::PBGetDate})
        (p.*field).moveTo((design.*field).topLeft());
    p.TextArea1 = design.TextArea1;
    p.Canvas1 = design.Canvas1;
    return p;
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
    // What the opening left, before anything was shown.
    MW::Placement m_opened;
    QSize m_openedSize;
    int m_openedTop = -1;

private slots:
    void initTestCase()
    {
        m_fixture = std::make_unique<ShellFixture>();
        Screen::setAvailableGeometry(QRect(0, 0, 1040, 800));
        ShellFixture::buildApplication();
        MW &window = MW::Instance();
        m_opened = window.CurrentPlacement();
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

    // ---- The opening's placement, from sizes alone ------------------------------------

    // The places the window had after opening, before the opening placement
    // was a function of its own, on three screens: one that leaves the design
    // size and two that shrink the window.
    void openingPlacement_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QList<QRect>>("places"); // in creation order
        QTest::newRow("1280 x 1024, the design size")
            << QSize(1280, 1024)
            << QList<QRect>{QRect(20, 14, 116, 17),   QRect(841, 14, 60, 31),   QRect(723, 50, 178, 54),
                            QRect(785, 109, 116, 54), QRect(750, 168, 151, 52), QRect(724, 225, 177, 17),
                            QRect(710, 247, 191, 23), QRect(20, 41, 14, 129),   QRect(39, 41, 14, 181),
                            QRect(58, 41, 41, 401),   QRect(104, 41, 201, 21),  QRect(913, 651, 91, 97),
                            QRect(374, 651, 519, 21), QRect(621, 681, 272, 37), QRect(571, 723, 322, 37),
                            QRect(754, 313, 147, 313), QRect(141, 426, 37, 272), QRect(99, 426, 37, 322),
                            QRect(951, 14, 53, 56),   QRect(639, 275, 147, 33), QRect(188, 184, 400, 400),
                            QRect(337, 14, 154, 20)};
        QTest::newRow("1040 x 800, narrower and shorter")
            << QSize(1040, 800)
            << QList<QRect>{QRect(20, 14, 116, 17),   QRect(832, 14, 60, 31),   QRect(714, 50, 178, 54),
                            QRect(776, 109, 116, 54), QRect(741, 168, 151, 52), QRect(715, 225, 177, 17),
                            QRect(701, 247, 191, 23), QRect(20, 41, 14, 129),   QRect(39, 41, 14, 181),
                            QRect(58, 41, 41, 401),   QRect(104, 41, 201, 21),  QRect(904, 618, 91, 97),
                            QRect(365, 618, 519, 21), QRect(612, 648, 272, 37), QRect(562, 690, 322, 37),
                            QRect(745, 313, 147, 313), QRect(141, 393, 37, 272), QRect(99, 393, 37, 322),
                            QRect(942, 14, 53, 56),   QRect(639, 275, 147, 33), QRect(188, 167, 400, 400),
                            QRect(337, 14, 154, 20)};
        // The log still ends above the knob's design place, over the knob's row;
        // the canvas stops 15 pixels short of the sample text, which shares its
        // rows and reaches further left than the popup.
        QTest::newRow("900 x 600, the log reaches past the lower knob")
            << QSize(900, 600)
            << QList<QRect>{QRect(20, 14, 116, 17),   QRect(692, 14, 60, 31),   QRect(574, 50, 178, 54),
                            QRect(636, 109, 116, 54), QRect(601, 168, 151, 52), QRect(575, 225, 177, 17),
                            QRect(561, 247, 191, 23), QRect(20, 41, 14, 129),   QRect(39, 41, 14, 181),
                            QRect(58, 41, 41, 401),   QRect(104, 41, 201, 21),  QRect(764, 418, 91, 97),
                            QRect(225, 418, 519, 21), QRect(472, 448, 272, 37), QRect(422, 490, 322, 37),
                            QRect(605, 313, 147, 313), QRect(141, 193, 37, 272), QRect(99, 193, 37, 322),
                            QRect(802, 14, 53, 56),   QRect(639, 275, 147, 33), QRect(188, 67, 22, 400),
                            QRect(337, 14, 154, 20)};
    }
    void openingPlacement()
    {
        QFETCH(QSize, screen);
        QFETCH(QList<QRect>, places);
        const MW::ScreenFit fit = MW::FitToScreen(screen, 768);
        const MW::Placement p = MW::OpeningPlacement(configured(), QSize(fit.Width, fit.Height));
        QCOMPARE(named(p).size(), places.size());
        for (int i = 0; i < places.size(); ++i)
            QCOMPARE(named(p).at(i), QPair(named(p).at(i).first, places.at(i)));
    }

    // The window opened on this program's screen stands where the function puts it.
    void openingPlacementIsTheWindowsOwn()
    {
        const MW::Placement p =
            MW::OpeningPlacement(configuredLike(m_opened), m_openedSize - QSize(5, 0));
        for (int i = 0; i < named(p).size(); ++i)
            QCOMPARE(named(p).at(i), named(m_opened).at(i));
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
        QTest::addColumn<bool>("german");
        // Pairs of controls that overlap, in creation order.
        QTest::addColumn<QStringList>("overlaps");
        // Column edge R = W - 20 - 53 - 20; the column's tops follow the sizes
        // (title at 258, log at 278); the lower knob at (W - 111, H - 133).
        QTest::newRow("1029 x 768") << QSize(1029, 768) << 20 << QPoint(956, 14) << QPoint(876, 14)
                                    << QRect(776, 278, 160, 337) << QPoint(918, 635) << QRect(228, 184, 400, 400) << 20
                                    << false << QStringList();
        QTest::newRow("100 more each way") << QSize(1129, 868) << 20 << QPoint(1056, 14) << QPoint(976, 14)
                                           << QRect(876, 278, 160, 437) << QPoint(1018, 735)
                                           << QRect(228, 234, 400, 400) << 20 << false << QStringList();
        // The log would leave the canvas 304 wide, over the popup's left end,
        // and the popup 264, over the sample text left of the lower knob: the
        // canvas stops 15 pixels short of the sample text.
        QTest::newRow("canvas narrower than 400, clear of the popup and the sample text")
            << QSize(800, 600) << 20 << QPoint(727, 14) << QPoint(647, 14) << QRect(547, 278, 160, 169)
            << QPoint(689, 467) << QRect(228, 100, 26, 400) << 20 << false << QStringList();
        QTest::newRow("wide and tall, canvas stays 400") << QSize(4000, 3000) << 20 << QPoint(3927, 14)
                                                         << QPoint(3847, 14) << QRect(3747, 278, 160, 2569)
                                                         << QPoint(3889, 2867) << QRect(228, 1300, 400, 400) << 20
                                                         << false << QStringList();
        // The corners' anchors pile the controls up in a window this small.
        const QStringList piledUp{"PBCheckUpdate/RoundButton2",      "PBCheckUpdate/RoundButton1",
                                  "CEditNum1/RoundButton2",          "CEditNum1/CSliderH2",
                                  "CombiEditNumStd1/CSliderH2",      "STTextO1/RoundButton1",
                                  "RoundButton2/RoundButton1"};
        // The German caption of the update button reaches the vertical slider as well.
        QStringList piledUpInGerman = piledUp;
        piledUpInGerman.insert(1, QStringLiteral("PBCheckUpdate/CSliderV2"));
        QTest::newRow("64 x 64, no negative size") << QSize(64, 64) << 20 << QPoint(-9, 14) << QPoint(-89, 14)
                                                   << QRect(-189, 278, 160, 0) << QPoint(-47, -69)
                                                   << QRect(228, 79, 0, 400) << 20 << false << piledUp;
        QTest::newRow("no standard height yet") << QSize(1029, 768) << 0 << QPoint(956, 14) << QPoint(876, 14)
                                                << QRect(776, 278, 160, 337) << QPoint(918, 635)
                                                << QRect(228, 184, 400, 400) << 25 << false << QStringList();
        // In German the popup reaches 565: sized against the log alone, the
        // canvas would cover its left end.
        QTest::newRow("German, 1029 x 768") << QSize(1029, 768) << 20 << QPoint(956, 14) << QPoint(876, 14)
                                            << QRect(614, 278, 322, 337) << QPoint(918, 635)
                                            << QRect(228, 184, 322, 400) << 20 << true << QStringList();
        QTest::newRow("German, 64 x 64, the smallest window")
            << QSize(64, 64) << 20 << QPoint(-9, 14) << QPoint(-89, 14) << QRect(-351, 278, 322, 0)
            << QPoint(-47, -69) << QRect(228, 79, 0, 400) << 20 << true << piledUpInGerman;
        QTest::newRow("German, 32000 x 32000, the largest window")
            << QSize(32000, 32000) << 20 << QPoint(31927, 14) << QPoint(31847, 14) << QRect(31585, 278, 322, 31569)
            << QPoint(31889, 31867) << QRect(228, 15800, 400, 400) << 20 << true << QStringList();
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
        QFETCH(bool, german);
        QFETCH(QStringList, overlaps);
        const MW::Placement before = german ? sampleInGerman() : sample();
        const MW::Placement p = MW::Relayout(before, window, buttonHeight);
        QCOMPARE(overlapping(p), overlaps);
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

    // The popup, whose width follows the language, stays clear of the canvas
    // at every size from the smallest window to the largest, at the opening
    // and at every later pass, with the sizes the window's controls take.
    void popupStaysClearOfTheCanvas_data()
    {
        QTest::addColumn<qint32>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("German") << 2;
    }
    void popupStaysClearOfTheCanvas()
    {
        QFETCH(qint32, language);
        applyLanguage(language);
        const MW::Placement sized = MW::Instance().CurrentPlacement();
        applyLanguage(0);

        QList<int> widths;
        for (int width = 64; width <= 1400; width += 3)
            widths.append(width);
        widths.append(32000);
        QList<int> heights;
        for (int height = 64; height <= 1200; height += 8)
            heights.append(height);
        heights.append(32000);
        for (const int width : std::as_const(widths)) {
            for (const int height : std::as_const(heights)) {
                const QSize window(width, height);
                const MW::Placement opened = MW::OpeningPlacement(configuredLike(sized), window);
                const MW::Placement placed = MW::Relayout(sized, window, 20);
                for (const MW::Placement *p : {&opened, &placed}) {
                    if (!p->Canvas1.isEmpty() && p->Canvas1.intersects(p->TPUMenu1))
                        QFAIL(qPrintable(QStringLiteral("%1 x %2: canvas %3,%4 %5 wide, popup from %6")
                                             .arg(width).arg(height)
                                             .arg(p->Canvas1.x()).arg(p->Canvas1.y()).arg(p->Canvas1.width())
                                             .arg(p->TPUMenu1.x())));
                }
            }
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
            // The knobs and sliders report on painting: paint now.
            window.repaint();
            QCOMPARE(logText(), before);
        }
    }

    // Below the smallest size at which the controls stand clear of each
    // other the content keeps that size and scrolls; above it the client
    // fills the window again and no scroll bar shows.
    void tinyWindowScrolls()
    {
        MW &window = MW::Instance();
        const QSize size(window.Width(), window.Height());
        auto *area = window.findChild<QScrollArea *>();
        QVERIFY(area);
        resizeClient(window, 64, 64);
        const QSize least = window.Client()->size();
        QVERIFY2(least.width() > 64 && least.height() > 64, qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        QVERIFY(MW::IsClear(window.CurrentPlacement(), least, window.MinimumLogHeight()));
        QVERIFY(overlapping(window.CurrentPlacement()).isEmpty());
        QVERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // The far corner can be scrolled into view.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QCOMPARE(window.Client()->mapTo(area->viewport(), QPoint(least.width(), least.height())),
                 QPoint(area->viewport()->width(), area->viewport()->height()));
        QVERIFY(!window.grab().isNull());
        resizeClient(window, size.width(), size.height());
        QCOMPARE(window.Client()->size(), size);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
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
