/*
 * Tests for the kit's picture accessors, each of which returns a pointer to a pixmap that, once
 * loaded, is kept for the rest of the process. A lookup first tries the resources folder, which
 * tests can redirect through FileRefHooks, and then the copy compiled into the kit, which tests
 * can switch off. A lookup that finds nothing returns null without remembering the failure, so a
 * later call tries again. The tests cover retries, the single warning and Pictures::ReadAhead,
 * then the shipped files' formats, sizes, transparency and hover colouring. Test order matters,
 * because a test that needs a never-loaded picture uses an accessor that no earlier test has
 * called.
 */
#include "kit/Pictures.h"
#include "kit/Pictures_p.h"
#include "platform/FileRef.h"
#include "platform/FileRef_p.h"

#include <QtTest>

#include <QImageReader>

using Accessor = const QPixmap *(*)();
// Registers the function-pointer type so that QTest::addColumn and QFETCH can carry accessors
// through data rows.
Q_DECLARE_METATYPE(Accessor)

// The controls lay themselves out from these sizes, and the JPEG/PNG split is
// what the accessors ask for by file name, so both are checked on the real files.
struct PictureFile {
    // Row tag for the data-driven tests that walk the table.
    const char *name;
    // The accessor under test; different entries must return different pixmaps, which
    // thereAreThirtyTwoDistinctPictures checks.
    Accessor accessor;
    // File name inside the resources folder and inside the compiled copies; a ".jpg" suffix means
    // the file must decode as JPEG, and any other suffix means PNG.
    const char *fileName;
    // Expected pixel size, checked against both the file header and the loaded pixmap.
    int width;
    int height;
};

// Thirty-two entries, five of them ".jpg"; thereAreThirtyTwoDistinctPictures checks both counts,
// so adding a picture means updating those numbers too.
const PictureFile kPictures[] = {
    {"Tessik128x128", &Pictures::Tessik128x128, "Tessik128x128.png", 128, 128},
    {"Icon128", &Pictures::Icon128, "Icon128.jpg", 128, 128},
    {"CanvasSky", &Pictures::CanvasSky, "CanvasSky.jpg", 400, 400},
    {"ArrowDownG12x15", &Pictures::ArrowDownG12x15, "ArrowDownG12x15.png", 12, 15},
    {"ArrowDownN12x15", &Pictures::ArrowDownN12x15, "ArrowDownN12x15.png", 12, 15},
    {"ArrowLeftG15x12", &Pictures::ArrowLeftG15x12, "ArrowLeftG15x12.png", 15, 12},
    {"ArrowLeftN15x12", &Pictures::ArrowLeftN15x12, "ArrowLeftN15x12.png", 15, 12},
    {"ArrowRightG15x12", &Pictures::ArrowRightG15x12, "ArrowRightG15x12.png", 15, 12},
    {"ArrowRightN15x12", &Pictures::ArrowRightN15x12, "ArrowRightN15x12.png", 15, 12},
    {"ArrowUpG12x15", &Pictures::ArrowUpG12x15, "ArrowUpG12x15.png", 12, 15},
    {"ArrowUpN12x15", &Pictures::ArrowUpN12x15, "ArrowUpN12x15.png", 12, 15},
    {"IconCopy28x28", &Pictures::IconCopy28x28, "IconCopy28x28.jpg", 28, 28},
    {"IconPasteDisabled28x28", &Pictures::IconPasteDisabled28x28, "IconPasteDisabled28x28.jpg", 28, 28},
    {"IconPasteEnabled28x28", &Pictures::IconPasteEnabled28x28, "IconPasteEnabled28x28.jpg", 28, 28},
    {"LineBottom", &Pictures::LineBottom, "LineBottom.png", 24, 16},
    {"LineHorM", &Pictures::LineHorM, "LineHorM.png", 16, 24},
    {"LineLeft", &Pictures::LineLeft, "LineLeft.png", 16, 24},
    {"LineRight", &Pictures::LineRight, "LineRight.png", 16, 24},
    {"LineTop", &Pictures::LineTop, "LineTop.png", 24, 16},
    {"LineVerM", &Pictures::LineVerM, "LineVerM.png", 24, 16},
    {"PointeurDown", &Pictures::PointeurDown, "PointeurDown.png", 16, 24},
    {"PointeurDownOn", &Pictures::PointeurDownOn, "PointeurDownOn.png", 16, 24},
    {"PointeurLeft", &Pictures::PointeurLeft, "PointeurLeft.png", 24, 16},
    {"PointeurLeftOn", &Pictures::PointeurLeftOn, "PointeurLeftOn.png", 24, 16},
    {"PointeurRight", &Pictures::PointeurRight, "PointeurRight.png", 24, 16},
    {"PointeurRightOn", &Pictures::PointeurRightOn, "PointeurRightOn.png", 24, 16},
    {"PointeurUp", &Pictures::PointeurUp, "PointeurUp.png", 16, 24},
    {"PointeurUpOn", &Pictures::PointeurUpOn, "PointeurUpOn.png", 16, 24},
    {"RButtonBlue", &Pictures::RButtonBlue, "RButtonBlue.png", 128, 128},
    {"RButtonBlueButterfly", &Pictures::RButtonBlueButterfly, "RButtonBlueButterfly.png", 128, 128},
    {"RButtonWithArrow", &Pictures::RButtonWithArrow, "RButtonWithArrow.png", 128, 128},
    {"RButtonYingYang", &Pictures::RButtonYingYang, "RButtonYingYang.png", 128, 128},
};

