// The real program on a virtual X display with a large desktop font (18
// points) and a dark scheme, both set as a desktop without its own Qt
// integration sets them: through qt6ct. What the screen shows is read back:
// every day of the date dialog's month grid is whole in its cell, the lone
// numeric field shows its whole value, and the about box opens inside the
// screen with its texts whole, its Ok button reachable and its texts readable.
#include "dates/DlgDate.h"
#include "dates/TCalendar.h"
#include "dialogs/AboutDlg.h"
#include "kit/DialogFit.h"
#include "kit/KitColours.h"
#include "numeric/CEditNum.h"
#include "shell/Startup.h"
#include "showcase/MW.h"
#include "support/InkContrast.h"
#include "support/Qt6ctRun.h"
#include "support/XvfbChild.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

constexpr const char *kChildArgument = "--run-with-large-font";
constexpr int kFontPoints = 18;

// The screen as a picture at one pixel per logical pixel.
QImage screenShot()
{
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    return shot.toImage()
        .scaled(shot.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The columns of `area` (in screen coordinates) where something other than
// its most frequent colour, its background, is drawn; nothing when blank.
std::optional<std::pair<int, int>> inkColumns(const QImage &screen, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[screen.pixel(x, y)];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    std::optional<std::pair<int, int>> columns;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb p = screen.pixel(x, y);
            const int difference = qAbs(qRed(p) - qRed(background)) + qAbs(qGreen(p) - qGreen(background))
                                   + qAbs(qBlue(p) - qBlue(background));
            if (difference < 96)
                continue;
            columns = columns ? std::make_pair(columns->first, x) : std::make_pair(x, x);
            break;
        }
    }
    return columns;
}

// Whether `text`, drawn in `font` somewhere in `area` of the screen, shows
// whole: its ink keeps off both side edges and is as wide as the text's own.
QString wholeOnScreen(const QImage &screen, const QRect &area, const QString &text, const QFont &font)
{
    const std::optional<std::pair<int, int>> ink = inkColumns(screen, area);
    if (!ink)
        return QStringLiteral("nothing drawn");
    const int inkWidth = ink->second - ink->first + 1;
    const int wanted = QFontMetrics(font).tightBoundingRect(text).width();
    if (ink->first <= area.left() || ink->second >= area.right())
        return QStringLiteral("cut at the edge (ink %1..%2 in %3..%4)")
            .arg(ink->first)
            .arg(ink->second)
            .arg(area.left())
            .arg(area.right());
    if (inkWidth < wanted - 2)
        return QStringLiteral("%1 pixels of ink for a text %2 wide").arg(inkWidth).arg(wanted);
    return QString();
}

void checkGrid()
{
    DlgDate &dialog = DlgDate::Instance();
    // December 2026: days to the 31st, today's month when the test was written.
    dialog.SetTotalSeconds(3'880'000'000.0);
    dialog.show();
    QTest::qWait(400);
    const QImage screen = screenShot();
    TCalendar *grid = dialog.TCalendar1();
    XvfbChild::say(QStringLiteral("GRID CELL:%1x%2").arg(grid->columnWidth(0)).arg(grid->rowHeight(0)));
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int rows = grid->ReduceWeek() ? TCalendar::kRows - 1 : TCalendar::kRows;
    int checked = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < TCalendar::kColumns; ++column) {
            const QModelIndex index = grid->model()->index(row, column);
            QRect cell = grid->visualRect(index);
            cell.moveTopLeft(grid->viewport()->mapToGlobal(cell.topLeft()));
            const QString text = grid->Cell(row, column);
            // The grid lines take the cell's last column and row.
            const QRect inside = cell.adjusted(0, 0, -1, -1);
            QString fault;
            if (QFontMetrics(grid->font()).horizontalAdvance(text) > inside.width() - 2 * margin)
                fault = QStringLiteral("elided");
            else
                fault = wholeOnScreen(screen, inside, text, grid->font());
            XvfbChild::say(QStringLiteral("%1 DAY:%2 %3").arg(fault.isEmpty() ? "PASS" : "FAIL", text, fault));
            ++checked;
        }
    }
    XvfbChild::say(QStringLiteral("DAYS CHECKED:%1").arg(checked));
    dialog.hide();
}

