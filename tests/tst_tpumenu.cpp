#include "support/ImageChecks.h"
#include "kit/TPUMenu.h"
#include "platform/TextFunctions.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Rows = QList<TPUMenu::RowMeasure>;

// The size one-line rows should give in the control's font.
QSize oneLineSize(const TPUMenu &menu, const QStringList &rows)
{
    const QFontMetricsF metrics(menu.font());
    const double h = metrics.height() + 4;
    double widest = 0;
    for (const QString &row : rows)
        widest = std::max(widest, metrics.horizontalAdvance(row));
    // The first row's room uses the unrounded height, the later ones the whole-pixel one.
    qint32 width = Fw::toInt32(metrics.horizontalAdvance(rows.value(0)) + 2 * h);
    for (qsizetype i = 1; i < rows.size(); ++i)
        width = std::max(width, Fw::toInt32(metrics.horizontalAdvance(rows[i]) + 2 * Fw::toInt32(h)));
    return {width, Fw::toInt32(h)};
}

// The control's size around a room for its text: what the style adds for
// its frame, padding and arrow.
QSize aroundRoom(const TPUMenu &menu, const QSize &room)
{
    QStyleOptionComboBox option;
    option.initFrom(&menu);
    option.frame = menu.hasFrame();
    option.editable = false;
    option.subControls = QStyle::SC_All;
    return menu.style()->sizeFromContents(QStyle::CT_ComboBox, &option, room, &menu);
}

// The pixels of a row's text as the control shows it: where its picture
// differs from the same control with that row left blank.
QImage rowInk(TPUMenu &menu, int row)
{
    menu.setCurrentIndex(row);
    const QImage shown = menu.grab().toImage();
    const QString text = menu.itemText(row);
    menu.setItemText(row, QString());
    const QImage blank = menu.grab().toImage();
    menu.setItemText(row, text);
    return ImageChecks::differences(shown, blank);
}

QStringList rowTexts(const TPUMenu &menu)
{
    QStringList rows;
    for (int i = 0; i < menu.count(); ++i)
        rows << menu.itemText(i);
    return rows;
}

// Counts the presses of one key that come to a window, as the window
// system hands them to it, before anything in the program sees them.
struct KeyPresses : QObject
{
    KeyPresses(QWindow *window, int key)
        : m_key(key)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key)
            ++count;
        return QObject::eventFilter(watched, event);
    }

    int count = 0;

private:
    int m_key;
};

// Spies on every signal by which a popup tells of a choice by the user.
struct ChoiceSpies
{
    explicit ChoiceSpies(TPUMenu &menu)
        : activated(&menu, &QComboBox::activated)
        , textActivated(&menu, &QComboBox::textActivated)
    {
    }
    int count() const { return int(activated.count() + textActivated.count()); }

    QSignalSpy activated;
    QSignalSpy textActivated;
};

} // namespace

Q_DECLARE_METATYPE(Rows)

