#include "support/LinkedFolders.h"
#include "platform/FileRef.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <QtTest>

class TestFileRef : public QObject
{
    Q_OBJECT

private slots:
    void readErrorCodes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile regular(dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();

        struct Case {
            QString path;
            int code;
        };
        const Case cases[] = {
            {dir.filePath(QStringLiteral("missing.txt")), FileRef::FileNotFound},
            {dir.filePath(QStringLiteral("no-such-folder/prefs.txt")), FileRef::FileNotFound},
            {dir.filePath(QStringLiteral("plain.txt/prefs.txt")), FileRef::FileNotFound},
            {dir.path(), FileRef::AccessDenied},
        };
        for (const Case &c : cases) {
            FileRef file(c.path);
            QVERIFY(!TextInputStream::Open(file));
            QCOMPARE(file.LastErrorCode(), c.code);
        }
    }

    void writeErrorCodes()
    {
        QTemporaryDir dir;
        QFile regular(dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();

        FileRef missingParent(dir.filePath(QStringLiteral("no-such-folder/prefs.txt")));
        QVERIFY(!TextOutputStream::Create(missingParent));
        QCOMPARE(missingParent.LastErrorCode(), int(FileRef::DestinationDoesNotExist));

        FileRef parentIsFile(dir.filePath(QStringLiteral("plain.txt/prefs.txt")));
        QVERIFY(!TextOutputStream::Create(parentIsFile));
        QCOMPARE(parentIsFile.LastErrorCode(), int(FileRef::DestinationDoesNotExist));

        FileRef isFolder(dir.path());
        QVERIFY(!TextOutputStream::Create(isFolder));
        QCOMPARE(isFolder.LastErrorCode(), int(FileRef::AccessDenied));
    }

    void createFolder()
    {
        QTemporaryDir dir;
        FileRef folder = FileRef(dir.path()).Child(QStringLiteral("Maravell"));
        QVERIFY(!folder.Exists());
        QVERIFY(folder.CreateAsFolder());
        QCOMPARE(folder.LastErrorCode(), 0);
        QVERIFY(folder.Directory());

        FileRef nested(dir.filePath(QStringLiteral("a/b")));
        QVERIFY(!nested.CreateAsFolder());
        QCOMPARE(nested.LastErrorCode(), int(FileRef::DestinationDoesNotExist));
    }

    void childStaysInsideFolder()
    {
        const FileRef folder(QStringLiteral("/tmp/somewhere"));
        QCOMPARE(folder.Child(QStringLiteral("MacPrefsQuorvane.txt")).AbsolutePath(), QStringLiteral("/tmp/somewhere/MacPrefsQuorvane.txt"));
        QCOMPARE(folder.Child(QStringLiteral("MacPrefsQuorvane.txt")).DisplayName(), QStringLiteral("MacPrefsQuorvane.txt"));
        FileRef escaping = folder.Child(QStringLiteral("../etc/passwd"));
        QVERIFY(!TextInputStream::Open(escaping));
        QCOMPARE(escaping.LastErrorCode(), int(FileRef::InvalidName));
    }

    // The path goes to the system as stored: a link followed by ".." leads
    // where the system takes it, not where the text cleaned of ".." would.
    void pathsLeadWhereTheSystemTakesThem_data()
    {
        QTest::addColumn<QString>("path");     // in the linked tree
        QTest::addColumn<QString>("absolute"); // in the tree, "" for the path itself
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("parent");   // the parent's canonical path in the tree, "-" when none
        QTest::newRow("link then up, to a file beside the target") << "a/link/../gone.txt" << "" << true << "other";
        QTest::newRow("link then up, to a vanished file") << "a/link/../vanished.txt" << "" << false << "other";
        QTest::newRow("the same text cleaned") << "a/gone.txt" << "" << false << "a";
        QTest::newRow("broken link then up") << "a/dangling/../gone.txt" << "" << false << "-";
        QTest::newRow("dots and double slashes go, the up step stays")
            << "a//./link/./../gone.txt" << "a/link/../gone.txt" << true << "other";
        QTest::newRow("a folder reached by link then up") << "a/link/.." << "" << true << ".";
    }
    void pathsLeadWhereTheSystemTakesThem()
    {
        QFETCH(QString, path);
        QFETCH(QString, absolute);
        QFETCH(bool, exists);
        QFETCH(QString, parent);
        const LinkedFolders tree;
        QVERIFY(tree.isValid());
        const FileRef file(tree.path(path));
        QCOMPARE(file.AbsolutePath(), tree.path(absolute.isEmpty() ? path : absolute));
        QCOMPARE(file.Exists(), exists);
        const QString parentFound = QFileInfo(file.Parent().AbsolutePath()).canonicalFilePath();
        const QString root = tree.canonicalRoot();
        QCOMPARE(parentFound.isEmpty() ? QStringLiteral("-") : QDir(root).relativeFilePath(parentFound), parent);
        QCOMPARE(file.Parent().Directory(), parent != QLatin1String("-"));
    }

    void sameFile_data()
    {
        QTest::addColumn<QString>("first"); // in the linked tree
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("one file, through a link and then up") << "a/link/../gone.txt" << "other/gone.txt" << true;
        QTest::newRow("one file, through a link to it") << "a/filelink" << "other/gone.txt" << true;
        QTest::newRow("one file, with dots and double slashes") << "other//./gone.txt" << "other/gone.txt" << true;
        QTest::newRow("one file, the same text") << "a/twin.txt" << "a/twin.txt" << true;
        QTest::newRow("two files that clean to one text") << "a/link/../twin.txt" << "a/twin.txt" << false;
        QTest::newRow("a file, and its cleaned text that names none") << "a/link/../gone.txt" << "a/gone.txt" << false;
        QTest::newRow("two files") << "a/twin.txt" << "other/twin.txt" << false;
        QTest::newRow("a vanished file, spelt two ways") << "a/x/../vanished.txt" << "a//vanished.txt" << true;
        QTest::newRow("two vanished files") << "a/vanished.txt" << "other/vanished.txt" << false;
    }
    void sameFile()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        const LinkedFolders tree;
        QVERIFY(tree.isValid());
        const FileRef a(tree.path(first));
        const FileRef b(tree.path(second));
        QCOMPARE(a.SameFileAs(b), same);
        QCOMPARE(b.SameFileAs(a), same);
    }

