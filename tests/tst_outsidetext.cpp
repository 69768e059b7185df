#include "support/LoopbackSite.h"
#include "support/ShellFixture.h"
#include "support/UpdateChecks.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "platform/FileRef.h"
#include "recent/OpenRecentModule_200.h"
#include "shell/App.h"
#include "shell/NetworkInfo.h"
#include "shell/ZizavBasic.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// Names, addresses and titles from outside, set into the program's messages
// in each language: whatever direction controls they carry, the message's own
// words come out whole and in their order, and nothing is left that could
// turn them around.

namespace {

const QString kDescription = QStringLiteral("/Contents/Quorvane/DescriptionQuorvane.html");

// The characters that set the writing direction: embeddings and overrides,
// isolates, the two marks and the Arabic letter mark.
constexpr char16_t kControls[] = {u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E', u'\u2066',
                                  u'\u2067', u'\u2068', u'\u2069', u'\u200E', u'\u200F', u'\u061C'};

// Where the outside text comes in, and what the user is shown.
enum class Route {
    RedirectAddress, // the box of a redirection the loader refuses
    OfferTitle,      // the offer's label, with the version from the page title
    BadVersionTitle, // the box of a version that cannot be compared, from the page title
    RecentNotFound,  // the box of a recent file missing from its folder
    RecentGone,      // the box of a recent file whose folder is missing
    FileError,       // the box of a file error
};

QString encoded(char16_t control)
{
    return QString::fromLatin1(QString(QChar(control)).toUtf8().toPercentEncoding());
}

// Whether a reader could meet a direction control in the text: written, or
// given by decoding the text's escapes as an address is decoded for display.
// QByteArray's decoding takes more for escapes than a display does ("%yc"),
// so it can only find more.
bool holdsDirectionControl(const QString &text)
{
    const QString decoded = QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
    for (const char16_t control : kControls) {
        if (text.contains(QChar(control)) || decoded.contains(QChar(control)))
            return true;
    }
    return false;
}

using UpdateChecks::dialog;
using UpdateChecks::newerVersion;

// Chooses the one recent entry, stored with this path and name.
void chooseOnlyEntry(const QString &path, const QString &name)
{
    OpenRecentModule_200::FilePathName = {path};
    OpenRecentModule_200::FileSurName = {name};
    OpenRecentModule_200::NbrRecents = 1;
    OpenRecentModule_200::UpdateMenu();
    OpenRecentModule_200::DoMenuRecents(0);
}

} // namespace

