// The main window while the desktop's settings change under it: the
// application font, the palette and the language, each changed with the
// window open. After each change the window is what a fresh start of the
// program with the new settings shows (the fresh start is this program run
// again with them), its texts whole and clear of each other; changed back,
// it is its first picture again, pixel for pixel.
#include "dates/DlgDate.h"
#include "platform/InstanceRegistry.h"
#include "shell/AutoLangModule.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "support/InkContrast.h"
#include "support/MainWindowChecks.h"
#include "support/ModalDialogs.h"
#include "support/ShellFixture.h"
#include "support/WindowFaults.h"
#include "support/WindowSettle.h"
#include "support/WindowTexts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWindow>
#include <QtTest>

#include <cstdlib>
#include <memory>

using MainWindowChecks::logText;

namespace {

constexpr const char *kFreshArgument = "--fresh-start";

// The settings a run stands for: the desktop font in points, the palette
// and the language (0 English, 1 French, 2 German).
struct Settings
{
    double points = 9;
    bool dark = false;
    int language = 0;
};

QString encode(const Settings &s)
{
    return QStringLiteral("%1,%2,%3").arg(s.points).arg(s.dark ? 1 : 0).arg(s.language);
}

Settings decode(const QString &text)
{
    const QStringList parts = text.split(u',');
    Settings s;
    if (parts.size() == 3) {
        s.points = parts[0].toDouble();
        s.dark = parts[1] == QLatin1String("1");
        s.language = parts[2].toInt();
    }
    return s;
}

QFont fontAt(double points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

// The language a fresh start takes from the system, as a user's desktop gives it.
QLocale localeFor(int language)
{
    switch (language) {
    case 1:
        return QLocale(QLocale::French, QLocale::France);
    case 2:
        return QLocale(QLocale::German, QLocale::Germany);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

// What a user sees of the window, as the parent and the fresh child report it.
struct Look
{
    QSize size;
    QStringList places; // "name x,y wxh", in the window's creation order
    QColor logBase;
    QColor logText;
};

Look lookOf(MW &window)
{
    Look look;
    look.size = window.size();
    const MW::Placement p = window.CurrentPlacement();
    const QList<std::pair<const char *, QRect>> named{
        {"PBCheckUpdate", p.PBCheckUpdate}, {"CEditNum1", p.CEditNum1}, {"CombiEditNumStd1", p.CombiEditNumStd1},
        {"CombiEditNumUD1", p.CombiEditNumUD1}, {"CombiEditNumLR1", p.CombiEditNumLR1}, {"TPB1", p.TPB1},
        {"TPUMenu1", p.TPUMenu1}, {"STTextO1", p.STTextO1}, {"STTextO2", p.STTextO2}, {"STTextO3", p.STTextO3},
        {"STTextO4", p.STTextO4}, {"RoundButton2", p.RoundButton2}, {"STText1", p.STText1},
        {"CSliderH1", p.CSliderH1}, {"CSliderH2", p.CSliderH2}, {"TextArea1", p.TextArea1},
        {"CSliderV1", p.CSliderV1}, {"CSliderV2", p.CSliderV2}, {"RoundButton1", p.RoundButton1},
        {"STEditTitle", p.STEditTitle}, {"Canvas1", p.Canvas1}, {"PBGetDate", p.PBGetDate}};
    for (const auto &[name, r] : named)
        look.places << QStringLiteral("%1 %2,%3 %4x%5").arg(QLatin1String(name)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    look.logBase = window.TextArea1->palette().color(QPalette::Base);
    look.logText = window.TextArea1->palette().color(QPalette::Text);
    return look;
}

QStringList linesOf(const Look &look)
{
    QStringList lines{QStringLiteral("SIZE %1x%2").arg(look.size.width()).arg(look.size.height()),
                      QStringLiteral("LOG %1 %2").arg(look.logBase.name(), look.logText.name())};
    for (const QString &place : look.places)
        lines << QStringLiteral("PLACE ") + place;
    return lines;
}

Look lookFrom(const QStringList &lines)
{
    Look look;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("SIZE "))) {
            const QStringList wh = line.mid(5).split(u'x');
            look.size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        } else if (line.startsWith(QLatin1String("LOG "))) {
            const QStringList colours = line.mid(4).split(u' ');
            look.logBase = QColor(colours.value(0));
            look.logText = QColor(colours.value(1));
        } else if (line.startsWith(QLatin1String("PLACE "))) {
            look.places << line.mid(6);
        }
    }
    return look;
}

// Whether two places "name x,y wxh" name the same control and each of
// their edges and sides is within `tolerance` pixels of the other's.
bool samePlace(const QString &a, const QString &b, int tolerance)
{
    static const QRegularExpression place(QStringLiteral("^(\\S+) (-?\\d+),(-?\\d+) (\\d+)x(\\d+)$"));
    const QRegularExpressionMatch x = place.match(a);
    const QRegularExpressionMatch y = place.match(b);
    if (!x.hasMatch() || !y.hasMatch() || x.captured(1) != y.captured(1))
        return false;
    for (int part = 2; part <= 5; ++part) {
        if (std::abs(x.captured(part).toInt() - y.captured(part).toInt()) > tolerance)
            return false;
    }
    return true;
}

// Shows the window and waits for the first values the sliders and knobs
// report as they paint.
bool startAndShow(MW &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    const bool reported = QTest::qWaitFor([] {
        return logText().contains(QStringLiteral("SliderV2 = ")) && logText().contains(QStringLiteral("RoundButton1 = "));
    });
    settle(window);
    return reported;
}

// The child: the program started afresh with the given settings; it reports
// how its main window looks.
int runFresh(int argc, char **argv, const Settings &settings)
{
    QApplication app(argc, argv);
    QApplication::setFont(fontAt(settings.points));
    if (settings.dark)
        QApplication::setPalette(InkContrast::darkPalette());
    auto fixture = std::make_unique<ShellFixture>();
    AutoLangModule::setSystemLocaleForTests(localeFor(settings.language));
    ShellFixture::openApplication();
    MW &window = MW::Instance();
    if (!startAndShow(window))
        return 1;
    for (const QString &line : linesOf(lookOf(window)))
        std::printf("%s\n", qPrintable(line));

    std::fflush(stdout);
    InstanceRegistry::destroyAll();
    fixture.reset();
    return 0;
}

} // namespace

class TestLiveChangeMW : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    QFont m_firstFont;
    QPalette m_firstPalette;
    QImage m_first;

