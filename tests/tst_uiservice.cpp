/*
 * Checks the program's message, beep and address calls, first through a recording backend and then
 * through the real desktop backend. While a RecordingUi lives, it is the backend, so a test can
 * read back the codes, titles, beeps and addresses it was given. Tests that set the backend to
 * null get real message boxes instead. readBoxWhenShown inspects each such box and closes it with
 * Escape before the blocking call returns. The opener tests run DesktopUi against a FakeOpener
 * that ends with a given shell command, and they wait for the failure callback, which comes only
 * after openUrl has returned.
 */
#include "kit/DesktopUi.h"
#include "kit/UiService.h"
#include "kit/UiService_p.h"
#include "support/FakeOpener.h"
#include "support/ModalDialogs.h"
#include "support/RecordingUi.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

struct BoxSeen {
    // Filled from inside the box's callback while MsgBox or AskThreeButtons is still blocking, so
    // the struct must stay alive on the test's stack until that call returns; shown stays false if
    // no box ever appeared.
    bool shown = false;
    // The texts on screen, and what a reader is given of each.
    QStringList shownTexts;
    // Kept in step with shownTexts: one entry per label that has text, and an empty string when
    // the label has no accessible interface.
    QStringList heardTexts;
};

// Reads the message box the desktop shows, once it is up, and closes it with
// Escape.
void readBoxWhenShown(BoxSeen &seen)
{
    // Registered before the blocking call, so the callback runs while the modal box is up; the
    // lambda holds seen by reference.
    ModalDialogs::whenMessageBoxShown(qApp, [&seen](QMessageBox *box) {
        seen.shown = true;
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // Labels without text are skipped, so both lists hold only the box's words.
            if (label->text().isEmpty())
                continue;
            seen.shownTexts << label->text();
            // The accessible name is what a screen reader is given for the label; the tests expect
            // each line break in it to have become a space.
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(label);
            seen.heardTexts << (reader ? reader->text(QAccessible::Name) : QString());
        }
        // Escape closes the box through its escape button; for the three-button question the test
        // expects that to come back as Cancel.
        QTest::keyClick(box, Qt::Key_Escape);
    });
}

} // namespace

