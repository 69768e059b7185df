// Every dialog follows a change of the application font, the palette or the
// language made while it is open: it becomes what a fresh opening with the new
// settings shows (the same size within a pixel, its texts whole, no control
// over another's text, and under another palette the same picture), and
// changed back it is again what it was, pixel for pixel.
#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "dialogs/UpdateModule.h"
#include "kit/DesktopUi.h"
#include "kit/DialogFit.h"
#include "kit/UiService.h"
#include "shell/App.h"
#include "shell/NetworkInfo.h"
#include "shell/ZizavBasic.h"
#include "showcase/MW.h"
#include "support/ImageChecks.h"
#include "support/InkContrast.h"
#include "support/ModalDialogs.h"
#include "support/ShellFixture.h"
#include "support/WindowFaults.h"
#include "support/WindowSettle.h"
#include "support/WindowTexts.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

using WindowTexts::applyLanguage;

namespace {

// The settings a dialog is seen in: the application font in points (0 for
// the default one), the dark palette or the default one, and the language.
struct Settings {
    double points = 0;
    bool dark = false;
    int language = 0;
};

// What a dialog shows: its size, what is faulty in it and its picture.
struct Look {
    QSize size;
    // Where it stands on the screen.
    QPoint place;
    QStringList faults;
    QImage picture;
};

Look lookAt(QWidget *dialog)
{
    QApplication::processEvents();
    Look look;
    look.size = dialog->size();
    look.place = dialog->pos();
    look.faults = qobject_cast<QMessageBox *>(dialog) ? WindowFaults::squeezedInLayout(dialog)
                                                      : WindowTexts::clippedTexts(dialog);
    look.faults += WindowFaults::cutDays(dialog) + WindowFaults::overlaps(dialog);
    look.picture = ImageChecks::logicalImage(dialog);
    return look;
}

// Keeps two pictures that differ where a failure message can name them.
QString kept(const QImage &shown, const QImage &expected, const QString &name)
{
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString path = QDir::temp().filePath(QStringLiteral("livechange-") + file);
    shown.save(path + QStringLiteral("-shown.png"));
    expected.save(path + QStringLiteral("-expected.png"));
    return path + QStringLiteral("-*.png");
}

QString describe(const Settings &settings)
{
    static const char *const languages[] = {"English", "French", "German"};
    return QStringLiteral("%1 pt, %2, %3")
        .arg(settings.points)
        .arg(settings.dark ? QStringLiteral("dark") : QStringLiteral("light"))
        .arg(QLatin1String(languages[settings.language]));
}

// The dialog's one instance goes; the next opening makes it anew. (Its own
// Instance finds it: the kit's dialogs keep their instance in the kit's library.)
template <class Dialog>
void renew()
{
    delete &Dialog::Instance();
}

} // namespace

