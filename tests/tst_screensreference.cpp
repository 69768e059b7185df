/*
 * Checks the program's windows pixel by pixel against reference PNG pictures, or writes those
 * pictures when QUORVANE_WRITE_SCREENS names a folder. Each test starts from a fresh ShellFixture
 * with the application open, the network reported as connected and a fixed address. It then puts a
 * window in a known state, shows it and hands it to expectScreen, which compares size first and
 * pixels after. cleanup returns the language to 0 and drops the fixture, so no test depends on the
 * one before.
 */
#include "support/ImageChecks.h"
#include "support/ShellFixture.h"
#include "support/WindowTexts.h"
#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "shell/App.h"
#include "shell/NetworkInfo.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

using WindowTexts::applyLanguage;

// At the desktop's default font and a scale of 1 the windows look exactly as
// they did before their sizes followed the font: the design is kept there.
// The pictures in tests/screens are those windows as they were drawn then.
// Run with QUORVANE_WRITE_SCREENS=<folder> to write the pictures anew.
class TestScreensReference : public QObject
{
    Q_OBJECT

private:
    // Made anew in init and released in cleanup, so each test gets its own open application.
    std::unique_ptr<ShellFixture> m_fixture;

    // Compares what the widget shows with its picture, or writes the picture.
    static void expectScreen(QWidget *window, const QString &name)
    {
        const QImage shown = ImageChecks::logicalImage(window);
        const QString writeTo = qEnvironmentVariable("QUORVANE_WRITE_SCREENS");
        // Any non-empty value switches to writing: the folder is created if needed, the picture is
        // saved as <name>.png, and nothing is compared.
        if (!writeTo.isEmpty()) {
            QDir().mkpath(writeTo);
            QVERIFY(shown.save(writeTo + u'/' + name + QStringLiteral(".png")));
            return;
        }
        const QString path = QStringLiteral(QUORVANE_SCREENS_DIR "/") + name + QStringLiteral(".png");
        // A missing or unreadable file gives a null image, which the next check reports together
        // with the path it tried.
        const QImage reference = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!reference.isNull(), qPrintable(path));
        // Size is checked before pixels; the message gives the drawn size first and the reference
        // size after "was".
        QVERIFY2(shown.size() == reference.size(),
                 qPrintable(QStringLiteral("%1: %2x%3, was %4x%5")
                                .arg(name)
                                .arg(shown.width()).arg(shown.height())
                                .arg(reference.width()).arg(reference.height())));
        const QImage differences = ImageChecks::differences(shown, reference);
        if (!differences.isNull()) {
            // The drawn picture is kept as screens-<name>.png in the temporary folder to be looked
            // at by hand; whether that save works is not checked.
            const QString kept = QDir::temp().filePath(QStringLiteral("screens-") + name + QStringLiteral(".png"));
            shown.save(kept);
            QFAIL(qPrintable(QStringLiteral("%1 differs over %2x%3 pixels (now: %4)")
                                 .arg(name)
                                 .arg(differences.width())
                                 .arg(differences.height())
                                 .arg(kept)));
        }
    }

private slots:
    void initTestCase()
    {
        // A caret that blinks would be on in one picture and off in the next.
        QApplication::setCursorFlashTime(0);
    }
    void init()
    {
        m_fixture = ShellFixture::withApplicationOpen();
        NetworkInfo::setConnectedForTests(true);
        App::Instance().IPAdress = QStringLiteral("192.0.2.1");
    }
    void cleanup()
    {
        NetworkInfo::setConnectedForTests(std::nullopt);
        // Language 0 is the English row of mainWindow_data, so a test that changed the language
        // cannot pass it on to the next.
        applyLanguage(0);
        m_fixture.reset();
    }

    void mainWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("German") << 2;
    }
    void mainWindow()
    {
        QFETCH(int, language);
        applyLanguage(language);
        MW &window = MW::Instance();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        expectScreen(&window, QStringLiteral("main-window-%1").arg(language));
        // MW is one shared instance; hiding it lets the next data row show it again from the same
        // state.
        window.hide();
    }

    void dialogs()
    {
        applyLanguage(0);
        for (QDialog *dialog : std::initializer_list<QDialog *>{&PrefsDlg::Instance(), &AboutDlg::Instance()}) {
            dialog->show();
            if (dialog == &AboutDlg::Instance()) {
                // The version comes from debian/changelog and moves with every
                // release; the picture keeps the one it was drawn with.
                QLabel *version = AboutDlg::Instance().STVersion;
                // The label must first show the running version, so a wrong version text fails
                // before it is overwritten.
                QCOMPARE(version->text(), ZizavBasic::STVersionText + App::LongVersion());
                version->setText(ZizavBasic::STVersionText + QStringLiteral("1.0.1 (Build 1)"));
            }
            expectScreen(dialog, dialog->metaObject()->className());
            dialog->hide();
        }

        DlgDate &date = DlgDate::Instance();
        date.SetTotalSeconds(3'400'000'000.0);
        date.show();
        expectScreen(&date, QStringLiteral("DlgDate"));
        date.hide();
        for (int mode : {0, 1}) {
            DlgAskDate &ask = DlgAskDate::Instance();
            ask.SetChoix(mode);
            ask.SetYear(2010);
            ask.SetMonth(3);
            ask.show();
            expectScreen(&ask, QStringLiteral("DlgAskDate-%1").arg(mode));
            ask.hide();
        }

        UpdateDlg &update = UpdateDlg::Instance();
        // whileShown is given the call that brings up the update dialog and the work to do on it;
        // its result is checked below, so the test fails if the dialog was not shown.
        const bool shown = WindowTexts::whileShown(update, [] { UpdateModule::CheckUpdate(true); }, [&] {
            update.NoError = true;
            update.VersionFound = true;
            // The flags and a version one major number above the running one are set by hand, and
            // the document-complete handler is called directly with the dialog's own address, so
            // no page has to load before the picture is taken.
            update.LastVersion = QStringLiteral("%1.0.0").arg(App::MajorVersion() + 1);
            update.HTMLViewer1_DocumentComplete(update.WebAdress);
            expectScreen(&update, QStringLiteral("UpdateDlg"));
        });
        QVERIFY(shown);
    }
};

QTEST_MAIN(TestScreensReference)
#include "tst_screensreference.moc"