    MW &window() { return MW::Instance(); }

    QImage picture()
    {
        settle(window());
        return window().grab().toImage();
    }

    // This program run again, started with `settings`.
    static Look freshStart(const Settings &settings)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kFreshArgument), encode(settings)});
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
            return {};
        }
        return lookFrom(QString::fromUtf8(child.readAllStandardOutput()).split(u'\n'));
    }

    // The window now against a fresh start with the settings in force:
    // its size within a pixel, every control where the fresh start has
    // it, the log in the fresh start's colours, every text whole and clear.
    void compareWithFreshStart(const Settings &settings)
    {
        const Look fresh = freshStart(settings);
        QVERIFY2(fresh.size.isValid() && fresh.places.size() == 22, "the fresh start reported nothing");
        const Look live = lookOf(window());
        QVERIFY2(qAbs(live.size.width() - fresh.size.width()) <= 1 && qAbs(live.size.height() - fresh.size.height()) <= 1,
                 qPrintable(QStringLiteral("live %1x%2, fresh %3x%4")
                                .arg(live.size.width()).arg(live.size.height())
                                .arg(fresh.size.width()).arg(fresh.size.height())));
        // Every control where the fresh start has it: exactly at the same
        // size, and within the size's tolerance where the sizes differ.
        const int tolerance = live.size == fresh.size ? 0 : 1;
        QStringList differ;
        for (int i = 0; i < live.places.size(); ++i) {
            if (!samePlace(live.places.at(i), fresh.places.value(i), tolerance))
                differ << QStringLiteral("live %1, fresh %2").arg(live.places.at(i), fresh.places.value(i));
        }
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u'\n')));
        QCOMPARE(live.logBase, fresh.logBase);
        QCOMPARE(live.logText, fresh.logText);
        const QStringList faults = WindowTexts::clippedTexts(&window()) + WindowFaults::overlaps(&window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void setFont(double points)
    {
        QApplication::setFont(fontAt(points));
        settle(window());
    }

    void requireFirstPicture()
    {
        const QImage now = picture();
        QCOMPARE(now.size(), m_first.size());
        int differing = 0;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x)
                differing += now.pixel(x, y) != m_first.pixel(x, y);
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ from the first picture").arg(differing)));
    }

