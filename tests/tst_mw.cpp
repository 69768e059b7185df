// The main window as the program opens it on a screen 1280 pixels wide: its
// controls before and after it is shown, its value log and its handlers.
#include "dates/DlgDate.h"
#include "dialogs/UpdateModule.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/KitCanvas.h"
#include "kit/Pictures.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "kit/UpDownArrows.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"
#include "platform/Date.h"
#include "platform/Date_p.h"
#include "platform/Screen.h"
#include "platform/Screen_p.h"
#include "platform/TextFunctions.h"
#include "shell/ZizavBasic.h"
#include "showcase/Canvas.h"
#include "showcase/MW.h"
#include "support/KitPaints.h"
#include "support/MainWindowChecks.h"
#include "support/ModalDialogs.h"
#include "support/ShellFixture.h"
#include "support/SliderChecks.h"
#include "support/WindowRepaints.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <initializer_list>
#include <memory>

namespace {

const QString kVersionBlock = QStringLiteral("\n"
                                             "---------------------\n"
                                             "ArrowLR Version: 2.0.5\n"
                                             "ArrowUD Version: 2.0.5\n"
                                             "CEditNum Version: 2.0.5\n"
                                             "CombiEditNumLR Version: 2.0.5\n"
                                             "CombiEditNumStd Version: 2.0.5\n"
                                             "CombiEditNumUD Version: 2.0.5\n"
                                             "RoundButton Version: 2.0.6\n"
                                             "CSliderH Version: 2.0.6\n"
                                             "CSliderV Version: 2.0.6\n"
                                             "STText Version: 2.0.5\n"
                                             "STTextO Version: 2.0.5\n"
                                             "TPB Version: 2.0.5\n"
                                             "TFont Version: 2.0.5\n"
                                             "TPUMenu Version: 2.0.5\n"
                                             "DlgDate Version: 2.0.5\n"
                                             "DlgAskDate Version: 2.0.5\n"
                                             "ZizavDate Version: 2.0.5\n"
                                             "TCalendar Version: 2.0.5\n"
                                             "---------------------");

// 4 July 2013, 10:30:15, the clock of this test program.
const double kNow = Date::secondsOf(QDate(2013, 7, 4), 10, 30, 15);

using MainWindowChecks::bottomOf;
using MainWindowChecks::logText;
using MainWindowChecks::rightOf;

using Input = std::function<void(MW &)>;

// The log's lines after the version block.
QStringList valueLines()
{
    const QString text = logText();
    if (!text.startsWith(kVersionBlock))
        return {QStringLiteral("<log does not start with the version block>")};
    return text.mid(kVersionBlock.size()).split(u'\n', Qt::SkipEmptyParts);
}

// Opens the popup with a click and picks a row with the keys, as a user does.
void choose(TPUMenu &popup, int row)
{
    QTest::mouseClick(&popup, Qt::LeftButton);
    QAbstractItemView *rows = popup.view();
    QTRY_VERIFY(rows->isVisible());
    for (int at = popup.currentIndex(); at < row; ++at)
        QTest::keyClick(rows, Qt::Key_Down);
    for (int at = popup.currentIndex(); at > row; --at)
        QTest::keyClick(rows, Qt::Key_Up);
    QTest::keyClick(rows, Qt::Key_Return);
    QTRY_VERIFY(!rows->isVisible());
}

// Clicks CSliderV1 where its thumb gives value (0 to 400 over its 250
// pixels, the thumb's middle 8 pixels below the press).
void pressVerticalSliderAt(CSliderV &slider, double value)
{
    const int offset = qRound(250 - value * 250 / 400);
    QTest::mouseClick(slider.Cnvs(), Qt::LeftButton, {}, QPoint(10, offset + 8));
}

// The log's newest line each time the log is painted.
class NewestLinePainted : public QObject
{
public:
    explicit NewestLinePainted(QPlainTextEdit *log, const WindowRepaints *repaints = nullptr)
        : m_log(log)
        , m_repaints(repaints)
    {
        log->viewport()->installEventFilter(this);
    }
    QStringList lines;
    // The window repaint in which each line was first painted.
    QHash<QString, int> repaintOf;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QString line = m_log->document()->lastBlock().text();
            lines.append(line);
            if (m_repaints && !repaintOf.contains(line))
                repaintOf.insert(line, m_repaints->count());
        }
        return false;
    }

private:
    QPlainTextEdit *m_log;
    const WindowRepaints *m_repaints;
};

} // namespace

Q_DECLARE_METATYPE(Input)

class TestMW : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    // What the opening left, before anything was shown.
    MW::Placement m_opened;
    QSize m_openedSize;
    QString m_openedLog;
    // The log once the window had been shown and painted.
    QStringList m_shownLines;
    QString m_shownLog;