class TestOutsideText : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    std::unique_ptr<LoopbackSite> m_site;
    QTemporaryDir m_folder;

    RecordingUi &ui() { return m_fixture->ui; }

    static bool check()
    {
        return UpdateChecks::runCheck([] { UpdateModule::CheckUpdate(true); });
    }

    // Where the route takes the outside text (an address the site redirects
    // to, a page title, a file name), and what it shows: the text of its one
    // box, or of the offer's label.
    QString show(Route route, const QString &outside)
    {
        switch (route) {
        case Route::RedirectAddress: {
            m_site->setPage(kDescription, LoopbackSite::redirect(outside.toUtf8()));
            // The refusal's box ends the check, as Abort would.
            ui().onBox = [](const RecordingUi::Box &) { QTimer::singleShot(0, &dialog(), [] { dialog().hide(); }); };
            if (!check())
                return QStringLiteral("(the check did not end)");
            break;
        }
        case Route::OfferTitle: {
            m_site->setPage(kDescription, LoopbackSite::htmlPage(outside.toUtf8()));
            // The offer is read, then declined, from the check's own event loop.
            QString label;
            QTimer poll;
            poll.setInterval(2);
            connect(&poll, &QTimer::timeout, this, [&label, &poll] {
                if (!dialog().isVisible() || !dialog().PBNo->isVisibleTo(&dialog()))
                    return;
                poll.stop();
                label = dialog().STProgramIsUpdate->text();
                QTest::mouseClick(dialog().PBNo, Qt::LeftButton);
            });
            poll.start();
            if (!check())
                return QStringLiteral("(the check did not end)");
            return ui().boxes.isEmpty() ? label : QStringLiteral("(a box came)");
        }
        case Route::BadVersionTitle:
            m_site->setPage(kDescription, LoopbackSite::htmlPage(outside.toUtf8()));
            if (!check())
                return QStringLiteral("(the check did not end)");
            break;
        case Route::RecentNotFound:
            chooseOnlyEntry(m_folder.path() + u'/' + outside, QStringLiteral("N0"));
            break;
        case Route::RecentGone:
            chooseOnlyEntry(m_folder.path() + QStringLiteral("/no-such-folder/P0"), outside);
            break;
        case Route::FileError: {
            FileRef file(m_folder.path() + u'/' + outside);
            file.setLastErrorCode(FileRef::FileInUse);
            app().AfficheFileError(file);
            break;
        }
        }
        if (ui().boxes.size() != 1)
            return QStringLiteral("(%1 boxes)").arg(ui().boxes.size());
        return ui().boxes.at(0).text;
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_fixture = ShellFixture::withApplicationOpen();
        m_site = std::make_unique<LoopbackSite>();
        NetworkInfo::setConnectedForTests(true);
        ZizavBasic::setSiteRootForTests(m_site->root());
    }

    void cleanup()
    {
        dialog().hide();
        OpenRecentModule_200::InitRecents();
        m_site.reset();
        m_fixture.reset();
        ZizavBasic::Langage = 0;
        ZizavBasic::SetLangage();
    }

    void messagesKeepTheirOwnWords_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("shown");

        // Fragments of outside text, each of which comes down to "evil".
        QList<QPair<QString, QString>> fragments; // a name, the fragment
        for (const char16_t control : kControls) {
            const QString code = QStringLiteral("U+%1").arg(int(control), 4, 16, QLatin1Char('0')).toUpper();
            fragments.append({code + QStringLiteral(" left open"), QChar(control) + QStringLiteral("evil")});
            fragments.append({code + QStringLiteral(" percent-encoded"), encoded(control) + QStringLiteral("evil")});
        }
        fragments.append({QStringLiteral("override closed"), QStringLiteral("\u202Eevil\u202C")});
        fragments.append({QStringLiteral("isolate closed"), QStringLiteral("\u2067evil\u2069")});
        fragments.append({QStringLiteral("closings without openings"), QStringLiteral("ev\u202Cil\u2069")});
        fragments.append({QStringLiteral("embedding in the middle"), QStringLiteral("e\u202Bvil")});
        fragments.append({QStringLiteral("lower-case escapes"), QStringLiteral("%e2%80%aeevil")});
        fragments.append({QStringLiteral("escapes joined by a removal"), QStringLiteral("%E2%80%E2%80%AE%AEevil")});
        fragments.append({QStringLiteral("written inside escapes"), QStringLiteral("%E2%80\u202E%AEevil")});

        // Each route's message in English, French and German, %1 for the
        // outside text: the fragment with what stands before and after it.
        struct Message {
            Route route;
            const char *name;
            QString before;
            QString after;
            QStringList texts;
        };
        const auto inEveryLanguage = [](const QString &text) { return QStringList{text, text, text}; };
        const QString current = App::ShortVersion();
        const QList<Message> messages = {
            {Route::RedirectAddress, "redirect", QStringLiteral("ftp://127.0.0.1/"), QString(),
             inEveryLanguage(QStringLiteral("The site sent the page on to %1, which is not loaded."))},
            {Route::OfferTitle, "offer", newerVersion() + u' ', QString(),
             {QStringLiteral("There is a newer version (%1). Do you wish to obtain the update ?"),
              QStringLiteral("Il existe une version plus récente (%1). Voulez-vous obtenir la mise à jour ?"),
              QStringLiteral("Es gibt eine neuere Version (%1). Möchten Sie das Update zu erhalten?")}},
            // Two fields only: no version to compare, and the check ends after its box.
            {Route::BadVersionTitle, "bad version", QStringLiteral("1.2 "), QString(),
             {QStringLiteral("Warging ! The version numbers ") + current
                  + QStringLiteral(" or \"%1\"are not well formated"),
              QStringLiteral("Attention ! Les numéros de version ") + current
                  + QStringLiteral(" ou \"%1\" ne sont pas correctement formatés"),
              QStringLiteral("Achtung! Die Versionsnummern ") + current
                  + QStringLiteral(" oder \"%1\" nicht korrekt formatiert")}},
            {Route::RecentNotFound, "recent file not found", QString(), QStringLiteral(".txt"),
             {QStringLiteral("File not found (%1)."), QStringLiteral("Fichier introuvable (%1)."),
              QStringLiteral("Datei nicht gefunden (%1).")}},
            {Route::RecentGone, "recent file gone", QString(), QStringLiteral(".txt"),
             inEveryLanguage(QStringLiteral("Le fichier %1 n'existe plus à l'adresse indiquée"))},
            {Route::FileError, "file error", QString(), QStringLiteral(".txt"),
             {QStringLiteral("%1: File in use"), QStringLiteral("%1: Fichier en cours d'utilisation"),
              QStringLiteral("%1: Datei wird verwendet")}},
        };
        const char *languages[] = {"English", "French", "German"};

        for (int language = 0; language < 3; ++language) {
            for (const Message &message : messages) {
                for (const auto &[name, fragment] : std::as_const(fragments)) {
                    QTest::addRow("%s, %s, %s", languages[language], message.name, qPrintable(name))
                        << language << int(message.route) << message.before + fragment + message.after
                        << message.texts.at(language).arg(message.before + QStringLiteral("evil") + message.after);
                }
            }
        }
    }
    void messagesKeepTheirOwnWords()
    {
        QFETCH(int, language);
        QFETCH(int, route);
        QFETCH(QString, outside);
        QFETCH(QString, shown);
        ZizavBasic::Langage = language;
        ZizavBasic::SetLangage();
        const QString seen = show(Route(route), outside);
        QCOMPARE(seen, shown);
        QVERIFY2(!holdsDirectionControl(seen), qPrintable(seen));
    }
};

QTEST_MAIN(TestOutsideText)
#include "tst_outsidetext.moc"
