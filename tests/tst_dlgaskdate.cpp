/*
 * Tests the year-or-month question dialog, one shared instance reused by every test: its design
 * values, its texts in three languages, where it places the field and buttons, what Ok hands back
 * for the mode in force, when a number out of bounds warns, and how each way of closing leaves the
 * numbers. Each opening goes through open(), which applies the date texts and shows the dialog
 * afresh. init gives every test a new RecordingUi whose boxes and beeps the checks read, and
 * cleanup hides the dialog and puts back its design width. QtTest runs the slots in the order they
 * are declared, so designValues sees the instance before any opening.
 */
#include "dates/DateDialogLogic.h"
#include "dates/DlgAskDate.h"
#include "dates/ZizavDate.h"
#include "kit/KitLanguage.h"
#include "kit/STText.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/FileRef.h"
#include "platform/FileRef_p.h"
#include "support/RecordingUi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The numeric line edit inside the dialog's combined field; the tests type into it and read its
// text and its text colour.
QLineEdit *edit(const DlgAskDate &ask)
{
    return ask.YearMonthChoice()->EditNumC()->EF();
}

// The label above the number, whose text names the mode (Year, Month, and their translations).
QLabel *caption(const DlgAskDate &ask)
{
    return ask.YearMonthChoice()->STTextC()->ST();
}

// Selecting all and erasing empties the field first, so each key after it passes through the
// field's checks. An empty text stops at the emptied field, which is how the "empty year" row gets
// its empty field.
void typeInto(QLineEdit *line, const QString &text)
{
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(line, text);
}

} // namespace

class TestDlgAskDate : public QObject
{
    Q_OBJECT

private:
    // As the date dialog asks: mode, number, then the showing. The texts are
    // the ones the date dialog's activation sets.
    DlgAskDate &open(int choix, int number)
    {
        // The date texts are applied before each opening so that the title and caption follow
        // whatever KitLanguage the test has set.
        ZizavDate::SetLangageDate();
        DlgAskDate &ask = DlgAskDate::Instance();
        // Hidden first so that show() is a fresh showing, the only time the dialog puts the
        // caller's number and the texts back into place.
        ask.hide();
        ask.SetChoix(choix);
        // Mode 0 sets the year and mode 1 the month; any other mode sets neither, which
        // unknownModeKeepsTheField uses with mode 2.
        if (choix == 0)
            ask.SetYear(number);
        else if (choix == 1)
            ask.SetMonth(number);
        ask.show();
        return ask;
    }

private slots:
    // The date dialog that the texts label comes up too; it needs no pictures here.
    void initTestCase()
    {
        // The temporary folder stands empty and becomes the resources folder, so the date dialog
        // finds no pictures.
        QVERIFY(m_noPictures.isValid());
        FileRefHooks::setResourcesFolderForTests(m_noPictures.path());
    }
    void cleanupTestCase() { FileRefHooks::setResourcesFolderForTests(QString()); }
    void init()
    {
        // Language 0 is English, as the modes_data rows show; tests that need another set it
        // themselves.
        KitLanguage::SetCurrent(0);
        // A new recorder for each test, so box and beep counts start at zero.
        m_ui = std::make_unique<RecordingUi>();
    }
    void cleanup()
    {
        DlgAskDate::Instance().hide();
        // Layout tests widen or narrow the window, and the dialog keeps its size across showings.
        // The design width 274 is put back, with the height kept, so the next test opens as
        // designed.
        DlgAskDate::Instance().resize(274, DlgAskDate::Instance().height());
        m_ui.reset();
    }

