/*
 * Tests the UpDownArrows widget through its two tool buttons. A press emits exactly one Up or Down
 * signal, and holding or releasing adds none. The arrows split the widget's height, and clicking
 * an arrow leaves keyboard focus on the field that had it.
 */
#include "kit/UpDownArrows.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestUpDownArrows : public QObject
{
    Q_OBJECT

private slots:
    void onePressOneStep_data()
    {
        QTest::addColumn<bool>("up");
        QTest::newRow("up arrow") << true;
        QTest::newRow("down arrow") << false;
    }
    void onePressOneStep()
    {
        QFETCH(bool, up);
        UpDownArrows arrows;
        QSignalSpy ups(&arrows, &UpDownArrows::Up);
        QSignalSpy downs(&arrows, &UpDownArrows::Down);
        QToolButton *arrow = up ? arrows.upArrow() : arrows.downArrow();
        QTest::mousePress(arrow, Qt::LeftButton, {}, arrow->rect().center());
        // The count is checked before the release, so the signal comes from the press itself.
        QCOMPARE((up ? ups : downs).count(), 1);
        // Held down, the arrow does not repeat; the release adds nothing.
        QTest::qWait(700);
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, arrow->rect().center());
        QCOMPARE((up ? ups : downs).count(), 1);
        QCOMPARE((up ? downs : ups).count(), 0);
    }

    void arrowsShareTheHeightWithAGap()
    {
        UpDownArrows arrows;
        // The default height of 31 gives each arrow 15 pixels, with one empty row at y 15 between
        // them.
        QCOMPARE(arrows.size(), QSize(11, 31));
        QCOMPARE(arrows.upArrow()->geometry(), QRect(0, 0, 11, 15));
        QCOMPARE(arrows.downArrow()->geometry(), QRect(0, 16, 11, 15));
        // A hidden widget gets its resize event when it is first shown or drawn.
        arrows.resize(20, 40);
        arrows.grab();
        // At a height of 40 the test expects two 20-pixel halves with no gap.
        QCOMPARE(arrows.upArrow()->geometry(), QRect(0, 0, 20, 20));
        QCOMPARE(arrows.downArrow()->geometry(), QRect(0, 20, 20, 20));
    }

    void clickingLeavesTheFocusWhereItWas()
    {
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *arrows = new UpDownArrows(&window);
        arrows->move(0, 40);
        window.show();
        // The window must be active before setFocus can give the field real focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QSignalSpy ups(arrows, &UpDownArrows::Up);
        QTest::mouseClick(arrows->upArrow(), Qt::LeftButton, {}, arrows->upArrow()->rect().center());
        QCOMPARE(ups.count(), 1);
        QVERIFY(field->hasFocus());
    }
};

QTEST_MAIN(TestUpDownArrows)
#include "tst_updownarrows.moc"
