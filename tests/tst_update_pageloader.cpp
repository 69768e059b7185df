/*
 * Checks PageLoader and HTMLViewer in two layers: table-driven rows exercise the static helpers
 * TitleOf, CutText, FillIn and DecodePage on fixed strings, and live tests load pages from a
 * LoopbackSite on the local machine. In the live tests an EventLog records, in order, the title,
 * completion and error signals that the loader emits; QTRY waits until the log holds an outcome,
 * then the log and the requests the site received are compared. Each live test sets up the site's
 * pages before it calls Load. A short qWait at the end of a test lets late signals or requests
 * show up. The viewer tests also check that a loaded page fetches nothing besides itself, follows
 * no link, and that Close silences a held load.
 */
#include "support/LoopbackSite.h"
#include "dialogs/HTMLViewer.h"
#include "dialogs/PageLoader.h"
#include "support/RecordingUi.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets LoopbackSite::Page serve as a QTest data column, because addColumn and QFETCH both need a
// registered metatype.
Q_DECLARE_METATYPE(LoopbackSite::Page)

namespace {

// What a loader reported, in order, as "title:...", "complete:..." and "error:<code>".
struct EventLog {
    // Each entry starts with its kind, so the order of titles, completions and errors can be
    // compared as a whole with QCOMPARE.
    QStringList events;
    // Holds only the error messages, kept apart from events so that tests can check a message's
    // length and ending while events keep just the code.
    QStringList messages;

    // The loader is the context object of every connection, so all three lambdas are disconnected
    // when the loader is destroyed.
    explicit EventLog(PageLoader &loader)
    {
        QObject::connect(&loader, &PageLoader::TitleChanged, &loader,
                         [this](const QString &title) { events.append(QStringLiteral("title:") + title); });
        QObject::connect(&loader, &PageLoader::DocumentComplete, &loader, [this](const QString &address, const QString &) {
            events.append(QStringLiteral("complete:") + address);
        });
        QObject::connect(&loader, &PageLoader::Error, &loader, [this](int code, const QString &message) {
            events.append(QStringLiteral("error:%1").arg(code));
            messages.append(message);
        });
    }

    // Only a completion or an error counts as an outcome; a title alone does not, since
    // DocumentComplete follows it.
    bool ended() const
    {
        return !events.isEmpty()
               && (events.last().startsWith(QStringLiteral("complete:")) || events.last().startsWith(QStringLiteral("error:")));
    }
};

// loads() replaces this marker in the row's address and expected events with the root of the site
// it creates for that row. The data rows are built before any site exists, so they cannot hold the
// real root.
const QString kRoot = QStringLiteral("%ROOT%");

// Masks off the top byte of both colours so only red, green and blue are compared; a Format_RGB32
// pixel and a qRgb value then match however alpha is set.
int countPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
    return count;
}

} // namespace

