#include "dialogs/AboutDlg.h"
#include "kit/DesktopUi.h"
#include "platform/Screen.h"
#include "platform/Screen_p.h"
#include "shell/App.h"
#include "shell/NetworkInfo.h"
#include "shell/ZizavBasic.h"
#include "support/ModalDialogs.h"
#include "support/ShellFixture.h"
#include "support/WindowFaults.h"
#include "support/WindowTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using WindowTexts::applyLanguage;

namespace {

// The desktop this run of the test stands for: its font in points
// (QUORVANE_FIT_POINTS, 9 by default) and its screen in device pixels
// (QUORVANE_FIT_SCREEN, 1440x900 by default). The display scale is Qt's own
// (QT_SCALE_FACTOR), set by the ctest entry.
double desktopPoints()
{
    bool ok = false;
    const double points = qEnvironmentVariable("QUORVANE_FIT_POINTS").toDouble(&ok);
    return ok && points > 0 ? points : 9.0;
}

QSize screenPixels()
{
    const QStringList parts = qEnvironmentVariable("QUORVANE_FIT_SCREEN", QStringLiteral("1440x900")).split(u'x');
    if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
        return {parts[0].toInt(), parts[1].toInt()};
    return {1440, 900};
}

// The screen's available area in logical pixels, below a 26-pixel panel.
QRect availableArea()
{
    const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QSize pixels = screenPixels();
    const int panel = int(std::ceil(26 / scale));
    return QRect(0, panel, int(pixels.width() / scale), int((pixels.height() - 26) / scale));
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window, and every button it shows, inside the screen's available
// area; a button inside a scrolled area need only lie inside what scrolls.
QStringList offScreen(QWidget *window)
{
    QStringList faults;
    const QRect available = Screen::availableGeometry();
    if (!available.contains(window->frameGeometry()))
        faults << QStringLiteral("window at %1 outside the available %2")
                      .arg(describe(window->frameGeometry()), describe(available));
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->window() != window)
            continue;
        QScrollArea *scrolled = nullptr;
        for (QWidget *w = button->parentWidget(); w && w != window && !scrolled; w = w->parentWidget())
            scrolled = qobject_cast<QScrollArea *>(w);
        if (scrolled && scrolled->widget()) {
            const QRect inContent(button->mapTo(scrolled->widget(), QPoint(0, 0)), button->size());
            if (!scrolled->widget()->rect().contains(inContent))
                faults << QStringLiteral("%1 at %2 outside its scrolled area %3")
                              .arg(WindowTexts::nameOf(button), describe(inContent),
                                   describe(scrolled->widget()->rect()));
            continue;
        }
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!available.contains(onScreen) || !WindowFaults::visibleRect(button, window).contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())))
            faults << QStringLiteral("%1 at %2 not wholly on the window and screen")
                          .arg(WindowTexts::nameOf(button), describe(onScreen));
    }
    return faults;
}

QStringList faultsOf(QWidget *window)
{
    QApplication::processEvents();
    const QStringList texts =
        qobject_cast<QMessageBox *>(window) ? WindowFaults::squeezedInLayout(window) : WindowTexts::clippedTexts(window);
    return texts + WindowFaults::cutDays(window) + WindowFaults::overlaps(window) + offScreen(window);
}

} // namespace

// Every window at the desktop's font and scale this run stands for, in each
// language: its texts whole, its controls clear of each other's texts, and
// the window and its buttons on the screen or within reach of scrolling.
class TestWindowFit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    QString m_setup;
    // Every window is looked at even after one fails, so that one run names
    // all that do not fit.
    QStringList m_faults;

    void lookAt(QWidget *window, const QString &name)
    {
        QStringList faults = faultsOf(window);
        // The standard button height already follows the desktop's font.
        if (auto *about = qobject_cast<AboutDlg *>(window); about && about->PBOk->height() != ZizavBasic::PBHeight)
            faults << QStringLiteral("Ok is %1 px high, not the standard %2")
                          .arg(about->PBOk->height())
                          .arg(ZizavBasic::PBHeight);
        if (!faults.isEmpty())
            m_faults << name + QStringLiteral(":\n") + faults.join(u'\n');
    }

private slots:
    void initTestCase()
    {
        QFont font = QApplication::font();
        font.setPointSizeF(desktopPoints());
        QApplication::setFont(font);
        m_setup = QStringLiteral("%1 pt, scale %2, screen %3")
                      .arg(desktopPoints())
                      .arg(QGuiApplication::primaryScreen()->devicePixelRatio())
                      .arg(describe(availableArea()));
    }
    void init()
    {
        m_fixture = std::make_unique<ShellFixture>();
        Screen::setAvailableGeometry(availableArea());
        ShellFixture::openApplication();
        NetworkInfo::setConnectedForTests(true);
        // The longest address the about box can show: an IPv6 one in its longest form.
        App::Instance().IPAdress = QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:7334");
    }
    void cleanup()
    {
        NetworkInfo::setConnectedForTests(std::nullopt);
        applyLanguage(0);
        m_fixture.reset();
    }

    void everyWindowFits_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("German") << 2;
    }
    void everyWindowFits()
    {
        QFETCH(int, language);
        applyLanguage(language);

        m_faults.clear();
        QVERIFY(WindowTexts::visitEveryWindow([this](QWidget *window, const QString &name) { lookAt(window, name); }));

        // A message box of the desktop, as the program shows its warnings.
        bool boxSeen = false;
        ModalDialogs::whenMessageBoxShown(this, [&](QMessageBox *box) {
            boxSeen = true;
            lookAt(box, QStringLiteral("message box"));
        });
        // The question asked before quitting with unsaved changes: Yes, No and Cancel.
        DesktopUi().messageBox(ZizavBasic::LastWarningBeforeLiving, 35, ZizavBasic::Warning, nullptr);
        QVERIFY(boxSeen);
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_setup + u'\n' + m_faults.join(u'\n')));
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
