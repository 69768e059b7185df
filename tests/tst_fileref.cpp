/*
 * Tests FileRef and the text streams against real files on disk. Each test builds files in a
 * QTemporaryDir or a LinkedFolders tree, calls FileRef, TextInputStream or TextOutputStream, and
 * checks the result together with the code FileRef keeps from its last call. Paths in data rows
 * are relative to the tree and made absolute by tree.path. Many rows expect the system to follow a
 * link before a later "..", so a path and the same text with ".." removed can lead to different
 * places.
 */
#include "support/LinkedFolders.h"
#include "platform/FileRef.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <QtTest>

// Each private slot is one test. A slot named with _data adds columns and named rows, and the slot
// of the same name runs once per row, reading them with QFETCH.
class TestFileRef : public QObject
{
    Q_OBJECT

private slots:
    // Opening to read fails with FileNotFound for a missing file, a missing parent folder, or a
    // parent that is a plain file. Opening a folder fails with AccessDenied.
    void readErrorCodes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // An empty plain file, so the third case has a file where a folder would be.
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
            // The failure is reported on the FileRef that was passed in, so the same object is
            // asked for LastErrorCode.
            QVERIFY(!TextInputStream::Open(file));
            QCOMPARE(file.LastErrorCode(), c.code);
        }
    }

    // Creating to write maps a missing parent, or a parent that is a file, to
    // DestinationDoesNotExist rather than FileNotFound. A folder at the target still gives
    // AccessDenied.
    void writeErrorCodes()
    {
        QTemporaryDir dir;
        QFile regular(dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();

        FileRef missingParent(dir.filePath(QStringLiteral("no-such-folder/prefs.txt")));
        QVERIFY(!TextOutputStream::Create(missingParent));
        // QCOMPARE needs both sides to have one type, hence the int casts on the enum values.
        QCOMPARE(missingParent.LastErrorCode(), int(FileRef::DestinationDoesNotExist));

        FileRef parentIsFile(dir.filePath(QStringLiteral("plain.txt/prefs.txt")));
        QVERIFY(!TextOutputStream::Create(parentIsFile));
        QCOMPARE(parentIsFile.LastErrorCode(), int(FileRef::DestinationDoesNotExist));

        FileRef isFolder(dir.path());
        QVERIFY(!TextOutputStream::Create(isFolder));
        QCOMPARE(isFolder.LastErrorCode(), int(FileRef::AccessDenied));
    }

    // Folders are made where the system takes their path: a ".." after a link
    // leads to the parent of the link's target, and with the parents each
    // missing step is made on the path as written, so a ".." after a folder
    // just made leads back out of it.
    void createFolder_data()
    {
        QTest::addColumn<QString>("path"); // in the linked tree
        QTest::addColumn<bool>("withParents");
        QTest::addColumn<bool>("created");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("made"); // what it adds to the tree, sorted
        // A code of 0 means no error.
        QTest::newRow("one folder") << "a/made" << false << true << 0 << QStringList{"a/made"};
        QTest::newRow("one folder beside the link's target")
            << "a/link/../made" << false << true << 0 << QStringList{"other/made"};
        QTest::newRow("one folder where only the system finds its parent")
            << "a/link/../inner/made" << false << true << 0 << QStringList{"other/inner/made"};
        // Without parents, a missing middle folder fails and nothing is made.
        QTest::newRow("one step cannot make two") << "a/new/deeper" << false << false
                                                  << int(FileRef::DestinationDoesNotExist) << QStringList();
        // a/link/.. is the parent of the link's target, which exists, so the call succeeds and
        // adds nothing.
        QTest::newRow("already there") << "a/link/.." << false << true << 0 << QStringList();
        QTest::newRow("a file in the place") << "a/twin.txt" << false << false << int(FileRef::AccessDenied)
                                             << QStringList();
        QTest::newRow("with parents, two missing")
            << "a/new/deeper" << true << true << 0 << QStringList{"a/new", "a/new/deeper"};
        QTest::newRow("with parents, two missing below a link and up")
            << "a/link/../new/deeper" << true << true << 0 << QStringList{"other/new", "other/new/deeper"};
        QTest::newRow("with parents, up out of a folder just made")
            << "a/new/../deeper" << true << true << 0 << QStringList{"a/deeper", "a/new"};
        QTest::newRow("with parents, already there") << "a/link/.." << true << true << 0 << QStringList();
        // twin.txt is a plain file, so no folder can be made below it even with parents.
        QTest::newRow("with parents, a file on the way") << "a/twin.txt/sub" << true << false
                                                         << int(FileRef::DestinationDoesNotExist) << QStringList();
        QTest::newRow("with parents, a file in the place")
            << "a/twin.txt" << true << false << int(FileRef::AccessDenied) << QStringList();
    }
    void createFolder()
    {
        QFETCH(QString, path);
        QFETCH(bool, withParents);
        QFETCH(bool, created);
        QFETCH(int, code);
        QFETCH(QStringList, made);
        // A fresh tree per row, so folders made by one row never change the next.
        const LinkedFolders tree;
        QVERIFY(tree.isValid());
        const QStringList before = tree.entries();
        FileRef folder(tree.path(path));
        QCOMPARE(withParents ? folder.CreateAsFolderWithParents() : folder.CreateAsFolder(), created);
        QCOMPARE(folder.LastErrorCode(), code);
        // Directory() must be true exactly when creation reported success, including the rows
        // where the folder was already there.
        QCOMPARE(folder.Directory(), created);
        // Only entries absent from the snapshot count, so anything left over beyond the expected
        // folders fails the row.
        QCOMPARE(tree.entriesAddedSince(before), made);
    }

    // A file is written and replaced where the system takes its path, and
    // the save leaves nothing else behind in the tree.
    void writesWhereTheSystemTakesThePath_data()
    {
        QTest::addColumn<QString>("path");  // in the linked tree
        QTest::addColumn<QString>("lands"); // the file written, in the tree
        QTest::addColumn<bool>("isNew");
        // "a/link/.." is where the link's target sits, so new.txt lands beside the target, in
        // other.
        QTest::newRow("a new file beside the link's target") << "a/link/../new.txt" << "other/new.txt" << true;
        QTest::newRow("a new file where only the system finds its folder")
            << "a/link/../inner/new.txt" << "other/inner/new.txt" << true;
        QTest::newRow("a file replaced through a link and up") << "a/link/../gone.txt" << "other/gone.txt" << false;
        // filelink points at other/gone.txt, so the save replaces that file.
        QTest::newRow("a file replaced through a link to it") << "a/filelink" << "other/gone.txt" << false;
        QTest::newRow("a file replaced without a link") << "a/twin.txt" << "a/twin.txt" << false;
    }
    void writesWhereTheSystemTakesThePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, lands);
        QFETCH(bool, isNew);
        const LinkedFolders tree;
        QVERIFY(tree.isValid());
        const QStringList before = tree.entries();
        FileRef file(tree.path(path));
        auto out = TextOutputStream::Create(file);
        QVERIFY(out);
        // A successful Create leaves the error code at 0.
        QCOMPARE(file.LastErrorCode(), 0);
        QVERIFY(out->WriteLine(QStringLiteral("written")));
        QVERIFY(out->Close());
        QFile written(tree.path(lands));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // WriteLine ends each line with a single "\n".
        QCOMPARE(written.readAll(), QByteArray("written\n"));
        // Replacing a file adds no entry, so any temporary file left by the save would show up
        // here.
        QCOMPARE(tree.entriesAddedSince(before), isNew ? QStringList{lands} : QStringList());
        // A file reached through a link is replaced, not the link.
        QVERIFY(QFileInfo(tree.path(QStringLiteral("a/filelink"))).isSymLink());
    }

    void childStaysInsideFolder()
    {
        // Child joins a name onto the folder's path text.
        const FileRef folder(QStringLiteral("/tmp/somewhere"));
        QCOMPARE(folder.Child(QStringLiteral("MacPrefsQuorvane.txt")).AbsolutePath(), QStringLiteral("/tmp/somewhere/MacPrefsQuorvane.txt"));
        QCOMPARE(folder.Child(QStringLiteral("MacPrefsQuorvane.txt")).DisplayName(), QStringLiteral("MacPrefsQuorvane.txt"));
        // The ".." name is accepted by Child. The refusal shows up when the child is opened, as
        // InvalidName.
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
        QTest::addColumn<QString>("resolved"); // where the system finds it, in the canonical tree
        QTest::newRow("link then up, to a file beside the target")
            << "a/link/../gone.txt" << "" << true << "other" << "other/gone.txt";
        QTest::newRow("link then up, to a vanished file")
            << "a/link/../vanished.txt" << "" << false << "other" << "other/vanished.txt";
        // "new" is missing in other, so the system cannot walk through it and finds no parent. The
        // resolved path still ends at other/vanished.txt.
        QTest::newRow("link then up, below a folder that is missing")
            << "a/link/../new/../vanished.txt" << "" << false << "-" << "other/vanished.txt";
        QTest::newRow("the same text cleaned") << "a/gone.txt" << "" << false << "a" << "a/gone.txt";
        // The link leads nowhere, so no parent is found. The expected resolved path is the text
        // with ".." removed.
        QTest::newRow("broken link then up") << "a/dangling/../gone.txt" << "" << false << "-" << "a/gone.txt";
        // "." and empty steps are dropped but ".." is kept, since removing it after a link would
        // change the file named.
        QTest::newRow("dots and double slashes go, the up step stays")
            << "a//./link/./../gone.txt" << "a/link/../gone.txt" << true << "other" << "other/gone.txt";
        QTest::newRow("a folder reached by link then up") << "a/link/.." << "" << true << "." << "other";
        QTest::newRow("a link to a file") << "a/filelink" << "" << true << "a" << "other/gone.txt";
    }
    void pathsLeadWhereTheSystemTakesThem()
    {
        QFETCH(QString, path);
        QFETCH(QString, absolute);
        QFETCH(bool, exists);
        QFETCH(QString, parent);
        QFETCH(QString, resolved);
        const LinkedFolders tree;
        QVERIFY(tree.isValid());
        const FileRef file(tree.path(path));
        QCOMPARE(file.AbsolutePath(), tree.path(absolute.isEmpty() ? path : absolute));
        QCOMPARE(file.Exists(), exists);
        // QFileInfo::canonicalFilePath returns an empty string for a path that does not exist, and
        // the row writes that case as "-".
        const QString parentFound = QFileInfo(file.Parent().AbsolutePath()).canonicalFilePath();
        // canonicalFilePath follows every link, so the root must be canonical too for
        // relativeFilePath to give the row's short form.
        const QString root = tree.canonicalRoot();
        QCOMPARE(parentFound.isEmpty() ? QStringLiteral("-") : QDir(root).relativeFilePath(parentFound), parent);
        QCOMPARE(file.Parent().Directory(), parent != QLatin1String("-"));
        // ResolvedPath is compared with the canonical root, so it must come back with every link
        // followed.
        QCOMPARE(file.ResolvedPath(), root + u'/' + resolved);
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
        // a/link/../twin.txt reaches other/twin.txt, a different file from a/twin.txt, though both
        // texts clean to a/twin.txt.
        QTest::newRow("two files that clean to one text") << "a/link/../twin.txt" << "a/twin.txt" << false;
        QTest::newRow("a file, and its cleaned text that names none") << "a/link/../gone.txt" << "a/gone.txt" << false;
        QTest::newRow("two files") << "a/twin.txt" << "other/twin.txt" << false;
        // Neither file exists, yet both spellings name the same place in a, so they count as one
        // file.
        QTest::newRow("a vanished file, spelt two ways") << "a/x/../vanished.txt" << "a//vanished.txt" << true;
        QTest::newRow("two vanished files") << "a/vanished.txt" << "other/vanished.txt" << false;
        QTest::newRow("a vanished file, through a link and up and beside the target")
            << "a/link/../vanished.txt" << "other/vanished.txt" << true;
        // The link sends the first path into other, so it differs from its cleaned text even
        // though neither file exists.
        QTest::newRow("a vanished file, and the text it cleans to") << "a/link/../vanished.txt" << "a/vanished.txt"
                                                                    << false;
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
        // Checked in both directions, so SameFileAs must give the same answer either way.
        QCOMPARE(b.SameFileAs(a), same);
    }

    void linesRoundTrip()
    {
        QTemporaryDir dir;
        FileRef file(dir.filePath(QStringLiteral("lines.txt")));
        auto out = TextOutputStream::Create(file);
        QVERIFY(out);
        QVERIFY(out->WriteLine(QStringLiteral("PrefsVersion")));
        // A non-ASCII line checks that text is read back in the encoding it was written in.
        QVERIFY(out->WriteLine(QStringLiteral("Größe")));
        // An empty last line, so the file ends "Größe\n\n".
        QVERIFY(out->WriteLine(QString()));
        QVERIFY(out->Close());

        auto in = TextInputStream::Open(file);
        QVERIFY(in);
        QCOMPARE(in->ReadLine(), QStringLiteral("PrefsVersion"));
        QCOMPARE(in->ReadLine(), QStringLiteral("Größe"));
        QVERIFY(!in->ranShort());
        // This empty string is a real line that was written, so ranShort stays false.
        QCOMPARE(in->ReadLine(), QString());
        QVERIFY(in->AtEnd());
        QVERIFY(!in->ranShort());
        // Reading past the end also returns an empty string, and only ranShort tells it apart from
        // a real empty line.
        QCOMPARE(in->ReadLine(), QString());
        QVERIFY(in->ranShort());
    }

    // An unfinished save leaves the previous file exactly as it was.
    void abandonedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        FileRef file(dir.filePath(QStringLiteral("keep.txt")));
        {
            // The first save is committed by Close, leaving "old" on disk.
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
        // The abandoned second save must not have touched the file, which still holds one line,
        // "old".
        QCOMPARE(in->ReadLine(), QStringLiteral("old"));
        QVERIFY(in->AtEnd());
    }

    void windowsLineEndings()
    {
        QTemporaryDir dir;
        QFile raw(dir.filePath(QStringLiteral("crlf.txt")));
        QVERIFY(raw.open(QIODevice::WriteOnly));
        // Written raw, without TextOutputStream, so the file holds CRLF endings.
        raw.write("a\r\nb\r\n");
        raw.close();
        FileRef file(raw.fileName());
        auto in = TextInputStream::Open(file);
        // ReadLine drops the "\r" along with the "\n".
        QCOMPARE(in->ReadLine(), QStringLiteral("a"));
        QCOMPARE(in->ReadLine(), QStringLiteral("b"));
        QVERIFY(in->AtEnd());
    }
};

// QTEST_APPLESS_MAIN builds a main that makes no QApplication, since these tests need no event
// loop, and runs the slots in order.
QTEST_APPLESS_MAIN(TestFileRef)
#include "tst_fileref.moc"
