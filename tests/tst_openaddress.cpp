#include "dialogs/AboutDlg.h"
#include "platform/DesktopUi.h"
#include "shell/ZizavBasic.h"
#include "support/FakeOpener.h"
#include "support/ShellFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Long enough for an opener's end, once it is known to have come, to be
// handled: a wait for what must not come.
constexpr int kSettleMs = 300;

} // namespace

// The program hands its addresses to the desktop's opener (a stand-in
// xdg-open here) and goes on at once: the user's keys are never held, and
// what went wrong is said when the opener answers, once however often the
// address was asked for meanwhile.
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
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("boxes");
        const QString page = QStringLiteral("http://127.0.0.1:9/index.html");
        const QString mail = QStringLiteral("mailto:contact@quorvane.example");
        const QStringList noBrowser{"No web browser is installed to open " + page + "."};
        QTest::newRow("failing opener") << "exit 3" << false << page << 1 << noBrowser;
        QTest::newRow("failing opener, mail") << "exit 3" << false << mail << 1
                                              << QStringList{"No e-mail program is installed to write to "
                                                             "contact@quorvane.example."};
        QTest::newRow("the program found fails") << "exit 4" << false << page << 1
                                                 << QStringList{"Unable to open " + page + "."};
        QTest::newRow("missing opener") << QString() << false << page << 1 << noBrowser;
        QTest::newRow("opener keeps running") << "exit 3" << true << page << 1 << QStringList();
        QTest::newRow("two quick opens, failing") << "exit 3" << false << page << 2 << noBrowser;
        QTest::newRow("two quick opens, taken") << "exit 0" << false << page << 2 << QStringList();
        QTest::newRow("two quick opens, missing opener") << QString() << false << page << 2 << noBrowser;
    }
    void saysOnceAndHoldsNothing()
    {
        QFETCH(QString, ending);
        QFETCH(bool, late);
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
            if (late)
                QTest::qWait(DesktopUi::kOpenerAnswerMs + 200);
            opener.release();
            QTRY_COMPARE(opener.released(), 1);
        }
        const auto shown = [this] {
            QStringList texts;
            for (const RecordingUi::Box &box : std::as_const(m_fixture->ui.boxes))
                texts << box.text;
            return texts;
        };
        QTRY_COMPARE(shown(), boxes);
        QTest::qWait(kSettleMs);
        QCOMPARE(shown(), boxes);
        if (!ending.isNull())
            QCOMPARE(opener.heard().size(), 1);
    }

    // Two quick clicks on the about box's link (a double click is two
    // presses) are one wish: the page opens once.
    void twoClicksOnALinkOpenItOnce()
    {
        FakeOpener opener(QStringLiteral("exit 0"));
        QVERIFY(opener.isValid());
        QLabel *link = AboutDlg::Instance().STURL;
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(m_fixture->ui.urls.size(), 2);
        QTRY_COMPARE(opener.heard().size(), 1);
        opener.release();
        QTRY_COMPARE(opener.released(), 1);
        QTest::qWait(kSettleMs);
        QCOMPARE(opener.heard().size(), 1);
        QVERIFY(m_fixture->ui.boxes.isEmpty());
    }

private:
    std::unique_ptr<ShellFixture> m_fixture;
    std::unique_ptr<DesktopUi> m_desktop;
};

QTEST_MAIN(TestOpenAddress)
#include "tst_openaddress.moc"