private slots:
    void initTestCase()
    {
        m_firstFont = fontAt(9);
        QApplication::setFont(m_firstFont);
        m_firstPalette = QApplication::palette();
        m_fixture = std::make_unique<ShellFixture>();
        AutoLangModule::setSystemLocaleForTests(localeFor(0));
        ShellFixture::openApplication();
        QVERIFY(startAndShow(window()));
        // Nothing that blinks: the focus on a button.
        window().PBGetDate->setFocus();
        m_first = picture();
    }

    void cleanupTestCase()
    {
        QApplication::setFont(m_firstFont);
        QApplication::setPalette(m_firstPalette);
        m_fixture.reset();
    }

    void fontChange_data()
    {
        QTest::addColumn<double>("points");
        QTest::newRow("14 pt") << 14.0;
        QTest::newRow("18 pt") << 18.0;
    }
    void fontChange()
    {
        QFETCH(double, points);
        setFont(points);
        compareWithFreshStart({points, false, 0});
        setFont(9);
        requireFirstPicture();
    }

    void paletteChange()
    {
        QApplication::setPalette(InkContrast::darkPalette());
        settle(window());
        compareWithFreshStart({9, true, 0});
        QApplication::setPalette(m_firstPalette);
        requireFirstPicture();
    }

    // English, German, French and English again at 14 points: each the
    // fresh start's in its language, and back in English the picture the
    // window had in English before.
    void languageChange()
    {
        setFont(14);
        const QImage english = picture();
        for (const int language : {2, 1, 0}) {
            WindowTexts::applyLanguage(language);
            settle(window());
            compareWithFreshStart({14, false, language});
        }
        QCOMPARE(picture(), english);
        setFont(9);
        requireFirstPicture();
    }

    // Five fonts in a row, one after the other with hardly a pause, while the
    // date dialog is open over the window: the window ends as a fresh start
    // at the last one, whatever the changes in between asked of it, and back
    // at 9 points it is its first picture.
    void fontChangesInARowUnderADialog()
    {
        DlgDate &date = DlgDate::Instance();
        date.SetTotalSeconds(3'400'000'000.0);
        bool changed = false;
        ModalDialogs::whenShown(date, [&] {
            for (const double points : {14.0, 18.0, 11.0, 16.0, 14.0}) {
                QApplication::setFont(fontAt(points));
                QCoreApplication::processEvents();
            }
            settle(window());
            changed = true;
            date.hide();
        });
        date.ShowModal();
        QVERIFY(changed);
        settle(window());
        compareWithFreshStart({14, false, 0});
        setFont(9);
        requireFirstPicture();
    }

    // The user sizes the window soon after a change has fitted it: the size
    // is the user's and outlives the next change, the content scrolling
    // where it needs more. Sized back to the fitted size, the window fits
    // itself again.
    void userSizeSoonAfterAChangeIsKept()
    {
        setFont(14);
        const QSize fitted = window().size();
        // The user is quick, but a user: a moment after the window fitted.
        QTest::qWait(300);
        const QSize user(1222, 700);
        QVERIFY(user != fitted);
        // Sized through the window system, as the window manager reports a
        // user's sizing.
        window().windowHandle()->resize(user);
        QTRY_COMPARE_WITH_TIMEOUT(window().size(), user, 30000);
        setFont(18);
        QCOMPARE(window().size(), user);
        setFont(14);
        QCOMPARE(window().size(), user);
        window().windowHandle()->resize(fitted);
        QTRY_COMPARE_WITH_TIMEOUT(window().size(), fitted, 30000);
        setFont(9);
        requireFirstPicture();
    }

    // The window manager answers the fitting at 14 points only three seconds
    // later, after the window has fitted itself to 9 points again: the size it
    // gives is one the program asked for, and the window still counts as
    // fitted. At the next change it is a fresh start's size.
    void lateAnswerOfTheWindowManagerCountsAsFitted()
    {
        setFont(14);
        const QSize asked = window().size();
        setFont(9);
        QVERIFY(window().size() != asked);
        // The lateness itself: the answer comes after three seconds.
        QTest::qWait(3000);
        window().windowHandle()->resize(asked);
        QTRY_COMPARE_WITH_TIMEOUT(window().size(), asked, 30000);
        setFont(18);
        compareWithFreshStart({18, false, 0});
        setFont(9);
        requireFirstPicture();
    }

    // A log that shows its newest line shows it still in a new font, larger
    // or smaller.
    void logKeepsItsLastLineInView()
    {
        QPlainTextEdit *log = window().TextArea1;
        for (int i = 0; i < 40; ++i)
            window().AppendToLog(QStringLiteral("\nline %1").arg(i));
        settle(window());
        QScrollBar *bar = log->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        const auto lastLineShown = [log] {
            QTextCursor end(log->document());
            end.movePosition(QTextCursor::End);
            const QRect place = log->cursorRect(end);
            return place.top() >= 0 && place.bottom() < log->viewport()->height();
        };
        QVERIFY(lastLineShown());
        for (const double points : {14.0, 18.0, 9.0}) {
            setFont(points);
            QVERIFY2(lastLineShown(), qPrintable(QStringLiteral("at %1 pt").arg(points)));
        }
    }

};

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], kFreshArgument) == 0)
        return runFresh(argc, argv, decode(QString::fromLocal8Bit(argv[2])));
    QApplication app(argc, argv);
    TestLiveChangeMW test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livechange_mw.moc"