private slots:
    void initTestCase()
    {
        m_fixture = std::make_unique<ShellFixture>();
        Screen::setAvailableGeometry(QRect(0, 0, 1280, 1024));
        DateHooks::setClock([] { return kNow; });

        ShellFixture::buildApplication();
        MW &window = MW::Instance();
        m_opened = window.CurrentPlacement();
        m_openedSize = QSize(window.Width(), window.Height());
        m_openedLog = logText();

        ShellFixture::openApplication();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(valueLines().size(), 6);
        m_shownLines = valueLines();
        m_shownLog = logText();
    }

    void cleanupTestCase()
    {
        DateHooks::setClock({});
        m_fixture.reset();
    }

    // Every test starts from the window as it was once shown: the values the
    // tests change are put back, the reports of the putting back are drawn
    // out, then the log is the shown one again.
    void init()
    {
        MW &window = MW::Instance();
        window.CEditNum1->SetValue(6.14);
        for (CombiEditNumBase *combined : std::initializer_list<CombiEditNumBase *>{
                 window.CombiEditNumStd1, window.CombiEditNumUD1, window.CombiEditNumLR1})
            combined->SetValue(3.14);
        window.TPUMenu1->setCurrentIndex(0);
        window.RoundButton2->Resize(64, 3, 0, QStringLiteral("RButtonWithArrow"), QColor(0x77, 0x77, 0x77));
        window.CSliderH1->SetValue(qint32(1000));
        window.CSliderV1->SetValue(qint32(200));
        window.repaint();
        KitPaints::deliverReports();
        QCOMPARE(window.LastValue, 200);
        window.TextArea1->setPlainText(m_shownLog);
        m_fixture->ui.boxes.clear();
        m_fixture->ui.urls.clear();
    }

    // ---- Building and opening ----------------------------------------------------

    void onlyOneWindow()
    {
        QCOMPARE(&MW::Instance(), &MW::Instance());
        int windows = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            windows += qobject_cast<MW *>(top) ? 1 : 0;
        QCOMPARE(windows, 1);
        // Building the application again keeps the window and its log.
        ShellFixture::buildApplication();
        QVERIFY(logText().startsWith(kVersionBlock));
        QCOMPARE(logText().count(QStringLiteral("ArrowLR Version")), 1);
    }

    void windowProperties()
    {
        MW &window = MW::Instance();
        QCOMPARE(window.minimumSize(), QSize(64, 64));
        QCOMPARE(window.maximumSize(), QSize(32000, 32000));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    }

    void controlsInCreationOrder()
    {
        const QStringList names{"PBCheckUpdate", "CEditNum1",    "CombiEditNumStd1", "CombiEditNumUD1", "CombiEditNumLR1",
                                "TPB1",          "TPUMenu1",     "STTextO1",         "STTextO2",        "STTextO3",
                                "STTextO4",      "RoundButton2", "STText1",          "CSliderH1",       "CSliderH2",
                                "TextArea1",     "CSliderV1",    "CSliderV2",        "RoundButton1",    "STEditTitle",
                                "Canvas1",       "PBGetDate"};
        QStringList children;
        for (QObject *child : MW::Instance().Client()->children()) {
            if (child->isWidgetType())
                children << child->objectName();
        }
        QCOMPARE(children, names);
        for (QObject *child : MW::Instance().Client()->children())
            QVERIFY2(static_cast<QWidget *>(child)->isVisible(), qPrintable(child->objectName()));
    }

    void openingFitsTheScreen()
    {
        // 1280 - 25 is more than 1024; 1024 - 65 leaves the height and the top alone.
        QCOMPARE(m_openedSize, QSize(1029, 768));
    }

    void fitToScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("newHeight");
        QTest::addColumn<bool>("moveToTop");
        QTest::newRow("wide and tall") << QSize(1280, 1024) << 768 << 1024 << 768 << false;
        QTest::newRow("1049 wide is the last full width") << QSize(1049, 900) << 768 << 1024 << 768 << false;
        QTest::newRow("1048 wide") << QSize(1048, 900) << 768 << 1023 << 768 << false;
        QTest::newRow("1040 x 800") << QSize(1040, 800) << 768 << 1015 << 735 << true;
        QTest::newRow("833 high keeps the height") << QSize(1280, 833) << 768 << 1024 << 768 << false;
        QTest::newRow("832 high") << QSize(1280, 832) << 768 << 1024 << 767 << true;
        QTest::newRow("tiny screen") << QSize(30, 40) << 768 << 5 << -25 << true;
    }
    void fitToScreen()
    {
        QFETCH(QSize, available);
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(int, newHeight);
        QFETCH(bool, moveToTop);
        const MW::ScreenFit fit = MW::FitToScreen(available, height);
        QCOMPARE(fit.Width, width);
        QCOMPARE(fit.Height, newHeight);
        QCOMPARE(fit.MoveToTop, moveToTop);
    }

    void openingPlacesTheRightColumn()
    {
        const MW::Placement &p = m_opened;
        // The knobs were placed before the window grew by 5 pixels.
        const int W = m_openedSize.width() - 5;
        QCOMPARE(p.RoundButton1.topLeft(), QPoint(W - 20 - p.RoundButton1.width(), 14));
        QCOMPARE(p.CEditNum1.topLeft(), QPoint(p.RoundButton1.x() - 50 - p.CEditNum1.width(), 14));
        const int R = rightOf(p.CEditNum1);
        QRect above = p.CEditNum1;
        for (const QRect &r : {p.CombiEditNumStd1, p.CombiEditNumUD1, p.CombiEditNumLR1, p.TPB1, p.TPUMenu1}) {
            QCOMPARE(rightOf(r), R);
            QCOMPARE(r.y(), bottomOf(above) + 5);
            above = r;
        }
        // The log's title only moves down; the log is as wide as the title,
        // right-aligned, and ends 20 pixels above the lower knob's design top.
        QCOMPARE(p.STEditTitle.topLeft(), QPoint(639, bottomOf(p.TPUMenu1) + 5));
        QCOMPARE(p.TextArea1, QRect(R - p.STEditTitle.width(), bottomOf(p.STEditTitle) + 5, p.STEditTitle.width(),
                                    626 - (bottomOf(p.STEditTitle) + 5)));
    }

    void openingPlacesTheOtherControls()
    {
        const MW::Placement &p = m_opened;
        const int W = m_openedSize.width() - 5;
        const int H = m_openedSize.height();
        QCOMPARE(p.STTextO1.topLeft(), QPoint(20, bottomOf(p.PBCheckUpdate) + 10));
        QCOMPARE(p.STTextO2.topLeft(), QPoint(rightOf(p.STTextO1) + 5, p.STTextO1.y()));
        QCOMPARE(p.STTextO3.topLeft(), QPoint(rightOf(p.STTextO2) + 5, p.STTextO1.y()));
        QCOMPARE(p.STTextO4.topLeft(), QPoint(rightOf(p.STTextO3) + 5, p.STTextO1.y()));

        QCOMPARE(p.RoundButton2.topLeft(), QPoint(W - 20 - p.RoundButton2.width(), H - 20 - p.RoundButton2.height()));
        const int rowRight = p.RoundButton2.x() - 20;
        QCOMPARE(p.STText1.topLeft(), QPoint(rowRight - p.STText1.width(), p.RoundButton2.y()));
        QCOMPARE(rightOf(p.CSliderH1), rowRight);
        QCOMPARE(p.CSliderH1.y(), p.RoundButton2.y() + (p.RoundButton2.height() - p.CSliderH1.height()) / 2);
        QCOMPARE(p.CSliderH2.topLeft(), QPoint(rowRight - p.CSliderH2.width(), bottomOf(p.CSliderH1) + 5));

        QCOMPARE(p.CSliderV2.topLeft(), QPoint(rightOf(p.STTextO3), H - p.CSliderV2.height() - 20));
        QCOMPARE(p.CSliderV1.topLeft(), QPoint(rightOf(p.CSliderV2) + 5, p.CSliderV2.y()));
        QCOMPARE(p.Canvas1, QRect(rightOf(p.CSliderV1) + 10, (H - 400) / 2,
                                  std::min(p.TextArea1.x() - 15 - (rightOf(p.CSliderV1) + 10), 400), 400));

        // Neither button moves.
        QCOMPARE(p.PBCheckUpdate.topLeft(), QPoint(20, 14));
        QCOMPARE(p.PBGetDate.topLeft(), QPoint(337, 14));
    }

    void openingConfiguresTheControls()
    {
        MW &w = MW::Instance();
        QCOMPARE(w.CEditNum1->GetValue(), 6.14);
        QCOMPARE(w.CEditNum1->EF()->text(), QStringLiteral("6.14"));
        QCOMPARE(w.CEditNum1->Margin(), 5);
        QCOMPARE(w.CEditNum1->EF()->width(), 50);
        // The combined fields start below their minimum, without a warning.
        for (CombiEditNumBase *combined :
             std::initializer_list<CombiEditNumBase *>{w.CombiEditNumStd1, w.CombiEditNumUD1, w.CombiEditNumLR1})
            QCOMPARE(combined->GetValue(), 3.14);
        QCOMPARE(m_fixture->ui.boxes.size(), 0);
        QCOMPARE(w.CombiEditNumStd1->STTextC()->ST()->text(), QStringLiteral("Hauteur relative (en pixels)"));
        QCOMPARE(w.CombiEditNumUD1->STTextC()->ST()->text(), QStringLiteral("Height (in pixels)"));
        QCOMPARE(w.CombiEditNumLR1->STTextC()->ST()->text(), QStringLiteral("Width (pixels)"));
        QCOMPARE(w.CombiEditNumStd1->DispoLeg(), 3);
        QCOMPARE(w.CombiEditNumStd1->DispoArrow(), 1);
        QCOMPARE(w.CombiEditNumLR1->DispoLeg(), 1);
        QCOMPARE(w.CombiEditNumLR1->DispoArrow(), 0);
        QCOMPARE(w.TPB1->text(), QStringLiteral("A very very long button"));

        // The upper knob lost its outline; the lower one has it in &h777777.
        QVERIFY(!w.RoundButton1->outlined());
        QCOMPARE(w.RoundButton1->Size(), 32);
        QCOMPARE(w.RoundButton1->ButtonName(), QStringLiteral("RButtonWithArrow"));
        QVERIFY(w.RoundButton2->outlined());
        QCOMPARE(w.RoundButton2->outlineColor(), QColor(0x77, 0x77, 0x77));
        QCOMPARE(w.RoundButton2->Size(), 64);
        QCOMPARE(w.RoundButton2->Margin(), 3);

        QCOMPARE(w.STText1->ST()->text(), QStringLiteral("Prosecutors Ask if 8 Banks Duped Rating Agencies"));
        QVERIFY(w.STText1->ST()->font().bold());
        QVERIFY(!w.STText1->ST()->font().italic());
        QCOMPARE(w.STText1->ST()->font().pixelSize(), 18);
        // The third and fourth turned texts share the text; angle, size and colour differ.
        QCOMPARE(w.STTextO3->Rot(), 90);
        QCOMPARE(w.STTextO4->Rot(), 180);
        QVERIFY(w.STTextO3->TextHeight() > w.STTextO4->TextHeight());
        QCOMPARE(w.STTextO2->Rot(), -90);

        QCOMPARE(w.CSliderH1->Type(), 0);
        QCOMPARE(w.CSliderH1->StrUnity(), QStringLiteral("$"));
        QCOMPARE(w.CSliderH2->StrUnity(), QStringLiteral("mm"));
        QCOMPARE(w.CSliderH2->XFormat(), QStringLiteral("-####.0##"));
        QCOMPARE(w.CSliderH2->OutlineColor(), QColor(0, 0, 0xFF));
        QCOMPARE(w.CSliderV1->StrUnity(), QStringLiteral("pixels"));
        QCOMPARE(w.CSliderV1->kTicks(), 8);
        QCOMPARE(w.CSliderV2->LegPos(), 1);
        QCOMPARE(w.CSliderV2->OutlineColor(), QColor(0x7F, 0x7F, 0x7F));

        QCOMPARE(w.TPUMenu1->count(), 7);
        QCOMPARE(w.TPUMenu1->itemText(6), QStringLiteral("Psychopathe"));
        QCOMPARE(w.StrList, ZizavBasic::StrButtonChoice
                                + QStringLiteral(",RButtonYingYang,RButtonBlue,RButtonBlueButterfly,RButtonWithArrow,"
                                                 "Mythomaniac,Psychopathe"));
        QVERIFY(w.CurrentDate.has_value());
    }

    void theLogLooksAsDesigned()
    {
        QPlainTextEdit *log = MW::Instance().TextArea1;
        QVERIFY(log->isReadOnly());
        QCOMPARE(log->font().pixelSize(), 12);
        QCOMPARE(log->palette().color(QPalette::Base), QColor(0x0F, 0x3F, 0x00));
        QCOMPARE(log->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(log->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(log->frameShape(), QFrame::NoFrame);
    }

    // ---- Versions and the log -------------------------------------------------------

    void versionBlock()
    {
        QCOMPARE(MW::ScanVersions(), kVersionBlock);
        QCOMPARE(MW::ScanVersions().split(u'\n').size(), 21);
    }

    void logBeforeShowingIsTheVersionBlock()
    {
        QCOMPARE(m_openedLog, kVersionBlock);
    }

    void showingLogsEachKnobAndSliderOnce()
    {
        const QSet<QString> expected{"RoundButton1 = 1.5708", "RoundButton2 = .0", "SliderH1 = 1000.0",
                                     "SliderH2 = 100.0",      "SliderV1 = 200.0",  "SliderV2 = 100.0"};
        QCOMPARE(QSet<QString>(m_shownLines.begin(), m_shownLines.end()), expected);
        QCOMPARE(m_shownLines.size(), 6);
    }

    void firstShownLine_data()
    {
        QTest::addColumn<int>("viewport");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("first");
        // -1: the scroll position is left alone.
        QTest::newRow("12 lines of 15 pixels, last on the first page") << 182 << 15.0 << 11 << -1;
        QTest::newRow("13th line scrolls one") << 182 << 15.0 << 12 << 1;
        QTest::newRow("line 13") << 182 << 15.0 << 13 << 2;
        QTest::newRow("empty log") << 182 << 15.0 << 0 << -1;
        QTest::newRow("real spacing of 17 pixels") << 182 << 17.0 << 10 << 1;
        QTest::newRow("fractional spacing") << 182 << 14.5 << 12 << 1;
        QTest::newRow("no room at all") << 0 << 15.0 << 5 << 5;
        QTest::newRow("negative room") << -10 << 15.0 << 3 << 3;
        QTest::newRow("no spacing known") << 182 << 0.0 << 30 << -1;
    }
    void firstShownLine()
    {
        QFETCH(int, viewport);
        QFETCH(double, spacing);
        QFETCH(int, last);
        QFETCH(int, first);
        const std::optional<qint32> result = MW::FirstShownLine(viewport, spacing, last);
        QCOMPARE(result.value_or(-1), first);
    }

    void newestLineStaysInView()
    {
        MW &window = MW::Instance();
        QPlainTextEdit *log = window.TextArea1;
        for (int i = 0; i < 60; ++i) {
            // Also after the user scrolled back to the top.
            if (i == 40)
                log->verticalScrollBar()->setValue(0);
            window.AppendToLog(QStringLiteral("\nline %1").arg(i));
            QTextCursor end(log->document());
            end.movePosition(QTextCursor::End);
            const QRect line = log->cursorRect(end);
            QVERIFY2(line.top() >= 0 && line.bottom() < log->viewport()->height(),
                     qPrintable(QStringLiteral("line %1 at %2..%3 of %4")
                                    .arg(i)
                                    .arg(line.top())
                                    .arg(line.bottom())
                                    .arg(log->viewport()->height())));
        }
        QVERIFY(logText().endsWith(QStringLiteral("\nline 59")));
    }

    // Over a tall log the height of each laid-out line, not the font's
    // slightly smaller line spacing, decides what fits. Every height is
    // tried: a log falls short by a pixel or two only at a few of them.
    void newestLineIsWholeAtEveryHeight()
    {
        MW &window = MW::Instance();
        QPlainTextEdit *log = window.TextArea1;
        const QSize design = log->size();
        QString lines;
        for (int i = 0; i < 1000; ++i)
            lines += QStringLiteral("\nline %1").arg(i);
        window.AppendToLog(lines);
        for (int height = 100; height <= 2000; ++height) {
            log->resize(design.width(), height);
            window.AppendToLog(QStringLiteral("\nat %1").arg(height));
            QTextCursor end(log->document());
            end.movePosition(QTextCursor::End);
            const QRect line = log->cursorRect(end);
            QVERIFY2(line.top() >= 0 && line.bottom() < log->viewport()->height(),
                     qPrintable(QStringLiteral("log %1 high: newest line at %2..%3 of %4")
                                    .arg(height)
                                    .arg(line.top())
                                    .arg(line.bottom())
                                    .arg(log->viewport()->height())));
        }
        log->resize(design);
    }

    // ---- Canvas and vertical slider ---------------------------------------------------------

    void canvasPictureFollowsTheSlider()
    {
        MW &window = MW::Instance();
        QCOMPARE(window.LastValue, 200);
        QCOMPARE(window.XTsk, 136);
        const QPixmap *sky = Pictures::CanvasSky();
        const QPixmap *tessik = Pictures::Tessik128x128();
        QVERIFY(sky && tessik);

        const QImage shot = window.Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto expectedWithPictureAt = [&](int corner) {
            QImage image(window.Canvas1->size(), QImage::Format_RGB32);
            image.fill(window.Canvas1->palette().color(QPalette::Window));
            QPainter g(&image);
            g.drawPixmap(0, 0, *sky);
            g.drawPixmap(corner, corner, *tessik);
            g.end();
            return image;
        };
        QCOMPARE(shot, expectedWithPictureAt(136));
        QVERIFY(shot != expectedWithPictureAt(135));
    }

    // The window's four numeric fields (5.2 to 15) take a number digit by
    // digit with no box on its way; a text no digit can mend is warned of at
    // once, and one left on its way when the user is done.
    void showcaseFieldsTypedDigitByDigit_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("value");
        const QString below = QStringLiteral("The value (1.000000e+0) is less than the minimum allowed (5.200000e+0)");
        const QString above = QStringLiteral("The value (1.600000e+1) is greater than the maximum allowed (1.500000e+1)");
        const char *names[] = {"lone field", "standard field", "up-down field", "left-right field"};
        for (int field = 0; field < 4; ++field) {
            QTest::addRow("%s, 12.5", names[field]) << field << "12.5" << QString() << 12.5;
            QTest::addRow("%s, 5.25", names[field]) << field << "5.25" << QString() << 5.25;
            QTest::addRow("%s, 15", names[field]) << field << "15" << QString() << 15.0;
            QTest::addRow("%s, 16", names[field]) << field << "16" << above << 0.0;
            QTest::addRow("%s, 1 taken as it is", names[field]) << field << "1" << below << 0.0;
        }
    }
    void showcaseFieldsTypedDigitByDigit()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(QString, box);
        QFETCH(double, value);
        const QString above = QStringLiteral("The value (1.600000e+1) is greater than the maximum allowed (1.500000e+1)");
        MW &window = MW::Instance();
        CEditNum *fields[] = {window.CEditNum1, window.CombiEditNumStd1->EditNumC(), window.CombiEditNumUD1->EditNumC(),
                              window.CombiEditNumLR1->EditNumC()};
        CEditNum *number = fields[field];
        const double before = number->GetValue();
        number->EF()->selectAll();
        for (const QChar key : keys) {
            QVERIFY2(m_fixture->ui.boxes.isEmpty(), qPrintable(QStringLiteral("a box at %1").arg(number->EF()->text())));
            QTest::keyClick(number->EF(), key.toLatin1());
        }
        // Only a text that no digit can mend is warned of while typing.
        QCOMPARE(m_fixture->ui.boxes.size(), box == above ? 1 : 0);
        QCOMPARE(number->commit(), box.isEmpty());
        QCOMPARE(number->GetValue(), box.isEmpty() ? value : before);
        if (!box.isEmpty()) {
            QCOMPARE(m_fixture->ui.boxes.size(), 1);
            QCOMPARE(m_fixture->ui.boxes.first().text, box);
        }
        // The text within the bounds again, in its normal colour, for the tests after.
        number->EF()->setText(QStringLiteral("7"));
    }

    // Every slider of the window steps by keys onto its ticks' own values,
    // one report a key.
    void slidersKeysLandOnTicks()
    {
        MW &window = MW::Instance();
        for (CSliderBase *slider : std::initializer_list<CSliderBase *>{window.CSliderH1, window.CSliderH2,
                                                                         window.CSliderV1, window.CSliderV2}) {
            SliderChecks::checkKeysLandOnTicks(*slider);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(valueLines().contains(QStringLiteral("SliderV1 = 50.0")));
        // The two sliders that the other tests do not put back.
        window.CSliderH2->SetValue(100.0);
        window.CSliderV2->SetValue(100.0);
        window.repaint();
        KitPaints::deliverReports();
    }

    void sameVerticalValueAddsNothing()
    {
        MW &window = MW::Instance();
        const QString before = logText();
        // The handler's own guard: the slider never reports a value twice,
        // so only a direct call reaches it.
        window.CSliderV1_ValueChanged(200.0);
        QCOMPARE(logText(), before);
        QCOMPARE(window.XTsk, 136);
        // Through the slider itself: a repaint at the same value reports nothing.
        window.CSliderV1->SetValue(qint32(200));
        window.CSliderV1->repaint();
        QCOMPARE(logText(), before);
    }

    void verticalValueMovesThePicture_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("corner");
        QTest::addColumn<QString>("line");
        QTest::newRow("64 puts it at the corner") << 64.0 << 0 << "SliderV1 = 64.0";
        QTest::newRow("0 puts it partly outside") << 0.0 << -64 << "SliderV1 = .0";
        QTest::newRow("the top of the range") << 400.0 << 336 << "SliderV1 = 400.0";
    }
    void verticalValueMovesThePicture()
    {
        QFETCH(double, value);
        QFETCH(int, corner);
        QFETCH(QString, line);
        MW &window = MW::Instance();
        pressVerticalSliderAt(*window.CSliderV1, value);
        // The slider reports its new value when it paints.
        QTRY_VERIFY(logText().endsWith(u'\n' + line));
        QCOMPARE(window.XTsk, corner);
        QCOMPARE(window.LastValue, int(value));
        QVERIFY(logText().endsWith(u'\n' + line));
    }

    // The controls report a value once, so only direct calls show that
    // these handlers, unlike CSliderV1's, have no guard of their own.
    void otherLoggersRepeatValues()
    {
        MW &window = MW::Instance();
        const int lines = logText().count(u'\n');
        window.CSliderH1_ValueChanged(700.0);
        window.CSliderH1_ValueChanged(800.0);
        window.CSliderH1_ValueChanged(700.0);
        window.RoundButton1_ValueChanged(0.0);
        window.RoundButton1_ValueChanged(0.0);
        QCOMPARE(logText().count(u'\n'), lines + 5);
        QVERIFY(logText().endsWith(QStringLiteral("\nSliderH1 = 700.0\nRoundButton1 = .0\nRoundButton1 = .0")));
    }

    // ---- Typing and buttons ------------------------------------------------------------

    void typingInTheNumericFieldLogsIt()
    {
        MW &window = MW::Instance();
        QLineEdit *field = window.CEditNum1->EF();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("8"));
        QVERIFY(logText().endsWith(QStringLiteral("\nCEditNum1 = 8.0")));
    }

    void combinedFieldsAndTheWideButtonLogNothing()
    {
        MW &window = MW::Instance();
        const QString before = logText();
        for (CombiEditNumBase *combined : std::initializer_list<CombiEditNumBase *>{
                 window.CombiEditNumStd1, window.CombiEditNumUD1, window.CombiEditNumLR1}) {
            QLineEdit *field = combined->EditNumC()->EF();
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("9"));
            QCOMPARE(combined->GetValue(), 9.0);
        }
        QTest::mouseClick(window.TPB1, Qt::LeftButton);
        QCOMPARE(logText(), before);
        QCOMPARE(m_fixture->ui.boxes.size(), 0);
    }

    void updateButtonStartsTheCheck()
    {
        // Without a connection the check tells so and ends.
        QTest::mouseClick(MW::Instance().PBCheckUpdate, Qt::LeftButton);
        QCOMPARE(m_fixture->ui.boxes.size(), 1);
        QCOMPARE(m_fixture->ui.boxes.at(0).text, UpdateModule::StrNotWebConnected);
    }

    // ---- Popup ----------------------------------------------------------------------------

    void popupRows_data()
    {
        QTest::addColumn<int>("shown"); // the row the popup shows before the choice
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("picture"); // empty: the knob keeps its picture
        QTest::addColumn<QString>("url");
        QTest::newRow("0, the prompt") << 0 << 0 << QString() << QString();
        QTest::newRow("1") << 0 << 1 << "RButtonYingYang" << QString();
        QTest::newRow("2") << 0 << 2 << "RButtonBlue" << QString();
        QTest::newRow("2 again") << 2 << 2 << "RButtonBlue" << QString();
        QTest::newRow("3") << 0 << 3 << "RButtonBlueButterfly" << QString();
        QTest::newRow("4") << 0 << 4 << "RButtonWithArrow" << QString();
        QTest::newRow("5") << 0 << 5 << QString() << "https://en.wikipedia.org/wiki/Pseudologia_fantastica";
        QTest::newRow("6") << 0 << 6 << QString() << "https://fr.wikipedia.org/wiki/Psychopathie";
        QTest::newRow("up from 6 to 1") << 6 << 1 << "RButtonYingYang" << QString();
    }
    void popupRows()
    {
        QFETCH(int, shown);
        QFETCH(int, row);
        QFETCH(QString, picture);
        QFETCH(QString, url);
        MW &window = MW::Instance();
        RoundButton *knob = window.RoundButton2;
        // The user has turned the knob a step, so that a new picture shows
        // by turning it back to 0.
        QToolButton *up = knob->UDRot()->upArrow();
        QTest::mouseClick(up, Qt::LeftButton, {}, up->rect().center());
        const QString pictureBefore = knob->ButtonName();
        const int angleBefore = knob->Phi();
        QVERIFY(angleBefore != 0);
        window.TPUMenu1->setCurrentIndex(shown);

        choose(*window.TPUMenu1, row);

        if (picture.isEmpty()) {
            QCOMPARE(knob->ButtonName(), pictureBefore);
            QCOMPARE(knob->Phi(), angleBefore);
        } else {
            QCOMPARE(knob->ButtonName(), picture);
            QCOMPARE(knob->Phi(), 0);
            QCOMPARE(knob->Size(), 64);
            QVERIFY(knob->outlined());
            QCOMPARE(knob->outlineColor(), QColor(0x77, 0x77, 0x77));
        }
        if (url.isEmpty())
            QCOMPARE(m_fixture->ui.urls.size(), 0);
        else
            QCOMPARE(m_fixture->ui.urls, QList<QUrl>{QUrl(url)});
        // The popup keeps showing the chosen row.
        QCOMPARE(window.TPUMenu1->currentIndex(), row);
    }

    void fillingThePopupFromCodeIsNoChoice()
    {
        MW &window = MW::Instance();
        const QString picture = window.RoundButton2->ButtonName();
        window.TPUMenu1->SetPopup(window.StrList, 3);
        QCOMPARE(window.RoundButton2->ButtonName(), picture);
    }

    // Relabelled in French while on screen, the log's title stays inside the
    // column and the window, and the log takes its new width.
    void newLanguageKeepsTheColumnAligned()
    {
        MW &window = MW::Instance();
        const QString before = logText();
        ZizavBasic::Langage = 1;
        ZizavBasic::SetLangage();
        QCoreApplication::processEvents();
        const int R = rightOf(window.CEditNum1->geometry());
        QCOMPARE(window.STEditTitle->ST()->text(), QStringLiteral("Identification de version et relevé des événements"));
        QCOMPARE(rightOf(window.STEditTitle->geometry()), R);
        QCOMPARE(rightOf(window.TPUMenu1->geometry()), R);
        QCOMPARE(window.TextArea1->width(), window.STEditTitle->width());
        QCOMPARE(rightOf(window.TextArea1->geometry()), R);
        QCOMPARE(window.TPUMenu1->currentIndex(), 0);
        QCOMPARE(logText(), before);

        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();
        QCoreApplication::processEvents();
        QCOMPARE(rightOf(window.STEditTitle->geometry()), R);
        QCOMPARE(window.TextArea1->width(), window.STEditTitle->width());
    }

    // ---- Date button -----------------------------------------------------------------------

    void dateDialogCancelKeepsTheDate()
    {
        MW &window = MW::Instance();
        const double before = window.CurrentDate->TotalSeconds();
        DlgDate &dialog = DlgDate::Instance();
        double shownWith = 0;
        ModalDialogs::whenShown(dialog, [&] {
            shownWith = dialog.TotalSeconds();
            QTest::mouseClick(dialog.BBPlusYear(), Qt::LeftButton);
            QTest::mouseClick(dialog.PBCancel(), Qt::LeftButton);
        });
        QTest::mouseClick(window.PBGetDate, Qt::LeftButton);
        QCOMPARE(shownWith, before);
        QCOMPARE(window.CurrentDate->TotalSeconds(), before);
    }

    void dateDialogOkGivesTheNextStart()
    {
        MW &window = MW::Instance();
        const Date before = *window.CurrentDate;
        DlgDate &dialog = DlgDate::Instance();
        ModalDialogs::whenShown(dialog, [&] {
            QTest::mouseClick(dialog.BBPlusYear(), Qt::LeftButton);
            QTest::mouseClick(dialog.PBOk(), Qt::LeftButton);
        });
        QTest::mouseClick(window.PBGetDate, Qt::LeftButton);
        QCOMPARE(window.CurrentDate->Year(), before.Year() + 1);
        QCOMPARE(window.CurrentDate->Month(), before.Month());
        QCOMPARE(window.CurrentDate->Day(), before.Day());
        QCOMPARE(window.CurrentDate->Hour(), before.Hour());
        QCOMPARE(window.CurrentDate->Second(), before.Second());

        // The next opening starts from the chosen day and time.
        double shownWith = 0;
        ModalDialogs::whenShown(dialog, [&] {
            shownWith = dialog.TotalSeconds();
            QTest::mouseClick(dialog.PBCancel(), Qt::LeftButton);
        });
        QTest::mouseClick(window.PBGetDate, Qt::LeftButton);
        QCOMPARE(shownWith, window.CurrentDate->TotalSeconds());
    }

    void returnPressesTheDateButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("shift return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    }
    void returnPressesTheDateButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        MW &window = MW::Instance();
        DlgDate &dialog = DlgDate::Instance();
        // The dialog is modal: it is shown, and closed, before the key press
        // returns. A key that opens nothing leaves the watch armed for a later
        // opening, where it must do nothing.
        const auto shown = std::make_shared<bool>(false);
        const auto armed = std::make_shared<bool>(true);
        ModalDialogs::whenShown(dialog, [&dialog, shown, armed] {
            if (!*armed)
                return;
            *shown = true;
            QTest::mouseClick(dialog.PBCancel(), Qt::LeftButton);
        });
        // The read-only log leaves the key to its window.
        window.TextArea1->setFocus();
        QTest::keyClick(window.TextArea1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        *armed = false;
        QCOMPARE(*shown, opens);
        QVERIFY(!dialog.isVisible());
    }

    // Return presses the push button that has the focus, not the date button.
    void returnPressesTheFocusedButton()
    {
        MW &window = MW::Instance();
        DlgDate &dialog = DlgDate::Instance();
        bool dateOpened = false;
        const auto armed = std::make_shared<bool>(true);
        ModalDialogs::whenShown(dialog, [&dialog, &dateOpened, armed] {
            if (!*armed)
                return;
            dateOpened = true;
            dialog.PBCancel_Action();
        });
        QSignalSpy wide(window.TPB1, &QPushButton::clicked);
        window.TPB1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.TPB1, Qt::Key_Return);
        QCOMPARE(wide.size(), 1);
        // The update button starts the check, which tells there is no connection.
        window.PBCheckUpdate->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.PBCheckUpdate, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(m_fixture->ui.boxes.size(), 1);
        *armed = false;
        QVERIFY(!dateOpened);
    }

    // Down, Down, Return in the open popup chooses the third row and does
    // nothing else, wherever the keys come: to the popup's own window, as on
    // X11, or to the main window beneath, as Qt's Wayland plugin hands them
    // over. The next Return, with the popup closed, opens the date dialog.
    void returnInThePopupOnlyChooses_data()
    {
        QTest::addColumn<bool>("toWindowBeneath");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("popup's window, Return") << false << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("window beneath, Return") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("window beneath, keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void returnInThePopupOnlyChooses()
    {
        QFETCH(bool, toWindowBeneath);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MW &window = MW::Instance();
        DlgDate &dialog = DlgDate::Instance();
        const auto opened = std::make_shared<int>(0);
        const auto armed = std::make_shared<bool>(true);
        ModalDialogs::whenShown(dialog, [&dialog, opened, armed] {
            if (!*armed)
                return;
            ++*opened;
            dialog.PBCancel_Action();
        });
        QTest::mouseClick(window.TPUMenu1, Qt::LeftButton);
        QAbstractItemView *rows = window.TPUMenu1->view();
        QTRY_VERIFY(rows->isVisible());
        QWindow *keys = toWindowBeneath ? window.windowHandle() : rows->window()->windowHandle();
        QTest::keyClick(keys, Qt::Key_Down);
        QTest::keyClick(keys, Qt::Key_Down);
        QTest::keyClick(keys, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!rows->isVisible());
        QCOMPARE(window.TPUMenu1->currentIndex(), 2);
        QCOMPARE(window.RoundButton2->ButtonName(), QStringLiteral("RButtonBlue"));
        QCOMPARE(*opened, 0);
        QTest::keyClick(window.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        *armed = false;
        QCOMPARE(*opened, 1);
        QVERIFY(!dialog.isVisible());
    }

    // The log and the date button show the focus, drawn by the style, only
    // while they have it (the default button looks the same without it).
    void logAndDateButtonShowTheFocus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("log") << "TextArea1";
        QTest::newRow("date button") << "PBGetDate";
    }
    void logAndDateButtonShowTheFocus()
    {
        QFETCH(QString, control);
        MW &window = MW::Instance();
        QWidget *target = window.Client()->findChild<QWidget *>(control);
        QVERIFY(target);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A dialog of the window that still has the platform's focus makes
        // the window count as active before it has the keyboard back.
        QTRY_VERIFY(window.isActiveWindow());
        // What Tab sets: the window shows focus for the keyboard.
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        window.CEditNum1->EF()->setFocus(Qt::TabFocusReason);
        const QImage without = target->grab().toImage();
        target->setFocus(Qt::TabFocusReason);
        QVERIFY(target->hasFocus());
        const QImage with = target->grab().toImage();
        QVERIFY(with != without);
        window.CEditNum1->EF()->setFocus(Qt::TabFocusReason);
        QCOMPARE(target->grab().toImage(), without);
    }

    // A drag repaints only what changed: the slider's canvas and the log's new
    // line and scroll. What is on the screen afterwards must still be what a
    // full repaint draws, thumb, outline and log alike.
    void draggingLeavesTheScreenAsAFullRepaint()
    {
        MW &window = MW::Instance();
        window.TextArea1->clear();
        QCoreApplication::processEvents();
        QWindow *handle = window.windowHandle();
        KitCanvas *canvas = window.CSliderH1->Cnvs();
        const QPoint start = canvas->mapTo(&window, QPoint(20, canvas->height() / 2));
        const QRect watched[] = {QRect(window.CSliderH1->mapTo(&window, QPoint(0, 0)), window.CSliderH1->size()),
                                 QRect(window.TextArea1->mapTo(&window, QPoint(0, 0)), window.TextArea1->size())};
        const auto onScreen = [&](const QRect &part) {
            return handle->screen()
                ->grabWindow(handle->winId(), part.x(), part.y(), part.width(), part.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto redrawn = [&](const QRect &part) {
            return window.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        };
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        // Past the log's height, so that later lines scroll it.
        for (int offset = 3; offset <= 3 * 30; offset += 3) {
            QTest::mouseMove(handle, start + QPoint(offset, 0));
            QTRY_VERIFY(logText().endsWith(QStringLiteral("SliderH1 = ") + Fw::Format(window.CSliderH1->GetValue(),
                                                                                       QStringLiteral("-#####.0###"))));
            for (const QRect &part : watched)
                QTRY_COMPARE(onScreen(part), redrawn(part));
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(90, 0));
        // The press puts the thumb under the mouse: one line, then one a move.
        QCOMPARE(logText().split(u'\n', Qt::SkipEmptyParts).size(), 31);
    }

    // One input, one screen update: the control, the log's new line and the
    // log's scroll bars, which Qt adjusts through a queued call, are painted
    // together, also when a repaint of the window was already waiting as the
    // input came.
    void anInputAndItsLogLineShowInOneUpdate_data()
    {
        QTest::addColumn<Input>("prepare");
        QTest::addColumn<Input>("input");
        QTest::addColumn<Input>("finish");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<int>("updates");
        const auto sliderStart = [](MW &window) { return QPoint(20, window.CSliderH1->Cnvs()->height() / 2); };
        const auto upArrow = [](MW &window) {
            return window.RoundButton2->findChild<UpDownArrows *>(QStringLiteral("UDRot"))->upArrow();
        };
        QTest::newRow("a slider's thumb moved")
            << Input([=](MW &window) { QTest::mousePress(window.CSliderH1->Cnvs(), Qt::LeftButton, {}, sliderStart(window)); })
            // Sent, not through the window, which would also run the event loop.
            << Input([=](MW &window) {
                   KitCanvas *canvas = window.CSliderH1->Cnvs();
                   const QPoint to = sliderStart(window) + QPoint(30, 0);
                   QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                                    Qt::LeftButton, Qt::NoModifier);
                   QApplication::sendEvent(canvas, &move);
               })
            << Input([=](MW &window) {
                   QTest::mouseRelease(window.CSliderH1->Cnvs(), Qt::LeftButton, {}, sliderStart(window) + QPoint(30, 0));
               })
            << QStringLiteral("SliderH1 = ") << 1;
        // Qt's button repaints itself pressed at once, before it tells of
        // the press: what the press changes comes in the one update after.
        QTest::newRow("the knob's up arrow pressed")
            << Input([](MW &) {}) << Input([=](MW &window) { QTest::mousePress(upArrow(window), Qt::LeftButton); })
            << Input([=](MW &window) { QTest::mouseRelease(upArrow(window), Qt::LeftButton); })
            << QStringLiteral("RoundButton2 = ") << 2;
        QTest::newRow("the mouse comes over a slider and presses at once")
            << Input([](MW &) {})
            << Input([=](MW &window) {
                   SliderChecks::hover(*window.CSliderH1);
                   QTest::mousePress(window.CSliderH1->Cnvs(), Qt::LeftButton, {}, sliderStart(window));
               })
            << Input([=](MW &window) { QTest::mouseRelease(window.CSliderH1->Cnvs(), Qt::LeftButton, {}, sliderStart(window)); })
            << QStringLiteral("SliderH1 = ") << 1;
    }
    void anInputAndItsLogLineShowInOneUpdate()
    {
        QFETCH(Input, prepare);
        QFETCH(Input, input);
        QFETCH(Input, finish);
        QFETCH(QString, logged);
        QFETCH(int, updates);
        MW &window = MW::Instance();
        prepare(window);
        WindowRepaints::deliverPosted();
        const WindowRepaints repaints(&window);
        const NewestLinePainted painted(window.TextArea1, &repaints);

        input(window);
        WindowRepaints::deliverPosted();

        const QString line = window.TextArea1->document()->lastBlock().text();
        QVERIFY2(line.startsWith(logged), qPrintable(line));
        QVERIFY2(painted.lines.contains(line), qPrintable(painted.lines.join(QLatin1Char('|'))));
        QCOMPARE(painted.repaintOf.value(line), updates);
        QCOMPARE(repaints.count(), updates);
        finish(window);
    }

    // ---- Long logs --------------------------------------------------------------------------

    // An entry goes to the end of the log as one change that touches nothing
    // before it, at line 100,000 as at line 1, so its cost does not grow with
    // the log (the bench measures the speed itself).
    void entriesAtTheEndOfALongLog()
    {
        MW &window = MW::Instance();
        QTextDocument *document = window.TextArea1->document();
        constexpr int kBatch = 2000;
        struct Change
        {
            int from;
            int removed;
            int added;
        };
        QList<Change> changes;
        const auto addBatch = [&](int from) {
            changes.clear();
            // The watch ends with the batch, even when a check cuts it short.
            QObject watch;
            connect(document, &QTextDocument::contentsChange, &watch,
                    [&changes](int position, int removed, int added) { changes.append({position, removed, added}); });
            const int blocksBefore = document->blockCount();
            for (int i = from; i < from + kBatch; ++i) {
                const int end = document->characterCount() - 1;
                const int changesBefore = changes.size();
                window.CSliderH2_ValueChanged(i);
                QCOMPARE(changes.size(), changesBefore + 1);
                QCOMPARE(changes.last().from, end);
                QCOMPARE(changes.last().removed, 0);
            }
            QCOMPARE(document->blockCount(), blocksBefore + kBatch);
        };
        const int linesBefore = document->blockCount();
        addBatch(0);
        // The bulk of the lines in one entry, then entries one by one at the end of it.
        QString bulk;
        for (int i = kBatch; i < 100000 - kBatch; ++i)
            bulk += QStringLiteral("\nSliderH2 = %1.0").arg(i);
        window.AppendToLog(bulk);
        addBatch(100000 - kBatch);
        QCoreApplication::processEvents();

        QCOMPARE(document->blockCount(), linesBefore + 100000);
        QVERIFY(logText().endsWith(QStringLiteral("\nSliderH2 = 99998.0\nSliderH2 = 99999.0")));
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        const QRect line = window.TextArea1->cursorRect(end);
        QVERIFY(line.top() >= 0 && line.bottom() < window.TextArea1->viewport()->height());
    }
};

QTEST_MAIN(TestMW)

#include "tst_mw.moc"
