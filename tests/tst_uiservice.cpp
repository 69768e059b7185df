#include "support/RecordingUi.h"
#include "platform/DesktopUi.h"
#include "platform/UiService.h"

#include <QElapsedTimer>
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

    // The desktop's answer is xdg-open's: a document or an address that no
    // program took is not reported as opened. A stand-in xdg-open, the only
    // program on the PATH, answers as the real one does.
    void desktopSaysWhetherTheOpenerTookIt_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("opened");
        const QUrl document = QUrl::fromLocalFile(QStringLiteral("/nowhere/Help file.pdf"));
        const QUrl page(QStringLiteral("https://www.quorvane.example/index.html"));
        QTest::newRow("document shown") << "exit 0" << document << "/nowhere/Help file.pdf" << true;
        QTest::newRow("no PDF viewer") << "exit 3" << document << "/nowhere/Help file.pdf" << false;
        QTest::newRow("viewer failed") << "exit 4" << document << "/nowhere/Help file.pdf" << false;
        QTest::newRow("no browser") << "exit 3" << page << page.toString() << false;
        // A viewer that xdg-open runs in the foreground: it is showing.
        QTest::newRow("viewer still running") << "exec /bin/sleep 4" << document << "/nowhere/Help file.pdf"
                                              << true;
        QTest::newRow("no opener at all") << QString() << document << QString() << false;
    }
    void desktopSaysWhetherTheOpenerTookIt()
    {
        QFETCH(QString, opener);
        QFETCH(QUrl, url);
        QFETCH(QString, argument);
        QFETCH(bool, opened);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString heard = bin.filePath(QStringLiteral("heard"));
        if (!opener.isNull()) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(heard, opener).toUtf8());
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        qputenv("PATH", QFile::encodeName(bin.path()));
        qunsetenv("BROWSER");
        QElapsedTimer clock;
        clock.start();
        DesktopUi desktop;
        const bool result = desktop.openUrl(url);
        const qint64 took = clock.elapsed();
        qputenv("PATH", path);
        if (!browser.isNull())
            qputenv("BROWSER", browser);
        QCOMPARE(result, opened);
        // An answer comes at once; only a running viewer is waited for, and briefly.
        QVERIFY2(took < DesktopUi::kOpenerAnswerMs + 3000, qPrintable(QString::number(took)));
        if (!opener.isNull()) {
            QFile told(heard);
            QVERIFY(told.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(told.readAll()), argument);
        }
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