class TestPageLoader : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives raw HTML, whether TitleOf should find a title element at all, and the text it
    // should return.
    void titleOf_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("hasTitle");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "<html><head><title>2.0.3</title></head></html>" << true << "2.0.3";
        QTest::newRow("upper case, attributes") << "<HTML><TITLE lang=en>2.0.3</TITLE>" << true << "2.0.3";
        QTest::newRow("white space run together") << "<title>\n  2.0.3 \t\r\n beta </title>" << true
                                                  << "2.0.3 beta";
        QTest::newRow("named entities") << "<title>&lt;script&gt; &amp; &quot;x&quot;</title>" << true
                                        << "<script> & \"x\"";
        QTest::newRow("numeric entities") << "<title>&#50;.&#x30;.&#X33;</title>" << true << "2.0.3";
        // Character zero, a value above U+10FFFF, a decimal too large to fit and a lone surrogate
        // code each name no character, so each becomes U+FFFD.
        QTest::newRow("references naming no character") << "<title>a&#0;b&#x110000;c&#99999999999;d&#xD800;</title>"
                                                        << true << "a\uFFFDb\uFFFDc\uFFFDd\uFFFD";
        // An unknown name, a reference without its semicolon and an empty numeric reference are
        // all kept exactly as written.
        QTest::newRow("unknown entity stays") << "<title>&bogus; &amp &#;</title>" << true << "&bogus; &amp &#;";
        // The BEL character and &#9; both become blanks, and the blanks then follow the same rules
        // as other white space.
        QTest::newRow("control characters become blanks") << QStringLiteral("<title>2.0\u0007.3&#9;x</title>") << true
                                                           << "2.0 .3 x";
        // Here 0xD800 is followed by 'b' and 0xDC00 has no high half before it, so both are
        // replaced; the emoji is a whole pair and stays, while the final 0xD83D has no low half.
        QTest::newRow("half pairs become U+FFFD, whole pairs stay")
            << QStringLiteral("<title>a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00)
                   + QStringLiteral("c\U0001F600") + QChar(0xD83D) + QStringLiteral("</title>")
            << true << QStringLiteral("a\uFFFDb\uFFFDc\U0001F600\uFFFD");
        QTest::newRow("direction override dropped") << QStringLiteral("<title>\u202E2.0.3</title>") << true << "2.0.3";
        // A soft hyphen dropped from the title joins an escaped override
        // around it, which must go too, with the blank it leaves.
        QTest::newRow("direction override joined by a dropped format character")
            << QStringLiteral("<title>%E2%80%A&#173;E 2.0.3</title>") << true << "2.0.3";
        QTest::newRow("direction override joined by a dropped format character, between words")
            << QStringLiteral("<title>a %E2%80%A\u00ADE b</title>") << true << "a b";
        // An element that is present but empty gives an empty string rather than no value, which
        // is how the blank and empty rows differ from "no title".
        QTest::newRow("empty title") << "<title></title>" << true << "";
        QTest::newRow("blank title") << "<title>   </title>" << true << "";
        QTest::newRow("no title") << "<html><body>2.0.3</body></html>" << false << "";
        QTest::newRow("empty page") << "" << false << "";
        // Without a closing '>' the tag is never opened, so no title is found.
        QTest::newRow("title element never opened") << "<title" << false << "";
        QTest::newRow("unterminated title runs to the end") << "<title>2.0.3" << true << "2.0.3";
        // The tag name has to match exactly, so <titles> is passed over and the later <title> is
        // found.
        QTest::newRow("longer tag name is no title") << "<titles>x</titles><title>2.0.3</title>" << true << "2.0.3";
        QTest::newRow("title in a comment skipped") << "<!-- <title>9.9.9</title> --><title>2.0.3</title>" << true
                                                    << "2.0.3";
        // An unterminated comment hides everything after it, including the title.
        QTest::newRow("unterminated comment") << "<!-- <title>9.9.9</title>" << false << "";
        QTest::newRow("title inside a script skipped") << "<script>x='<title>9.9.9</title>'</script><title>2.0.3</title>"
                                                       << true << "2.0.3";
        QTest::newRow("first title wins") << "<title>2.0.3</title><title>9.9.9</title>" << true << "2.0.3";
        QTest::newRow("markup inside the title is text") << "<title><b>2.0.3</b></title>" << true << "<b>2.0.3</b>";
        QTest::newRow("long title cut") << "<title>" + QString(5000, u'1') + "</title>" << true
                                        << QString(PageLoader::MaxTitleLength, u'1');
        // Cutting at MaxTitleLength keeps the ones and the blank after them; the trailing blank is
        // then dropped, which leaves MaxTitleLength - 1 characters.
        QTest::newRow("cut title never ends in a blank")
            << "<title>" + QString(PageLoader::MaxTitleLength - 1, u'1') + " 2345</title>" << true
            << QString(PageLoader::MaxTitleLength - 1, u'1');
        QTest::newRow("cut never splits a character")
            << "<title>" + QString(PageLoader::MaxTitleLength - 1, u'1') + QStringLiteral("\U0001F600") + "</title>"
            << true << QString(PageLoader::MaxTitleLength - 1, u'1');
        // The cut falls between the two halves of the emoji; the high half is dropped, and then
        // the blank it leaves at the end.
        QTest::newRow("cut through a pair after a blank leaves no blank")
            << "<title>" + QString(PageLoader::MaxTitleLength - 2, u'1') + QStringLiteral(" \U0001F600x</title>") << true
            << QString(PageLoader::MaxTitleLength - 2, u'1');
    }
    void titleOf()
    {
        QFETCH(QString, html);
        QFETCH(bool, hasTitle);
        QFETCH(QString, title);
        // An empty optional means no title element was found, which is different from an element
        // with empty text.
        const std::optional<QString> found = PageLoader::TitleOf(html);
        QCOMPARE(found.has_value(), hasTitle);
        if (hasTitle)
            QCOMPARE(*found, title);
    }

    // Rows give the text, the length in UTF-16 units to cut to, and the expected result; no
    // ellipsis is ever added.
    void cutText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("cut");
        QTest::newRow("short text whole") << "2.0.3" << 10 << "2.0.3";
        QTest::newRow("exact length whole") << "2.0.3" << 5 << "2.0.3";
        QTest::newRow("cut without an ellipsis") << "abcdef" << 3 << "abc";
        QTest::newRow("cut after a blank drops it") << "abc def" << 4 << "abc";
        QTest::newRow("cut after several blanks drops them all") << "ab \t\u00A0 cd" << 6 << "ab";
        // A length of 3 ends between the halves of the pair, so the high half is removed as well,
        // which leaves "ab".
        QTest::newRow("cut inside a pair keeps neither half") << QStringLiteral("ab\U0001F600c") << 3 << "ab";
        QTest::newRow("pair kept whole") << QStringLiteral("ab\U0001F600c") << 4 << QStringLiteral("ab\U0001F600");
        // Text that already fits is returned untouched, so its trailing blank stays.
        QTest::newRow("text that fits kept as it is") << "abc " << 10 << "abc ";
        // Cutting to 2 leaves only blanks, and dropping them leaves an empty string.
        QTest::newRow("nothing left") << "  abc" << 2 << "";
        QTest::newRow("length 0") << "abc" << 0 << "";
        QTest::newRow("negative length") << "abc" << -4 << "";
        QTest::newRow("empty") << "" << 5 << "";
    }
    void cutText()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, cut);
        QCOMPARE(PageLoader::CutText(text, length), cut);
    }

    // FillIn fills markers %1..%n from outside first and then continues the numbering with own.
    // Only outside texts are shortened, so that the whole result fits maxLength.
    void fillIn_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("outside");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("filled");
        const QString redirect = "The site sent the page on to %1, which is not loaded.";
        const QString failure = "The page %1 could not be loaded: %2";
        QTest::newRow("short texts whole") << "Research at %1." << QStringList{"http://x/"} << QStringList() << 200
                                           << "Research at http://x/.";
        const QString line200 = QString(200, u'a');
        QTest::newRow("exactly the limit, whole") << "%1" << QStringList{line200} << QStringList() << 200 << line200;
        // The own words are 51 characters, so the address keeps 149.
        QTest::newRow("6 kB address gives way to the words after it")
            << redirect << QStringList{"ftp://127.0.0.1/" + QString(6 * 1024, u'a')} << QStringList() << 200
            << "The site sent the page on to ftp://127.0.0.1/" + QString(133, u'a') + ", which is not loaded.";
        // 31 characters of own words leave 169: the short text keeps its 18.
        QTest::newRow("the shorter outside text stays whole")
            << failure << QStringList{QString(6000, u'z'), "Connection refused"} << QStringList() << 200
            << "The page " + QString(151, u'z') + " could not be loaded: Connection refused";
        // The odd character left over goes to the later text.
        QTest::newRow("two long outside texts share the room evenly")
            << failure << QStringList{QString(300, u'y'), QString(300, u'z')} << QStringList() << 200
            << "The page " + QString(84, u'y') + " could not be loaded: " + QString(85, u'z');
        // The own words are the three pattern characters plus the texts for %2..%5, 1+2+29+5+4+21
        // = 62 in all, so the single outside text keeps 100 - 62 = 38 characters.
        QTest::newRow("own texts whole, outside text cut")
            << "%2 %3%4\"%1\"%5" << QStringList{QString(500, u'7')}
            << QStringList{"Warging ! The version numbers", "2.0.3", " or ", "are not well formated"} << 100
            << "Warging ! The version numbers 2.0.3 or \"" + QString(38, u'7') + "\"are not well formated";
        // The own words here already take 251 characters, beyond the limit of 200; they are kept
        // whole and %1 gets no room, so the result exceeds maxLength.
        QTest::newRow("own words longer than the limit leave the outside text out")
            << "%1 " + QString(250, u'w') << QStringList{"http://x/"} << QStringList() << 200
            << " " + QString(250, u'w');
        // Markers are replaced in one pass, so "%2a%1" inside the filled-in address is not
        // expanded again.
        QTest::newRow("markers inside the texts stay as written")
            << "The page %1 is larger than %2 KB." << QStringList{"http://h/%2a%1"} << QStringList{"1024"} << 200
            << "The page http://h/%2a%1 is larger than 1024 KB.";
        // Only two texts are given, so %3 and the bare % in "50%" stay as written.
        QTest::newRow("a marker without its text stays as written")
            << "100%1 sure %3, 50%" << QStringList{"x"} << QStringList{"y"} << 200 << "100x sure %3, 50%";
        // The own words " and " take 5 of the 21 characters; the 16 left are split between the two
        // places %1 appears, 8 each.
        QTest::newRow("a text written twice takes its share twice")
            << "%1 and %1" << QStringList{QString(300, u'a')} << QStringList() << 21
            << QString(8, u'a') + " and " + QString(8, u'a');
        // The own "!" leaves room for 3 characters, "ab "; the blank at the end is then dropped,
        // which gives "ab!".
        QTest::newRow("a cut never ends in a blank") << "%1!" << QStringList{"ab cd"} << QStringList() << 4 << "ab!";
        QTest::newRow("no room at all") << "<%1>" << QStringList{"abc"} << QStringList() << 0 << "<>";
        QTest::newRow("empty") << "" << QStringList() << QStringList() << 200 << "";
    }
    void fillIn()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, outside);
        QFETCH(QStringList, own);
        QFETCH(int, maxLength);
        QFETCH(QString, filled);
        QCOMPARE(PageLoader::FillIn(pattern, outside, own, maxLength), filled);
    }

    // Rows give raw bytes, the Content-Type header and the text DecodePage should produce.
    void decodePage_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8 by default") << QByteArray("<p>\xC3\xA9</p>") << QByteArray("text/html") << "<p>é</p>";
        QTest::newRow("charset of the header") << QByteArray("<p>\xE9</p>")
                                               << QByteArray("text/html; charset=ISO-8859-1") << "<p>é</p>";
        QTest::newRow("quoted charset") << QByteArray("<p>\xE9</p>") << QByteArray("text/html; charset=\"latin1\"")
                                        << "<p>é</p>";
        // With no charset in the header, the meta tag chooses Latin-1, so 0xE9 becomes é.
        QTest::newRow("meta declaration")
            << QByteArray("<meta charset=\"iso-8859-1\"><p>\xE9</p>") << QByteArray("text/html")
            << "<meta charset=\"iso-8859-1\"><p>é</p>";
        // An unknown charset name falls back to UTF-8, so the two-byte sequence still decodes to
        // é.
        QTest::newRow("unknown charset falls back") << QByteArray("<p>\xC3\xA9</p>")
                                                    << QByteArray("text/html; charset=no-such-thing") << "<p>é</p>";
        // An empty header with a byte that is not valid UTF-8 decodes that byte to U+FFFD instead
        // of failing.
        QTest::newRow("broken UTF-8 replaced") << QByteArray("<p>\xFF</p>") << QByteArray() << "<p>\uFFFD</p>";
    }
    void decodePage()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, text);
        QCOMPARE(PageLoader::DecodePage(data, contentType), text);
    }

    // Each row loads an address from the site that loads() builds, with a deadline in
    // milliseconds. It expects an exact list of events and, for errors, a fixed ending of the
    // message.
    void loads_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<LoopbackSite::Page>("page");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<QStringList>("events");
        // The program's own words that end an error's message; empty when
        // the message ends with outside text, or when the page completes.
        QTest::addColumn<QString>("ending");
        using Page = LoopbackSite::Page;
        using B = LoopbackSite::Behaviour;
        const QString page = kRoot + "/page.html";
        const QString other = kRoot + "/other.html";
        const int normal = 5000;

        const QString none;
        QTest::newRow("page with title") << page << LoopbackSite::htmlPage("2.0.3") << normal
                                         << QStringList{"title:2.0.3", "complete:" + page} << none;
        // An HTTP error status with a body still counts as a page: the loader emits the title and
        // the completion, not an error.
        QTest::newRow("server's not-found page is a page")
            << page << LoopbackSite::htmlPage("404 Not Found", "<h1>Not Found</h1>", 404) << normal
            << QStringList{"title:404 Not Found", "complete:" + page} << none;
        Page empty500;
        empty500.status = 500;
        QTest::newRow("error status without body") << page << empty500 << normal << QStringList{"complete:" + page}
                                                   << none;
        Page untitled;
        untitled.body = "<p>no title</p>";
        QTest::newRow("page without title") << page << untitled << normal << QStringList{"complete:" + page} << none;
        // Without a Content-Length header the body ends only when the server closes the
        // connection, and the loader still completes.
        Page closeDelimited = LoopbackSite::htmlPage("2.0.3");
        closeDelimited.sendLength = false;
        QTest::newRow("page ended by closing") << page << closeDelimited << normal
                                               << QStringList{"title:2.0.3", "complete:" + page} << none;
        // The site serves /other.html with the title 1.1.1, so the completion names the address
        // the redirect reached, not the one asked for.
        QTest::newRow("redirect within the site") << page << LoopbackSite::redirect("/other.html") << normal
                                                  << QStringList{"title:1.1.1", "complete:" + other} << none;
        const QString tooManyRedirects = QStringLiteral("error:%1").arg(QNetworkReply::TooManyRedirectsError);
        const QString inCircles = " round in circles.";
        QTest::newRow("redirect to itself") << page << LoopbackSite::redirect("/page.html") << normal
                                            << QStringList{tooManyRedirects} << inCircles;
        // /page.html sends the loader to /loop.html, which sends it back again, so the redirects
        // go round two pages.
        QTest::newRow("redirect loop") << page << LoopbackSite::redirect("/loop.html") << normal
                                       << QStringList{tooManyRedirects} << inCircles;
        const QString notLoaded = ", which is not loaded.";
        // A redirect that leaves http for file: or ftp: ends with error -2; the message names the
        // target and ends with the program's own words.
        QTest::newRow("redirect to a file") << page << LoopbackSite::redirect("file:///etc/hostname") << normal
                                            << QStringList{"error:-2"} << notLoaded;
        QTest::newRow("redirect to ftp") << page << LoopbackSite::redirect("ftp://127.0.0.1/x") << normal
                                         << QStringList{"error:-2"} << notLoaded;
        // The address gives way, not the words after it.
        QTest::newRow("redirect to a 6 kB ftp address")
            << page << LoopbackSite::redirect("ftp://127.0.0.1/" + QByteArray(6 * 1024, 'a')) << normal
            << QStringList{"error:-2"} << notLoaded;
        // The body is one byte over DefaultMaxBytes, so the loader fails with -3 instead of
        // completing.
        Page big = LoopbackSite::htmlPage("2.0.3", QByteArray(PageLoader::DefaultMaxBytes + 1, 'x'));
        QTest::newRow("oversized page") << page << big << normal << QStringList{"error:-3"}
                                        << " is larger than 1024 KB.";
        // With no declared length, the size limit can only be caught by counting the bytes as they
        // arrive.
        big.sendLength = false;
        QTest::newRow("oversized page without length") << page << big << normal << QStringList{"error:-3"}
                                                       << " is larger than 1024 KB.";
        Page silent;
        silent.behaviour = B::Silent;
        // The 150 ms deadline appears in the message as 0.15 seconds.
        QTest::newRow("no answer before the deadline") << page << silent << 150 << QStringList{"error:-4"}
                                                       << " did not arrive within 0.15 seconds.";
        Page hangUp;
        hangUp.behaviour = B::HangUp;
        // Error codes 1 and 2 come with messages that end in outside text, so no ending of own
        // words is checked.
        QTest::newRow("server hangs up") << page << hangUp << normal << QStringList{"error:2"} << none;
        QTest::newRow("nobody listening") << QStringLiteral("http://127.0.0.1:%1/page.html").arg(LoopbackSite::deadPort())
                                          << Page() << normal << QStringList{"error:1"} << none;
        // Addresses with a scheme other than http, an empty address and an address without a host
        // are refused with -1. No request reaches the site.
        QTest::newRow("local file refused") << "file:///etc/hostname" << Page() << normal << QStringList{"error:-1"}
                                            << none;
        QTest::newRow("ftp refused") << "ftp://127.0.0.1/page.html" << Page() << normal << QStringList{"error:-1"}
                                     << none;
        QTest::newRow("script address refused") << "javascript:alert(1)" << Page() << normal
                                                << QStringList{"error:-1"} << none;
        QTest::newRow("empty address refused") << "" << Page() << normal << QStringList{"error:-1"} << none;
        QTest::newRow("address without host refused") << "http:///page.html" << Page() << normal
                                                      << QStringList{"error:-1"} << none;
    }
    void loads()
    {
        QFETCH(QString, address);
        QFETCH(LoopbackSite::Page, page);
        QFETCH(int, deadlineMs);
        QFETCH(QStringList, events);
        QFETCH(QString, ending);
        // Every row gets the same three pages: /page.html carries the row's page, and /loop.html
        // points back at /page.html so that a redirect to it forms a loop.
        LoopbackSite site;
        site.setPage(QStringLiteral("/page.html"), page);
        site.setPage(QStringLiteral("/other.html"), LoopbackSite::htmlPage("1.1.1"));
        site.setPage(QStringLiteral("/loop.html"), LoopbackSite::redirect("/page.html"));
        // The address and the expected events are rewritten only after the site exists, because
        // its root is known only then.
        address.replace(kRoot, site.root());
        events.replaceInStrings(kRoot, site.root());

        PageLoader loader;
        loader.SetDeadlineMs(deadlineMs);
        EventLog log(loader);
        loader.Load(address);
        // Nothing is told from inside Load(), refusals included.
        QVERIFY(log.events.isEmpty());
        // Waits up to 5 seconds for a completion or an error; a title alone does not end the wait.
        QTRY_VERIFY_WITH_TIMEOUT(log.ended(), 5000);
        QCOMPARE(log.events, events);
        // Once an outcome has been reported, the loader must no longer count as loading.
        QVERIFY(!loader.IsLoading());
        if (events.last().startsWith(QStringLiteral("error:"))) {
            const QString message = log.messages.value(0);
            QVERIFY(!message.isEmpty());
            // Even the 6 kB redirect address must shorten to fit MaxMessageLength; the size
            // printed on failure shows by how much it overran.
            QVERIFY2(message.size() <= PageLoader::MaxMessageLength, qPrintable(QString::number(message.size())));
            QVERIFY2(message.endsWith(ending), qPrintable(message));
        }
        // Nothing trails the outcome.
        QTest::qWait(20);
        QCOMPARE(log.events, events);
    }

    // Every row expects 6 requests. /chain3.html leads to 3,4,5,6,7: five redirects counting the
    // first, so it completes. /chain2.html needs a sixth redirect, from chain6, which is not
    // followed.
    void redirectsAreLimited_data()
    {
        QTest::addColumn<QString>("first"); // where /page.html sends the loader
        QTest::addColumn<bool>("completes");
        QTest::addColumn<int>("requests");
        // A redirect to itself asks for /page.html six times and then stops.
        QTest::newRow("to itself") << "/page.html" << false << 6;
        QTest::newRow("round two pages") << "/loop.html" << false << 6;
        QTest::newRow("five redirects are followed") << "/chain3.html" << true << 6;
        QTest::newRow("a sixth redirect is not") << "/chain2.html" << false << 6;
    }
    void redirectsAreLimited()
    {
        QFETCH(QString, first);
        QFETCH(bool, completes);
        QFETCH(int, requests);
        LoopbackSite site;
        site.setPage(QStringLiteral("/page.html"), LoopbackSite::redirect(first.toUtf8()));
        site.setPage(QStringLiteral("/loop.html"), LoopbackSite::redirect("/page.html"));
        for (int link = 1; link <= 6; ++link)
            site.setPage(QStringLiteral("/chain%1.html").arg(link),
                         LoopbackSite::redirect(QStringLiteral("/chain%1.html").arg(link + 1).toUtf8()));
        site.setPage(QStringLiteral("/chain7.html"), LoopbackSite::htmlPage("2.0.3"));

        PageLoader loader;
        EventLog log(loader);
        const QString address = site.url(QStringLiteral("/page.html"));
        loader.Load(address);
        QTRY_VERIFY_WITH_TIMEOUT(log.ended(), 5000);
        if (completes) {
            QCOMPARE(log.events,
                     (QStringList{"title:2.0.3", "complete:" + site.url(QStringLiteral("/chain7.html"))}));
        } else {
            QCOMPARE(log.events, QStringList{QStringLiteral("error:%1").arg(QNetworkReply::TooManyRedirectsError)});
            // The message names the address first asked for, not the last one reached.
            QCOMPARE(log.messages, QStringList{"The site sends the page " + address + " round in circles."});
        }
        // Counting the requests shows where the loader stopped, which the events alone cannot
        // tell.
        QCOMPARE(site.requests.size(), requests);
        // Nothing more is asked for once the loader has given up.
        QTest::qWait(50);
        QCOMPARE(site.requests.size(), requests);
        QVERIFY(!loader.IsLoading());
    }

    void failureMessagesNameThePage()
    {
        // deadPort() gives a port with no listener, so the load fails and the message must still
        // contain the full address.
        const QString address = QStringLiteral("http://127.0.0.1:%1/page.html").arg(LoopbackSite::deadPort());
        PageLoader loader;
        EventLog log(loader);
        loader.Load(address);
        QTRY_VERIFY_WITH_TIMEOUT(log.ended(), 5000);
        QVERIFY2(log.messages.value(0).contains(address), qPrintable(log.messages.value(0)));
    }

    // With the Hold behaviour the site keeps its answer until release(). This lets the test stop
    // or replace a load while a request is still open.
    void stopAndReplaceSilenceTheOldLoad()
    {
        LoopbackSite site;
        LoopbackSite::Page held = LoopbackSite::htmlPage("9.9.9");
        held.behaviour = LoopbackSite::Behaviour::Hold;
        site.setPage(QStringLiteral("/held.html"), held);
        site.setPage(QStringLiteral("/page.html"), LoopbackSite::htmlPage("2.0.3"));

        PageLoader loader;
        EventLog log(loader);
        loader.Load(site.url(QStringLiteral("/held.html")));
        QTRY_COMPARE_WITH_TIMEOUT(site.requests.size(), 1, 5000);
        // Stop is called while the held answer is still open; the release that follows delivers
        // the answer, and it must not reach the log.
        loader.Stop();
        QVERIFY(!loader.IsLoading());
        site.release();

        // The second held load is replaced by a new Load, not stopped. Only /page.html may report,
        // even after the held answer is released.
        loader.Load(site.url(QStringLiteral("/held.html")));
        QTRY_COMPARE_WITH_TIMEOUT(site.requests.size(), 2, 5000);
        loader.Load(site.url(QStringLiteral("/page.html")));
        QTRY_VERIFY_WITH_TIMEOUT(log.ended(), 5000);
        site.release();
        QTest::qWait(50);
        QCOMPARE(log.events, (QStringList{"title:2.0.3", "complete:" + site.url(QStringLiteral("/page.html"))}));

        // A refusal waiting to be told is silenced as well.
        loader.Load(QStringLiteral("file:///etc/hostname"));
        loader.Stop();
        QTest::qWait(20);
        QCOMPARE(log.events.size(), 2);
    }

    void viewShowsThePageAndFetchesNothingElse()
    {
        // Local image and stylesheet files are written in red, so that any of them loaded into the
        // view would put red pixels on screen.
        QTemporaryDir files;
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        QVERIFY(red.save(files.filePath(QStringLiteral("red.png"))));
        QFile css(files.filePath(QStringLiteral("style.css")));
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("body { background-color: #ff0000; }");
        css.close();

        LoopbackSite site;
        const QByteArray local = files.filePath(QStringLiteral("red.png")).toUtf8();
        // The body refers to the red image by a bare path, a file URL, a site URL and a relative
        // name. It also links the red stylesheet and has a script that writes a marker.
        const QByteArray body = "<p>Release notes</p>"
                                "<img src=\"" + local + "\" width=40 height=40>"
                                "<img src=\"file://" + local + "\" width=40 height=40>"
                                "<img src=\"" + site.url(QStringLiteral("/red.png")).toUtf8() + "\" width=40 height=40>"
                                "<img src=\"red.png\" width=40 height=40>"
                                "<link rel=stylesheet href=\"file://" + files.filePath(QStringLiteral("style.css")).toUtf8()
                                + "\"><script>document.write('SCRIPTRAN')</script>";
        site.setPage(QStringLiteral("/page.html"), LoopbackSite::htmlPage("2.0.3", body));

        HTMLViewer viewer;
        viewer.resize(400, 300);
        viewer.show();
        QSignalSpy complete(&viewer, &HTMLViewer::DocumentComplete);
        QSignalSpy title(&viewer, &HTMLViewer::TitleChanged);
        viewer.LoadURL(site.url(QStringLiteral("/page.html")));
        QVERIFY(complete.wait(5000));
        // The viewer's TitleChanged must fire exactly once and carry the title of the page.
        QCOMPARE(title.size(), 1);
        QCOMPARE(title.at(0).at(0).toString(), QStringLiteral("2.0.3"));
        QVERIFY(viewer.toPlainText().contains(QStringLiteral("Release notes")));
        // The marker is absent, so the script neither ran nor appeared as text.
        QVERIFY(!viewer.toPlainText().contains(QStringLiteral("SCRIPTRAN")));

        const QImage shown = viewer.viewport()->grab().toImage();
        // The short wait lets any late image or stylesheet request reach the site before the
        // requests are compared.
        QTest::qWait(50);
        // No red pixel on the grab shows that none of the images or the stylesheet was drawn.
        QCOMPARE(countPixels(shown, qRgb(255, 0, 0)), 0);
        QCOMPARE(site.requests, QStringList{QStringLiteral("/page.html")});
    }

    void viewFollowsNoLink()
    {
        LoopbackSite site;
        site.setPage(QStringLiteral("/page.html"),
                     LoopbackSite::htmlPage("2.0.3", "<p><a href=\"/other.html\">LINKLINKLINKLINK</a></p>"));
        RecordingUi ui;
        HTMLViewer viewer;
        viewer.resize(400, 300);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QSignalSpy complete(&viewer, &HTMLViewer::DocumentComplete);
        QSignalSpy clicked(&viewer, &QTextBrowser::anchorClicked);
        viewer.LoadURL(site.url(QStringLiteral("/page.html")));
        QVERIFY(complete.wait(5000));

        // Position 3 falls inside the repeated link text, so the centre of the cursor's rectangle
        // is a point on the link.
        QTextCursor cursor(viewer.document());
        cursor.setPosition(3);
        const QPoint onLink = viewer.cursorRect(cursor).center();
        QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, onLink);
        // The click does emit anchorClicked, but what follows must load nothing, leave source()
        // empty, keep the page text and record no address in ui.
        QCOMPARE(clicked.size(), 1);
        QTest::qWait(50);
        QCOMPARE(site.requests, QStringList{QStringLiteral("/page.html")});
        QVERIFY(viewer.source().isEmpty());
        QVERIFY(viewer.toPlainText().contains(QStringLiteral("LINKLINK")));
        QVERIFY(ui.urls.isEmpty());
        QCOMPARE(complete.size(), 1);
    }

    void closeEndsTheLoadAndEmptiesTheView()
    {
        LoopbackSite site;
        LoopbackSite::Page held = LoopbackSite::htmlPage("2.0.3");
        held.behaviour = LoopbackSite::Behaviour::Hold;
        site.setPage(QStringLiteral("/held.html"), held);
        site.setPage(QStringLiteral("/page.html"), LoopbackSite::htmlPage("2.0.3", "<p>First</p>"));

        HTMLViewer viewer;
        QSignalSpy complete(&viewer, &HTMLViewer::DocumentComplete);
        viewer.LoadURL(site.url(QStringLiteral("/page.html")));
        QVERIFY(complete.wait(5000));
        QVERIFY(viewer.toPlainText().contains(QStringLiteral("First")));

        // The held page is asked for while "First" is shown; the text must be cleared at once,
        // before any answer comes.
        viewer.LoadURL(site.url(QStringLiteral("/held.html")));
        // A new load never shows the previous page meanwhile.
        QVERIFY(viewer.toPlainText().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(site.requests.size(), 2, 5000);
        // Close is called while the held request is open; after release no second completion
        // appears and the loader is no longer loading.
        viewer.Close();
        site.release();
        QTest::qWait(50);
        QCOMPARE(complete.size(), 1);
        QVERIFY(!viewer.Loader()->IsLoading());

        // Still usable after closing.
        viewer.LoadURL(site.url(QStringLiteral("/page.html")));
        QVERIFY(complete.wait(5000));
        QVERIFY(viewer.toPlainText().contains(QStringLiteral("First")));
    }
};

QTEST_MAIN(TestPageLoader)
#include "tst_update_pageloader.moc"
