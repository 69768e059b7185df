/*
 * Tests the left-right and up-down arrow pairs by writing each arrow's two pictures as
 * flat-coloured PNGs into a temporary folder, pointing the resources hooks at it, then opening
 * both pairs in a shown window and driving them with synthetic mouse events. Fixture owns the
 * window and pairs, PressSpies counts the four press signals, and kArrows ties each arrow to its
 * files, colours and picture accessors. Qt Test runs the slots in declaration order, which is why
 * missingPicturesDrawNothing is declared first. cleanupTestCase restores the hooks.
 */
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/Pictures.h"
#include "kit/Pictures_p.h"
#include "platform/FileRef.h"
#include "platform/FileRef_p.h"

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

using Accessor = const QPixmap *(*)();

// One arrow of either pair: where it sits, its pictures, and the colour the
// test gives each picture so that grabs tell them apart.
struct ArrowCase
{
    // Also the row tag of the per-arrow data tables.
    const char *name;
    // Picks the up-down pair when true and the left-right pair when false.
    bool upDown;
    int index; // 0 first child, 1 second child
    const char *fileG;
    const char *fileN;
    QSize size;
    // All eight colours differ, so one grabbed pixel tells which picture an arrow is showing.
    QColor colourG;
    QColor colourN;
    Accessor accessorG;
    Accessor accessorN;
};

// The order left, right, up, down matters: presses_data and hoverShowsTheHighlightedPicture_data
// refer to the rows by index 0 to 3.
const ArrowCase kArrows[] = {
    {"left", false, 0, "ArrowLeftG15x12.png", "ArrowLeftN15x12.png", {15, 12}, QColor(100, 100, 100),
     QColor(0, 0, 200), &Pictures::ArrowLeftG15x12, &Pictures::ArrowLeftN15x12},
    {"right", false, 1, "ArrowRightG15x12.png", "ArrowRightN15x12.png", {15, 12}, QColor(110, 110, 110),
     QColor(0, 200, 0), &Pictures::ArrowRightG15x12, &Pictures::ArrowRightN15x12},
    {"up", true, 0, "ArrowUpG12x15.png", "ArrowUpN12x15.png", {12, 15}, QColor(120, 120, 120), QColor(200, 0, 0),
     &Pictures::ArrowUpG12x15, &Pictures::ArrowUpN12x15},
    {"down", true, 1, "ArrowDownG12x15.png", "ArrowDownN12x15.png", {12, 15}, QColor(130, 130, 130),
     QColor(200, 200, 0), &Pictures::ArrowDownG12x15, &Pictures::ArrowDownN12x15},
};