// Qt runs these private slots in declaration order, and each test's setup relies on earlier tests
// not having loaded its picture.
class TestPictures : public QObject
{
    Q_OBJECT

private:
    // The real resources folder, read before any test redirects it. It is the source for every
    // file copied into a temporary folder and the reference for every pixel comparison.
    QString m_bundleFolder;

private slots:
    void initTestCase()
    {
        // This runs before any override is set, so it records the program's own folder; if the
        // folder is missing, every later copy and comparison would fail.
        m_bundleFolder = FileRef::ResourcesFolder().AbsolutePath();
        QVERIFY2(QFileInfo(m_bundleFolder).isDir(), qPrintable(m_bundleFolder));
    }

    // Runs after every test function and after every data row. An empty string restores the
    // default folder, as missingFolderGivesNoPictureAndIsRetried shows, and true turns the
    // compiled copies back on; without this, later tests would look inside deleted temporary
    // folders.
    void cleanup()
    {
        FileRefHooks::setResourcesFolderForTests(QString());
        Pictures::setBuiltInPicturesForTests(true);
    }

    // These first tests must see pictures that no earlier call has loaded, since
    // a loaded picture is kept for the rest of the process: keep them first.
    // Those about the folder alone turn the kit's own copies off.
    void missingFileIsLookedForAgainUntilItAppears()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileRefHooks::setResourcesFolderForTests(folder.path());
        // With the compiled copies off, the empty folder is the only place to look, so the
        // accessor must return null.
        Pictures::setBuiltInPicturesForTests(false);

        // Three calls in a row, all null: a failed lookup is not cached, so each call searches
        // again.
        QCOMPARE(Pictures::RButtonBlue(), nullptr);
        QCOMPARE(Pictures::RButtonBlue(), nullptr);
        QCOMPARE(Pictures::RButtonBlue(), nullptr);

        // Putting the file in place now makes the very next call succeed, which proves the retry.
        QVERIFY(QFile::copy(m_bundleFolder + QStringLiteral("/RButtonBlue.png"), folder.filePath(QStringLiteral("RButtonBlue.png"))));
        const QPixmap *loaded = Pictures::RButtonBlue();
        QVERIFY(loaded != nullptr);
        QCOMPARE(loaded->size(), QSize(128, 128));
        // The second successful call returns the same pointer, so the pixmap was cached on the
        // first success.
        QCOMPARE(Pictures::RButtonBlue(), loaded);