class TestTPUMenu : public QObject
{
    Q_OBJECT

private slots:
    void sizeFor_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QSize>("size");
        QTest::newRow("no rows") << Rows{} << QSize(0, 0);
        QTest::newRow("one row") << Rows{{60, 16}} << QSize(100, 20);
        QTest::newRow("widest row wins") << Rows{{30, 16}, {60, 16}, {40, 16}} << QSize(100, 20);
        QTest::newRow("first row widest") << Rows{{80, 16}, {10, 16}} << QSize(120, 20);
        // A tall row widens the room of the rows after it, not of those before.
        QTest::newRow("tall row widens later rows") << Rows{{60, 16}, {10, 32}, {60, 16}} << QSize(132, 36);
        QTest::newRow("tall row leaves earlier rows") << Rows{{60, 16}, {10, 32}} << QSize(100, 36);
        QTest::newRow("fractions: first row unrounded") << Rows{{60, 16.6}} << QSize(101, 20);
        QTest::newRow("fractions: later heights whole") << Rows{{10, 16.6}, {60, 16.6}} << QSize(100, 20);
    }
    void sizeFor()
    {
        QFETCH(Rows, rows);
        QFETCH(QSize, size);
        QCOMPARE(TPUMenu::sizeFor(rows), size);
    }

    void fillsRowsAndSelects_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("current");
        QTest::newRow("three rows, third selected") << "Red,Green,Blue" << 2 << QStringList{"Red", "Green", "Blue"} << 2;
        QTest::newRow("empty middle field") << "a,,b" << 0 << QStringList{"a", "", "b"} << 0;
        QTest::newRow("blanks kept") << " a , b" << 1 << QStringList{" a ", " b"} << 1;
        QTest::newRow("trailing comma gives an empty last row") << "a," << 0 << QStringList{"a", ""} << 0;
        QTest::newRow("index past the rows selects nothing") << "a,b" << 5 << QStringList{"a", "b"} << -1;
        QTest::newRow("negative index selects nothing") << "a,b" << -3 << QStringList{"a", "b"} << -1;
    }
    void fillsRowsAndSelects()
    {
        QFETCH(QString, items);
        QFETCH(int, index);
        QFETCH(QStringList, rows);
        QFETCH(int, current);
        QWidget window;
        TPUMenu menu(&window);
        menu.move(30, 40);
        menu.addItems({"old", "rows"});
        ChoiceSpies spies(menu);

        menu.SetPopup(items, index);
        QCOMPARE(rowTexts(menu), rows);
        QCOMPARE(menu.currentIndex(), current);
        QCOMPARE(menu.size(), aroundRoom(menu, oneLineSize(menu, rows)));
        QCOMPARE(menu.pos(), QPoint(30, 40));
        // Filling from code is no choice of the user's.
        QCOMPARE(spies.count(), 0);
    }

    void emptyText()
    {
        QWidget window;
        TPUMenu menu(&window);
        menu.addItems({"x"});
        menu.SetPopup(QString(), 0);
        QCOMPARE(menu.count(), 0);
        QCOMPARE(menu.size(), QSize(0, 0));
        QCOMPARE(menu.currentIndex(), -1);
        // A control without rows rebuilds itself from nothing.
        menu.Open();
        QCOMPARE(menu.count(), 0);
    }

    void anchoredRightKeepsItsRightEdge_data()
    {
        QTest::addColumn<bool>("lockRight");
        QTest::newRow("anchored right") << true;
        QTest::newRow("not anchored") << false;
    }
    void anchoredRightKeepsItsRightEdge()
    {
        QFETCH(bool, lockRight);
        QWidget window;
        window.resize(800, 200);
        TPUMenu menu(&window);
        menu.SetLockRight(lockRight);
        menu.setGeometry(500, 20, 100, 20);
        menu.SetPopup(QStringLiteral("Short,Tiny"), 0);
        const QRect first = menu.geometry();
        QCOMPARE(first.right(), lockRight ? 599 : 500 + first.width() - 1);

        menu.SetPopup(QStringLiteral("A much longer row than before,Tiny"), 0);
        const QRect grown = menu.geometry();
        QVERIFY(grown.width() > first.width());
        QCOMPARE(grown.top(), 20);
        if (lockRight) {
            QCOMPARE(grown.right(), first.right());
            QCOMPARE(grown.left(), first.left() - (grown.width() - first.width()));
        } else {
            QCOMPARE(grown.left(), 500);
        }

        menu.SetPopup(QStringLiteral("x"), 0);
        const QRect shrunk = menu.geometry();
        QVERIFY(shrunk.width() < grown.width());
        QCOMPARE(lockRight ? shrunk.right() : shrunk.left(), lockRight ? first.right() : 500);
    }

    void openingRebuildsFromItsRows_data()
    {
        QTest::addColumn<QStringList>("designRows");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("two rows") << QStringList{"One", "Two"} << QStringList{"One", "Two"};
        QTest::newRow("a row holding a comma splits") << QStringList{"a,b", "c"} << QStringList{"a", "b", "c"};
    }
    void openingRebuildsFromItsRows()
    {
        QFETCH(QStringList, designRows);
        QFETCH(QStringList, rows);
        QWidget window;
        TPUMenu menu(&window);
        menu.setGeometry(10, 10, 300, 50);
        menu.addItems(designRows);
        menu.setCurrentIndex(1);
        ChoiceSpies spies(menu);

        menu.Open();
        QCOMPARE(rowTexts(menu), rows);
        QCOMPARE(menu.currentIndex(), 0);
        QCOMPARE(menu.geometry(), QRect(QPoint(10, 10), aroundRoom(menu, oneLineSize(menu, rows))));
        QCOMPARE(spies.count(), 0);
    }

    void tallRowMakesItTaller()
    {
        QWidget window;
        TPUMenu menu(&window);
        menu.SetPopup(QStringLiteral("one line"), 0);
        const QSize oneLine = menu.size();
        menu.SetPopup(QStringLiteral("one line,two\nlines"), 0);
        const double lineHeight = QFontMetricsF(menu.font()).height();
        const int room = Fw::toInt32(2 * lineHeight + 4);
        QCOMPARE(menu.height(), aroundRoom(menu, QSize(menu.width(), room)).height());
        QVERIFY(menu.height() > oneLine.height());
    }

    // Every row's text is whole: the control shows the same ink as a control
    // 24 pixels taller, which has room to spare, and it is sized as the rows
    // need plus what the style draws around them.
    void rowsAreWhole_data()
    {
        QTest::addColumn<int>("pixelSize");
        for (int size : {10, 12, 16, 20})
            QTest::addRow("%d px", size) << size;
    }
    void rowsAreWhole()
    {
        QFETCH(int, pixelSize);
        const QStringList rows{"Aggregate jumpy query", "Français", "gjpqy", "Ég"};
        QWidget window;
        QFont font = window.font();
        font.setPixelSize(pixelSize);
        TPUMenu menu(&window);
        menu.setFont(font);
        menu.SetPopup(rows.join(u','), 0);
        QCOMPARE(menu.size(), aroundRoom(menu, oneLineSize(menu, rows)));
        QVERIFY(menu.height() > oneLineSize(menu, rows).height());

        TPUMenu taller(&window);
        taller.setFont(font);
        taller.SetPopup(rows.join(u','), 0);
        taller.resize(menu.width(), menu.height() + 24);
        for (int row = 0; row < rows.size(); ++row) {
            const QImage ink = rowInk(menu, row);
            QVERIFY(!ink.isNull());
            QVERIFY2(ink == rowInk(taller, row),
                     qPrintable(QStringLiteral("row \"%1\": %2 rows of ink, %3 in the taller control")
                                    .arg(rows[row])
                                    .arg(ink.height())
                                    .arg(rowInk(taller, row).height())));
        }
    }

    // Filled again, the popup takes the size of its new rows in its font of
    // the moment, whatever it was filled with before.
    void refillingSizesToTheRowsInTheFontNow_data()
    {
        QTest::addColumn<QString>("firstItems");
        QTest::addColumn<int>("firstPixelSize");
        QTest::addColumn<QString>("items");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("same rows, same font") << "Choix,Mythomaniac" << 12 << "Choix,Mythomaniac" << 12;
        QTest::newRow("same rows, larger font") << "Choix,Mythomaniac" << 12 << "Choix,Mythomaniac" << 20;
        QTest::newRow("same rows, smaller font") << "Choix,Mythomaniac" << 20 << "Choix,Mythomaniac" << 10;
        QTest::newRow("other rows") << "Choix,Mythomaniac" << 12 << "Choix,Psychopathe en liberté" << 12;
        QTest::newRow("more rows") << "Choix,Mythomaniac" << 12 << "Choice,Psychopathe,Mythomaniac" << 12;
        QTest::newRow("emptied") << "Choix,Mythomaniac" << 12 << "" << 12;
    }

    void refillingSizesToTheRowsInTheFontNow()
    {
        QFETCH(QString, firstItems);
        QFETCH(int, firstPixelSize);
        QFETCH(QString, items);
        QFETCH(int, pixelSize);
        QWidget window;
        QFont font = window.font();
        TPUMenu menu(&window);
        font.setPixelSize(firstPixelSize);
        menu.setFont(font);
        menu.SetPopup(firstItems, 0);
        font.setPixelSize(pixelSize);
        menu.setFont(font);
        menu.SetPopup(items, 0);

        TPUMenu fresh(&window);
        fresh.setFont(font);
        fresh.SetPopup(items, 0);
        QCOMPARE(menu.size(), fresh.size());
        QCOMPARE(rowTexts(menu), rowTexts(fresh));
    }

    void userChoiceIsReported()
    {
        QWidget window;
        TPUMenu menu(&window);
        menu.SetPopup(QStringLiteral("a,b,c"), 0);
        ChoiceSpies spies(menu);
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(menu.currentIndex(), 1);
        QCOMPARE(spies.activated.count(), 1);
        QCOMPARE(spies.activated.first().first().toInt(), 1);
    }

    // The key that closes the kit popup's open list is used by the list
    // alone: not in the popup's own window, where X11 delivers it, nor in the
    // window beneath, where Qt's Wayland plugin delivers it and Qt hands it
    // on to the popup. Return and Enter choose the row and do not press the
    // dialog's default button as well; F4 and Alt+Down close the list and do
    // not open it again. A plain combo box of the same window is the host
    // program's: its keys reach the window as Qt delivers them, whatever Qt
    // then makes of them.
    void keyClosingTheListIsUsedOnce_data()
    {
        QTest::addColumn<bool>("plainComboBox");
        QTest::addColumn<bool>("toWindowBeneath");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("chooses");
        for (const bool plain : {false, true}) {
            for (const bool beneath : {false, true}) {
                const QByteArray where = QByteArray(plain ? "combo box, " : "popup, ")
                                         + (beneath ? "window beneath, " : "popup's window, ");
                QTest::newRow(where + "Return") << plain << beneath << int(Qt::Key_Return) << int(Qt::NoModifier)
                                                << true;
                QTest::newRow(where + "keypad Enter") << plain << beneath << int(Qt::Key_Enter)
                                                      << int(Qt::KeypadModifier) << true;
                QTest::newRow(where + "F4") << plain << beneath << int(Qt::Key_F4) << int(Qt::NoModifier) << false;
                QTest::newRow(where + "Alt+Down") << plain << beneath << int(Qt::Key_Down) << int(Qt::AltModifier)
                                                  << false;
            }
        }
    }
    void keyClosingTheListIsUsedOnce()
    {
        QFETCH(bool, plainComboBox);
        QFETCH(bool, toWindowBeneath);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, chooses);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *menu = new TPUMenu(&dialog);
        menu->SetPopup(QStringLiteral("a,b,c"), 0);
        auto *plain = new QComboBox(&dialog);
        plain->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        layout->addWidget(menu);
        layout->addWidget(plain);
        layout->addWidget(ok);
        QSignalSpy pressed(ok, &QPushButton::clicked);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QComboBox *list = plainComboBox ? plain : static_cast<QComboBox *>(menu);
        QSignalSpy activated(list, &QComboBox::activated);
        list->setFocus();
        list->showPopup();
        QAbstractItemView *rows = list->view();
        QTRY_VERIFY(rows->isVisible());
        QWindow *keys = toWindowBeneath ? dialog.windowHandle() : rows->window()->windowHandle();
        QTest::keyClick(keys, Qt::Key_Down);
        KeyPresses arrived(keys, key);
        QTest::keyClick(keys, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (plainComboBox) {
            QTRY_COMPARE(arrived.count, 1);
            if (chooses)
                QCOMPARE(list->currentIndex(), 1);
        } else {
            QTRY_VERIFY(!rows->isVisible());
            QCoreApplication::processEvents();
            QVERIFY(!rows->isVisible());
            if (chooses) {
                QCOMPARE(list->currentIndex(), 1);
                QCOMPARE(activated.count(), 1);
            }
            QCOMPARE(pressed.count(), 0);
        }
        // Once the list has closed, the next Return is the dialog's again.
        list->hidePopup();
        const qsizetype before = pressed.count();
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        QCOMPARE(pressed.count(), before + 1);
    }

    // A host program's own menu, beside a kit popup, gets its keys as Qt
    // delivers them: Return in the open menu reaches it and triggers the
    // chosen item.
    void hostMenuGetsItsKeys()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *popup = new TPUMenu(&dialog);
        popup->SetPopup(QStringLiteral("a,b,c"), 0);
        layout->addWidget(popup);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QMenu menu(&dialog);
        menu.addAction(QStringLiteral("First"));
        menu.addAction(QStringLiteral("Second"));
        QSignalSpy triggered(&menu, &QMenu::triggered);
        menu.popup(dialog.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        KeyPresses arrived(menu.windowHandle(), Qt::Key_Return);
        QTest::keyClick(menu.windowHandle(), Qt::Key_Down);
        QTest::keyClick(menu.windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(triggered.count(), 1);
        QCOMPARE(arrived.count, 1);
    }
};

QTEST_MAIN(TestTPUMenu)
#include "tst_tpumenu.moc"
