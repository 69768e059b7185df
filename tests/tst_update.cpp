/*
 * Drives the update check from start to end against a loopback web site that serves the
 * description page, with every box and opened address going to a recorder. Each test first serves
 * a page and arms once() callbacks. These callbacks poll the dialog every 2 ms, and when a given
 * state shows they take a snapshot with look() and then click a button, press a key or release a
 * held page. The test then runs the check, during whose event loop those callbacks fire, and
 * afterwards compares the snapshots, the recorder's boxes and addresses, and the site's list of
 * requests. init builds a fresh fixture and site and points the program at the site. cleanup
 * deletes any poll still pending and resets the dialog, so that no timer or load from one test
 * reaches the next.
 */
#include "dialogs/HTMLViewer.h"
#include "dialogs/PageLoader.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "kit/TPB.h"
#include "kit/UiService.h"
#include "shell/App.h"
#include "shell/MenuItems.h"
#include "shell/NetworkInfo.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "support/LoopbackSite.h"
#include "support/ShellFixture.h"
#include "support/UpdateChecks.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Path of the description page under the site root; the address the dialog shows or asks about is
// the root followed by this path, and most tests expect it to be the only path requested.
const QString kDescription = QStringLiteral("/Contents/Quorvane/DescriptionQuorvane.html");
// The timer's period in tests that wait for the time-out question (16 ticks).
constexpr int kFastTick = 10;
// Stands for "no title element at all" in the tables.
const QByteArray kNoTitle = "<none>";

// What a table row expects of one check: the offer with Yes and No, the up-to-date label with Ok,
// the page's address with Abort while the wait goes on, nothing at all, or one box about badly
// formed version numbers.
enum Outcome { Offer, UpToDate, AddressShown, Silent, BadFormat };

using UpdateChecks::dialog;
using UpdateChecks::newerVersion;
using UpdateChecks::runCheck;

// Older than the program's own version only as long as the major version is at least 1, which
// titlesDecideTheOutcome checks first.
QString olderVersion()
{
    return QStringLiteral("0.9.9");
}

// Fills the placeholders in a title: for example "Release %NEWER%" becomes Release followed by
// newerVersion(), and %CURRENT% becomes App::ShortVersion().
QByteArray expand(QByteArray text)
{
    text.replace("%NEWER%", newerVersion().toUtf8());
    text.replace("%CURRENT%", App::ShortVersion().toUtf8());
    text.replace("%OLDER%", olderVersion().toUtf8());
    return text;
}

// kNoTitle gives a body with no title element, so that a missing title and an empty one are tested
// apart; any other title is expanded first and wrapped by htmlPage with the same release notes.
LoopbackSite::Page descriptionPage(const QByteArray &titleElement, int status = 200)
{
    if (titleElement == kNoTitle) {
        LoopbackSite::Page page;
        page.status = status;
        page.body = "<html><body><p>Release notes</p></body></html>";
        return page;
    }
    return LoopbackSite::htmlPage(expand(titleElement), "<p>Release notes</p>", status);
}

// What the dialog shows at one moment.
struct Seen {
    // Visibility flags, filled by look().
    bool viewer = false;
    bool yes = false;
    bool no = false;
    bool ok = false;
    bool abort = false;
    bool progress = false;
    bool label = false;
    bool timer = false;
    QString labelText;
    int labelPixels = 0;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QRect viewerGeometry;
    QRect labelGeometry;
    QRect yesGeometry;
    QRect noGeometry;
    QRect okGeometry;
    QRect abortGeometry;
    QSize size;
    QString page;
    QString title;
    QString yesCaption;
    QString noCaption;
    QString okCaption;
    QString abortCaption;
};

// Copies everything from the live dialog at the moment of the call, so a test can still inspect
// the result after the dialog has moved on or closed.
Seen look()
{
    UpdateDlg &d = dialog();
    Seen seen;
    // isVisibleTo the dialog tells what the dialog would show, whatever the dialog's own state.
    seen.viewer = d.HTMLViewer1->isVisibleTo(&d);
    seen.yes = d.PBYes->isVisibleTo(&d);
    seen.no = d.PBNo->isVisibleTo(&d);
    seen.ok = d.PBOk->isVisibleTo(&d);
    seen.abort = d.PBAbort->isVisibleTo(&d);
    seen.progress = d.ProgBarURL->isVisibleTo(&d);
    seen.label = d.STProgramIsUpdate->isVisibleTo(&d);
    // timer records whether the waiting timer is running, not whether anything is visible.
    seen.timer = d.TimerUpdate->isActive();
    seen.labelText = d.STProgramIsUpdate->text();
    seen.labelPixels = d.STProgramIsUpdate->font().pixelSize();
    seen.labelFormat = d.STProgramIsUpdate->textFormat();
    seen.viewerGeometry = d.HTMLViewer1->geometry();
    seen.labelGeometry = d.STProgramIsUpdate->geometry();
    seen.yesGeometry = d.PBYes->geometry();
    seen.noGeometry = d.PBNo->geometry();
    seen.okGeometry = d.PBOk->geometry();
    seen.abortGeometry = d.PBAbort->geometry();
    seen.size = d.size();
    // Plain text of the web view, used to see whether the page's release notes arrived.
    seen.page = d.HTMLViewer1->toPlainText();
    seen.title = d.windowTitle();
    seen.yesCaption = d.PBYes->text();
    seen.noCaption = d.PBNo->text();
    seen.okCaption = d.PBOk->text();
    seen.abortCaption = d.PBAbort->text();
    return seen;
}

// Everything look() saw, as one text that a comparison can show.
QString describe(const Seen &seen)
{
    // Rectangles print as x,y wxh, for example 20,14 365x180.
    const auto rect = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList parts;
    parts << QStringLiteral("viewer %1 yes %2 no %3 ok %4 abort %5 progress %6 label %7 timer %8")
                 .arg(seen.viewer)
                 .arg(seen.yes)
                 .arg(seen.no)
                 .arg(seen.ok)
                 .arg(seen.abort)
                 .arg(seen.progress)
                 .arg(seen.label)
                 .arg(seen.timer);
    parts << seen.labelText << QString::number(seen.labelPixels);
    parts << rect(seen.viewerGeometry) << rect(seen.labelGeometry) << rect(seen.yesGeometry) << rect(seen.noGeometry)
          << rect(seen.okGeometry) << rect(seen.abortGeometry);
    parts << QStringLiteral("%1x%2").arg(seen.size.width()).arg(seen.size.height()) << seen.page;
    // Joined with a bar, so a failed comparison prints every field that differed.
    return parts.join(QStringLiteral(" | "));
}

// True only while the dialog is up and showing Yes, which happens in the offer; used as a once()
// condition.
bool offerShown()
{
    return dialog().isVisible() && dialog().PBYes->isVisibleTo(&dialog());
}

// Ok shows on its own in the up-to-date state.
bool upToDateShown()
{
    return dialog().isVisible() && dialog().PBOk->isVisibleTo(&dialog());
}

// Abort shows both in the plain wait and when the address is shown, so the address state is told
// apart by the label holding WebAdress.
bool addressShown()
{
    UpdateDlg &d = dialog();
    return d.isVisible() && d.HTMLViewer1->isVisibleTo(&d) && d.PBAbort->isVisibleTo(&d)
           && d.STProgramIsUpdate->text() == d.WebAdress;
}

// Abort visible with the dialog up: either the wait or the address state.
bool waitingShown()
{
    return dialog().isVisible() && dialog().PBAbort->isVisibleTo(&dialog());
}

} // namespace

