#include "dialogs/AboutDlg.h"
#include "kit/DesktopUi.h"
#include "shell/ZizavBasic.h"
#include "support/FakeOpener.h"
#include "support/ShellFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

// The program hands its addresses to the desktop's opener (a stand-in
// xdg-open here) and goes on at once: the user's keys are never held, and
// what went wrong is said when the opener answers, however late, once
// however often the address was asked for while that opener ran.
class TestOpenAddress : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = ShellFixture::withApplicationOpen();
        m_desktop = std::make_unique<DesktopUi>();
        m_fixture->ui.opener = [this](const QUrl &url, const UiBackend::OpenFailed &failed) {
            m_desktop->openUrl(url, failed);
        };
    }
    void cleanup()
    {
        m_fixture.reset();
        m_desktop.reset();
    }

    void saysOnceAndHoldsNothing_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("boxes");
        const QString page = QStringLiteral("http://127.0.0.1:9/index.html");
        const QString mail = QStringLiteral("mailto:contact@quorvane.example");
        const QStringList noBrowser{"No web browser is installed to open " + page + "."};
        QTest::newRow("failing opener") << "exit 3" << page << 1 << noBrowser;
        QTest::newRow("failing opener, mail") << "exit 3" << mail << 1
                                              << QStringList{"No e-mail program is installed to write to "
                                                             "contact@quorvane.example."};
        QTest::newRow("the program found fails") << "exit 4" << page << 1
                                                 << QStringList{"Unable to open " + page + "."};
        QTest::newRow("failing after 3 s") << "sleep 3; exit 3" << page << 1 << noBrowser;
        QTest::newRow("missing opener") << QString() << page << 1 << noBrowser;
        QTest::newRow("asked again while running, failing") << "exit 3" << page << 2 << noBrowser;
        QTest::newRow("asked again while running, taken") << "exit 0" << page << 2 << QStringList();
        // With no opener to run, each request is answered on its own.
        QTest::newRow("asked twice, missing opener") << QString() << page << 2 << noBrowser + noBrowser;
    }
    void saysOnceAndHoldsNothing()
    {
        QFETCH(QString, ending);
        QFETCH(QString, address);
        QFETCH(int, requests);
        QFETCH(QStringList, boxes);
        FakeOpener opener(ending);
        QVERIFY(opener.isValid());
        QLineEdit typing;
        typing.show();
        typing.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&typing));

        // Anything the event loop runs before the requests return would
        // mean a loop inside them, which holds the user's input.
        bool returned = false;
        bool ranInside = false;
        QTimer::singleShot(0, this, [&] { ranInside = !returned; });
        for (int i = 0; i < requests; ++i)
            ZizavBasic::ShowAddress(address);
        returned = true;
        QVERIFY(!ranInside);
        // Nothing is told before the opener has answered.
        QVERIFY(m_fixture->ui.boxes.isEmpty());
        QTest::keyClick(typing.windowHandle(), Qt::Key_A);
        QCOMPARE(typing.text(), QStringLiteral("a"));

        if (!ending.isNull()) {
            QTRY_COMPARE(opener.heard(), QStringList{address});
            QCOMPARE(opener.released(), 0);
            opener.release();
            QTRY_COMPARE(opener.released(), 1);
            // Whatever it says is said as its end is handled.
            QTRY_VERIFY_WITH_TIMEOUT(!m_desktop->isOpening(QUrl(address)), 30000);
        }
        QTRY_COMPARE(shownBoxes(), boxes);
        if (!ending.isNull())
            QCOMPARE(opener.heard().size(), 1);
    }

    // A second click on the about box's link while the opener the first
    // started still runs is the same wish: the page opens once.
    void clickWhileOpeningOpensOnce()
    {
        FakeOpener opener(QStringLiteral("exit 0"));
        QVERIFY(opener.isValid());
        QLabel *link = AboutDlg::Instance().STURL;
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE(opener.heard().size(), 1);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(m_fixture->ui.urls.size(), 2);
        opener.release();
        QTRY_COMPARE(opener.released(), 1);
        QTRY_VERIFY(!m_desktop->isOpening(m_fixture->ui.urls.constFirst()));
        QCOMPARE(opener.heard().size(), 1);
        QVERIFY(m_fixture->ui.boxes.isEmpty());
    }

    // The opener fails at once; clicked again right after its box closed,
    // the link runs it again and the failure is told again.
    void retryAfterTheFailureIsToldRunsAgain()
    {
        FakeOpener opener(QStringLiteral("exit 4"));
        QVERIFY(opener.isValid());
        opener.release();
        QLabel *link = AboutDlg::Instance().STURL;
        const QStringList failure{ZizavBasic::AddressNotOpened(ZizavBasic::TessikSiteURL, UiBackend::OpenFailure::Failed)};
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE(shownBoxes(), failure);
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE(shownBoxes(), failure + failure);
        QCOMPARE(opener.heard().size(), 2);
    }

    // The second press of a double click is Qt's double click, not a click
    // of its own: the link asks for its address once.
    void doubleClickIsOneClick()
    {
        FakeOpener opener(QStringLiteral("exit 4"));
        QVERIFY(opener.isValid());
        opener.release();
        QLabel *link = AboutDlg::Instance().STURL;
        // As Qt delivers a double click: a click, then the double click.
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseDClick(link, Qt::LeftButton);
        QCOMPARE(m_fixture->ui.urls.size(), 1);
        QTRY_COMPARE(shownBoxes().size(), 1);
        QTRY_VERIFY(!m_desktop->isOpening(m_fixture->ui.urls.constFirst()));
        QCOMPARE(opener.heard().size(), 1);
        QCOMPARE(shownBoxes().size(), 1);
    }

private:
    QStringList shownBoxes() const
    {
        QStringList texts;
        for (const RecordingUi::Box &box : std::as_const(m_fixture->ui.boxes))
            texts << box.text;
        return texts;
    }

    std::unique_ptr<ShellFixture> m_fixture;
    std::unique_ptr<DesktopUi> m_desktop;
};

QTEST_MAIN(TestOpenAddress)
#include "tst_openaddress.moc"