void checkLoneField()
{
    CEditNum *field = MW::Instance().CEditNum1;
    QLineEdit *edit = field->EF();
    const QImage screen = screenShot();
    QRect area = edit->rect();
    area.moveTopLeft(edit->mapToGlobal(QPoint(0, 0)));
    // The rows of the digits, inside the frame or outline drawn around them.
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 1;
    const QFontMetrics metrics(edit->font());
    const int middle = area.center().y();
    area = QRect(area.left() + frame, middle - metrics.ascent() / 3, area.width() - 2 * frame,
                 2 * (metrics.ascent() / 3) + 1);
    XvfbChild::say(QStringLiteral("FIELD AREA:%1x%2").arg(edit->width()).arg(edit->height()));
    const QString fault = wholeOnScreen(screen, area, edit->text(), edit->font());
    XvfbChild::say(QStringLiteral("%1 FIELD:%2 %3").arg(fault.isEmpty() ? "PASS" : "FAIL", edit->text(), fault));
}

void checkAboutBox()
{
    AboutDlg &about = AboutDlg::Instance();
    about.show();
    QTest::qWait(400);
    const QRect room = about.screen()->availableGeometry();
    XvfbChild::say(QStringLiteral("%1 ABOUT PLACE:%2,%3 %4x%5 in %6x%7")
                       .arg(room.contains(about.frameGeometry()) ? "PASS" : "FAIL")
                       .arg(about.frameGeometry().x())
                       .arg(about.frameGeometry().y())
                       .arg(about.frameGeometry().width())
                       .arg(about.frameGeometry().height())
                       .arg(room.width())
                       .arg(room.height()));
    // Every visible text whole in its label, line by line.
    for (QLabel *label : about.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        int widest = 0;
        for (const QString &line : label->text().split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const bool whole = widest <= label->contentsRect().width();
        XvfbChild::say(QStringLiteral("%1 ABOUT TEXT:%2 %3 in %4")
                           .arg(whole ? "PASS" : "FAIL", label->objectName())
                           .arg(widest)
                           .arg(label->contentsRect().width()));
    }
    // The Ok button is on the screen, or brought there by the box's scrolling.
    if (auto *area = about.findChild<QScrollArea *>())
        area->ensureWidgetVisible(about.PBOk);
    QTest::qWait(200);
    const QRect ok(about.PBOk->mapToGlobal(QPoint(0, 0)), about.PBOk->size());
    const QRect shown(about.mapToGlobal(QPoint(0, 0)), about.size());
    XvfbChild::say(QStringLiteral("%1 ABOUT OK:%2 scrolls %3")
                       .arg(shown.contains(ok) && room.contains(ok) ? "PASS" : "FAIL")
                       .arg(ok.y())
                       .arg(DialogFit::scrolls(&about) ? "yes" : "no"));
    // The links and every other text read on the dark window, on the screen:
    // measured with the box scrolled to its top and to its end, each text
    // where the box shows it whole.
    auto *area = about.findChild<QScrollArea *>();
    for (const int end : {0, 1}) {
        if (area) {
            QScrollBar *bar = area->verticalScrollBar();
            bar->setValue(end ? bar->maximum() : bar->minimum());
            QTest::qWait(200);
        }
        QStringList shownLabels;
        for (QLabel *label : about.findChildren<QLabel *>()) {
            const QRect place(label->mapToGlobal(QPoint(0, 0)), label->size());
            if (label->isVisible() && shown.contains(place))
                shownLabels << u'/' + label->objectName() + QStringLiteral(" text");
        }
        // The links' pixels, under their underline, are not found reliably:
        // their colour is read from the palette they draw with.
        QList<InkContrast::OwnColour> own{{QStringLiteral("EFAbout"), QColor(0, 0, 0)}};
        for (const QLabel *link : {about.STURL, about.STmailName}) {
            const QColor drawn = link->palette().color(QPalette::WindowText);
            const double ratio = KitColours::contrast(drawn, link->palette().color(QPalette::Window));
            own.append({link->objectName(), drawn});
            if (end == 0)
                XvfbChild::say(QStringLiteral("%1 ABOUT LINK:%2 %3 %4")
                                   .arg(ratio >= KitColours::kTextContrast && drawn.hsvHue() == 240 ? "PASS" : "FAIL",
                                        link->objectName(), drawn.name())
                                   .arg(ratio, 0, 'f', 2));
        }
        const QList<InkContrast::Measure> measures =
            InkContrast::measure(&about, screenShot(), about.mapToGlobal(QPoint(0, 0)), own);
        for (const InkContrast::Measure &m : measures) {
            if (std::none_of(shownLabels.cbegin(), shownLabels.cend(),
                             [&m](const QString &name) { return m.what.contains(name); }))
                continue;
            XvfbChild::say(QStringLiteral("%1 ABOUT INK:%2 %3")
                               .arg(m.passes() ? "PASS" : "FAIL", m.what.section(u'/', -1))
                               .arg(m.ratio, 0, 'f', 2));
        }
    }
    about.hide();
}

int runChild(int argc, char **argv)
{
    return Startup::Run(argc, argv, [] {
        const auto logText = [] { return MW::Instance().TextArea1->toPlainText(); };
        XvfbChild::whenReady([logText] { return logText().contains(QStringLiteral("SliderV2 = ")); }, [] {
            QTest::qWait(200);
            XvfbChild::say(QStringLiteral("FONT:%1").arg(QApplication::font().pointSizeF()));
            XvfbChild::say(QStringLiteral("WINDOW:%1").arg(QApplication::palette().color(QPalette::Window).name()));
            checkLoneField();
            checkGrid();
            checkAboutBox();
            QCoreApplication::exit(0);
        });
        XvfbChild::endAfter(40000);
    });
}

} // namespace

class TestFontsXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString missing = Qt6ctRun::missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
    }

    void largeFontDarkSchemeOnTheScreen()
    {
        QTemporaryDir dir;
        const QString config = Qt6ctRun::appearance(Qt6ctRun::darkerScheme())
                                   + QStringLiteral("[Fonts]\ngeneral=\"DejaVu Sans,%1,-1,5,50,0,0,0,0,0\"\n"
                                                    "fixed=\"DejaVu Sans Mono,%1,-1,5,50,0,0,0,0,0\"\n")
                                         .arg(kFontPoints);
        const XvfbChild::Result run =
            Qt6ctRun::runSelf(dir.path(), config, {QLatin1String(kChildArgument)}, 90000);
        QVERIFY2(run.finished, "the program did not end");
        QVERIFY2(!run.output.contains(QStringLiteral("TIMEOUT")), qPrintable(run.output + run.errors));
        QCOMPARE(run.exitCode, 0);

        const QStringList lines = run.output.split(u'\n');
        const auto value = [&lines](const QString &key) { return Qt6ctRun::valueOf(lines, key); };
        // The font and the scheme reached the program.
        QCOMPARE(value(QStringLiteral("FONT:")).toDouble(), double(kFontPoints));
        QCOMPARE(value(QStringLiteral("WINDOW:")), QStringLiteral("#222020"));
        // A five- or six-week month, each day looked at.
        QVERIFY2(value(QStringLiteral("DAYS CHECKED:")).toInt() >= 35, qPrintable(run.output));
        QVERIFY2(!lines.filter(QStringLiteral("PASS FIELD:")).isEmpty(), qPrintable(run.output));
        QVERIFY2(!lines.filter(QStringLiteral("PASS ABOUT PLACE:")).isEmpty(), qPrintable(run.output));
        QVERIFY2(!lines.filter(QStringLiteral("PASS ABOUT OK:")).isEmpty(), qPrintable(run.output));
        QVERIFY2(!lines.filter(QStringLiteral("ABOUT TEXT:STURL")).isEmpty(), qPrintable(run.output));
        // The links were measured on the dark window.
        QVERIFY2(!lines.filter(QStringLiteral("PASS ABOUT LINK:STURL")).isEmpty(), qPrintable(run.output));
        QVERIFY2(!lines.filter(QStringLiteral("PASS ABOUT LINK:STmailName")).isEmpty(), qPrintable(run.output));
        const QStringList failing = lines.filter(QRegularExpression(QStringLiteral("^FAIL ")));
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join(u'\n')));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestFontsXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts_xvfb.moc"