    // First test: the instance is created here.
    void designValues()
    {
        DlgAskDate &ask = DlgAskDate::Instance();
        QCOMPARE(&ask, &DlgAskDate::Instance());
        QVERIFY(!ask.isVisible());
        QCOMPARE(ask.size(), QSize(274, 110));
        // The title is still the French design text because no opening has yet applied the English
        // texts set in init.
        QCOMPARE(ask.windowTitle(), QStringLiteral("Choix de l'année"));
        QCOMPARE(ask.PBOk()->text(), QStringLiteral("Ok"));
        QCOMPARE(ask.PBCancel()->text(), QStringLiteral("Annuler"));
        QVERIFY(ask.PBOk()->isDefault());
        QVERIFY(ask.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(ask.minimumSize(), QSize(64, 64));
        QVERIFY(!ask.IsOk());
        QCOMPARE(ask.Year(), 0);
        QCOMPARE(ask.Month(), 0);
    }

    void modes_data()
    {
        QTest::addColumn<int>("langage");
        QTest::addColumn<int>("choix");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("cancel");
        // Language 0 is English, 1 is French and 2 is German; the texts given are the ones each
        // language yields.
        QTest::newRow("year, English") << 0 << 0 << 2010 << "Year choice" << "Year" << "Cancel";
        QTest::newRow("month, English") << 0 << 1 << 3 << "Month choice" << "Month" << "Cancel";
        QTest::newRow("year, French") << 1 << 0 << 2010 << "Choix de l'année" << "Année" << "Annuler";
        QTest::newRow("month, French") << 1 << 1 << 3 << "Choix du mois" << "Mois" << "Annuler";
        QTest::newRow("year, German") << 2 << 0 << 1999 << "Jahr Wahl" << "Jahr" << "Abbrechen";
        QTest::newRow("month, German") << 2 << 1 << 12 << "Month Wahl" << "Monat" << "Abbrechen";
    }
    void modes()
    {
        QFETCH(int, langage);
        QFETCH(int, choix);
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, cancel);
        KitLanguage::SetCurrent(langage);
        DlgAskDate &ask = open(choix, number);
        QVERIFY(!ask.IsOk());
        QCOMPARE(ask.windowTitle(), title);
        QCOMPARE(::caption(ask)->text(), caption);
        QVERIFY(::caption(ask)->font().bold());
        // The caption is bold blue, and the number below it is plain black.
        QCOMPARE(::caption(ask)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(!edit(ask)->font().bold());
        QCOMPARE(edit(ask)->palette().color(QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(edit(ask)->text(), QString::number(number));
        QCOMPARE(ask.PBOk()->text(), QStringLiteral("Ok"));
        QCOMPARE(ask.PBCancel()->text(), cancel);
        // The caption stands above the number.
        QVERIFY(ask.YearMonthChoice()->STTextC()->y() < ask.YearMonthChoice()->EditNumC()->y());
    }

    void layout_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<int>("width");
        QTest::newRow("year, design width") << 0 << 274;
        QTest::newRow("month, design width") << 1 << 274;
        QTest::newRow("year, widened by the user") << 0 << 400;
        QTest::newRow("month, odd width") << 1 << 301;
    }
    void layout()
    {
        QFETCH(int, choix);
        QFETCH(int, width);
        DlgAskDate &ask = DlgAskDate::Instance();
        ask.resize(width, 110);
        open(choix, choix == 0 ? 2010 : 3);
        const CombiEditNumStd *field = ask.YearMonthChoice();
        QCOMPARE(ask.width(), width);
        // The field is centred and the half is truncated: at width 301 with an 88-wide field, (301
        // - 88) / 2.0 = 106.5 becomes 106.
        QCOMPARE(field->pos(), QPoint(int((width - field->width()) / 2.0), 14));
        QCOMPARE(ask.PBOk()->geometry(), QRect(20, 14 + field->height() + 10, 100, 20));
        QCOMPARE(ask.PBCancel()->geometry(), QRect(width - 120, 14 + field->height() + 10, 100, 20));
        // 64 is the 14 above the field, the 10 gap, the 20-high buttons and 20 left below them.
        QCOMPARE(ask.height(), field->height() + 64);

        // Nothing moves while the user resizes the open dialog.
        const QPoint fieldPlace = field->pos();
        // Placement happens at the showing only, so growing the open window by 50 by 30 moves
        // neither the field nor Cancel.
        ask.resize(width + 50, ask.height() + 30);
        QCOMPARE(field->pos(), fieldPlace);
        QCOMPARE(ask.PBCancel()->x(), width - 120);
    }

    // A window the user left narrower than its content widens at the next
    // showing, so that the field and both buttons stand whole between the margins.
    void neverNarrowerThanItsContent_data()
    {
        QTest::addColumn<int>("choix");
        QTest::newRow("year") << 0;
        QTest::newRow("month") << 1;
    }
    void neverNarrowerThanItsContent()
    {
        QFETCH(int, choix);
        DlgAskDate &ask = DlgAskDate::Instance();
        // 150 is narrower than the content. Ok spans 20 to 119 and Cancel sits at width - 120, so
        // the 20-pixel gap alone needs a width of at least 260.
        ask.resize(150, 110);
        open(choix, choix == 0 ? 2010 : 3);
        const CombiEditNumStd *field = ask.YearMonthChoice();
        QCOMPARE(ask.PBOk()->geometry(), QRect(20, 14 + field->height() + 10, 100, 20));
        QCOMPARE(ask.PBCancel()->x(), ask.width() - 120);
        QVERIFY(ask.PBCancel()->x() >= ask.PBOk()->geometry().right() + 1 + 20);
        QVERIFY(field->x() >= 20 && field->geometry().right() < ask.width() - 20);
        QCOMPARE(ask.width(), ask.minimumWidth());
    }

    void okReturnsTheNumber_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::newRow("year without typing") << 0 << 2010 << QString() << 2010;
        QTest::newRow("year typed") << 0 << 2010 << "4321" << 4321;
        QTest::newRow("year 1904 typed") << 0 << 2010 << "1904" << 1904;
        QTest::newRow("year 5000 typed") << 0 << 2010 << "5000" << 5000;
        QTest::newRow("month without typing") << 1 << 3 << QString() << 3;
        QTest::newRow("month typed") << 1 << 3 << "11" << 11;
        QTest::newRow("month 1 typed") << 1 << 3 << "1" << 1;
        QTest::newRow("month 12 typed") << 1 << 3 << "12" << 12;
    }
    void okReturnsTheNumber()
    {
        QFETCH(int, choix);
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(int, result);
        DlgAskDate &ask = DlgAskDate::Instance();
        // Both numbers are set first so that the checks below can see that the other mode's
        // number, year 1950 or month 5, is left alone.
        ask.SetYear(1950);
        ask.SetMonth(5);
        open(choix, number);
        // With nothing typed, Ok hands back the number the dialog was opened with.
        if (!typed.isEmpty())
            typeInto(edit(ask), typed);
        QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        QVERIFY(ask.IsOk());
        QVERIFY(!ask.isVisible());
        // Only the number of the mode in force changes.
        QCOMPARE(ask.Year(), choix == 0 ? result : 1950);
        QCOMPARE(ask.Month(), choix == 1 ? result : 5);
    }

    void bounds_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        QTest::newRow("year 1904 is the first") << 0 << "1904" << false;
        QTest::newRow("year 5000 is the last") << 0 << "5000" << false;
        QTest::newRow("year 5001") << 0 << "5001" << true;
        QTest::newRow("month 12") << 1 << "12" << false;
        QTest::newRow("month 13") << 1 << "13" << true;
        // A 0 may still be the first digit of 01 to 09: it waits for Ok.
        QTest::newRow("month 0") << 1 << "0" << false;
        QTest::newRow("year 6000") << 0 << "6000" << true;
        QTest::newRow("year lone minus") << 0 << "-" << true;
    }
    void bounds()
    {
        QFETCH(int, choix);
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        DlgAskDate &ask = open(choix, choix == 0 ? 2010 : 3);
        m_ui->boxes.clear();
        // The last keystroke decides: the field tests the whole text each time.
        typeInto(edit(ask), typed.chopped(1));
        // Warnings raised by the earlier keys are dropped. For "0" and "-" the chopped text is
        // empty, so only the emptied field comes before the last key.
        m_ui->boxes.clear();
        QTest::keyClicks(edit(ask), typed.right(1));
        QCOMPARE(!m_ui->boxes.isEmpty(), warned);
    }