// Each slot runs with a fresh fixture and site from init, and any once() poll still pending is
// deleted in cleanup.
class TestUpdate : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in every init; its RecordingUi is the backend for all the test's boxes and
    // addresses.
    std::unique_ptr<ShellFixture> m_fixture;
    // The loopback site: requests lists every path asked for, and a page with Hold behaviour is
    // answered only on release().
    std::unique_ptr<LoopbackSite> m_site;
    // Timers made by once(); a QPointer turns null when its timer has deleted itself after firing,
    // so cleanup deletes only the ones that never fired.
    QList<QPointer<QTimer>> m_polls;
    // NumberOfTry read at each time-out question, filled by answerQuestions.
    QList<int> m_triesAtQuestion;

    // Shortcut to the fixture's recorder; valid only between init and cleanup.
    RecordingUi &ui() { return m_fixture->ui; }

    // Points the maker's site at `root` and applies the language again, as
    // the program does at start-up, so that every address follows.
    void useSite(const QString &root, qint32 language = 0)
    {
        ZizavBasic::setSiteRootForTests(root);
        // The application is rebuilt after the root changes, and then the language is applied, so
        // that the addresses and texts derived from them follow.
        ShellFixture::buildApplication();
        // Languages 0, 1 and 2 give the English, French and German rows of the tables.
        ZizavBasic::Langage = language;
        ZizavBasic::SetLangage();
    }

    // Replaces what the site answers for the description path; other paths are set with setPage
    // directly.
    void serve(const LoopbackSite::Page &page) { m_site->setPage(kDescription, page); }

    // Runs `action` once, as soon as `ready` holds, from the running check's event loop.
    void once(std::function<bool()> ready, std::function<void()> action)
    {
        // Parented to the test object, so it is destroyed with it at the latest.
        auto *poll = new QTimer(this);
        // The condition is checked again every 2 ms.
        poll->setInterval(2);
        connect(poll, &QTimer::timeout, this, [poll, ready, action] {
            if (!ready())
                return;
            // The timer is stopped and its deletion scheduled before the action runs, so an action
            // that spins the event loop, such as a click that opens a nested loop, cannot fire the
            // action a second time.
            poll->stop();
            poll->deleteLater();
            action();
        });
        poll->start();
        m_polls.append(poll);
    }

    // Answers the time-out questions in turn (No once the list is used up) and
    // notes the tick count at each; every other box gets its OK.
    void answerQuestions(QList<int> answers)
    {
        // The recorder calls onBox as it records each box; setting scriptedAnswers there supplies
        // the answer to that very question.
        ui().onBox = [this, answers](const RecordingUi::Box &box) mutable {
            // Boxes with codes other than 52 are left to the recorder's default answer.
            if (box.code != 52)
                return;
            m_triesAtQuestion.append(dialog().NumberOfTry);
            // The lambda is mutable and takes answers from its own copy of the list; once the copy
            // is empty, every later question gets No.
            ui().scriptedAnswers = {answers.isEmpty() ? int(UiService::NoPressed) : answers.takeFirst()};
        };
    }

    // report is passed on to CheckUpdate; the tables show that it decides whether an up-to-date
    // page is reported or passed over in silence.
    bool check(bool report)
    {
        return runCheck([report] { UpdateModule::CheckUpdate(report); });
    }

    QList<QString> boxTexts() const
    {
        QList<QString> texts;
        for (const RecordingUi::Box &box : m_fixture->ui.boxes)
            texts.append(box.text);
        return texts;
    }

    QString question() const { return question(m_site->root()); }
    // Builds the English time-out question for a given root, since the root differs from the
    // site's own when a dead port is used.
    static QString question(const QString &root)
    {
        const QString address = root + kDescription;
        return QStringLiteral("Research at:\n") + address + QStringLiteral("\nis unsuccessful. Do you want to continue ?");
    }