        // Once read, the picture no longer depends on the file.
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("RButtonBlue.png"))));
        // Deleting the file does not affect the cached pixmap: same pointer, same 128x128 size.
        QCOMPARE(Pictures::RButtonBlue(), loaded);
        QCOMPARE(loaded->size(), QSize(128, 128));
    }

    void unreadableFileGivesNoPicture()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileRefHooks::setResourcesFolderForTests(folder.path());
        Pictures::setBuiltInPicturesForTests(false);

        QFile garbage(folder.filePath(QStringLiteral("RButtonYingYang.png")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // Text bytes under a .png name: the file exists but cannot be decoded, so the accessor
        // returns null rather than an empty pixmap.
        garbage.write("this is not a picture");
        garbage.close();
        QCOMPARE(Pictures::RButtonYingYang(), nullptr);

        // An empty file of the right name is no picture either.
        QFile empty(folder.filePath(QStringLiteral("LineTop.png")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QCOMPARE(Pictures::LineTop(), nullptr);

        // A folder where the picture should be is not read as one.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("LineHorM.png")));
        QCOMPARE(Pictures::LineHorM(), nullptr);
    }

    void missingFolderGivesNoPictureAndIsRetried()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The folder path points to a name that does not exist, and the compiled copies are off,
        // so there is nothing to find.
        FileRefHooks::setResourcesFolderForTests(folder.filePath(QStringLiteral("no-such-folder")));
        Pictures::setBuiltInPicturesForTests(false);
        QCOMPARE(Pictures::IconCopy28x28(), nullptr);

        // A file standing where the folder should be is no resources folder.
        QFile notAFolder(folder.filePath(QStringLiteral("plain")));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        // The path exists but is a plain file; it must not be treated as a resources folder.
        FileRefHooks::setResourcesFolderForTests(notAFolder.fileName());
        QCOMPARE(Pictures::IconCopy28x28(), nullptr);

        // Back to the default folder: the same accessor now returns 28x28, so the two earlier
        // nulls were not cached.
        FileRefHooks::setResourcesFolderForTests(QString());
        const QPixmap *icon = Pictures::IconCopy28x28();
        QVERIFY(icon != nullptr);
        QCOMPARE(icon->size(), QSize(28, 28));
    }

    // A program with no Resources folder of its own (another project's,
    // Designer, an installed one) draws with the copies compiled into the kit.
    void builtInCopyStandsInForAMissingFile_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("fileName");
        // "none" points at a folder that does not exist, "empty" is a folder without the file, and
        // "garbage" holds an undecodable file of that name.
        QTest::addColumn<QString>("folderState");
        QTest::addColumn<bool>("readAhead");
        // Each row uses its own accessor, because a pixmap loaded in one row would be returned
        // from the cache in the next row and hide the fallback being tested.
        QTest::newRow("no folder") << Accessor(&Pictures::PointeurLeft) << QStringLiteral("PointeurLeft.png")
                                   << QStringLiteral("none") << false;
        QTest::newRow("empty folder") << Accessor(&Pictures::PointeurRight) << QStringLiteral("PointeurRight.png")
                                      << QStringLiteral("empty") << false;
        QTest::newRow("empty folder, read ahead") << Accessor(&Pictures::PointeurRightOn)
                                                  << QStringLiteral("PointeurRightOn.png") << QStringLiteral("empty")
                                                  << true;
        QTest::newRow("unreadable file") << Accessor(&Pictures::ArrowUpG12x15) << QStringLiteral("ArrowUpG12x15.png")
                                         << QStringLiteral("garbage") << false;
        QTest::newRow("unreadable file, read ahead") << Accessor(&Pictures::ArrowUpN12x15)
                                                     << QStringLiteral("ArrowUpN12x15.png")
                                                     << QStringLiteral("garbage") << true;
    }

    void builtInCopyStandsInForAMissingFile()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QString, fileName);
        QFETCH(QString, folderState);
        QFETCH(bool, readAhead);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (folderState == QLatin1String("none")) {
            FileRefHooks::setResourcesFolderForTests(folder.filePath(QStringLiteral("no-such-folder")));
        } else {
            // Compiled copies stay on here, since cleanup turned them back on, so the fallback is
            // what this test exercises.
            FileRefHooks::setResourcesFolderForTests(folder.path());
            if (folderState == QLatin1String("garbage")) {
                QFile garbage(folder.filePath(fileName));
                QVERIFY(garbage.open(QIODevice::WriteOnly));
                // The QFile is closed when it goes out of scope at the end of this block, so its
                // bytes are on disk before the lookup.
                garbage.write("this is not a picture");
            }
        }
        // Any warning mentioning "picture" fails the row: falling back to the compiled copy must
        // happen without a warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("picture")));
        // With readAhead set, the fallback must also work when the picture has been prepared in
        // advance instead of read on demand.
        if (readAhead)
            Pictures::ReadAhead({accessor});
        const QPixmap *picture = accessor();
        QVERIFY(picture != nullptr);
        // The reference is the shipped file; both sides are converted to ARGB32 so that only pixel
        // values are compared, not storage formats.
        QImage shipped(m_bundleFolder + u'/' + fileName);
        QVERIFY(!shipped.isNull());
        QCOMPARE(picture->toImage().convertToFormat(QImage::Format_ARGB32),
                 shipped.convertToFormat(QImage::Format_ARGB32));
    }

    // The folder beside the executable comes first, so a program may replace
    // any picture with its own.
    void folderCopyComesFirst()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Of the shipped size, so that the checks of the sizes below still
        // hold; a picture is known by its content, whatever its name says.
        QImage own(128, 128, QImage::Format_ARGB32);
        own.fill(QColor(200, 10, 30));
        // Saved as PNG so the fill survives losslessly, making the exact comparison below possible
        // despite the .jpg name.
        QVERIFY(own.save(folder.filePath(QStringLiteral("Icon128.jpg")), "PNG"));
        FileRefHooks::setResourcesFolderForTests(folder.path());
        // Icon128 has not been loaded by any earlier test, so this lookup really reaches the
        // folder, and the folder copy wins over the compiled one.
        const QPixmap *picture = Pictures::Icon128();
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->toImage().convertToFormat(QImage::Format_ARGB32), own);
    }

    // A picture found nowhere is said once, with its name and where the kit
    // looked, however often the controls ask for it again.
    void pictureFoundNowhereWarnsOnce()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileRefHooks::setResourcesFolderForTests(folder.path());
        Pictures::setBuiltInPicturesForTests(false);
        // Exactly one warning is expected, naming the file and then the searched folder; the path
        // is escaped because temporary paths can contain regex metacharacters.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("PointeurLeftOn\\.png.*")
                                                              + QRegularExpression::escape(folder.path())));
        QCOMPARE(Pictures::PointeurLeftOn(), nullptr);
        // From here on, a second warning about this picture fails the test, whether it comes from
        // ReadAhead or from the repeated calls.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("PointeurLeftOn")));
        Pictures::ReadAhead({&Pictures::PointeurLeftOn});
        QCOMPARE(Pictures::PointeurLeftOn(), nullptr);
        QCOMPARE(Pictures::PointeurLeftOn(), nullptr);
    }

    // Reading ahead decodes on worker threads; what the accessor then gives
    // must be the picture a read of its own would have made, made once.
    void readAheadGivesThePictureOnce_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("PNG") << Accessor(&Pictures::Tessik128x128) << QStringLiteral("Tessik128x128.png");
        QTest::newRow("JPEG") << Accessor(&Pictures::CanvasSky) << QStringLiteral("CanvasSky.jpg");
    }

    void readAheadGivesThePictureOnce()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QString, fileName);

        // The same accessor is listed twice; the duplicate must still produce a single cached
        // pixmap.
        Pictures::ReadAhead({accessor, accessor});
        const QPixmap *picture = accessor();
        QVERIFY(picture != nullptr);
        QPixmap ownRead;
        QVERIFY(ownRead.load(m_bundleFolder + u'/' + fileName));
        // Compared without format conversion: the pixmap must match exactly what QPixmap::load
        // makes of the same file.
        QCOMPARE(picture->toImage(), ownRead.toImage());

        // A read-ahead for an already cached picture must leave the pointer unchanged.
        Pictures::ReadAhead({accessor});
        QCOMPARE(accessor(), picture);
    }

    void readAheadOfNoPictureGivesNoneAndIsRetried_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("size");
        // Empty content means no file is written at all, so this row tests a file that is simply
        // absent.
        QTest::newRow("missing") << Accessor(&Pictures::PointeurUp) << QStringLiteral("PointeurUp.png") << QByteArray()
                                 << QSize(16, 24);
        QTest::newRow("not a picture") << Accessor(&Pictures::PointeurDown) << QStringLiteral("PointeurDown.png")
                                       << QByteArray("this is not a picture") << QSize(16, 24);
    }

    void readAheadOfNoPictureGivesNoneAndIsRetried()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileRefHooks::setResourcesFolderForTests(folder.path());
        Pictures::setBuiltInPicturesForTests(false);
        const QString path = folder.filePath(fileName);
        if (!content.isEmpty()) {
            QFile garbage(path);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(content);
            garbage.close();
        }
        // Reading ahead something that cannot be loaded leaves nothing behind: the accessor still
        // returns null.
        Pictures::ReadAhead({accessor});
        QCOMPARE(accessor(), nullptr);

        // The return value is ignored because in the "missing" row there is no file to remove.
        QFile::remove(path);
        // With the real file in place, the next call finds it, so the failed read-ahead was not
        // remembered.
        QVERIFY(QFile::copy(m_bundleFolder + u'/' + fileName, path));
        const QPixmap *picture = accessor();
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->size(), size);
    }

    // A picture read ahead from one folder is not the picture of another.
    void readAheadFromAnotherFolderIsNotUsed()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // RButtonBlue (128x128) copied under the name LineLeft.png, so a wrong picture would show
        // up as the wrong size.
        QVERIFY(QFile::copy(m_bundleFolder + QStringLiteral("/RButtonBlue.png"), folder.filePath(QStringLiteral("LineLeft.png"))));
        FileRefHooks::setResourcesFolderForTests(folder.path());
        Pictures::ReadAhead({&Pictures::LineLeft});

        // Switching back to the real folder after the read-ahead; LineLeft must come out 16x24,
        // proving that the 128x128 image read from the temporary folder was dropped.
        FileRefHooks::setResourcesFolderForTests(QString());
        const QPixmap *picture = Pictures::LineLeft();
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->size(), QSize(16, 24));
    }

    void bundleFiles_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("size");
        // One row per table entry, tagged with its name.
        for (const PictureFile &picture : kPictures) {
            QTest::newRow(picture.name) << picture.accessor << QString::fromLatin1(picture.fileName)
                                        << QSize(picture.width, picture.height);
        }
    }

    void bundleFiles()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QString, fileName);
        QFETCH(QSize, size);

        const QString path = m_bundleFolder + u'/' + fileName;
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        // The name promises a format: a PNG renamed .jpg would load but is not what ships.
        QImageReader reader(path);
        // The expected format comes from the suffix: ".jpg" expects the reader to report "jpeg",
        // and any other name expects "png".
        QCOMPARE(reader.format(), fileName.endsWith(QStringLiteral(".jpg")) ? QByteArray("jpeg") : QByteArray("png"));
        QCOMPARE(reader.size(), size);

        const QPixmap *picture = accessor();
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->size(), size);
        // Repeated calls return the same pointer, so the accessor loads only once.
        QCOMPARE(accessor(), picture);
        QCOMPARE(accessor(), picture);

        // The copy compiled into the kit is the same picture.
        const QImage builtIn(QStringLiteral(":/quorvane/pictures/") + fileName);
        QCOMPARE(builtIn.convertToFormat(QImage::Format_ARGB32),
                 QImage(path).convertToFormat(QImage::Format_ARGB32));
    }

    void thereAreThirtyTwoDistinctPictures()
    {
        // A set of pointers: if two accessors shared one pixmap, the set would hold fewer than 32
        // entries.
        QSet<const QPixmap *> seen;
        int jpegs = 0;
        for (const PictureFile &picture : kPictures) {
            seen.insert(picture.accessor());
            if (QString::fromLatin1(picture.fileName).endsWith(QStringLiteral(".jpg")))
                ++jpegs;
        }
        QCOMPARE(seen.size(), 32);
        // A null from any accessor would also land in the set, so this check catches a picture
        // that failed to load.
        QVERIFY(!seen.contains(nullptr));
        QCOMPARE(jpegs, 5);
    }

    void iconIsJpegNotPng()
    {
        // Icon128 ships only as JPEG, while Tessik128x128 ships as PNG, matching the names in the
        // table.
        QVERIFY(QFileInfo::exists(m_bundleFolder + QStringLiteral("/Icon128.jpg")));
        QVERIFY(!QFileInfo::exists(m_bundleFolder + QStringLiteral("/Icon128.png")));
        QVERIFY(QFileInfo::exists(m_bundleFolder + QStringLiteral("/Tessik128x128.png")));
    }

    // The controls draw pieces over each other: the ruler and the value text
    // show through the track's outer thirds, and the window around a knob shows
    // past its round edge.
    void transparentWhereOthersShowThrough_data()
    {
        QTest::addColumn<Accessor>("accessor");
        // Point that must be fully transparent (alpha 0).
        QTest::addColumn<QPoint>("clear");
        // Point that must be fully opaque (alpha 255). For example, LineHorM is 16x24: rows 0 to 7
        // form its top third, so (8,3) is clear; rows 16 to 23 form its bottom third, so (8,20) is
        // clear; (8,12) in the middle band is solid.
        QTest::addColumn<QPoint>("solid");

        QTest::newRow("LineHorM top third") << Accessor(&Pictures::LineHorM) << QPoint(8, 3) << QPoint(8, 12);
        QTest::newRow("LineHorM bottom third") << Accessor(&Pictures::LineHorM) << QPoint(8, 20) << QPoint(8, 12);
        QTest::newRow("LineLeft outer end") << Accessor(&Pictures::LineLeft) << QPoint(1, 12) << QPoint(12, 12);
        QTest::newRow("LineRight outer end") << Accessor(&Pictures::LineRight) << QPoint(14, 12) << QPoint(4, 12);
        // LineVerM is 24x16, so the thirds run along x: x=3 and x=20 lie in the outer thirds, and
        // x=12 in the middle one.
        QTest::newRow("LineVerM left third") << Accessor(&Pictures::LineVerM) << QPoint(3, 8) << QPoint(12, 8);
        QTest::newRow("LineVerM right third") << Accessor(&Pictures::LineVerM) << QPoint(20, 8) << QPoint(12, 8);
        QTest::newRow("LineTop outer end") << Accessor(&Pictures::LineTop) << QPoint(12, 1) << QPoint(12, 12);
        QTest::newRow("LineBottom outer end") << Accessor(&Pictures::LineBottom) << QPoint(12, 14) << QPoint(12, 4);
        QTest::newRow("PointeurUp beside its point") << Accessor(&Pictures::PointeurUp) << QPoint(1, 1) << QPoint(8, 12);
        QTest::newRow("PointeurDown beside its point") << Accessor(&Pictures::PointeurDown) << QPoint(1, 22) << QPoint(8, 12);
        QTest::newRow("PointeurLeft beside its point") << Accessor(&Pictures::PointeurLeft) << QPoint(1, 1) << QPoint(12, 8);
        QTest::newRow("PointeurRight beside its point") << Accessor(&Pictures::PointeurRight) << QPoint(22, 1) << QPoint(12, 8);
        // The round buttons are 128x128; points two pixels in from each corner lie outside the
        // circle, and (64,64) is its centre.
        QTest::newRow("RButtonYingYang corner") << Accessor(&Pictures::RButtonYingYang) << QPoint(2, 2) << QPoint(64, 64);
        QTest::newRow("RButtonBlue corner") << Accessor(&Pictures::RButtonBlue) << QPoint(125, 2) << QPoint(64, 64);
        QTest::newRow("RButtonBlueButterfly corner") << Accessor(&Pictures::RButtonBlueButterfly) << QPoint(2, 125) << QPoint(64, 64);
        QTest::newRow("RButtonWithArrow corner") << Accessor(&Pictures::RButtonWithArrow) << QPoint(125, 125) << QPoint(64, 64);
    }

    void transparentWhereOthersShowThrough()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QPoint, clear);
        QFETCH(QPoint, solid);
        const QPixmap *picture = accessor();
        QVERIFY(picture != nullptr);
        const QImage image = picture->toImage();
        // pixel() returns a QRgb value, and qAlpha extracts its 0 to 255 alpha.
        QCOMPARE(qAlpha(image.pixel(clear)), 0);
        QCOMPARE(qAlpha(image.pixel(solid)), 255);
    }

    // The hover forms must be told apart from the resting ones at a glance.
    void hoverFormsDiffer_data()
    {
        QTest::addColumn<Accessor>("resting");
        QTest::addColumn<Accessor>("hover");
        QTest::newRow("PointeurUp") << Accessor(&Pictures::PointeurUp) << Accessor(&Pictures::PointeurUpOn);
        QTest::newRow("PointeurDown") << Accessor(&Pictures::PointeurDown) << Accessor(&Pictures::PointeurDownOn);
        QTest::newRow("PointeurLeft") << Accessor(&Pictures::PointeurLeft) << Accessor(&Pictures::PointeurLeftOn);
        QTest::newRow("PointeurRight") << Accessor(&Pictures::PointeurRight) << Accessor(&Pictures::PointeurRightOn);
        QTest::newRow("ArrowUp") << Accessor(&Pictures::ArrowUpG12x15) << Accessor(&Pictures::ArrowUpN12x15);
        QTest::newRow("ArrowDown") << Accessor(&Pictures::ArrowDownG12x15) << Accessor(&Pictures::ArrowDownN12x15);
        QTest::newRow("ArrowLeft") << Accessor(&Pictures::ArrowLeftG15x12) << Accessor(&Pictures::ArrowLeftN15x12);
        QTest::newRow("ArrowRight") << Accessor(&Pictures::ArrowRightG15x12) << Accessor(&Pictures::ArrowRightN15x12);
        QTest::newRow("IconPaste") << Accessor(&Pictures::IconPasteDisabled28x28) << Accessor(&Pictures::IconPasteEnabled28x28);
    }

    void hoverFormsDiffer()
    {
        QFETCH(Accessor, resting);
        QFETCH(Accessor, hover);
        // Both must load before any pixels are compared.
        QVERIFY(resting() && hover());
        const QImage a = resting()->toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage b = hover()->toImage().convertToFormat(QImage::Format_ARGB32);
        // Resting and hover forms must be the same size, since one is drawn in place of the other.
        QCOMPARE(a.size(), b.size());
        // The resting forms are grey; the highlighted ones carry colour.
        auto saturation = [](const QImage &image) {
            int strongest = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) == 255)
                        strongest = qMax(strongest, QColor(image.pixel(x, y)).hsvSaturation());
            return strongest;
        };
        // A resting form may not exceed 63 anywhere, while a hover form must have at least one
        // pixel above 128, which leaves a clear gap between the two.
        QVERIFY(saturation(a) < 64);
        QVERIFY(saturation(b) > 128);
    }
};

// Creates the application and runs the slots in declaration order, which the order-dependent tests
// above rely on.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