class TestLiveChangeDialogs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    QFont m_defaultFont;
    QPalette m_defaultPalette;
    // The warning box shows the text it was given, whatever the language does after.
    QString m_warning;
    // Whether the palette is handed to every control of the open dialog as
    // well, as a platform theme may do at a change (qt6ct), over the colours
    // the dialog set for itself.
    bool m_themeHandsPalettes = false;

    void apply(const Settings &settings, QWidget *open = nullptr)
    {
        QFont font = m_defaultFont;
        if (settings.points > 0)
            font.setPointSizeF(settings.points);
        if (QApplication::font() != font)
            QApplication::setFont(font);
        const QPalette palette = settings.dark ? InkContrast::darkPalette() : m_defaultPalette;
        QApplication::setPalette(palette);
        if (m_themeHandsPalettes && open) {
            open->setPalette(palette);
            for (QWidget *control : open->findChildren<QWidget *>())
                control->setPalette(palette);
        }
        if (ZizavBasic::Langage != settings.language)
            applyLanguage(settings.language);
        // The dialogs fit themselves once every control has taken the settings.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }

    // The modal dialog is the active window, as on a desktop, its focus and
    // default button drawn as such; offscreen, the widgets' active window
    // may be left unset after a window has shown and hidden.
    static void activate(QWidget *dialog)
    {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QApplication::setActiveWindow(dialog);
    }

    // A fresh instance of the dialog: the next opening creates it anew.
    static void renewDialog(const QString &name)
    {
        if (name == QLatin1String("DlgDate"))
            renew<DlgDate>();
        else if (name.startsWith(QLatin1String("DlgAskDate")))
            renew<DlgAskDate>();
        else if (name == QLatin1String("PrefsDlg"))
            renew<PrefsDlg>();
        else if (name == QLatin1String("AboutDlg"))
            renew<AboutDlg>();
        else if (name.startsWith(QLatin1String("UpdateDlg")))
            renew<UpdateDlg>();
    }

    // Opens the dialog as the program does and calls `look` while it is up
    // and active; false when it never came up.
    bool open(const QString &name, const std::function<void(QWidget *)> &lookAtIt)
    {
        const auto look = [&lookAtIt](QWidget *dialog) {
            activate(dialog);
            lookAtIt(dialog);
        };
        if (name == QLatin1String("DlgDate")) {
            DlgDate &date = DlgDate::Instance();
            date.SetTotalSeconds(3'400'000'000.0);
            return WindowTexts::whileShown(date, [&date] { date.ShowModal(); }, [&] { look(&date); });
        }
        if (name.startsWith(QLatin1String("DlgAskDate"))) {
            DlgAskDate &ask = DlgAskDate::Instance();
            ask.SetChoix(name.endsWith(QLatin1String("year")) ? 0 : 1);
            ask.SetYear(2010);
            ask.SetMonth(9);
            return WindowTexts::whileShown(ask, [&ask] { ask.ShowModal(); }, [&] { look(&ask); });
        }
        if (name == QLatin1String("PrefsDlg")) {
            PrefsDlg &prefs = PrefsDlg::Instance();
            return WindowTexts::whileShown(prefs, [&prefs] { prefs.ShowModal(); }, [&] { look(&prefs); });
        }
        if (name == QLatin1String("AboutDlg")) {
            AboutDlg &about = AboutDlg::Instance();
            return WindowTexts::whileShown(about, [&about] { about.ShowModal(); }, [&] { look(&about); });
        }
        if (name.startsWith(QLatin1String("UpdateDlg")))
            return openUpdate(name.section(u'-', 1), look);
        return openWarning(look);
    }

    static bool openUpdate(const QString &state, const std::function<void(QWidget *)> &look)
    {
        UpdateDlg &update = UpdateDlg::Instance();
        const auto complete = [&update](bool versionFound, const QString &version) {
            update.NoError = true;
            update.VersionFound = versionFound;
            update.LastVersion = version;
            update.HTMLViewer1_DocumentComplete(update.WebAdress);
        };
        return WindowTexts::whileShown(update, [] { UpdateModule::CheckUpdate(true); }, [&] {
            // The waiting text blinks: it is looked at while shown.
            update.TimerUpdate->stop();
            update.STProgramIsUpdate->setVisible(true);
            if (state == QLatin1String("offer"))
                complete(true, QStringLiteral("%1.0.0").arg(App::MajorVersion() + 1));
            else if (state == QLatin1String("uptodate"))
                complete(true, QStringLiteral("0.9.9"));
            else if (state == QLatin1String("address"))
                complete(false, QString());
            look(&update);
        });
    }

    bool openWarning(const std::function<void(QWidget *)> &look)
    {
        bool seen = false;
        ModalDialogs::whenMessageBoxShown(this, [&](QMessageBox *box) {
            seen = true;
            look(box);
        });
        DesktopUi().messageBox(m_warning, UiService::kWarningYesNo, ZizavBasic::Warning, nullptr);
        return seen;
    }

    // Each setting of `changes` made while the dialog is open at `start`
    // gives what a fresh opening in that setting gives; back at `start` the
    // dialog is as it was.
    void followChanges(const QString &name, const Settings &start, const QList<Settings> &changes)
    {
        QList<Look> fresh;
        for (const Settings &settings : changes) {
            apply(settings);
            renewDialog(name);
            QVERIFY2(open(name, [&fresh](QWidget *dialog) { fresh << lookAt(dialog);}), qPrintable(name));
            const Look &look = fresh.constLast();
            QVERIFY2(look.faults.isEmpty(),
                     qPrintable(QStringLiteral("fresh at %1:\n").arg(describe(settings)) + look.faults.join(u'\n')));
        }

        apply(start);
        renewDialog(name);
        const bool opened = open(name, [&](QWidget *dialog) {
            const Look before = lookAt(dialog);
            for (qsizetype i = 0; i < changes.size(); ++i) {
                apply(changes[i], dialog);
                activate(dialog);
                const Look live = lookAt(dialog);
                const QString setting = describe(changes[i]);
                QVERIFY2(std::abs(live.size.width() - fresh[i].size.width()) <= 1
                             && std::abs(live.size.height() - fresh[i].size.height()) <= 1,
                         qPrintable(QStringLiteral("at %1: %2x%3, fresh %4x%5")
                                        .arg(setting)
                                        .arg(live.size.width())
                                        .arg(live.size.height())
                                        .arg(fresh[i].size.width())
                                        .arg(fresh[i].size.height())));
                QVERIFY2(live.faults.isEmpty(), qPrintable(setting + u'\n' + live.faults.join(u'\n')));
                // The update dialog places itself on the screen as it opens,
                // and again after a change.
                if (name.startsWith(QLatin1String("UpdateDlg"))) {
                    QVERIFY2(live.place == fresh[i].place, qPrintable(QStringLiteral("at %1: placed at %2,%3, fresh at %4,%5")
                                                                          .arg(setting)
                                                                          .arg(live.place.x())
                                                                          .arg(live.place.y())
                                                                          .arg(fresh[i].place.x())
                                                                          .arg(fresh[i].place.y())));
                }
                // In a new font, language or palette alike, every pixel is
                // the one a fresh opening shows.
                const QImage differences = ImageChecks::differences(live.picture, fresh[i].picture);
                QVERIFY2(differences.isNull(),
                         qPrintable(QStringLiteral("at %1 differs from fresh over %2x%3 (%4)")
                                        .arg(setting)
                                        .arg(differences.width())
                                        .arg(differences.height())
                                        .arg(kept(live.picture, fresh[i].picture, name + setting))));
            }
            apply(start, dialog);
            activate(dialog);
            const Look after = lookAt(dialog);
            QCOMPARE(after.size, before.size);
            if (name.startsWith(QLatin1String("UpdateDlg")))
                QCOMPARE(after.place, before.place);
            const QImage differences = ImageChecks::differences(after.picture, before.picture);
            QVERIFY2(differences.isNull(), qPrintable(QStringLiteral("back at %1 differs over %2x%3 (%4)")
                                                          .arg(describe(start))
                                                          .arg(differences.width())
                                                          .arg(differences.height())
                                                          .arg(kept(after.picture, before.picture, name))));
        });
        QVERIFY2(opened, qPrintable(name));
    }

private slots:
    void initTestCase()
    {
        // A caret that blinks would be on in one picture and off in the next.
        QApplication::setCursorFlashTime(0);
        m_defaultFont = QApplication::font();
        m_defaultPalette = QApplication::palette();
    }
    void init()
    {
        m_fixture = ShellFixture::withApplicationOpen();
        NetworkInfo::setConnectedForTests(true);
        App::Instance().IPAdress = QStringLiteral("192.0.2.1");
        m_warning = ZizavBasic::LastWarningBeforeLiving;
        // The dialogs open over the main window, as in the program: a dialog
        // not shown yet takes its frame from it.
        MW::Instance().show();
        QVERIFY(QTest::qWaitForWindowExposed(&MW::Instance()));
    }
    void cleanup()
    {
        m_themeHandsPalettes = false;
        MW::Instance().hide();
        apply(Settings{});
        NetworkInfo::setConnectedForTests(std::nullopt);
        m_fixture.reset();
    }

    void followsChanges_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("change");
        const QStringList dialogs{QStringLiteral("DlgDate"),         QStringLiteral("DlgAskDate-year"),
                                  QStringLiteral("DlgAskDate-month"), QStringLiteral("PrefsDlg"),
                                  QStringLiteral("AboutDlg"),         QStringLiteral("UpdateDlg-waiting"),
                                  QStringLiteral("UpdateDlg-offer"),  QStringLiteral("UpdateDlg-uptodate"),
                                  QStringLiteral("UpdateDlg-address"), QStringLiteral("warning box")};
        for (const QString &dialog : dialogs) {
            for (const char *change : {"font", "palette", "language"})
                QTest::addRow("%s, %s", qPrintable(dialog), change) << dialog << QString::fromLatin1(change);
        }
    }
    void followsChanges()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, change);
        if (change == QLatin1String("font"))
            followChanges(dialog, Settings{}, {Settings{14, false, 0}, Settings{18, false, 0}});
        else if (change == QLatin1String("palette"))
            followChanges(dialog, Settings{}, {Settings{0, true, 0}});
        else
            // German, then French, at 14 points, and back to English.
            followChanges(dialog, Settings{14, false, 0}, {Settings{14, false, 2}, Settings{14, false, 1}});
    }

    // The colours a dialog sets for itself (the about box's mint panel, the
    // numeric fields' black on white, the month grid's days, the red measure
    // of the preferences) outlive a palette handed to each of its controls
    // and a new font: the dialog is a fresh opening's at each, and back at
    // the first settings, its first picture.
    void ownColoursOutliveAThemesPalette_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char *dialog : {"AboutDlg", "DlgDate", "DlgAskDate-year", "DlgAskDate-month", "PrefsDlg"})
            QTest::newRow(dialog) << QString::fromLatin1(dialog);
    }
    void ownColoursOutliveAThemesPalette()
    {
        QFETCH(QString, dialog);
        m_themeHandsPalettes = true;
        followChanges(dialog, Settings{}, {Settings{0, true, 0}, Settings{14, true, 0}, Settings{14, false, 0}});
    }

    // The user drags a dialog aside right after a change, before the main
    // window has taken its new size: the dialog stays where the user put it
    // as the main window fits itself, as the window manager answers that
    // late, and through the next change. The date dialog keeps the corner it
    // has; the update dialog places itself after a change.
    void draggedDialogStaysThroughChanges_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("date dialog") << QStringLiteral("DlgDate");
        QTest::newRow("update dialog") << QStringLiteral("UpdateDlg-offer");
    }
    void draggedDialogStaysThroughChanges()
    {
        QFETCH(QString, dialog);
        renewDialog(dialog);
        const QPoint user(500, 300);
        const bool opened = open(dialog, [&](QWidget *shown) {
            // On the screen, where a user can reach it.
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            QVERIFY(shown->frameGeometry().topLeft() != user);
            QApplication::setFont(QFont(m_defaultFont.family(), 14));
            // Dragged through the window system, as the window manager
            // reports a user's drag.
            shown->windowHandle()->setFramePosition(user);
            QTRY_COMPARE_WITH_TIMEOUT(shown->frameGeometry().topLeft(), user, 30000);
            settle(MW::Instance());
            settle(*shown);
            QCOMPARE(shown->frameGeometry().topLeft(), user);
            // The window manager's answer to the main window's fitting.
            MW &window = MW::Instance();
            window.windowHandle()->resize(window.size() + QSize(0, 1));
            QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->size(), window.size(), 30000);
            settle(*shown);
            QCOMPARE(shown->frameGeometry().topLeft(), user);
            apply(Settings{}, shown);
            settle(MW::Instance());
            settle(*shown);
            QCOMPARE(shown->frameGeometry().topLeft(), user);
        });
        QVERIFY(opened);
    }

    // A dialog that stands where its opening put it is placed again after a
    // change, as a fresh opening places it; once the user has moved it, a
    // change leaves it where it is.
    void dialogLeftInPlaceIsPlacedAgain()
    {
        UpdateDlg *dialog = nullptr;
        QPoint fresh;
        apply(Settings{14, false, 0});
        renew<UpdateDlg>();
        const bool freshOpened = openUpdate(QStringLiteral("offer"), [&](QWidget *shown) {
            fresh = shown->frameGeometry().topLeft();
        });
        QVERIFY(freshOpened);
        apply(Settings{});
        renew<UpdateDlg>();
        const bool opened = openUpdate(QStringLiteral("offer"), [&](QWidget *shown) {
            dialog = static_cast<UpdateDlg *>(shown);
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            apply(Settings{14, false, 0}, shown);
            settle(*shown);
            QCOMPARE(shown->frameGeometry().topLeft(), fresh);
            const QPoint user = fresh + QPoint(40, 30);
            shown->windowHandle()->setFramePosition(user);
            QTRY_COMPARE_WITH_TIMEOUT(shown->frameGeometry().topLeft(), user, 30000);
            apply(Settings{}, shown);
            settle(*shown);
            QCOMPARE(shown->frameGeometry().topLeft(), user);
        });
        QVERIFY(opened && dialog);
    }

    // The pointer rests on a button that has a tooltip; a font change lays
    // the dialog out anew under it. As in a plain dialog, no tooltip shows:
    // the program sends itself no pointer movement nor any crossing, which
    // would wake the tooltip.
    void changeUnderARestingPointerMovesNoPointer()
    {
        DlgDate &date = DlgDate::Instance();
        date.SetTotalSeconds(3'400'000'000.0);
        const bool opened = WindowTexts::whileShown(date, [&date] { date.ShowModal(); }, [&] {
            activate(&date);
            QPushButton *cancel = date.PBCancel();
            cancel->setToolTip(QStringLiteral("Leaves the date as it was"));
            // The pointer stood there before the dialog opened under it: it
            // has not moved since, and no tooltip is up.
            const QPoint resting = cancel->mapToGlobal(cancel->rect().center());
            QCursor::setPos(resting);
            QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), resting, 30000);
            QVERIFY(!QToolTip::isVisible());

            struct Synthetic : QObject
            {
                int moves = 0;
                int crossings = 0;
                bool eventFilter(QObject *, QEvent *event) override
                {
                    if (event->spontaneous())
                        return false;
                    switch (event->type()) {
                    case QEvent::MouseMove:
                        ++moves;
                        break;
                    case QEvent::Enter:
                        ++crossings;
                        break;
                    default:
                        break;
                    }
                    return false;
                }
            } synthetic;
            qApp->installEventFilter(&synthetic);
            apply(Settings{14, false, 0}, &date);
            settle(MW::Instance());
            settle(date);
            qApp->removeEventFilter(&synthetic);
            QCOMPARE(synthetic.moves, 0);
            QCOMPARE(synthetic.crossings, 0);
            QVERIFY(!QToolTip::isVisible());
        });
        QVERIFY(opened);
    }
};

QTEST_MAIN(TestLiveChangeDialogs)
#include "tst_livechange_dialogs.moc"
