#include "support/RecordingUi.h"
#include "platform/UiService.h"

#include <QtTest>

class TestUiService : public QObject
{
    Q_OBJECT

private slots:
    void answersByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("answer");
        QTest::newRow("plain") << 0 << 1;
        QTest::newRow("warning OK") << 48 << 1;
        QTest::newRow("warning Yes/No") << 52 << 6;
        QTest::newRow("note") << 64 << 1;
    }
    void answersByCode()
    {
        QFETCH(int, code);
        QFETCH(int, answer);
        RecordingUi ui;
        QCOMPARE(UiService::MsgBox(QStringLiteral("text"), code, QStringLiteral("Warning !")), answer);
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.first().code, code);
        QCOMPARE(ui.boxes.first().title, QStringLiteral("Warning !"));
    }

    void scriptedAnswers()
    {
        RecordingUi ui;
        ui.scriptedAnswers = {UiService::NoPressed};
        QCOMPARE(UiService::MsgBox(QStringLiteral("Go on?"), 52), int(UiService::NoPressed));
        QCOMPARE(UiService::MsgBox(QStringLiteral("Go on?"), 52), int(UiService::YesPressed));
    }

    void beepAndUrls()
    {
        RecordingUi ui;
        UiService::Beep();
        UiService::Beep();
        QCOMPARE(ui.beeps, 2);
        QVERIFY(UiService::ShowURL(QStringLiteral("https://www.quorvane.example/index.html")));
        QVERIFY(UiService::ShowURL(QStringLiteral("mailto:contact@quorvane.example")));
        QCOMPARE(ui.urls.size(), 2);
    }

    // Only web and mail addresses reach the system's opener.
    void unsafeAddressesRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("javascript") << "javascript:alert(1)";
        QTest::newRow("no scheme") << "/usr/bin/xterm";
        QTest::newRow("empty") << "";
    }
    void unsafeAddressesRefused()
    {
        QFETCH(QString, address);
        RecordingUi ui;
        QVERIFY(!UiService::ShowURL(address));
        QVERIFY(ui.urls.isEmpty());
    }

    void backendRestoredAfterRecorder()
    {
        UiBackend *before = &UiService::backend();
        {
            RecordingUi ui;
            QCOMPARE(&UiService::backend(), static_cast<UiBackend *>(&ui));
        }
        QCOMPARE(&UiService::backend(), before);
    }
};

QTEST_MAIN(TestUiService)
#include "tst_uiservice.moc"
