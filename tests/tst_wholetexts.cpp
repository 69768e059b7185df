#include "support/ShellFixture.h"
#include "support/WindowTexts.h"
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
        // The about box with the longest address it can show: an IPv6 one in
        // its longest textual form.
        App::Instance().IPAdress = QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:7334");
        QVERIFY(WindowTexts::visitEveryWindow(expectWhole));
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