    void linesRoundTrip()
    {
        QTemporaryDir dir;
        FileRef file(dir.filePath(QStringLiteral("lines.txt")));
        auto out = TextOutputStream::Create(file);
        QVERIFY(out);
        QVERIFY(out->WriteLine(QStringLiteral("PrefsVersion")));
        QVERIFY(out->WriteLine(QStringLiteral("Größe")));
        QVERIFY(out->WriteLine(QString()));
        QVERIFY(out->Close());

        auto in = TextInputStream::Open(file);
        QVERIFY(in);
        QCOMPARE(in->ReadLine(), QStringLiteral("PrefsVersion"));
        QCOMPARE(in->ReadLine(), QStringLiteral("Größe"));
        QVERIFY(!in->ranShort());
        QCOMPARE(in->ReadLine(), QString());
        QVERIFY(in->AtEnd());
        QVERIFY(!in->ranShort());
        QCOMPARE(in->ReadLine(), QString());
        QVERIFY(in->ranShort());
    }

    // An unfinished save leaves the previous file exactly as it was.
    void abandonedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        FileRef file(dir.filePath(QStringLiteral("keep.txt")));
        {
            auto out = TextOutputStream::Create(file);
            out->WriteLine(QStringLiteral("old"));
            QVERIFY(out->Close());
        }
        {
            auto out = TextOutputStream::Create(file);
            out->WriteLine(QStringLiteral("new"));
            // destroyed without Close(): nothing is committed
        }
        auto in = TextInputStream::Open(file);
        QCOMPARE(in->ReadLine(), QStringLiteral("old"));
        QVERIFY(in->AtEnd());
    }

    void windowsLineEndings()
    {
        QTemporaryDir dir;
        QFile raw(dir.filePath(QStringLiteral("crlf.txt")));
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write("a\r\nb\r\n");
        raw.close();
        FileRef file(raw.fileName());
        auto in = TextInputStream::Open(file);
        QCOMPARE(in->ReadLine(), QStringLiteral("a"));
        QCOMPARE(in->ReadLine(), QStringLiteral("b"));
        QVERIFY(in->AtEnd());
    }
};

QTEST_APPLESS_MAIN(TestFileRef)
#include "tst_fileref.moc"