private slots:
    void init()
    {
        // A new fixture and site for each test, with the network marked connected, so earlier
        // tests leave nothing behind.
        m_fixture = std::make_unique<ShellFixture>();
        m_site = std::make_unique<LoopbackSite>();
        m_triesAtQuestion.clear();
        NetworkInfo::setConnectedForTests(true);
        useSite(m_site->root());
        // The 1000 ms period and the default deadline undo any faster values a previous test set
        // on the shared dialog.
        dialog().TimerUpdate->setInterval(1000);
        dialog().HTMLViewer1->Loader()->SetDeadlineMs(PageLoader::DefaultDeadlineMs);
    }

    void cleanup()
    {
        // Deleting a null QPointer's data does nothing, so timers that are already gone are
        // skipped.
        for (const QPointer<QTimer> &poll : std::as_const(m_polls))
            delete poll.data();
        m_polls.clear();
        UpdateDlg &d = dialog();
        // The dialog is hidden, its view closed and its timer stopped before the site and fixture
        // go away, so nothing of this test acts on the next one.
        d.hide();
        d.HTMLViewer1->Close();
        d.TimerUpdate->stop();
        d.TimerUpdate->setInterval(1000);
        m_site.reset();
        m_fixture.reset();
        // Puts back the English language that useSite may have changed.
        ZizavBasic::Langage = 0;
    }

    // Each row serves a title with an HTTP status and says whether the check was asked for; it
    // then gives the outcome and the expected text, which is the label's text, or the box's text
    // for BadFormat.
    void titlesDecideTheOutcome_data()
    {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("report");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text"); // the label's text, or the box's for BadFormat

        // %1 takes the version found, exactly as the label shows it.
        const QString offer = "There is a newer version (%1). Do you wish to obtain the update ?";
        const QString upToDate = "Your application Quorvane is uptodate.";
        QTest::newRow("newer version") << QByteArray("%NEWER%") << 200 << true << int(Offer)
                                       << offer.arg(newerVersion());
        QTest::newRow("newer version at start-up") << QByteArray("%NEWER%") << 200 << false << int(Offer)
                                                   << offer.arg(newerVersion());
        // A version equal to or older than the running one is reported only when asked for; a
        // check at start-up stays silent.
        QTest::newRow("same version, asked") << QByteArray("%CURRENT%") << 200 << true << int(UpToDate) << upToDate;
        QTest::newRow("same version, at start-up") << QByteArray("%CURRENT%") << 200 << false << int(Silent)
                                                   << QString();
        QTest::newRow("older version, asked") << QByteArray("%OLDER%") << 200 << true << int(UpToDate) << upToDate;
        QTest::newRow("older version, at start-up") << QByteArray("%OLDER%") << 200 << false << int(Silent)
                                                    << QString();
        QTest::newRow("title padded with white space") << QByteArray("\n  %NEWER%\n") << 200 << true << int(Offer)
                                                       << offer.arg(newerVersion());
        // When the title or status gives no version, the page's address is shown instead, whether
        // the status is 404, the title is missing or the title is empty.
        QTest::newRow("server's not-found page") << QByteArray("404 Not Found") << 404 << true << int(AddressShown)
                                                 << QString();
        QTest::newRow("not-found status without a title") << kNoTitle << 404 << true << int(AddressShown) << QString();
        QTest::newRow("page without title") << kNoTitle << 200 << true << int(AddressShown) << QString();
        QTest::newRow("empty title") << QByteArray() << 200 << true << int(AddressShown) << QString();
        // 0.0.5 and words before the version are not taken as a version, so these rows also end at
        // the address.
        QTest::newRow("0.0.5 is no version") << QByteArray("0.0.5") << 200 << true << int(AddressShown) << QString();
        QTest::newRow("words first") << QByteArray("Release %NEWER%") << 200 << true << int(AddressShown) << QString();
        QTest::newRow("markup as title") << QByteArray("&lt;script&gt;alert(1)&lt;/script&gt;") << 200 << true
                                         << int(AddressShown) << QString();
        // A version field too long to read gives the bad-format box, which quotes the current
        // version and the title.
        QTest::newRow("ten-digit version field") << QByteArray("9999999999.0.0") << 200 << true << int(BadFormat)
                                                 << "Warging ! The version numbers " + App::ShortVersion()
                                                        + " or \"9999999999.0.0\"are not well formated";
        // Markup decoded from the title stays plain text in the label, so the offer shows <img
        // src=x> as written.
        QTest::newRow("markup after the version stays text")
            << QByteArray("%NEWER% &lt;img src=x&gt;") << 200 << true << int(Offer)
            << offer.arg(newerVersion() + " <img src=x>");
        // Only the text after the colon is used, so the label shows the newer version followed by
        // /final.
        QTest::newRow("slash form takes the second colon field")
            << QByteArray("Quorvane/release:%NEWER%/final") << 200 << true << int(Offer)
            << offer.arg(newerVersion() + "/final");
        // A title with two fields, such as 2.0, counts as a bad format rather than as no version.
        QTest::newRow("two fields") << QByteArray("2.0") << 200 << true << int(BadFormat)
                                    << "Warging ! The version numbers " + App::ShortVersion()
                                           + " or \"2.0\"are not well formated";
        // The title gives way so that the message stays within one box line.
        const QString badStart = "Warging ! The version numbers " + App::ShortVersion() + " or \"";
        const QString badEnd = "\"are not well formated";
        // The run of x is sized so that the whole line is exactly MaxBoxLine long: badStart, plus
        // 1 for the 7, plus the x count, plus badEnd, adds up to MaxBoxLine.
        QTest::newRow("very long title is cut")
            << "7" + QByteArray(5000, 'x') << 200 << true << int(BadFormat)
            << badStart + "7" + QString(UpdateDlg::MaxBoxLine - badStart.size() - badEnd.size() - 1, u'x') + badEnd;
    }
    void titlesDecideTheOutcome()
    {
        QFETCH(QByteArray, title);
        QFETCH(int, status);
        QFETCH(bool, report);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        // olderVersion() is 0.9.9, so the older-version rows only hold when the major version is 1
        // or more.
        QVERIFY(App::MajorVersion() >= 1);
        serve(descriptionPage(title, status));
        // Width before the check; the offer and address states widen the dialog starting from it.
        const int widthBefore = dialog().width();

        Seen seen;
        bool acted = false;
        // Only outcomes that show a button get a once() that takes a snapshot and then clicks;
        // Silent and BadFormat need no click.
        switch (Outcome(outcome)) {
        case Offer:
            once(offerShown, [&] {
                seen = look();
                acted = true;
                QTest::mouseClick(dialog().PBNo, Qt::LeftButton);
            });
            break;
        case UpToDate:
            once(upToDateShown, [&] {
                seen = look();
                acted = true;
                QTest::mouseClick(dialog().PBOk, Qt::LeftButton);
            });
            break;
        case AddressShown:
            once(addressShown, [&] {
                seen = look();
                acted = true;
                QTest::mouseClick(dialog().PBAbort, Qt::LeftButton);
            });
            break;
        case Silent:
        case BadFormat:
            break;
        }
        QVERIFY(check(report));

        UpdateDlg &d = dialog();
        // Every row ends with the dialog hidden, IsOk false, the timer stopped, nothing opened,
        // the description page fetched exactly once, and AfficheSiUpToDate equal to report.
        QVERIFY(d.isHidden());
        QVERIFY(!d.IsOk);
        QVERIFY(!d.TimerUpdate->isActive());
        QVERIFY(ui().urls.isEmpty());
        QCOMPARE(m_site->requests, QStringList{kDescription});
        QCOMPARE(UpdateModule::AfficheSiUpToDate, report);

        switch (Outcome(outcome)) {
        case Offer:
            QVERIFY(acted);
            QCOMPARE(seen.labelText, text);
            QCOMPARE(seen.labelFormat, Qt::PlainText);
            QCOMPARE(seen.labelPixels, 12);
            QVERIFY(seen.label && seen.viewer && seen.yes && seen.no);
            QVERIFY(!seen.ok && !seen.abort && !seen.progress && !seen.timer);
            QVERIFY(seen.page.contains(QStringLiteral("Release notes")));
            // The width grows by 5 pixels up to at most 580, and the height becomes 284: from 400
            // wide it becomes 405x284, and from 578 wide it stops at 580.
            QCOMPARE(seen.size, QSize(qMin(widthBefore + 5, 580), 284));
            // Yes and No both stand at 244; with an Abort 30 pixels high, the label's top works
            // out to 204 and the viewer runs from 14 down to 194.
            QCOMPARE(seen.yesGeometry.top(), 244);
            QCOMPARE(seen.noGeometry.top(), 244);
            // The label stands 10 pixels above Abort's place, whose height its caption gives.
            QCOMPARE(seen.labelGeometry.top(), 284 - 20 - seen.abortGeometry.height() - 10 - 20);
            // The web view follows the right edge as the window grows.
            QCOMPARE(seen.viewerGeometry,
                     QRect(20, 14, seen.size.width() - 40, seen.labelGeometry.top() - 10 - 14));
            // Centred on the width before the window grew; Yes 5 pixels inside Ok's place.
            QCOMPARE(seen.okGeometry.left(), (widthBefore - 80) / 2);
            // With the dialog 400 wide before the check, Ok's place is at 160, No at 75 and Yes at
            // 235.
            QCOMPARE(seen.noGeometry.left(), seen.okGeometry.left() - 85);
            QCOMPARE(seen.yesGeometry.left(), seen.okGeometry.left() + 75);
            QVERIFY(ui().boxes.isEmpty());
            break;
        case UpToDate:
            QVERIFY(acted);
            QCOMPARE(seen.labelText, text);
            QCOMPARE(seen.labelPixels, 12);
            QVERIFY(seen.label && seen.ok);
            QVERIFY(!seen.viewer && !seen.yes && !seen.no && !seen.abort && !seen.timer);
            // Up to date uses the small layout: the label at 14, Ok at 39, a height of 79, and the
            // width unchanged.
            QCOMPARE(seen.labelGeometry.top(), 14);
            QCOMPARE(seen.okGeometry.top(), 39);
            QCOMPARE(seen.size, QSize(widthBefore, 79));
            QVERIFY(ui().boxes.isEmpty());
            break;
        case AddressShown:
            QVERIFY(acted);
            QCOMPARE(seen.labelText, m_site->root() + kDescription);
            // The address label uses 10-pixel text, smaller than the 12 pixels of the offer and
            // up-to-date texts.
            QCOMPARE(seen.labelPixels, 10);
            // The timer still runs here, because the wait goes on behind the shown address.
            QVERIFY(seen.viewer && seen.abort && seen.timer);
            QVERIFY(!seen.yes && !seen.no && !seen.ok && !seen.progress);
            QCOMPARE(seen.size, QSize(qMin(widthBefore + 5, 580), 284));
            // Abort sits 20 pixels above the bottom edge: with a height of 30, its top is at 234.
            QCOMPARE(seen.abortGeometry.top(), 284 - 20 - seen.abortGeometry.height());
            QCOMPARE(seen.viewerGeometry.top(), 14);
            QVERIFY(seen.page.contains(QStringLiteral("Release notes")));
            QVERIFY(ui().boxes.isEmpty());
            // Abort closed the view.
            QVERIFY(d.HTMLViewer1->toPlainText().isEmpty());
            QVERIFY(!d.HTMLViewer1->Loader()->IsLoading());
            break;
        case Silent:
            QVERIFY(ui().boxes.isEmpty());
            break;
        // The bad-format box is recorded with code 0 and no title, and it needs no answer.
        case BadFormat:
            QCOMPARE(ui().boxes.size(), 1);
            QCOMPARE(ui().boxes.at(0).text, text);
            QCOMPARE(ui().boxes.at(0).code, 0);
            QCOMPARE(ui().boxes.at(0).title, QString());
            break;
        }
    }

    void acceptingTheOfferOpensTheDiskImage_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    // VerifieMiseAJour is called directly here. Yes ends with IsOk true, the warning box and the
    // disk image's address opened at the site root; No ends with nothing at all.
    void acceptingTheOfferOpensTheDiskImage()
    {
        QFETCH(bool, accept);
        serve(descriptionPage("%NEWER%"));
        once(offerShown, [accept] { QTest::mouseClick(accept ? dialog().PBYes : dialog().PBNo, Qt::LeftButton); });
        QVERIFY(runCheck([] { UpdateModule::VerifieMiseAJour(); }));

        QCOMPARE(dialog().IsOk, accept);
        QVERIFY(dialog().isHidden());
        if (accept) {
            QCOMPARE(boxTexts(), QList<QString>{QStringLiteral("QuorvaneGo downloadQuorvane.dmg.\n"
                                                               "Before execute Quorvane.dmg exit Quorvane. ")});
            QCOMPARE(ui().boxes.at(0).code, 0);
            // Only the address goes to the recorder; the test process downloads nothing.
            QCOMPARE(ui().urls, QList<QUrl>{QUrl(m_site->root() + QStringLiteral("/Contents/Quorvane/Quorvane.dmg"))});
        } else {
            QVERIFY(ui().boxes.isEmpty());
            QVERIFY(ui().urls.isEmpty());
        }
        // Nothing is fetched but the description page: the browser does the download.
        QCOMPARE(m_site->requests, QStringList{kDescription});
    }

    // Without a network, the check says so in a box and returns without showing the dialog or
    // fetching anything; AfficheSiUpToDate, set to false beforehand, stays false.
    void noNetworkTellsSoAndShowsNothing()
    {
        NetworkInfo::setConnectedForTests(false);
        serve(descriptionPage("%NEWER%"));
        UpdateModule::AfficheSiUpToDate = false;
        bool shown = false;
        // Records any moment at which the dialog became visible.
        once([] { return dialog().isVisible(); }, [&shown] { shown = true; });
        QVERIFY(runCheck([] { UpdateModule::VerifieMiseAJour(); }));
        QCOMPARE(boxTexts(), QList<QString>{QStringLiteral("You are not connected to a network.\n"
                                                           "You cannot check for update...")});
        QCOMPARE(ui().boxes.at(0).code, 0);
        QCOMPARE(ui().boxes.at(0).title, QString());
        QVERIFY(!shown);
        QVERIFY(!UpdateModule::AfficheSiUpToDate);
        QVERIFY(m_site->requests.isEmpty());
    }

    // kind chooses how the load fails, and error is part of the load's error box.
    void failedLoadsEndAtTheTimeOutQuestion_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error"); // part of the load error's box, empty when none
        QTest::newRow("nobody listening") << "dead" << "could not be loaded";
        QTest::newRow("server hangs up") << "hang up" << "could not be loaded";
        // This row cuts the deadline to 50 ms, so the message names 0.05 seconds.
        QTest::newRow("no answer before the deadline") << "silent" << "did not arrive within 0.05 seconds";
        QTest::newRow("oversized page") << "big" << "is larger than 1024 KB";
        QTest::newRow("redirect to a local file") << "file" << "file:///etc/hostname";
        // The page arrives under another address, which never ends the wait.
        QTest::newRow("redirect within the site") << "moved" << "";
    }
    void failedLoadsEndAtTheTimeOutQuestion()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        LoopbackSite::Page page;
        // dead points the program at a port where nobody listens, so the site itself is never
        // asked.
        if (kind == QLatin1String("dead")) {
            useSite(QStringLiteral("http://127.0.0.1:%1").arg(LoopbackSite::deadPort()));
        } else if (kind == QLatin1String("hang up")) {
            page.behaviour = LoopbackSite::Behaviour::HangUp;
        } else if (kind == QLatin1String("silent")) {
            page.behaviour = LoopbackSite::Behaviour::Silent;
            dialog().HTMLViewer1->Loader()->SetDeadlineMs(50);
        } else if (kind == QLatin1String("big")) {
            page = descriptionPage("%NEWER%");
            // Padding the body by the whole limit pushes the page over it, however small the rest
            // of the page is.
            page.body += QByteArray(PageLoader::DefaultMaxBytes, ' ');
        } else if (kind == QLatin1String("file")) {
            page = LoopbackSite::redirect("file:///etc/hostname");
        } else {
            page = LoopbackSite::redirect(kDescription.toUtf8() + "?moved");
            // The target path is given a real offer page, so only the change of address keeps the
            // offer from showing.
            m_site->setPage(kDescription + QStringLiteral("?moved"), descriptionPage("%NEWER%"));
        }
        serve(page);
        // With 10 ms ticks, the 16 ticks before the question take about 160 ms.
        dialog().TimerUpdate->setInterval(kFastTick);
        answerQuestions({UiService::NoPressed});
        QVERIFY(check(true));

        // StrUrlBase follows useSite, so for the dead row this is the dead port's address rather
        // than the site's.
        const QString address = UpdateModule::StrUrlBase + QStringLiteral("DescriptionQuorvane.html");
        const QString timeOut = QStringLiteral("Research at:\n") + address
                                + QStringLiteral("\nis unsuccessful. Do you want to continue ?");
        const QList<RecordingUi::Box> boxes = ui().boxes;
        // An error box comes first when the row names one, and the question always comes last.
        QCOMPARE(boxes.size(), error.isEmpty() ? 1 : 2);
        if (!error.isEmpty()) {
            QVERIFY2(boxes.at(0).text.contains(error), qPrintable(boxes.at(0).text));
            QCOMPARE(boxes.at(0).code, 0);
            QVERIFY(!dialog().NoError);
        }
        QCOMPARE(boxes.last().text, timeOut);
        QCOMPARE(boxes.last().code, 52);
        QCOMPARE(boxes.last().title, QStringLiteral("Warning !"));
        // A single question, asked at the 16th tick.
        QCOMPARE(m_triesAtQuestion, QList<int>{16});
        QVERIFY(dialog().isHidden());
        QVERIFY(!dialog().IsOk);
        QVERIFY(!dialog().TimerUpdate->isActive());
        QVERIFY(!dialog().PBYes->isVisibleTo(&dialog()));
        QVERIFY(ui().urls.isEmpty());
    }

    // Yes restarts the count of ticks but not the load: both questions come at tick 16, and the
    // site sees only one request.
    void yesToTheTimeOutQuestionWaitsAgainWithoutReloading()
    {
        LoopbackSite::Page silent;
        silent.behaviour = LoopbackSite::Behaviour::Silent;
        serve(silent);
        dialog().TimerUpdate->setInterval(kFastTick);
        answerQuestions({UiService::YesPressed, UiService::NoPressed});
        // The label as each tick leaves it.
        QList<bool> blink;
        connect(dialog().TimerUpdate, &QTimer::timeout, this,
                [&blink] { blink.append(dialog().STProgramIsUpdate->isVisibleTo(&dialog())); });
        QVERIFY(check(true));
        // The lambda holds blink by reference, so it is disconnected as soon as the check returns.
        disconnect(dialog().TimerUpdate, &QTimer::timeout, this, nullptr);

        QCOMPARE(ui().boxes.size(), 2);
        QCOMPARE(ui().boxes.at(0).text, question());
        QCOMPARE(ui().boxes.at(1).text, question());
        QCOMPARE(m_triesAtQuestion, (QList<int>{16, 16}));
        QCOMPARE(m_site->requests, QStringList{kDescription});
        QVERIFY(dialog().isHidden());
        QVERIFY(!dialog().IsOk);
        // Shown at the first tick, then one tick shown and one hidden.
        QCOMPARE(blink.size(), 32);
        // Only the first wait is checked: ticks 0, 2 and 4 show the label, ticks 1, 3 and 5 hide
        // it, and so on up to tick 14.
        for (int tick = 0; tick < 15; ++tick)
            QCOMPARE(blink.at(tick), tick % 2 == 0);
    }

    // One message at a time: the page's time limit, which the question takes
    // over, never opens its message over the question or after a Yes, and
    // the question waits until the user has closed the message of a load
    // that failed.
    void oneMessageAtATime_data()
    {
        // silent gives two questions (answered Yes, then No) and no deadline box; dead gives the
        // load's error box first, then the two questions.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected"); // the boxes' codes and texts, in order
        QTest::newRow("the page's time limit passes under the question")
            << "silent" << QStringList{QStringLiteral("52"), QStringLiteral("52")};
        QTest::newRow("the wait's time passes under a load's failure")
            << "dead" << QStringList{QStringLiteral("0"), QStringLiteral("52"), QStringLiteral("52")};
    }
    void oneMessageAtATime()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        QString root = m_site->root();
        if (kind == QLatin1String("dead")) {
            root = QStringLiteral("http://127.0.0.1:%1").arg(LoopbackSite::deadPort());
            useSite(root);
        } else {
            LoopbackSite::Page silent;
            silent.behaviour = LoopbackSite::Behaviour::Silent;
            serve(silent);
        }
        // The question comes after 16 ticks, well before the page's limit;
        // each box stays up three times as long as that limit.
        constexpr int kDeadlineMs = 400;
        dialog().TimerUpdate->setInterval(kFastTick);
        dialog().HTMLViewer1->Loader()->SetDeadlineMs(kDeadlineMs);
        // open counts the boxes up at the same moment, and mostOpen keeps the highest count
        // reached.
        int open = 0;
        int mostOpen = 0;
        QList<int> answers{UiService::YesPressed, UiService::NoPressed};
        ui().onBox = [&](const RecordingUi::Box &box) {
            ++open;
            mostOpen = std::max(mostOpen, open);
            // The wait runs the event loop, so the timers and the loader keep going while this box
            // counts as open; a second box opened now would raise open to 2.
            QTest::qWait(3 * kDeadlineMs);
            --open;
            if (box.code == 52)
                ui().scriptedAnswers = {answers.isEmpty() ? int(UiService::NoPressed) : answers.takeFirst()};
        };
        QVERIFY(check(true));

        // Never more than one box at a time.
        QCOMPARE(mostOpen, 1);
        QStringList codes;
        for (const RecordingUi::Box &box : std::as_const(ui().boxes)) {
            codes << QString::number(box.code);
            // The deadline's own message never appears, even though 1200 ms pass under each box,
            // three times the 400 ms deadline.
            QVERIFY2(!box.text.contains(QStringLiteral("did not arrive")), qPrintable(box.text));
        }
        QCOMPARE(codes, expected);
        QCOMPARE(ui().boxes.last().text, question(root));
        QVERIFY(dialog().isHidden());
        QVERIFY(!dialog().IsOk);
    }

    void questionOutlivedByThePage_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(UiService::YesPressed);
        QTest::newRow("No") << int(UiService::NoPressed);
    }
    void questionOutlivedByThePage()
    {
        // The page arrives while the time-out question is up: the answer no
        // longer applies; the offer stays and no wait starts behind it.
        QFETCH(int, answer);
        // Hold keeps the answer back until release() is called.
        LoopbackSite::Page held = descriptionPage("%NEWER%");
        held.behaviour = LoopbackSite::Behaviour::Hold;
        serve(held);
        dialog().TimerUpdate->setInterval(kFastTick);
        int questions = 0;
        ui().onBox = [this, answer, &questions](const RecordingUi::Box &box) {
            if (box.code != 52)
                return;
            ++questions;
            // Inside the question's callback the page is released and the view is left to finish
            // the document, so the page arrives while the question is up; only after that is the
            // answer set.
            QSignalSpy complete(dialog().HTMLViewer1, &HTMLViewer::DocumentComplete);
            // The page is released only once the site has recorded the request, so the load is
            // already under way when it is let go.
            QVERIFY(QTest::qWaitFor([this] { return !m_site->requests.isEmpty(); }, 5000));
            m_site->release();
            QVERIFY(complete.wait(5000));
            ui().scriptedAnswers = {answer};
        };
        Seen seen;
        once(offerShown, [&seen] {
            // Time enough for a wait restarted by mistake to come back with its question.
            QTimer::singleShot(300, &dialog(), [&seen] {
                seen = look();
                QTest::mouseClick(dialog().PBNo, Qt::LeftButton);
            });
        });
        QVERIFY(check(true));
        // Only one question comes, and the offer's timer is stopped whatever the answer was.
        QCOMPARE(questions, 1);
        QVERIFY(seen.yes && seen.no && !seen.timer);
        QVERIFY(!dialog().IsOk);
        QVERIFY(ui().urls.isEmpty());
    }

    // Seven endings times four pages give 28 rows, with names such as "Yes, then newer version".
    void nothingRunsAfterTheCheckEnded_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QByteArray>("title"); // empty: the load fails
        const QStringList endings{"Yes", "No", "Ok", "Abort", "Escape", "question answered No", "deadline"};
        const QList<QPair<QString, QByteArray>> pages{{"newer version", "%NEWER%"},
                                                      {"same version", "%CURRENT%"},
                                                      {"bad version", "2.0"},
                                                      {"error", QByteArray()}};
        for (const QString &ending : endings)
            for (const auto &[name, title] : pages)
                QTest::newRow(qPrintable(ending + QStringLiteral(", then ") + name)) << ending << title;
    }
    void nothingRunsAfterTheCheckEnded()
    {
        // The page is held back while the check ends, then sent 200 ms later;
        // the failing one is a redirection to a local file, refused on arrival.
        QFETCH(QString, ending);
        QFETCH(QByteArray, title);
        // An empty title stands for a failing page: a redirect to a local file.
        LoopbackSite::Page held = title.isEmpty() ? LoopbackSite::redirect("file:///etc/hostname")
                                                  : descriptionPage(title);
        held.behaviour = LoopbackSite::Behaviour::Hold;
        serve(held);
        // Only the row that answers the question needs fast ticks and a No; the others end through
        // the once() action.
        if (ending == QLatin1String("question answered No")) {
            dialog().TimerUpdate->setInterval(kFastTick);
            answerQuestions({UiService::NoPressed});
        }
        // Acts while the dialog is waiting and the site holds the single request; the deadline row
        // ends the check simply by hiding the dialog.
        once([this] { return waitingShown() && m_site->requests.size() == 1; }, [ending] {
            UpdateDlg &d = dialog();
            // Yes, No and Ok show only once a page is in; their actions are
            // run here as a stale button press would run them.
            if (ending == QLatin1String("Yes"))
                d.PBYes_Action();
            else if (ending == QLatin1String("No"))
                d.PBNo_Action();
            else if (ending == QLatin1String("Ok"))
                d.PBOk_Action();
            else if (ending == QLatin1String("Abort"))
                QTest::mouseClick(d.PBAbort, Qt::LeftButton);
            else if (ending == QLatin1String("Escape"))
                QTest::keyClick(&d, Qt::Key_Escape);
            else if (ending == QLatin1String("deadline"))
                d.hide();
        });
        QVERIFY(check(true));

        UpdateDlg &d = dialog();
        QVERIFY(d.isHidden());
        QVERIFY(!d.TimerUpdate->isActive());
        QVERIFY(!d.HTMLViewer1->Loader()->IsLoading());
        // Everything about the dialog and the recorder is saved before the held page is let go.
        const QString before = describe(look());
        const QList<QString> boxesBefore = boxTexts();
        const qsizetype urlsBefore = ui().urls.size();
        const bool isOk = d.IsOk;
        const bool noError = d.NoError;
        const bool versionFound = d.VersionFound;
        const QString lastVersion = d.LastVersion;

        // The page is sent 200 ms after the check has ended.
        QTest::qWait(200);
        m_site->release();
        // A page still listened to would arrive from the loopback site within a few milliseconds.
        QTest::qWait(300);

        // Nothing changed: no layout, box, address, flag or version, and no second request.
        QCOMPARE(describe(look()), before);
        QCOMPARE(boxTexts(), boxesBefore);
        QCOMPARE(ui().urls.size(), urlsBefore);
        QVERIFY(d.isHidden());
        QVERIFY(!d.TimerUpdate->isActive());
        QCOMPARE(d.IsOk, isOk);
        QCOMPARE(d.NoError, noError);
        QCOMPARE(d.VersionFound, versionFound);
        QCOMPARE(d.LastVersion, lastVersion);
        QCOMPARE(m_site->requests, QStringList{kDescription});
    }

    void secondCheckWhileTheFirstIsShownDoesNothing_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("menu item") << true;
        QTest::newRow("entry point") << false;
    }
    void secondCheckWhileTheFirstIsShownDoesNothing()
    {
        QFETCH(bool, menu);
        // The test fails if a warning matching "Recursive call" is logged while it runs.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call")));
        LoopbackSite::Page held = descriptionPage("%NEWER%");
        held.behaviour = LoopbackSite::Behaviour::Hold;
        serve(held);
        // Set to true first, so that the nested CheckUpdate(false) could be seen if it overwrote
        // it.
        UpdateModule::AfficheSiUpToDate = true;
        bool returned = false;
        Seen during;
        Seen offer;
        // The second check starts from inside the first check's wait, either through the menu item
        // or by calling CheckUpdate directly.
        once([this] { return waitingShown() && m_site->requests.size() == 1; }, [&, menu] {
            if (menu)
                FindMenuItem(QStringLiteral("MenuCheckUpdate"))->trigger();
            else
                UpdateModule::CheckUpdate(false);
            // Back at once, with the first check still waiting.
            returned = dialog().isVisible();
            during = look();
            m_site->release();
            // A new once() is armed from inside the first one, to close the offer when the
            // released page arrives.
            once(offerShown, [&offer] {
                offer = look();
                QTest::mouseClick(dialog().PBNo, Qt::LeftButton);
            });
        });
        QVERIFY(check(true));
        QVERIFY(returned);
        // The snapshot taken right after the nested call still shows the first wait: Abort at 39
        // and the timer running.
        QVERIFY(during.abort && during.timer);
        QCOMPARE(during.abortGeometry.top(), 39);
        // The nested call's false did not replace the first check's setting.
        QVERIFY(UpdateModule::AfficheSiUpToDate);
        QCOMPARE(offer.labelText,
                 QStringLiteral("There is a newer version (%1). Do you wish to obtain the update ?").arg(newerVersion()));
        QVERIFY(dialog().isHidden());
        QCOMPARE(m_site->requests, QStringList{kDescription});
        QVERIFY(ui().boxes.isEmpty());
    }

    void outsideTextsFitWhereTheyAreShown_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("offerStart");
        QTest::addColumn<QString>("offerEnd");
        QTest::newRow("English") << 0 << "There is a newer version (" << "). Do you wish to obtain the update ?";
        QTest::newRow("French") << 1 << "Il existe une version plus récente ("
                                << "). Voulez-vous obtenir la mise à jour ?";
        QTest::newRow("German") << 2 << "Es gibt eine neuere Version (" << "). Möchten Sie das Update zu erhalten?";
    }
    void outsideTextsFitWhereTheyAreShown()
    {
        QFETCH(int, language);
        QFETCH(QString, offerStart);
        QFETCH(QString, offerEnd);
        // The same checks run in English, French and German.
        useSite(m_site->root(), language);

        // A 6 kB address the site sends the page on to: the error box.
        const QByteArray farAway = "ftp://127.0.0.1/" + QByteArray(6 * 1024, 'a');
        serve(LoopbackSite::redirect(farAway));
        dialog().TimerUpdate->setInterval(kFastTick);
        answerQuestions({UiService::NoPressed});
        QVERIFY(check(true));
        // Two boxes: the redirect message, then the time-out question, answered No.
        QCOMPARE(ui().boxes.size(), 2);
        // The address gives way to the program's own words, the end included.
        const QString redirected = ui().boxes.at(0).text;
        QVERIFY2(redirected.startsWith(QStringLiteral("The site sent the page on to ftp://127.0.0.1/aaaa")),
                 qPrintable(redirected.left(300)));
        QVERIFY2(redirected.endsWith(QStringLiteral("aaaa, which is not loaded.")), qPrintable(redirected.left(300)));
        // Every line of every box stays within MaxBoxLine characters and has no trailing space.
        for (const RecordingUi::Box &box : std::as_const(ui().boxes)) {
            for (const QString &line : box.text.split(u'\n')) {
                QVERIFY2(line.size() <= UpdateDlg::MaxBoxLine, qPrintable(QString::number(line.size())));
                QVERIFY(!line.endsWith(u' '));
            }
        }

        // A 10 kB title that begins with a newer version: the offer.
        ui().boxes.clear();
        // The title grows by " notes" at a time until it reaches 10 kB, and it always starts with
        // the newer version.
        QByteArray title = newerVersion().toUtf8();
        while (title.size() < 10 * 1024)
            title += " notes";
        serve(descriptionPage(title));
        // Back to the normal 1000 ms ticks after the fast ticks of the first part.
        dialog().TimerUpdate->setInterval(1000);
        Seen offer;
        QFont labelFont;
        once(offerShown, [&] {
            offer = look();
            labelFont = dialog().STProgramIsUpdate->font();
            QTest::mouseClick(dialog().PBNo, Qt::LeftButton);
        });
        QVERIFY(check(true));
        QVERIFY(ui().boxes.isEmpty());
        QVERIFY2(offer.labelText.startsWith(offerStart), qPrintable(offer.labelText));
        QVERIFY2(offer.labelText.endsWith(offerEnd), qPrintable(offer.labelText));
        // The version is whatever lies between the language's opening and closing words; it must
        // be a prefix of the title that starts with the version and does not end with a space.
        const QString version = offer.labelText.mid(offerStart.size(),
                                                    offer.labelText.size() - offerStart.size() - offerEnd.size());
        QVERIFY2(version.startsWith(newerVersion()), qPrintable(version));
        QVERIFY(QString::fromUtf8(title).startsWith(version));
        QVERIFY(!version.endsWith(u' '));
        QCOMPARE(labelFont.pixelSize(), 12);
        // Measured in the label's own 12-pixel font, the whole text fits within the label's width.
        const int textWidth = QFontMetrics(labelFont).horizontalAdvance(offer.labelText);
        QVERIFY2(textWidth <= offer.labelGeometry.width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(textWidth).arg(offer.labelGeometry.width())));
    }

    void redirectLoopEndsWithOneClearMessage_data()
    {
        QTest::addColumn<QString>("target"); // where the description page sends the browser
        QTest::newRow("to itself") << kDescription;
        QTest::newRow("round two pages") << QStringLiteral("/loop.html");
        QTest::newRow("a sixth redirect") << QStringLiteral("/chain1.html");
    }
    // The "to itself" row redirects straight back, "round two pages" goes through /loop.html, and
    // the chain row starts a run of redirects from /chain1 to /chain7 that ends at a real page.
    void redirectLoopEndsWithOneClearMessage()
    {
        QFETCH(QString, target);
        serve(LoopbackSite::redirect(target.toUtf8()));
        m_site->setPage(QStringLiteral("/loop.html"), LoopbackSite::redirect(kDescription.toUtf8()));
        // chain1 through chain6 each send on to the next page, and chain7 holds the offer page.
        for (int link = 1; link <= 6; ++link)
            m_site->setPage(QStringLiteral("/chain%1.html").arg(link),
                            LoopbackSite::redirect(QStringLiteral("/chain%1.html").arg(link + 1).toUtf8()));
        m_site->setPage(QStringLiteral("/chain7.html"), descriptionPage("%NEWER%"));
        // Abort is clicked once the box has been recorded and the wait is still on screen.
        once([this] { return !ui().boxes.isEmpty() && waitingShown(); },
             [] { QTest::mouseClick(dialog().PBAbort, Qt::LeftButton); });
        QVERIFY(check(true));

        const QString address = m_site->root() + kDescription;
        // Exactly one box, naming the description address, whichever row is run.
        QCOMPARE(boxTexts(), QList<QString>{"The site sends the page " + address + " round in circles."});
        QCOMPARE(ui().boxes.at(0).code, 0);
        // At most six requests: the loader gives up before reaching chain7, which would be the
        // eighth request.
        QVERIFY2(m_site->requests.size() <= 6, qPrintable(m_site->requests.join(u' ')));
        QVERIFY(dialog().isHidden());
        QVERIFY(!dialog().NoError);
        QVERIFY(!dialog().IsOk);
        QVERIFY(ui().urls.isEmpty());
    }

    void waitingStateThenAbortThenANewCheck()
    {
        LoopbackSite::Page held = descriptionPage("%NEWER%");
        held.behaviour = LoopbackSite::Behaviour::Hold;
        serve(held);
        Seen waiting;
        int top = 0;
        int tries = -1;
        once([this] { return waitingShown() && m_site->requests.size() == 1; }, [&] {
            waiting = look();
            top = dialog().pos().y();
            tries = dialog().NumberOfTry;
            QTest::mouseClick(dialog().PBAbort, Qt::LeftButton);
        });
        QVERIFY(check(true));
        // The wait uses the small layout, 79 pixels high, and the dialog's top is at 50.
        QCOMPARE(waiting.size.height(), 79);
        QCOMPARE(top, 50);
        QVERIFY(waiting.abort && waiting.timer);
        QVERIFY(!waiting.label && !waiting.viewer && !waiting.yes && !waiting.no && !waiting.ok && !waiting.progress);
        QCOMPARE(waiting.labelText, QStringLiteral("Please wait, searching for updates on the web..."));
        QCOMPARE(waiting.abortGeometry.top(), 39);
        // Abort is centred: with the dialog 400 wide and Abort 80 wide, its left edge is at 160.
        QCOMPARE(waiting.abortGeometry.left(), (waiting.size.width() - waiting.abortGeometry.width()) / 2);
        // The tick count was still 0 when the wait was seen.
        QCOMPARE(tries, 0);
        QCOMPARE(waiting.abortCaption, QStringLiteral("Abort"));
        QVERIFY(dialog().isHidden());
        QVERIFY(!dialog().IsOk);
        QVERIFY(!dialog().HTMLViewer1->Loader()->IsLoading());
        QVERIFY(ui().boxes.isEmpty());

        // The closed view serves the next check: the page is loaded anew and shown.
        m_site->release();
        // The held request of the aborted check is let go first, and then the description path
        // serves a fresh offer page.
        serve(descriptionPage("%NEWER%"));
        Seen offer;
        once(offerShown, [&offer] {
            offer = look();
            QTest::mouseClick(dialog().PBNo, Qt::LeftButton);
        });
        QVERIFY(check(true));
        // The second check asked for the page again.
        QCOMPARE(m_site->requests, (QStringList{kDescription, kDescription}));
        QVERIFY(offer.page.contains(QStringLiteral("Release notes")));
        QVERIFY(ui().boxes.isEmpty());
    }

    void activationRunsOncePerShowing()
    {
        // Coming back to the dialog (after a box or another window) must not
        // restart the wait or reload the page.
        LoopbackSite::Page held = descriptionPage("%NEWER%");
        held.behaviour = LoopbackSite::Behaviour::Hold;
        serve(held);
        dialog().TimerUpdate->setInterval(kFastTick);
        int triesBefore = -1;
        int triesAfter = -1;
        // Waits for at least three ticks, so that a restarted count would show up as a lower
        // number.
        once([this] { return waitingShown() && dialog().NumberOfTry >= 3 && m_site->requests.size() == 1; }, [&] {
            triesBefore = dialog().NumberOfTry;
            // Deactivation and then activation, as when a box closes or another window is left,
            // followed by a real activation of the window.
            QEvent deactivate(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(&dialog(), &deactivate);
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&dialog(), &activate);
            dialog().activateWindow();
            triesAfter = dialog().NumberOfTry;
            m_site->release();
            once(offerShown, [] { QTest::mouseClick(dialog().PBNo, Qt::LeftButton); });
        });
        QVERIFY(check(true));
        QVERIFY(triesBefore >= 3);
        // The tick count is unchanged and there is still one request, so activation restarted
        // neither the wait nor the load.
        QCOMPARE(triesAfter, triesBefore);
        QCOMPARE(m_site->requests, QStringList{kDescription});
    }

    // Select All and Copy from the edit menu act on the focused web view, so the clipboard
    // receives the page's text.
    void editMenuActsOnTheWebView()
    {
        serve(descriptionPage("%NEWER%"));
        QString copied;
        once(offerShown, [&copied] {
            UpdateDlg &d = dialog();
            d.activateWindow();
            QApplication::setActiveWindow(&d);
            d.HTMLViewer1->setFocus();
            // Focus is confirmed before the menu items run, since they act on whichever widget has
            // the focus.
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(d.HTMLViewer1), 2000);
            // Cleared first, so that old clipboard text cannot make the check pass.
            QGuiApplication::clipboard()->clear();
            FindMenuItem(QStringLiteral("EditSelectAll"))->trigger();
            FindMenuItem(QStringLiteral("EditCopy"))->trigger();
            copied = QGuiApplication::clipboard()->text();
            QTest::mouseClick(d.PBNo, Qt::LeftButton);
        });
        QVERIFY(check(true));
        QVERIFY2(copied.contains(QStringLiteral("Release notes")), qPrintable(copied));
    }

    // checkAtStart is the raw preference value, and only the exact text true starts a check when
    // the application opens; requests is the expected number of page fetches.
    void checkAtStartUp_data()
    {
        QTest::addColumn<QString>("checkAtStart");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("download");
        const QString notConnected = "You are not connected to a network.\nYou cannot check for update...";
        const QString warning = "QuorvaneGo downloadQuorvane.dmg.\nBefore execute Quorvane.dmg exit Quorvane. ";
        QTest::newRow("up to date: silent") << "true" << true << QByteArray("%CURRENT%") << 1 << QStringList()
                                            << false;
        QTest::newRow("newer version offered and taken") << "true" << true << QByteArray("%NEWER%") << 1
                                                         << QStringList{warning} << true;
        QTest::newRow("no network") << "true" << false << QByteArray("%NEWER%") << 0 << QStringList{notConnected}
                                    << false;
        QTest::newRow("check at start off") << "false" << true << QByteArray("%NEWER%") << 0 << QStringList()
                                            << false;
        QTest::newRow("value line not exactly true") << "yes" << true << QByteArray("%NEWER%") << 0
                                                     << QStringList() << false;
    }
    void checkAtStartUp()
    {
        QFETCH(QString, checkAtStart);
        QFETCH(bool, connected);
        QFETCH(QByteArray, title);
        QFETCH(int, requests);
        QFETCH(QStringList, boxes);
        QFETCH(bool, download);
        serve(descriptionPage(title));
        NetworkInfo::setConnectedForTests(connected);
        // Preference names and values alternate in the list, and CheckAtStart takes the row's
        // value.
        m_fixture->writePrefs({"PrefsVersion", "3", "Ref Length", "135.00000", "Units", "0", "Langage", "0",
                               "Orientation", "1", "CheckAtStart", checkAtStart, "0"});
        // Hidden first, so that its being visible afterwards shows that start-up made it visible.
        MenuCheckUpdate()->setVisible(false);
        once(offerShown, [] { QTest::mouseClick(dialog().PBYes, Qt::LeftButton); });
        // Opening the application runs the start-up check, and the once() clicks Yes on any offer.
        QVERIFY(runCheck([] { ShellFixture::openApplication(); }));

        QCOMPARE(m_site->requests.size(), requests);
        QCOMPARE(QStringList(boxTexts()), boxes);
        QCOMPARE(ui().urls.size(), download ? 1 : 0);
        QVERIFY(MenuCheckUpdate()->isVisible());
        QVERIFY(dialog().isHidden());
        QVERIFY(!dialog().TimerUpdate->isActive());
        // CheckAtStart is true only for the exact text true; yes reads as false.
        QCOMPARE(UpdateModule::CheckAtStart, checkAtStart == QLatin1String("true"));
        // After a start-up check, the up-to-date report stays off.
        if (requests > 0)
            QVERIFY(!UpdateModule::AfficheSiUpToDate);
    }

    void menuAndButtonStartTheCheck_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("menu item") << true;
        QTest::newRow("main window's button") << false;
    }
    // Both the menu item and PBCheckUpdate lead to the up-to-date label, with no box.
    void menuAndButtonStartTheCheck()
    {
        QFETCH(bool, menu);
        serve(descriptionPage("%CURRENT%"));
        QString label;
        once(upToDateShown, [&label] {
            label = dialog().STProgramIsUpdate->text();
            QTest::mouseClick(dialog().PBOk, Qt::LeftButton);
        });
        QVERIFY(runCheck([menu] {
            if (menu)
                FindMenuItem(QStringLiteral("MenuCheckUpdate"))->trigger();
            else
                QTest::mouseClick(MW::Instance().PBCheckUpdate, Qt::LeftButton);
        }));
        QCOMPARE(label, QStringLiteral("Your application Quorvane is uptodate."));
        QVERIFY(ui().boxes.isEmpty());
    }

    // texts lists the window title and the Yes, No, Ok and Abort captions; %1 takes the version or
    // the address.
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts"); // title, Yes, No, Ok, Abort
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("upToDate");
        QTest::addColumn<QString>("waiting");
        QTest::addColumn<QString>("timeOut");
        QTest::newRow("English") << 0 << QStringList{"Checking update", "Yes", "No", "Ok", "Abort"}
                                 << "There is a newer version (%1). Do you wish to obtain the update ?"
                                 << "QuorvaneGo downloadQuorvane.dmg.\nBefore execute Quorvane.dmg exit Quorvane. "
                                 << "Your application Quorvane is uptodate."
                                 << "Please wait, searching for updates on the web..."
                                 << "Research at:\n%1\nis unsuccessful. Do you want to continue ?";
        QTest::newRow("French") << 1
                                << QStringList{"Vérification des mises à jour", "Oui", "Non", "Ok", "Abandonner"}
                                << "Il existe une version plus récente (%1). Voulez-vous obtenir la mise à jour ?"
                                << "QuorvaneVa télécharger Quorvane.dmg.\nAvant d'éxécuter Quorvane.dmg quitter "
                                   "Quorvane."
                                << "Votre application Quorvane est à jour."
                                << "Patientez SVP, recherche des mises à jour sur le web..."
                                << "La recherche à l'adresse:\n%1\nest infructueuse. Voulez-vous continuer ?";
        QTest::newRow("German") << 2 << QStringList{"Update-Prüfung aus", "Ja", "Nein", "Ok", "Aufgeben"}
                                << "Es gibt eine neuere Version (%1). Möchten Sie das Update zu erhalten?"
                                << "Go Quorvanezum Download Quorvane.dmg.\nVor der Durchführung von Quorvane.dmg "
                                   "verlassen Quorvane."
                                << "Ihre Anwendung Quorvane aktuell ist."
                                << "Bitte warten, Suche nach Updates im Internet..."
                                << "Die Forschung an:\n%1\nfehlgeschlagen ist. Wollen Sie fortfahren ?";
    }
    void textsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        QFETCH(QString, offer);
        QFETCH(QString, warning);
        QFETCH(QString, upToDate);
        QFETCH(QString, waiting);
        QFETCH(QString, timeOut);
        // One language for all three phases: the offer taken, up to date, and the wait ending in a
        // No.
        useSite(m_site->root(), language);
        const QString address = m_site->root() + kDescription;

        // The offer, taken.
        serve(descriptionPage("%NEWER%"));
        Seen seenOffer;
        once(offerShown, [&seenOffer] {
            seenOffer = look();
            QTest::mouseClick(dialog().PBYes, Qt::LeftButton);
        });
        QVERIFY(check(true));
        QCOMPARE((QStringList{seenOffer.title, seenOffer.yesCaption, seenOffer.noCaption, seenOffer.okCaption,
                              seenOffer.abortCaption}),
                 texts);
        QCOMPARE(seenOffer.labelText, offer.arg(newerVersion()));
        QCOMPARE(boxTexts(), QList<QString>{warning});

        // Up to date.
        ui().boxes.clear();
        serve(descriptionPage("%CURRENT%"));
        QString seenUpToDate;
        once(upToDateShown, [&seenUpToDate] {
            seenUpToDate = dialog().STProgramIsUpdate->text();
            QTest::mouseClick(dialog().PBOk, Qt::LeftButton);
        });
        QVERIFY(check(true));
        QCOMPARE(seenUpToDate, upToDate);

        // The wait and its question.
        LoopbackSite::Page silent;
        silent.behaviour = LoopbackSite::Behaviour::Silent;
        serve(silent);
        dialog().TimerUpdate->setInterval(kFastTick);
        answerQuestions({UiService::NoPressed});
        QString seenWaiting;
        // The label is read as soon as it shows during the wait.
        once([] { return dialog().isVisible() && dialog().STProgramIsUpdate->isVisibleTo(&dialog()); },
             [&seenWaiting] { seenWaiting = dialog().STProgramIsUpdate->text(); });
        QVERIFY(check(true));
        QCOMPARE(seenWaiting, waiting);
        QCOMPARE(ui().boxes.last().text, timeOut.arg(address));
        // The question's title in the three languages, picked by the language number 0, 1 or 2.
        const QStringList warnings{"Warning !", "Attention !", "Warnung !"};
        QCOMPARE(ui().boxes.last().title, warnings.at(language));
    }
};

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