    // Every digit on the way to a year or a month within the bounds is
    // taken silently, one key at a time, and Ok hands the number on.
    void typedDigitByDigit_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QString>("typed");
        for (const char *year : {"2030", "1904", "5000", "1999", "4321"})
            QTest::addRow("year %s", year) << 0 << QString::fromLatin1(year);
        for (const char *month : {"1", "9", "10", "12", "07"})
            QTest::addRow("month %s", month) << 1 << QString::fromLatin1(month);
    }
    void typedDigitByDigit()
    {
        QFETCH(int, choix);
        QFETCH(QString, typed);
        DlgAskDate &ask = open(choix, choix == 0 ? 2010 : 3);
        edit(ask)->selectAll();
        // A year like 2030 passes through 2, 20 and 203, all below 1904, yet none of them may
        // raise a box while the number is still on its way.
        for (const QChar digit : typed) {
            QTest::keyClick(edit(ask), digit.toLatin1());
            QVERIFY2(m_ui->boxes.isEmpty(), qPrintable(QStringLiteral("a box at %1").arg(edit(ask)->text())));
        }
        QCOMPARE(edit(ask)->palette().color(QPalette::Text), QColor(0, 0, 0));
        // Return commits the number as Ok does, and the year or month must come back equal to the
        // typed digits read as a number.
        QTest::keyClick(edit(ask), Qt::Key_Return);
        QVERIFY(m_ui->boxes.isEmpty());
        QVERIFY(ask.IsOk());
        QCOMPARE(choix == 0 ? ask.Year() : ask.Month(), typed.toInt());
    }

    // A number on its way is taken when the user is done: Return or Ok
    // warn of it once and keep the dialog (leaving the field does too: see
    // the field's own tests).
    void committedOutOfBounds_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("box");
        const QString year2 = QStringLiteral("The value (2) is less than the minimum allowed (1904)");
        QTest::newRow("year 2, Return") << 0 << "2" << "Return" << year2;
        QTest::newRow("year 2, Ok") << 0 << "2" << "Ok" << year2;
        QTest::newRow("year 190, Return") << 0 << "190" << "Return"
                                          << "The value (190) is less than the minimum allowed (1904)";
        QTest::newRow("month 0, Ok") << 1 << "0" << "Ok" << "The value (0) is less than the minimum allowed (1)";
    }
    void committedOutOfBounds()
    {
        QFETCH(int, choix);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, box);
        DlgAskDate &ask = open(choix, choix == 0 ? 2010 : 3);
        typeInto(edit(ask), typed);
        QVERIFY(m_ui->boxes.isEmpty());
        // The beep count is taken as a baseline because the recorder may already hold beeps from
        // the opening and the typing.
        const int beeps = m_ui->beeps;
        if (how == QLatin1String("Return")) {
            QTest::keyClick(edit(ask), Qt::Key_Return);
        } else if (how == QLatin1String("Ok")) {
            QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        } else {
            QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        }
        // Events are processed so that the box and the beep raised by the commit are recorded
        // before the counts are read.
        QCoreApplication::processEvents();
        QCOMPARE(m_ui->boxes.size(), 1);
        QCOMPARE(m_ui->boxes.first().text, box);
        QCOMPARE(m_ui->beeps, beeps + 1);
        // The refused number turns the text red, and the dialog stays open with no answer.
        QCOMPARE(edit(ask)->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(ask.isVisible());
        QVERIFY(!ask.IsOk());
        // Ok again on the same text: a beep, no second box.
        QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(m_ui->boxes.size(), 1);
        QCOMPARE(m_ui->beeps, beeps + 2);
        QVERIFY(ask.isVisible());
        // The refused commit stored nothing: the number is still the one opened with, 2010 or 3.
        QCOMPARE(choix == 0 ? ask.Year() : ask.Month(), choix == 0 ? 2010 : 3);
        // Closes the dialog through its cancel handler, so the next test's opening finds it
        // hidden.
        ask.PBCancel_Action();
    }

    // Cancel after a number on its way warns of nothing: the number is dropped.
    void cancelTakesNoNumber()
    {
        DlgAskDate &ask = open(0, 2010);
        // The dialog is made active and the test waits for it, so the field really holds the focus
        // when the Cancel click takes it away.
        ask.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ask));
        typeInto(edit(ask), QStringLiteral("20"));
        QTest::mouseClick(ask.PBCancel(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(m_ui->boxes.isEmpty());
        QVERIFY(!ask.isVisible());
        // "20" was dropped, and the year is still the 2010 it was opened with.
        QCOMPARE(ask.Year(), 2010);
    }

    // A number the field refused (red), or no number at all, is no answer.
    void okRefusesWhatTheFieldRefused_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty year") << 0 << QString();
        QTest::newRow("year 1903") << 0 << "1903";
        QTest::newRow("month 13") << 1 << "13";
        QTest::newRow("lone sign") << 1 << "-";
        // Typed into the emptied field, whose value 0 the field already holds:
        // the warning shows, and Ok must refuse all the same.
        QTest::newRow("year 0") << 0 << "0";
        QTest::newRow("year 00") << 0 << "00";
        QTest::newRow("year -0") << 0 << "-0";
        QTest::newRow("month 0") << 1 << "0";
    }
    void okRefusesWhatTheFieldRefused()
    {
        QFETCH(int, choix);
        QFETCH(QString, typed);
        DlgAskDate &ask = open(choix, choix == 0 ? 2010 : 3);
        typeInto(edit(ask), typed);
        const int beeps = m_ui->beeps;
        QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        // A refusal is exactly one beep per Ok. The dialog stays, and the number is unchanged.
        QCOMPARE(m_ui->beeps, beeps + 1);
        QVERIFY(ask.isVisible());
        QVERIFY(!ask.IsOk());
        QCOMPARE(choix == 0 ? ask.Year() : ask.Month(), choix == 0 ? 2010 : 3);
    }

    // A caller's number outside the bounds is shown as it is, but Ok does not
    // hand it back: the user types one that fits, or cancels.
    void okRefusesTheCallersNumberOutsideTheBounds_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<int>("number");
        QTest::newRow("year 1900") << 0 << 1900;
        QTest::newRow("year 5001") << 0 << 5001;
        QTest::newRow("month 0") << 1 << 0;
        QTest::newRow("month 13") << 1 << 13;
    }
    void okRefusesTheCallersNumberOutsideTheBounds()
    {
        QFETCH(int, choix);
        QFETCH(int, number);
        DlgAskDate &ask = open(choix, number);
        // The caller's number is shown as given, 1900 or 13 for instance, and no box comes at the
        // opening.
        QCOMPARE(edit(ask)->text(), QString::number(number));
        QVERIFY(m_ui->boxes.isEmpty());
        const int beeps = m_ui->beeps;
        QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        QCOMPARE(m_ui->beeps, beeps + 1);
        QVERIFY(ask.isVisible());
        QVERIFY(!ask.IsOk());
        QCOMPARE(choix == 0 ? ask.Year() : ask.Month(), number);
    }

    void cancelAndCloseBox_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("Escape") << "escape";
    }
    void cancelAndCloseBox()
    {
        QFETCH(QString, how);
        DlgAskDate &ask = DlgAskDate::Instance();
        ask.SetYear(1950);
        // Opened for month 4 with year 1950 already set. The 9 typed next must reach neither
        // number, whichever way the dialog is closed.
        open(1, 4);
        typeInto(edit(ask), QStringLiteral("9"));
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(ask.PBCancel(), Qt::LeftButton);
        else if (how == QLatin1String("close"))
            QVERIFY(ask.close());
        else
            QTest::keyClick(&ask, Qt::Key_Escape);
        QVERIFY(!ask.isVisible());
        QVERIFY(!ask.IsOk());
        QCOMPARE(ask.Month(), 4);
        QCOMPARE(ask.Year(), 1950);
        // The instance stays for the next question.
        QCOMPARE(&open(0, 2000), &ask);
        QCOMPARE(edit(ask)->text(), QStringLiteral("2000"));
    }

    void unknownModeKeepsTheField()
    {
        DlgAskDate &ask = open(1, 6);
        const QPoint fieldPlace = ask.YearMonthChoice()->pos();
        ask.hide();
        KitLanguage::SetCurrent(2);
        ask.SetYear(1999);
        ask.SetMonth(8);
        // Mode 2 sets neither number, so the English title and caption, the field's 6 and its
        // place all stay as the month opening left them.
        open(2, -1);
        QCOMPARE(ask.windowTitle(), QStringLiteral("Month choice"));
        QCOMPARE(caption(ask)->text(), QStringLiteral("Month"));
        QCOMPARE(edit(ask)->text(), QStringLiteral("6"));
        QCOMPARE(ask.YearMonthChoice()->pos(), fieldPlace);
        // The buttons still follow the language and sit below the field.
        QCOMPARE(ask.PBCancel()->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(ask.PBOk()->y(), fieldPlace.y() + ask.YearMonthChoice()->height() + 10);
        QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        QVERIFY(ask.IsOk());
        // Ok with the unknown mode stores the shown 6 in neither number: the year stays 1999 and
        // the month 8.
        QCOMPARE(ask.Year(), 1999);
        QCOMPARE(ask.Month(), 8);
    }

    // Activation runs at the showing only: a warning box closing over the dialog
    // hands the focus back without putting the caller's number back.
    void focusRegainKeepsTheTypedNumber()
    {
        DlgAskDate &ask = open(1, 4);
        typeInto(edit(ask), QStringLiteral("10"));
        // A bare activation event, like the one a warning box closing over the dialog causes; it
        // must not restore the caller's 4.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&ask, &activate);
        QCoreApplication::processEvents();
        QCOMPARE(edit(ask)->text(), QStringLiteral("10"));
        QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
        QCOMPARE(ask.Month(), 10);
    }

    void showModalClosedByATimer()
    {
        ZizavDate::SetLangageDate();
        DlgAskDate &ask = DlgAskDate::Instance();
        ask.hide();
        ask.SetChoix(0);
        ask.SetYear(2010);
        QString title;
        // The zero timer fires once ShowModal's loop runs. It reads the title, types 2468 and
        // presses Ok, and it hides the dialog if Ok refused, so that ShowModal still returns.
        QTimer::singleShot(0, &ask, [&] {
            title = ask.windowTitle();
            typeInto(edit(ask), QStringLiteral("2468"));
            QTest::mouseClick(ask.PBOk(), Qt::LeftButton);
            if (ask.isVisible())
                ask.hide();
        });
        ask.ShowModal();
        QCOMPARE(title, QStringLiteral("Year choice"));
        QVERIFY(ask.IsOk());
        QCOMPARE(ask.Year(), 2468);
    }

    void placesWithoutWidgets_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("fieldWidth");
        QTest::addColumn<int>("fieldHeight");
        QTest::addColumn<int>("fieldLeft");
        QTest::addColumn<int>("cancelLeft");
        QTest::addColumn<int>("height");
        // Design row: (274 - 88) / 2 = 93, Cancel at 274 - 120 = 154, height 60 + 64 = 124. With a
        // field 87 wide, 93.5 truncates to 93. At width 64 nothing is clamped: -12, -56 and 40 +
        // 64 = 104.
        QTest::newRow("design") << 274 << 88 << 60 << 93 << 154 << 124;
        QTest::newRow("odd difference truncates") << 274 << 87 << 60 << 93 << 154 << 124;
        QTest::newRow("narrow window") << 64 << 88 << 40 << -12 << -56 << 104;
    }
    void placesWithoutWidgets()
    {
        QFETCH(int, width);
        QFETCH(int, fieldWidth);
        QFETCH(int, fieldHeight);
        QFETCH(int, fieldLeft);
        QFETCH(int, cancelLeft);
        QFETCH(int, height);
        const DateDialogLogic::DlgAskDatePlaces places =
            DateDialogLogic::PlaceDlgAskDate(width, fieldWidth, 14, fieldHeight, 100, 20);
        QCOMPARE(places.fieldLeft, fieldLeft);
        QCOMPARE(places.okLeft, 20);
        QCOMPARE(places.cancelLeft, cancelLeft);
        QCOMPARE(places.buttonsTop, 14 + fieldHeight + 10);
        QCOMPARE(places.windowHeight, height);
    }

    void version() { QCOMPARE(QString::fromLatin1(DlgAskDate::Version), QStringLiteral("2.0.5")); }

private:
    // Deleted with the test object, and until then the empty folder handed to FileRefHooks in
    // initTestCase.
    QTemporaryDir m_noPictures;
    // Replaced in init and released in cleanup, so no recorder outlives its test.
    std::unique_ptr<RecordingUi> m_ui;
};

QTEST_MAIN(TestDlgAskDate)
#include "tst_dlgaskdate.moc"
