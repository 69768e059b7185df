/*
 * Tests the update dialog's version handling: reading a version out of a page title, comparing our
 * version with it field by field, and building the warning shown when either text is not a
 * three-field version. Each test creates a ShellFixture and the application, then sets
 * ZizavBasic::Langage and calls SetLangage before any text is read, so expected messages depend on
 * that order. Tests that switch language set it back to 0 afterwards. Warnings are read back from
 * the boxes the fixture collects. Layout checks drive the dialog from UpdateDlg::Instance through
 * SetHeight, SetWidth and Resize.
 */
#include "support/ShellFixture.h"
#include "dialogs/HTMLViewer.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "kit/TPB.h"
#include "shell/ZizavBasic.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Reading the newest version from a page title and comparing it with ours.
class TestUpdateVersion : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives our version, the newest one, whether the pair is accepted and whether newest
    // is later. Fields compare as numbers, not text: in 2.0.2 against 2.0.10 the third fields are
    // 2 and 10, so 2.0.10 is later even though "1" sorts before "2" as text, and 05 equals 5.
    void compareVersions_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newest");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("newer");
        QTest::newRow("equal texts") << "2.0.3" << "2.0.3" << true << false;
        QTest::newRow("2.0.10 is newer than 2.0.2") << "2.0.2" << "2.0.10" << true << true;
        QTest::newRow("2.0.2 is older than 2.0.10") << "2.0.10" << "2.0.2" << true << false;
        QTest::newRow("1.0.05 equals 1.0.5") << "1.0.05" << "1.0.5" << true << false;
        QTest::newRow("1.0.5 equals 1.0.05") << "1.0.5" << "1.0.05" << true << false;
        QTest::newRow("1.0.10 is newer than 1.0.9") << "1.0.9" << "1.0.10" << true << true;
        QTest::newRow("2.10.0 is newer than 2.9.0") << "2.9.0" << "2.10.0" << true << true;
        QTest::newRow("2.9.0 is older than 2.10.0") << "2.10.0" << "2.9.0" << true << false;
        QTest::newRow("1.05.0 equals 1.5.0") << "1.05.0" << "1.5.0" << true << false;
        QTest::newRow("older newest") << "2.0.3" << "1.9.9" << true << false;
        QTest::newRow("major step") << "1.9.9" << "2.0.0" << true << true;
        QTest::newRow("first field decides before the others") << "1.99.99" << "2.0.0" << true << true;
        // A field holds at most nine digits: 999999999 passes, but ten digits fail in either
        // version, even when leading zeros make up the count, as 0000000001 shows.
        QTest::newRow("nine-digit field") << "1.0.0" << "999999999.0.0" << true << true;
        QTest::newRow("ten-digit field") << "1.0.0" << "9999999999.0.0" << false << false;
        QTest::newRow("ten-digit field, leading zeros") << "1.0.0" << "1.0.0000000001" << false << false;
        QTest::newRow("ten-digit field in our own version") << "1.0.1234567890" << "1.0.0" << false << false;
        QTest::newRow("field beyond any number") << "1.0.0" << QString(400, u'9') + ".0.0" << false << false;
        QTest::newRow("long second field, zero major") << "0.0.0" << "0." + QString(400, u'7') + ".0" << false << false;
        // Both versions need exactly three fields; two or four make the pair invalid.
        QTest::newRow("two fields") << "2.0" << "2.0.3" << false << false;
        QTest::newRow("fourth field") << "2.0.3.7" << "2.0.3" << false << false;
        QTest::newRow("both with four fields") << "2.0.3.7" << "2.0.3.8" << false << false;
        QTest::newRow("empty current") << "" << "2.0.3" << false << false;
        QTest::newRow("empty newest") << "1.0.0" << "" << false << false;
        // Non-numeric fields count as 0, so a.b.c is older than 1.0.0 and older than 0.0.1. A
        // minus sign is kept, so -3 is below 1. The third field of "1.0.5 <img src=x>" still reads
        // as later than 1.0.0.
        QTest::newRow("letters count as 0") << "1.0.0" << "a.b.c" << true << false;
        QTest::newRow("letters against 0.0.1") << "a.b.c" << "0.0.1" << true << true;
        QTest::newRow("negative major") << "1.0.0" << "-3.0.0" << true << false;
        QTest::newRow("blanks and markup in the third field") << "1.0.0" << "1.0.5 <img src=x>" << true << true;
    }
    void compareVersions()
    {
        QFETCH(QString, current);
        QFETCH(QString, newest);
        QFETCH(bool, valid);
        QFETCH(bool, newer);
        // The static comparison is checked first, with no dialog or box involved.
        const UpdateDlg::VersionComparison result = UpdateDlg::CompareVersions(current, newest);
        QCOMPARE(result.Valid, valid);
        QCOMPARE(result.Newer, newer);

        // The dialog's own comparison tells a bad pair in one plain box.
        ShellFixture fixture;
        ShellFixture::buildApplication();
        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();
        // Starting shownValid at the opposite of the expected value makes the check below fail
        // unless IsVersionLessThan writes it.
        bool shownValid = !valid;
        QCOMPARE(UpdateDlg::Instance().IsVersionLessThan(current, newest, shownValid), newer);
        QCOMPARE(shownValid, valid);
        // A good pair shows nothing. A bad one shows exactly one box with code 0 and no title, and
        // its text fits MaxBoxLine.
        if (valid) {
            QVERIFY(fixture.ui.boxes.isEmpty());
        } else {
            QCOMPARE(fixture.ui.boxes.size(), 1);
            QCOMPARE(fixture.ui.boxes.at(0).code, 0);
            QCOMPARE(fixture.ui.boxes.at(0).title, QString());
            const QString text = fixture.ui.boxes.at(0).text;
            QVERIFY(text.size() <= UpdateDlg::MaxBoxLine);
            // The full English text is compared only for short pairs; the 400-digit rows are held
            // only to the length bound.
            if (current.size() + newest.size() < 100)
                QCOMPARE(text, "Warging ! The version numbers " + current + " or \"" + newest
                                   + "\"are not well formated");
        }
    }

    void badPairWithTheEnglishText()
    {
        ShellFixture fixture;
        ShellFixture::buildApplication();
        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();
        bool valid = true;
        // "2.0" has two fields, so the answer is false and valid is cleared.
        QVERIFY(!UpdateDlg::Instance().IsVersionLessThan(QStringLiteral("2.0"), QStringLiteral("2.0.3"), valid));
        QVERIFY(!valid);
        QCOMPARE(fixture.ui.boxes.size(), 1);
        QCOMPARE(fixture.ui.boxes.at(0).text,
                 QStringLiteral("Warging ! The version numbers 2.0 or \"2.0.3\"are not well formated"));
    }

    // One row per language index, each giving the text that must close the warning however long
    // the quoted version is.
    void badPairKeepsItsEndWithAHugeTitle_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("ending");
        QTest::newRow("English") << 0 << "\"are not well formated";
        QTest::newRow("French") << 1 << "\" ne sont pas correctement formatés";
        QTest::newRow("German") << 2 << "\" nicht korrekt formatiert";
    }
    void badPairKeepsItsEndWithAHugeTitle()
    {
        QFETCH(int, language);
        QFETCH(QString, ending);
        ShellFixture fixture;
        ShellFixture::buildApplication();
        ZizavBasic::Langage = language;
        ZizavBasic::SetLangage();
        // A 10 kB title with blanks in it, so that a cut can land after one.
        QString title;
        while (title.size() < 10000)
            title += QStringLiteral("7 ");
        // The message stays on one line and within MaxBoxLine but keeps its ending, so the cut
        // falls inside the quoted newest version. What lies between the first two quotes must be a
        // prefix of the title, longer than 50 characters and with no trailing blank.
        const QString message = UpdateDlg::BadVersionsMessage(QStringLiteral("2.0.3"), title);
        // Resetting before the checks means a failing check still leaves later tests in English.
        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();
        QVERIFY(!message.contains(u'\n'));
        QVERIFY2(message.size() <= UpdateDlg::MaxBoxLine, qPrintable(QString::number(message.size())));
        QVERIFY(message.endsWith(ending));
        const QString newest = message.section(u'"', 1, 1);
        QVERIFY(newest.size() > 50);
        QVERIFY(title.startsWith(newest));
        QVERIFY(!newest.endsWith(u' '));
    }

    // VersionFromTitle returns the text it takes as the version, and IsVersion says whether that
    // text passes.
    void versionFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("found");
        QTest::newRow("plain version") << "2.0.3" << "2.0.3" << true;
        QTest::newRow("0.1.2 is read") << "0.1.2" << "0.1.2" << true;
        // 0.0.5 gives an empty result, as do titles that start with words or markup, and the empty
        // title.
        QTest::newRow("0.0.5 reads as 0") << "0.0.5" << "" << false;
        // With three slash-separated fields, the part after the first colon is taken, here
        // 2.1.0/final, which IsVersion accepts; without a colon the result is empty.
        QTest::newRow("three slash fields: second colon field") << "Quorvane/release:2.1.0/final" << "2.1.0/final"
                                                                << true;
        QTest::newRow("three slash fields without colon") << "a/b/c" << "" << false;
        // An error page title comes back unchanged but is not a version, whatever its letter case.
        QTest::newRow("server error page") << "404 Not Found" << "404 Not Found" << false;
        QTest::newRow("server error page, other case") << "404 not found" << "404 not found" << false;
        QTest::newRow("words first") << "Version 2.0.3" << "" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("markup") << "<script>" << "" << false;
        // IsVersion accepts the ten-digit field that CompareVersions rejects, so the two checks
        // differ on field size.
        QTest::newRow("huge number") << "9999999999.0.0" << "9999999999.0.0" << true;
    }
    void versionFromTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, version);
        QFETCH(bool, found);
        QCOMPARE(UpdateDlg::VersionFromTitle(title), version);
        QCOMPARE(UpdateDlg::IsVersion(UpdateDlg::VersionFromTitle(title)), found);
    }

    // The expected warnings for the pair 2.0 and 2.0.3 per language index, exactly as the dialog
    // builds them; the English one has no blank after the closing quote.
    void badVersionsMessage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << 0 << "Warging ! The version numbers 2.0 or \"2.0.3\"are not well formated";
        QTest::newRow("French") << 1
                                << "Attention ! Les numéros de version 2.0 ou \"2.0.3\" ne sont pas correctement formatés";
        QTest::newRow("German") << 2 << "Achtung! Die Versionsnummern 2.0 oder \"2.0.3\" nicht korrekt formatiert";
    }
    void badVersionsMessage()
    {
        QFETCH(int, language);
        QFETCH(QString, message);
        ShellFixture fixture;
        ShellFixture::buildApplication();
        ZizavBasic::Langage = language;
        ZizavBasic::SetLangage();
        // The text is built while the chosen language is active. The language is reset before
        // comparing, so a failure cannot leave later tests in another language.
        const QString text = UpdateDlg::BadVersionsMessage(QStringLiteral("2.0"), QStringLiteral("2.0.3"));
        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();
        QCOMPARE(text, message);
    }

    void isVersionLessThanTellsABadPairAndLaysOutAGoodOne()
    {
        ShellFixture fixture;
        ShellFixture::buildApplication();
        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();
        UpdateDlg &dialog = UpdateDlg::Instance();
        // Height 284 and both widgets moved to y 3 give a known starting layout, so any re-layout
        // shows up as a change of y.
        dialog.SetHeight(284);
        dialog.PBOk->move(dialog.PBOk->x(), 3);
        dialog.STProgramIsUpdate->move(dialog.STProgramIsUpdate->x(), 3);

        bool valid = true;
        QVERIFY(!dialog.IsVersionLessThan(QStringLiteral("1.0.0"), QStringLiteral("2.0"), valid));
        QVERIFY(!valid);
        QCOMPARE(fixture.ui.boxes.size(), 1);
        QCOMPARE(fixture.ui.boxes.at(0).text,
                 QStringLiteral("Warging ! The version numbers 1.0.0 or \"2.0\"are not well formated"));
        QCOMPARE(fixture.ui.boxes.at(0).code, 0);
        QCOMPARE(fixture.ui.boxes.at(0).title, QString());
        // No re-layout for a bad pair.
        QCOMPARE(dialog.PBOk->y(), 3);

        // A good pair leaves the box count at 1 and lays the window out from the bottom up. Both
        // buttons sit 20 above the lower edge, the label sits 10 above the abort button, and the
        // viewer stretches down to 10 above the label.
        QVERIFY(dialog.IsVersionLessThan(QStringLiteral("1.0.0"), QStringLiteral("1.0.1"), valid));
        QVERIFY(valid);
        QCOMPARE(fixture.ui.boxes.size(), 1);
        QCOMPARE(dialog.PBOk->y(), 284 - 20 - dialog.PBOk->height());
        QCOMPARE(dialog.PBAbort->y(), 284 - 20 - dialog.PBAbort->height());
        QCOMPARE(dialog.STProgramIsUpdate->y(), dialog.PBAbort->y() - 10 - dialog.STProgramIsUpdate->height());
        QCOMPARE(dialog.HTMLViewer1->height(), dialog.STProgramIsUpdate->y() - 10 - dialog.HTMLViewer1->y());
    }

    void smallWindowGivesTheHiddenViewNoNegativeHeight()
    {
        ShellFixture fixture;
        ShellFixture::buildApplication();
        UpdateDlg &dialog = UpdateDlg::Instance();
        // At height 79 the viewer's height is held at 0 rather than going negative, while the
        // buttons still keep their 20 margin.
        dialog.SetHeight(79);
        dialog.Resize();
        QCOMPARE(dialog.PBAbort->y(), 79 - 20 - dialog.PBAbort->height());
        QCOMPARE(dialog.HTMLViewer1->height(), 0);
    }

    void sizesStayWithinTheDesignWidths()
    {
        ShellFixture fixture;
        ShellFixture::buildApplication();
        UpdateDlg &dialog = UpdateDlg::Instance();
        // Widths step from 570: one step of 5 reaches 575, and two more stop at 580, so 580 is the
        // upper bound. Height 79 is taken as given.
        dialog.SetWidth(570);
        dialog.SetWidth(dialog.width() + 5);
        QCOMPARE(dialog.width(), 575);
        dialog.SetWidth(dialog.width() + 5);
        dialog.SetWidth(dialog.width() + 5);
        QCOMPARE(dialog.width(), 580);
        dialog.SetHeight(79);
        QCOMPARE(dialog.height(), 79);
        // Not resizable by the user: the window's size is fixed between our own changes.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }
};

// QTEST_MAIN runs each private slot in turn, and each data function feeds the test of the same
// name.
QTEST_MAIN(TestUpdateVersion)
#include "tst_update_version.moc"