// Only the backend carries over from one slot to the next, and each RecordingUi puts the earlier
// backend back when it goes out of scope.
class TestUiService : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a box code with the answer MsgBox gives when nothing is scripted: the plain,
    // warning OK and note codes (0, 48, 64) answer 1, and the Yes/No warning code 52 answers 6.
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
        // The title passed in is recorded unchanged next to the code, and each call records
        // exactly one box.
        QCOMPARE(UiService::MsgBox(QStringLiteral("text"), code, QStringLiteral("Warning !")), answer);
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.first().code, code);
        QCOMPARE(ui.boxes.first().title, QStringLiteral("Warning !"));
    }

    void scriptedAnswers()
    {
        RecordingUi ui;
        // Scripted answers are used in order: the first box with code 52 takes the scripted No,
        // and once the list is empty the second box falls back to Yes.
        ui.scriptedAnswers = {UiService::NoPressed};
        QCOMPARE(UiService::MsgBox(QStringLiteral("Go on?"), 52), int(UiService::NoPressed));
        QCOMPARE(UiService::MsgBox(QStringLiteral("Go on?"), 52), int(UiService::YesPressed));
    }

    void beepAndUrls()
    {
        RecordingUi ui;
        // Each Beep call counts once, so two calls give 2.
        UiService::Beep();
        UiService::Beep();
        QCOMPARE(ui.beeps, 2);
        // Both a web page and a mailto address are accepted and recorded, so the list ends with
        // two entries.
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
    // A refused address returns false and never reaches the backend, so the recorder's list stays
    // empty; the empty string is refused too.
    void unsafeAddressesRefused()
    {
        QFETCH(QString, address);
        RecordingUi ui;
        QVERIFY(!UiService::ShowURL(address));
        QVERIFY(ui.urls.isEmpty());
    }

    // The desktop's answer is xdg-open's: a document or an address that no
    // program took is not reported as opened, and what went wrong is told
    // by its exit status. The answer comes after the call, once. A stand-in
    // xdg-open, the only program on the PATH, answers as the real one does.
    void desktopSaysWhetherTheOpenerTookIt_data()
    {
        // ending holds shell commands such as exit 3 or kill -SEGV $$ for the opener to end with;
        // a null ending is the row with no opener at all.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("argument");
        // -1 when the address counts as taken, else the OpenFailure told.
        QTest::addColumn<int>("failure");
        // The same local file reaches the opener as a plain path with its space kept, while the
        // web page reaches it as its full address.
        const QUrl document = QUrl::fromLocalFile(QStringLiteral("/nowhere/Help file.pdf"));
        const QUrl page(QStringLiteral("https://www.quorvane.example/index.html"));
        const QString file = QStringLiteral("/nowhere/Help file.pdf");
        constexpr int taken = -1;
        constexpr int noProgram = int(UiBackend::OpenFailure::NoProgram);
        constexpr int failed = int(UiBackend::OpenFailure::Failed);
        // Read across the rows: exit 0 counts as taken, 3 as no program, 2 as missing, and 4, 1
        // and a crash all count as failed.
        QTest::newRow("document shown") << "exit 0" << document << file << taken;
        QTest::newRow("no PDF viewer") << "exit 3" << document << file << noProgram;
        QTest::newRow("viewer failed") << "exit 4" << document << file << failed;
        QTest::newRow("document not there") << "exit 2" << document << file << int(UiBackend::OpenFailure::Missing);
        QTest::newRow("opener called wrongly") << "exit 1" << document << file << failed;
        QTest::newRow("opener crashed") << "kill -SEGV $$" << document << file << failed;
        QTest::newRow("no browser") << "exit 3" << page << page.toString() << noProgram;
        // A cold start through the desktop's services can take seconds.
        QTest::newRow("failing after 3 s") << "sleep 3; exit 3" << document << file << noProgram;
        QTest::newRow("taken after 3 s") << "sleep 3; exit 0" << document << file << taken;
        // With no opener on the PATH, nothing is heard and the answer is still NoProgram.
        QTest::newRow("no opener at all") << QString() << document << QString() << noProgram;
    }
    void desktopSaysWhetherTheOpenerTookIt()
    {
        QFETCH(QString, ending);
        QFETCH(QUrl, url);
        QFETCH(QString, argument);
        QFETCH(int, failure);
        FakeOpener opener(ending);
        QVERIFY(opener.isValid());
        DesktopUi desktop;
        QList<UiBackend::OpenFailure> told;
        // The callback only appends, so a second report would show up as a second list entry and
        // fail the comparison.
        desktop.openUrl(url, [&told](UiBackend::OpenFailure failed) { told << failed; });
        // Empty right after the call: the answer never comes from inside openUrl itself.
        QVERIFY(told.isEmpty());
        // Rows with an opener hold it after it has read its argument, so isOpening can be seen
        // true before release lets the opener finish.
        if (!ending.isNull()) {
            QTRY_COMPARE(opener.heard(), QStringList{argument});
            QVERIFY(desktop.isOpening(url));
            opener.release();
            QTRY_COMPARE(opener.released(), 1);
            // Told, if at all, as the opener's end is handled.
            QTRY_VERIFY_WITH_TIMEOUT(!desktop.isOpening(url), 30000);
        }
        // failure is -1 for a taken address, so only the other rows expect exactly one report.
        if (failure >= 0)
            QTRY_COMPARE(told, QList<UiBackend::OpenFailure>{UiBackend::OpenFailure(failure)});
        else
            QVERIFY(told.isEmpty());
    }

    // Every box of the program is heard whole as it opens: a reader is given
    // each text of the box with all its lines, as one; the screen keeps them.
    void boxesHeardWhole_data()
    {
        // Each row gives the text as shown, with its line breaks, and the text heard, in which
        // each break is a space and trailing white space is gone, as the download warning row
        // shows.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("heard");
        const QString address = QStringLiteral("http://127.0.0.1:9/DescriptionQuorvane.html");
        QTest::newRow("update question, English")
            << QStringLiteral("Research at:\n%1\nis unsuccessful. Do you want to continue ?").arg(address) << 52
            << QStringLiteral("Research at: %1 is unsuccessful. Do you want to continue ?").arg(address);
        QTest::newRow("update question, French")
            << QStringLiteral("La recherche à l'adresse:\n%1\nest infructueuse. Voulez-vous continuer ?").arg(address) << 52
            << QStringLiteral("La recherche à l'adresse: %1 est infructueuse. Voulez-vous continuer ?").arg(address);
        QTest::newRow("update question, German")
            << QStringLiteral("Die Forschung an:\n%1\nfehlgeschlagen ist. Wollen Sie fortfahren ?").arg(address) << 52
            << QStringLiteral("Die Forschung an: %1 fehlgeschlagen ist. Wollen Sie fortfahren ?").arg(address);
        QTest::newRow("no network")
            << QStringLiteral("You are not connected to a network.\nYou cannot check for update...") << 0
            << QStringLiteral("You are not connected to a network. You cannot check for update...");
        QTest::newRow("help document missing")
            << QStringLiteral("Unable to find file MacHelpQuorvaneEnglish.pdf.\nTry to locate the file on the web.") << 0
            << QStringLiteral("Unable to find file MacHelpQuorvaneEnglish.pdf. Try to locate the file on the web.");
        QTest::newRow("help document missing, French")
            << QStringLiteral("Impossible de trouver le fichier MacHelpQuorvaneFrench.pdf.\nEssai pour localiser le fichier sur le web.")
            << 0
            << QStringLiteral("Impossible de trouver le fichier MacHelpQuorvaneFrench.pdf. Essai pour localiser le fichier sur le web.");
        QTest::newRow("bounds warning, one line")
            << QStringLiteral("The value (2) is less than the minimum allowed (1904)") << 48
            << QStringLiteral("The value (2) is less than the minimum allowed (1904)");
        QTest::newRow("download warning")
            << QStringLiteral("QuorvaneGo downloadQuorvane.dmg.\nBefore execute Quorvane.dmg exit Quorvane. ") << 64
            << QStringLiteral("QuorvaneGo downloadQuorvane.dmg. Before execute Quorvane.dmg exit Quorvane.");
    }
    void boxesHeardWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(QString, heard);
        // A null backend makes MsgBox show a real QMessageBox, which readBoxWhenShown reads and
        // then closes.
        UiService::setBackend(nullptr);
        BoxSeen seen;
        readBoxWhenShown(seen);
        UiService::MsgBox(text, code, QStringLiteral("Warning !"));
        QVERIFY(seen.shown);
        // Exactly one text label, shown with its line breaks unchanged.
        QCOMPARE(seen.shownTexts, QStringList{text});
        QCOMPARE(seen.heardTexts, QStringList{heard});
    }

    // The question with an explanation: both texts whole.
    void threeButtonQuestionHeardWhole()
    {
        UiService::setBackend(nullptr);
        // Message and explanation each hold one line break; the three captions only name the
        // buttons.
        UiBackend::ThreeButtonQuestion question;
        question.message = QStringLiteral("Save the changes\nto the file?");
        question.explanation = QStringLiteral("Your changes are lost\nif you do not save them.");
        question.actionCaption = QStringLiteral("Save");
        question.alternateCaption = QStringLiteral("Don't Save");
        question.cancelCaption = QStringLiteral("Cancel");
        BoxSeen seen;
        readBoxWhenShown(seen);
        // Escape, sent by readBoxWhenShown, comes back as Cancel.
        QCOMPARE(UiService::AskThreeButtons(question), UiBackend::ThreeButtonChoice::Cancel);
        QVERIFY(seen.shown);
        // Message and explanation appear as two separate labels, in that order.
        QCOMPARE(seen.shownTexts, (QStringList{question.message, question.explanation}));
        QCOMPARE(seen.heardTexts, (QStringList{QStringLiteral("Save the changes to the file?"),
                                               QStringLiteral("Your changes are lost if you do not save them.")}));
    }

    // Building a RecordingUi makes it the backend, and leaving the scope puts the earlier backend
    // back, whatever that was.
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
