// A dialog that places its controls itself opens inside the screen: at a size
// the screen holds it is exactly as large as its content, as before; larger,
// it scrolls inside a window that fits, its controls at their places, its
// hidden ones still hidden, and its buttons reached by scrolling and by Tab.
// The about box, the tallest dialog, is opened so with a large desktop font.
#include "dialogs/AboutDlg.h"
#include "kit/DialogFit.h"
#include "kit/KitScale.h"
#include "support/ShellFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include <memory>

namespace {

// A dialog with a caption at the top, a hidden note, and Ok and Cancel at the
// bottom right of `content`.
struct PlacedDialog
{
    QDialog dialog;
    QLabel *caption = new QLabel(QStringLiteral("Caption"), &dialog);
    QLabel *note = new QLabel(QStringLiteral("Note"), &dialog);
    QPushButton *ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    QPushButton *cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);

    explicit PlacedDialog(const QSize &content)
    {
        caption->setGeometry(10, 10, 200, 20);
        note->setGeometry(10, 40, 200, 20);
        note->hide();
        cancel->setGeometry(content.width() - 100, content.height() - 40, 90, 30);
        ok->setGeometry(content.width() - 200, content.height() - 40, 90, 30);
        DialogFit::setFixedContentSize(&dialog, content);
    }
};

bool shownWhole(const QWidget *control, const QWidget *dialog)
{
    const QRect place(control->mapTo(dialog, QPoint(0, 0)), control->size());
    return dialog->rect().contains(place);
}

} // namespace

class TestDialogFit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;

private slots:
    void initTestCase() { m_fixture = ShellFixture::withApplicationOpen(); }
    void cleanupTestCase() { m_fixture.reset(); }

    void fitsAsDesigned()
    {
        PlacedDialog placed(QSize(300, 200));
        QCOMPARE(placed.dialog.size(), QSize(300, 200));
        QCOMPARE(placed.dialog.minimumSize(), placed.dialog.maximumSize());
        QVERIFY(!DialogFit::scrolls(&placed.dialog));
        QCOMPARE(placed.ok->parentWidget(), &placed.dialog);
        QCOMPARE(DialogFit::contentSize(&placed.dialog), QSize(300, 200));
    }

    void scrollsWhereTooLarge_data()
    {
        QTest::addColumn<int>("extraWidth");
        QTest::addColumn<int>("extraHeight");
        QTest::newRow("too tall") << 0 << 300;
        QTest::newRow("too wide") << 300 << 0;
        QTest::newRow("too tall and too wide") << 300 << 300;
    }
    void scrollsWhereTooLarge()
    {
        QFETCH(int, extraWidth);
        QFETCH(int, extraHeight);
        QWidget probe;
        const QRect room = DialogFit::availableArea(&probe);
        // Larger than the room in the directions the row names, well inside it otherwise.
        const QSize content(extraWidth ? room.width() + extraWidth : room.width() / 2,
                            extraHeight ? room.height() + extraHeight : room.height() / 2);
        PlacedDialog placed(content);
        QDialog &dialog = placed.dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QVERIFY(DialogFit::scrolls(&dialog));
        QCOMPARE(DialogFit::contentSize(&dialog), content);
        QVERIFY2(dialog.width() <= room.width() && dialog.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
        QVERIFY(DialogFit::availableArea(&dialog).contains(dialog.geometry()));
        // The controls keep their places on the page, the hidden note its hiding.
        QCOMPARE(placed.caption->geometry(), QRect(10, 10, 200, 20));
        QCOMPARE(placed.ok->geometry().bottomRight(), QPoint(content.width() - 111, content.height() - 11));
        QVERIFY(placed.caption->isVisible());
        QVERIFY(!placed.note->isVisible());
        QVERIFY(!shownWhole(placed.cancel, &dialog));

        // Tab walks to the buttons and the page scrolls each into view.
        dialog.activateWindow();
        placed.caption->setFocusPolicy(Qt::NoFocus);
        placed.ok->setFocus();
        QTRY_VERIFY(placed.ok->hasFocus());
        QTest::keyClick(placed.ok, Qt::Key_Tab);
        QTRY_VERIFY(placed.cancel->hasFocus());
        QTRY_VERIFY(shownWhole(placed.cancel, &dialog));
        QSignalSpy clicked(placed.cancel, &QPushButton::clicked);
        QTest::mouseClick(placed.cancel, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        // Content that shrinks back to what the screen holds shows without scrolling.
        DialogFit::setFixedContentSize(&dialog, QSize(300, 200));
        QCOMPARE(dialog.size(), QSize(300, 200));
        dialog.hide();
    }

    // A dialog may be sized before it makes its controls, and on a small
    // screen it then scrolls an empty page: the controls made afterwards join
    // the page at the next fitting, at their places, and are reached there.
    void controlsMadeAfterSizingJoinThePage()
    {
        QWidget probe;
        const QRect room = DialogFit::availableArea(&probe);
        const QSize content(room.width() + 200, room.height() / 2);
        QDialog dialog;
        DialogFit::setFixedContentSize(&dialog, content);
        QVERIFY(DialogFit::scrolls(&dialog));
        auto *cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
        const QRect place(content.width() - 100, content.height() - 40, 90, 30);
        cancel->setGeometry(place);
        auto *hidden = new QLabel(QStringLiteral("Note"), &dialog);
        hidden->hide();
        DialogFit::setFixedContentSize(&dialog, content);

        auto *area = dialog.findChild<QScrollArea *>();
        QVERIFY(area);
        QCOMPARE(cancel->parentWidget(), area->widget());
        QCOMPARE(cancel->geometry(), place);
        QCOMPARE(hidden->parentWidget(), area->widget());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!hidden->isVisible());
        QVERIFY(!shownWhole(cancel, &dialog));
        area->ensureWidgetVisible(cancel);
        QVERIFY(shownWhole(cancel, &dialog));
        QSignalSpy clicked(cancel, &QPushButton::clicked);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        dialog.hide();
    }

    // With a desktop font twice the design's, the about box is taller than
    // the screen: it opens inside it and its Ok button is reached and pressed.
    void aboutBoxWithALargeFont()
    {
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPixelSize(24);
        QApplication::setFont(large);
        QCOMPARE(KitScale::designScale(), 2.0);
        {
            AboutDlg about;
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            const QRect room = DialogFit::availableArea(&about);
            QVERIFY2(room.contains(about.geometry()),
                     qPrintable(QStringLiteral("%1x%2").arg(about.width()).arg(about.height())));
            QCOMPARE(DialogFit::contentSize(&about).width(), 684);
            QVERIFY(DialogFit::contentSize(&about).height() > room.height());
            QVERIFY(DialogFit::scrolls(&about));
            // Never given a text, the two system labels stay hidden on the page.
            QVERIFY(!about.STSystem->isVisible());
            QVERIFY(about.STURL->isVisible());
            auto *area = about.findChild<QScrollArea *>();
            QVERIFY(area);
            area->ensureWidgetVisible(about.PBOk);
            QVERIFY(shownWhole(about.PBOk, &about));
            QTest::mouseClick(about.PBOk, Qt::LeftButton);
            QTRY_VERIFY(!about.isVisible());
        }
        QApplication::setFont(before);
    }
};

QTEST_MAIN(TestDialogFit)
#include "tst_dialogfit.moc"