// A shown window holding one pair of each kind, opened as an owner opens them.
class Fixture
{
public:
    // The pairs sit at (10,10) and (70,10) in a 120x80 window, so the point (115,75) used by the
    // hover tests lies outside both. Open is called on each pair before the window is shown.
    Fixture()
    {
        window.resize(120, 80);
        lr = new ArrowLR(&window);
        lr->move(10, 10);
        ud = new ArrowUD(&window);
        ud->move(70, 10);
        lr->Open();
        ud->Open();
        window.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    QWidget *arrow(const ArrowCase &c) const
    {
        if (c.upDown)
            return c.index == 0 ? ud->UpArrow() : ud->DownArrow();
        return c.index == 0 ? lr->LeftArrow() : lr->RightArrow();
    }
    QWidget *sibling(const ArrowCase &c) const
    {
        // Only upDown and index are read by arrow(), so the other fields stay empty. An index of 0
        // becomes 1 and 1 becomes 0.
        const ArrowCase other{c.name, c.upDown, 1 - c.index, {}, {}, {}, {}, {}, {}, {}};
        return arrow(other);
    }
    const QPixmap *backdrop(const QWidget *arrow) const
    {
        // Asks lr first and takes ud's answer when lr's is null. A null from both gives null,
        // which missingPicturesDrawNothing expects.
        const QPixmap *fromLR = lr->Backdrop(arrow);
        return fromLR ? fromLR : ud->Backdrop(arrow);
    }
    // A point of a child, in window coordinates.
    QPoint at(const QWidget *child, QPoint local) const { return child->mapTo(&window, local); }
    QWindow *handle() { return window.windowHandle(); }

    QWidget window;
    ArrowLR *lr = nullptr;
    ArrowUD *ud = nullptr;
};

// The events a press can raise, one spy each, in a fixed order: LeftPressed, RightPressed, Up, Down.
struct PressSpies
{
    // The spies record only signals raised after they are built, so tests create them once the
    // window is exposed and set up.
    explicit PressSpies(const Fixture &f)
        : left(f.lr, &ArrowLR::LeftPressed)
        , right(f.lr, &ArrowLR::RightPressed)
        , up(f.ud, &ArrowUD::Up)
        , down(f.ud, &ArrowUD::Down)
    {
    }
    // Any name other than the first three falls through to the Down spy.
    QSignalSpy *byName(const QString &name)
    {
        if (name == QLatin1String("LeftPressed"))
            return &left;
        if (name == QLatin1String("RightPressed"))
            return &right;
        if (name == QLatin1String("Up"))
            return &up;
        return &down;
    }
    // The sum over all four signals, used to prove that a click raised exactly the expected
    // signals and nothing else.
    int total() const { return int(left.count() + right.count() + up.count() + down.count()); }

    QSignalSpy left;
    QSignalSpy right;
    QSignalSpy up;
    QSignalSpy down;
};

// Renders the widget off screen and reads one pixel in the widget's own coordinates.
QColor colourAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point);
}

} // namespace

class TestArrows : public QObject
{
    Q_OBJECT

private slots:
    // m_noPictures is left empty. m_pictures gets one file of the exact arrow size per picture,
    // filled with that picture's test colour.
    void initTestCase()
    {
        QVERIFY(m_noPictures.isValid());
        QVERIFY(m_pictures.isValid());
        for (const ArrowCase &c : kArrows) {
            QImage resting(c.size, QImage::Format_ARGB32);
            resting.fill(c.colourG);
            QVERIFY(resting.save(m_pictures.filePath(QLatin1String(c.fileG))));
            QImage highlighted(c.size, QImage::Format_ARGB32);
            highlighted.fill(c.colourN);
            QVERIFY(highlighted.save(m_pictures.filePath(QLatin1String(c.fileN))));
        }
    }
    // Puts the hooks back to an empty folder with built-in pictures on, the state the other tests
    // do not rely on.
    void cleanupTestCase()
    {
        FileRefHooks::setResourcesFolderForTests(QString());
        Pictures::setBuiltInPicturesForTests(true);
    }

