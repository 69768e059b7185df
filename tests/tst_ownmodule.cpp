// The network and printing modules: found beside the executable and loaded at
// their first use, and, when one is missing, the program goes on as on a
// system without a network or a printer, with a message where a page was asked.
#include "dialogs/PageLoader.h"
#include "shell/NetworkInfo.h"
#include "shell/NetworkModule.h"
#include "shell/OwnModule.h"
#include "shell/PrintModule.h"
#include "shell/PrinterSetup.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestOwnModule : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        OwnModule::setFolderForTests(QString());
    }

    void modulesLoadFromBesideTheProgram()
    {
        NetworkModule *network = NetworkModule::Loaded();
        QVERIFY(network);
        QVERIFY(PrintModule::Loaded());
        // Loaded once: the same root object every time.
        QCOMPARE(NetworkModule::Loaded(), network);
        QVERIFY(network->NewPageFetch());
    }

    void aMissingModuleMeansNoNetworkAndNoPrinter()
    {
        QTemporaryDir empty;
        OwnModule::setFolderForTests(empty.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The module quorvane_printing could not be loaded")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The module quorvane_network could not be loaded")));

        QVERIFY(!PrintModule::Loaded());
        QVERIFY(!PrinterSetup::Create());
        QVERIFY(!NetworkInfo::IsConnected());
        QVERIFY(NetworkInfo::Interfaces().isEmpty());

        // The page is refused from the event loop, like every other refusal,
        // and the refusal says why.
        PageLoader loader;
        QSignalSpy errors(&loader, &PageLoader::Error);
        loader.Load(QStringLiteral("https://www.example.org/"));
        QCOMPARE(errors.count(), 0);
        QVERIFY(!loader.IsLoading());
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), int(PageLoader::NoNetworkModule));
        QCOMPARE(errors.at(0).at(1).toString(),
                 QStringLiteral("The page https://www.example.org/ could not be loaded: the program's network module is missing."));
    }
};

QTEST_MAIN(TestOwnModule)
#include "tst_ownmodule.moc"
