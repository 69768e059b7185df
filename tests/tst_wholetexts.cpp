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

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using WindowTexts::applyLanguage;
using WindowTexts::clippedTexts;
using WindowTexts::whileShown;

// The main window and every dialog, in each language, show every text of
// their labels, buttons, check boxes, radio buttons, popups and kit text
// controls whole: the ink of each text lies inside the room its control gives it.
class TestWholeTexts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;

    // Checks the window as it stands now, naming the layout in any failure.
    static void expectWhole(QWidget *window, const QString &layout)
    {
        const QStringList faults = clippedTexts(window);
        QVERIFY2(faults.isEmpty(), qPrintable(layout + QStringLiteral(":\n") + faults.join(u'\n')));
    }

private slots:
    void init()
    {
        m_fixture = ShellFixture::withApplicationOpen();
        NetworkInfo::setConnectedForTests(true);
    }
    void cleanup()
    {
        NetworkInfo::setConnectedForTests(std::nullopt);
        applyLanguage(0);
        m_fixture.reset();
    }

    void wholeTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("German") << 2;
    }
    void wholeTexts()
    {
        QFETCH(int, language);
        applyLanguage(language);

        MW &window = MW::Instance();
        window.show();
        expectWhole(&window, QStringLiteral("main window"));
        if (QTest::currentTestFailed())
            return;

        // The about box with the longest address it can show: an IPv6 one in
        // its longest textual form.
        App::Instance().IPAdress = QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:7334");
        for (QDialog *dialog : std::initializer_list<QDialog *>{&PrefsDlg::Instance(), &AboutDlg::Instance()}) {
            dialog->show();
            expectWhole(dialog, dialog->objectName() + dialog->metaObject()->className());
            dialog->hide();
            if (QTest::currentTestFailed())
                return;
        }

        // The date dialog sets the date texts that the year-or-month dialog reads.
        DlgDate &date = DlgDate::Instance();
        date.TotalSeconds = 3'400'000'000.0;
        date.show();
        expectWhole(&date, QStringLiteral("date dialog"));
        date.hide();
        for (int mode : {0, 1}) {
            DlgAskDate &ask = DlgAskDate::Instance();
            ask.Choix = mode;
            ask.Year = 2010;
            ask.Month = 3;
            ask.show();
            expectWhole(&ask, mode == 0 ? QStringLiteral("year dialog") : QStringLiteral("month dialog"));
            ask.hide();
        }
        if (QTest::currentTestFailed())
            return;

        // The update dialog in each of its layouts, with versions as the site gives them.
        UpdateDlg &update = UpdateDlg::Instance();
        const QString newer = QStringLiteral("%1.0.0").arg(App::MajorVersion() + 1);
        const auto complete = [&update](bool versionFound, const QString &version) {
            update.NoError = true;
            update.VersionFound = versionFound;
            update.LastVersion = version;
            update.HTMLViewer1_DocumentComplete(update.WebAdress);
        };
        const bool shown = whileShown(update, [] { UpdateModule::CheckUpdate(true); }, [&] {
            // The waiting text blinks: it is checked while shown.
            update.STProgramIsUpdate->setVisible(true);
            expectWhole(&update, QStringLiteral("update dialog, waiting"));
            complete(true, newer);
            expectWhole(&update, QStringLiteral("update dialog, offer"));
            complete(true, QStringLiteral("0.9.9"));
            expectWhole(&update, QStringLiteral("update dialog, up to date"));
            complete(false, QString());
            expectWhole(&update, QStringLiteral("update dialog, address"));
        });
        QVERIFY(shown);
    }

    // The check sees a button whose text no longer fits. The sample button,
    // sized to its caption with no pixel to spare, is named when made 4 pixels
    // lower; the two buttons of the standard height have room to spare and are
    // named once they are lowered past it.
    void lowerButtonIsFound_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("lower");
        QTest::newRow("sample button, 4 pixels") << "TPB1" << 4;
        QTest::newRow("update button, 8 pixels") << "PBCheckUpdate" << 8;
        QTest::newRow("date button, 10 pixels") << "PBGetDate" << 10;
    }
    void lowerButtonIsFound()
    {
        QFETCH(QString, button);
        QFETCH(int, lower);
        MW &window = MW::Instance();
        window.show();
        QVERIFY(clippedTexts(&window).isEmpty());
        auto *pushButton = window.findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        const QSize size = pushButton->size();
        pushButton->resize(size.width(), size.height() - lower);
        const QStringList faults = clippedTexts(&window);
        pushButton->resize(size);
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.constFirst().contains(button), qPrintable(faults.constFirst()));
    }
};

QTEST_MAIN(TestWholeTexts)
#include "tst_wholetexts.moc"