    // Runs first: once read, a picture stays loaded for the rest of the run.
    void missingPicturesDrawNothing()
    {
        // An empty folder with built-in pictures off leaves nothing to load. If the left picture
        // still loads, an earlier read already cached it and the test cannot run.
        FileRefHooks::setResourcesFolderForTests(m_noPictures.path());
        Pictures::setBuiltInPicturesForTests(false);
        if (Pictures::ArrowLeftG15x12())
            QSKIP("The arrow pictures were already loaded");
        Fixture f;
        QVERIFY(f.exposed());
        PressSpies spies(f);
        for (const ArrowCase &c : kArrows) {
            QWidget *arrow = f.arrow(c);
            // No backdrop at rest, and none after hovering either.
            QCOMPARE(f.backdrop(arrow), nullptr);
            QTest::mouseMove(f.handle(), f.at(arrow, QPoint(3, 3)));
            QCOMPARE(f.backdrop(arrow), nullptr);
            const QImage image = arrow->grab().toImage();
            // Equal opposite corners show that no coloured picture was drawn over the arrow.
            QCOMPARE(image.pixelColor(0, 0), image.pixelColor(image.width() - 1, image.height() - 1));
            // One click per arrow, four in all, which the total below counts.
            QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.at(arrow, QPoint(2, 2)));
        }
        // Pressing still works without pictures.
        QCOMPARE(spies.total(), 4);
    }

    // Checks the sizes the constructors alone give, without Open or a show: two 15-pixel arrows
    // with a one-pixel gap, 15 + 1 + 15 = 31.
    void layout()
    {
        QWidget window;
        ArrowLR lr(&window);
        ArrowUD ud(&window);
        QCOMPARE(lr.size(), QSize(31, 12));
        QCOMPARE(lr.LeftArrow()->geometry(), QRect(0, 0, 15, 12));
        QCOMPARE(lr.RightArrow()->geometry(), QRect(16, 0, 15, 12));
        QCOMPARE(lr.LeftArrow()->objectName(), QStringLiteral("LeftArrow"));
        QCOMPARE(lr.RightArrow()->objectName(), QStringLiteral("RightArrow"));
        QCOMPARE(ud.size(), QSize(12, 31));
        QCOMPARE(ud.UpArrow()->geometry(), QRect(0, 0, 12, 15));
        QCOMPARE(ud.DownArrow()->geometry(), QRect(0, 16, 12, 15));
        QCOMPARE(ud.UpArrow()->objectName(), QStringLiteral("UpArrow"));
        QCOMPARE(ud.DownArrow()->objectName(), QStringLiteral("DownArrow"));
    }

    void openingSize()
    {
        QWidget window;
        ArrowUD ud(&window);
        // Open replaces the owner's 11x30 with 12x31 but keeps the position (5,6).
        ud.setGeometry(5, 6, 11, 30);
        ud.Open();
        QCOMPARE(ud.geometry(), QRect(5, 6, 12, 31));

        // The left-right pair keeps what its owner gave it.
        ArrowLR lr(&window);
        lr.setGeometry(5, 40, 40, 20);
        lr.Open();
        QCOMPARE(lr.geometry(), QRect(5, 40, 40, 20));
    }

    // The arrow column indexes kArrows, and points are in arrow coordinates. (14,11) and (11,14)
    // are the last pixels of a 15x12 and a 12x15 arrow.
    void presses_data()
    {
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("event");
        QTest::newRow("right arrow at 5,5") << 1 << QPoint(5, 5) << "RightPressed";
        QTest::newRow("right arrow far corner") << 1 << QPoint(14, 11) << "RightPressed";
        QTest::newRow("left arrow origin") << 0 << QPoint(0, 0) << "LeftPressed";
        QTest::newRow("left arrow far corner") << 0 << QPoint(14, 11) << "LeftPressed";
        QTest::newRow("up arrow") << 2 << QPoint(6, 7) << "Up";
        QTest::newRow("up arrow far corner") << 2 << QPoint(11, 14) << "Up";
        QTest::newRow("down arrow origin") << 3 << QPoint(0, 0) << "Down";
        QTest::newRow("down arrow far corner") << 3 << QPoint(11, 14) << "Down";
    }
    void presses()
    {
        QFETCH(int, arrow);
        QFETCH(QPoint, point);
        QFETCH(QString, event);
        usePictures();
        Fixture f;
        QVERIFY(f.exposed());
        PressSpies spies(f);
        QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.at(f.arrow(kArrows[arrow]), point));
        QCOMPARE(spies.total(), 1);
        QSignalSpy *raised = spies.byName(event);
        QCOMPARE(raised->count(), 1);
        // The signal's two integer arguments are the press point in the arrow's own coordinates.
        QCOMPARE(raised->first().at(0).toInt(), point.x());
        QCOMPARE(raised->first().at(1).toInt(), point.y());
    }

    void heldButtonRaisesOnce()
    {
        usePictures();
        Fixture f;
        QVERIFY(f.exposed());
        PressSpies spies(f);
        QWidget *right = f.lr->RightArrow();
        // The press is held 700 ms and moved before release. Only the press raises the signal, so
        // it carries (5,5), not the release point (8,6).
        QTest::mousePress(f.handle(), Qt::LeftButton, {}, f.at(right, QPoint(5, 5)));
        // Longer than any auto-repeat delay; the mouse moves while held.
        QTest::qWait(700);
        QTest::mouseMove(f.handle(), f.at(right, QPoint(8, 6)));
        QTest::qWait(100);
        QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, f.at(right, QPoint(8, 6)));
        QCOMPARE(spies.right.count(), 1);
        QCOMPARE(spies.right.first().at(0).toInt(), 5);
        QCOMPARE(spies.right.first().at(1).toInt(), 5);
        QCOMPARE(spies.total(), 1);
    }

    void doubleClickIsTwoPresses()
    {
        usePictures();
        Fixture f;
        QVERIFY(f.exposed());
        PressSpies spies(f);
        // A double click is expected to count as two presses of the down arrow.
        QTest::mouseDClick(f.handle(), Qt::LeftButton, {}, f.at(f.ud->DownArrow(), QPoint(4, 4)));
        QCOMPARE(spies.down.count(), 2);
        QCOMPARE(spies.total(), 2);
    }

    void pressesThatRaiseNothing_data()
    {
        QTest::addColumn<bool>("upDown");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("button");
        // Column x = 15 of the left-right pair is the one-pixel gap between its arrows.
        QTest::newRow("gap between left and right") << false << QPoint(15, 5) << int(Qt::LeftButton);
        // Row y = 15 of the up-down pair is the one-pixel gap between its arrows.
        QTest::newRow("gap between up and down") << true << QPoint(5, 15) << int(Qt::LeftButton);
        // (20,5) is inside the right arrow, which spans x = 16 to 30, so only the button makes
        // this press raise nothing.
        QTest::newRow("right button on an arrow") << false << QPoint(20, 5) << int(Qt::RightButton);
    }
    void pressesThatRaiseNothing()
    {
        QFETCH(bool, upDown);
        QFETCH(QPoint, point);
        QFETCH(int, button);
        usePictures();
        Fixture f;
        QVERIFY(f.exposed());
        PressSpies spies(f);
        // These points are in the pair's coordinates, not an arrow's, so the gap itself can be
        // hit.
        QWidget *pair = upDown ? static_cast<QWidget *>(f.ud) : static_cast<QWidget *>(f.lr);
        QTest::mouseClick(f.handle(), Qt::MouseButton(button), {}, f.at(pair, point));
        QCOMPARE(spies.total(), 0);
    }

    void hoverShowsTheHighlightedPicture_data()
    {
        QTest::addColumn<int>("arrow");
        for (int i = 0; i < 4; ++i)
            QTest::newRow(kArrows[i].name) << i;
    }
    void hoverShowsTheHighlightedPicture()
    {
        QFETCH(int, arrow);
        const ArrowCase &c = kArrows[arrow];
        usePictures();
        // Without readable pictures there is no resting or highlighted backdrop to compare
        // against.
        if (!c.accessorG() || !c.accessorN())
            QSKIP("The arrow pictures could not be read");
        Fixture f;
        QVERIFY(f.exposed());
        QWidget *target = f.arrow(c);
        QWidget *other = f.sibling(c);
        // Kept to prove that hovering one arrow leaves its sibling's picture unchanged.
        const QPixmap *otherResting = f.backdrop(other);

        QCOMPARE(f.backdrop(target), c.accessorG());
        QCOMPARE(colourAt(target, QPoint(3, 3)), c.colourG);

        // Starting from outside both pairs makes the next move an entry into the target.
        // QTRY_COMPARE allows for the change arriving through the event loop.
        QTest::mouseMove(f.handle(), QPoint(115, 75));
        QTest::mouseMove(f.handle(), f.at(target, QPoint(4, 4)));
        QTRY_COMPARE(f.backdrop(target), c.accessorN());
        QCOMPARE(colourAt(target, QPoint(3, 3)), c.colourN);
        QCOMPARE(f.backdrop(other), otherResting);

        // A press changes no picture.
        QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.at(target, QPoint(4, 4)));
        QCOMPARE(f.backdrop(target), c.accessorN());

        QTest::mouseMove(f.handle(), QPoint(115, 75));
        QTRY_COMPARE(f.backdrop(target), c.accessorG());
        QCOMPARE(colourAt(target, QPoint(3, 3)), c.colourG);
        QCOMPARE(f.backdrop(other), otherResting);
    }

    // Disabled, an arrow shows its resting picture greyed as the style greys
    // a disabled button's icon, the mouse over it lights nothing, and it
    // looks as before once enabled again.
    void disabledArrowIsGreyed_data() { hoverShowsTheHighlightedPicture_data(); }
    // Disables the pair, so the arrow is disabled through its parent. initFrom then reads the
    // disabled state into the style option. The expected colour is the style's own disabled
    // rendering of the resting picture.
    void disabledArrowIsGreyed()
    {
        QFETCH(int, arrow);
        const ArrowCase &c = kArrows[arrow];
        usePictures();
        if (!c.accessorG() || !c.accessorN())
            QSKIP("The arrow pictures could not be read");
        Fixture f;
        QVERIFY(f.exposed());
        QWidget *target = f.arrow(c);
        QWidget *pair = target->parentWidget();
        const QImage enabled = target->grab().toImage();

        pair->setEnabled(false);
        QStyleOption option;
        option.initFrom(target);
        const QColor greyed = target->style()
                                  ->generatedIconPixmap(QIcon::Disabled, *c.accessorG(), &option)
                                  .toImage()
                                  .pixelColor(3, 3);
        // Guards against a style that leaves the picture unchanged, which would make the
        // comparisons below prove nothing.
        QVERIFY(greyed != c.colourG);
        QCOMPARE(colourAt(target, QPoint(3, 3)), greyed);
        QTest::mouseMove(f.handle(), f.at(target, QPoint(4, 4)));
        QCOMPARE(colourAt(target, QPoint(3, 3)), greyed);
        PressSpies spies(f);
        QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.at(target, QPoint(4, 4)));
        QCOMPARE(spies.total(), 0);

        // The mouse leaves before re-enabling, so the arrow returns to its resting picture and the
        // whole grab must match the one taken before disabling.
        QTest::mouseMove(f.handle(), QPoint(115, 75));
        pair->setEnabled(true);
        QTRY_COMPARE(f.backdrop(target), c.accessorG());
        QCOMPARE(target->grab().toImage(), enabled);
    }

    // Moving straight from the left arrow to the right one lights the right arrow and returns the
    // left to its resting picture.
    void movingAcrossThePair()
    {
        usePictures();
        if (!Pictures::ArrowLeftN15x12() || !Pictures::ArrowRightN15x12())
            QSKIP("The arrow pictures could not be read");
        Fixture f;
        QVERIFY(f.exposed());
        QWidget *left = f.lr->LeftArrow();
        QWidget *right = f.lr->RightArrow();
        QTest::mouseMove(f.handle(), f.at(left, QPoint(7, 6)));
        QTRY_COMPARE(f.backdrop(left), Pictures::ArrowLeftN15x12());
        QTest::mouseMove(f.handle(), f.at(right, QPoint(7, 6)));
        QTRY_COMPARE(f.backdrop(right), Pictures::ArrowRightN15x12());
        QCOMPARE(f.backdrop(left), Pictures::ArrowLeftG15x12());
    }

private:
    // Points the hooks at the generated pictures, with built-in pictures on.
    void usePictures()
    {
        FileRefHooks::setResourcesFolderForTests(m_pictures.path());
        Pictures::setBuiltInPicturesForTests(true);
    }

    // Left empty, it serves as the resources folder in which no picture can be found.
    QTemporaryDir m_noPictures;
    QTemporaryDir m_pictures;
};

QTEST_MAIN(TestArrows)
#include "tst_arrows.moc"
