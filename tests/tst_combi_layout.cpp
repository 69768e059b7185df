/*
 * Table-driven Qt tests for CombiLayout::disposeUpDown and disposeLeftRight, which place a
 * caption, a field and an arrows part and return their positions and the container size as an
 * Arrangement. Each row gives the part sizes, a margin, a caption side (dispoLeg: 0 above, 1 left,
 * 2 right, 3 below, as the row names use it) and an arrows choice, and it compares the result
 * against a complete expected Arrangement. Every call starts from the same kBefore, so rows with
 * out-of-range choices show which coordinates a function leaves untouched. A last test drives the
 * margin to both Int32 ends.
 */
#include "numeric/CombiLayout.h"

#include <QtTest>

#include <limits>

using namespace CombiLayout;

// Registering both types lets QTest::addColumn and QFETCH carry them through the data tables.
Q_DECLARE_METATYPE(CombiLayout::Parts)
Q_DECLARE_METATYPE(CombiLayout::Arrangement)

namespace {

// Builds an Arrangement positionally, in member order, to keep the table rows short.
Arrangement arrangement(QPoint caption, QPoint field, QPoint arrows, QSize container)
{
    return {caption, field, arrows, container};
}

// What a control held before the arrangement, to see what a branch leaves alone.
const Arrangement kBefore = arrangement({100, 101}, {102, 103}, {104, 105}, {106, 107});

// Puts every coordinate and the container size on one line for the failure message.
QString describe(const Arrangement &a)
{
    return QStringLiteral("caption (%1, %2) field (%3, %4) arrows (%5, %6) container %7 x %8")
        .arg(a.caption.x()).arg(a.caption.y()).arg(a.field.x()).arg(a.field.y())
        .arg(a.arrows.x()).arg(a.arrows.y()).arg(a.container.width()).arg(a.container.height());
}

// Both data functions declare the same columns in the same order, so upDown and leftRight fetch
// them by the same names.
void addColumns()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("dispoLeg");
    QTest::addColumn<int>("dispoArrow");
    QTest::addColumn<Arrangement>("expected");
}

} // namespace

namespace QTest {
// QCOMPARE prints mismatched Arrangements through this specialization. QTest frees the returned
// string with delete[], so it is copied with qstrdup and does not point into the temporary
// QString.
template<>
char *toString(const CombiLayout::Arrangement &a)
{
    return qstrdup(qPrintable(describe(a)));
}
} // namespace QTest

class TestCombiLayout : public QObject
{
    Q_OBJECT

private slots:
    void upDown_data()
    {
        addColumns();
        // The parts are caption 30x15, field 60x31 and arrows 11x23, as width and height. With
        // margin 3 the outer parts start at 4, one pixel past the margin, and the margin 0 row
        // starts them at 1. The arrows are centred on the field's height: (31 - 23) / 2 = 4 puts
        // them at 19 + 4 = 23.
        const Parts base{{30, 15}, {60, 31}, {11, 23}};
        QTest::newRow("above, arrows right") << base << 3 << 0 << 0
                                             << arrangement({26, 4}, {4, 19}, {64, 23}, {91, 55});
        QTest::newRow("above, arrows left") << base << 3 << 0 << 1
                                            << arrangement({26, 4}, {21, 19}, {7, 23}, {91, 55});
        // Beside the field the arrows choice has no effect: 0, 1 and the out-of-range 2 and -1 all
        // expect the same arrangement.
        for (int arrow : {0, 1, 2, -1}) {
            QTest::addRow("left, arrows %d", arrow) << base << 3 << 1 << arrow
                                                    << arrangement({4, 12}, {34, 4}, {94, 8}, {114, 39});
            QTest::addRow("right, arrows %d", arrow) << base << 3 << 2 << arrow
                                                     << arrangement({84, 12}, {21, 4}, {7, 8}, {119, 39});
        }
        QTest::newRow("below, arrows right") << base << 3 << 3 << 0
                                             << arrangement({26, 35}, {4, 4}, {64, 8}, {91, 55});
        QTest::newRow("below, arrows left") << base << 3 << 3 << 1
                                            << arrangement({26, 35}, {21, 4}, {7, 8}, {91, 55});

        // A caption of 100 is wider than the field and arrows together (71), so it takes the outer
        // edge at x 4 and the field row moves right beneath it.
        const Parts wide{{100, 15}, {60, 31}, {11, 23}};
        QTest::newRow("wide caption, arrows right") << wide << 3 << 0 << 0
                                                    << arrangement({4, 4}, {17, 19}, {77, 23}, {114, 55});
        QTest::newRow("wide caption, arrows left") << wide << 3 << 0 << 1
                                                   << arrangement({4, 4}, {31, 19}, {17, 23}, {114, 55});

        // Here the arrows (31) are taller than the field (27), so the field is the part offset
        // inside the row, by (31 - 27) / 2 = 2: arrows at 19, field at 21.
        const Parts tallArrows{{30, 15}, {60, 27}, {12, 31}};
        QTest::newRow("tall arrows above") << tallArrows << 3 << 0 << 0
                                           << arrangement({26, 4}, {4, 21}, {64, 19}, {92, 55});
        QTest::newRow("tall arrows below") << tallArrows << 3 << 3 << 0
                                           << arrangement({26, 35}, {4, 6}, {64, 4}, {92, 55});
        QTest::newRow("tall arrows left") << tallArrows << 3 << 1 << 0
                                          << arrangement({4, 12}, {34, 6}, {94, 4}, {115, 39});
        QTest::newRow("tall arrows right") << tallArrows << 3 << 2 << 0
                                           << arrangement({85, 12}, {22, 6}, {7, 4}, {120, 39});

        // RW = 74: a caption that wide takes the wide rows, one pixel less does not.
        QTest::newRow("caption exactly RW") << Parts{{74, 15}, {60, 31}, {11, 23}} << 3 << 0 << 0
                                            << arrangement({4, 4}, {4, 19}, {64, 23}, {88, 55});
        QTest::newRow("caption RW - 1") << Parts{{73, 15}, {60, 31}, {11, 23}} << 3 << 0 << 0
                                        << arrangement({4, 4}, {4, 19}, {64, 23}, {91, 55});
        // With field and arrows both 23 high, neither is offset, and the container height drops
        // from 55 to 47 by the 8 pixels of field height lost.
        QTest::newRow("equal field and arrows") << Parts{{30, 15}, {60, 23}, {11, 23}} << 3 << 0 << 0
                                                << arrangement({26, 4}, {4, 19}, {64, 19}, {91, 47});
        QTest::newRow("all equal heights beside") << Parts{{30, 23}, {60, 23}, {11, 23}} << 3 << 1 << 0
                                                  << arrangement({4, 4}, {34, 4}, {94, 4}, {114, 31});
        // A caption of 40 is the tallest part, so it sits at y 4 and the others centre on it. The
        // field moves down (40 - 31) / 2 = 4.5, kept as 4, to y 8, and the arrows move down 8.5,
        // kept as 8, to y 12.
        QTest::newRow("tall caption beside") << Parts{{30, 40}, {60, 31}, {11, 23}} << 3 << 2 << 0
                                             << arrangement({84, 4}, {21, 8}, {7, 12}, {119, 48});
        // Only the vertical placement is decided; widths stay as they were.
        QTest::newRow("above, arrows 2") << base << 3 << 0 << 2
                                         << arrangement({100, 4}, {102, 19}, {104, 23}, {106, 55});
        QTest::newRow("below, arrows -1") << base << 3 << 3 << -1
                                          << arrangement({100, 35}, {102, 4}, {104, 8}, {106, 55});
        // A caption side outside 0 to 3 returns kBefore unchanged.
        QTest::newRow("side 4") << base << 3 << 4 << 0 << kBefore;
        QTest::newRow("side -1") << base << 3 << -1 << 1 << kBefore;
        QTest::newRow("margin 0") << base << 0 << 0 << 0 << arrangement({23, 1}, {1, 16}, {61, 20}, {82, 49});
        // A negative margin is used as given: margin -2 puts the outer parts at -1, before the
        // container's origin.
        QTest::newRow("negative margin") << base << -2 << 1 << 0 << arrangement({-1, 7}, {29, -1}, {89, 3}, {104, 29});
        // The half pixel of an odd difference is dropped.
        QTest::newRow("arrows tallest beside") << Parts{{30, 15}, {20, 31}, {11, 40}} << 3 << 1 << 0
                                               << arrangement({4, 16}, {34, 8}, {54, 4}, {74, 48});
    }
    void upDown()
    {
        QFETCH(Parts, parts);
        QFETCH(int, margin);
        QFETCH(int, dispoLeg);
        QFETCH(int, dispoArrow);
        QFETCH(Arrangement, expected);
        // Coordinates that a branch does not write keep kBefore's values in the 100 range, and the
        // expected rows compare those too.
        QCOMPARE(disposeUpDown(kBefore, parts, dispoLeg, dispoArrow, margin), expected);
    }

    void leftRight_data()
    {
        addColumns();
        // Caption 81x16, field 61x32, arrows 31x12. Here the outer offset equals the margin. With
        // the caption above, the field goes at 3 + 16 + 3 = 22 and the arrows at 22 + 32 = 54. The
        // field is centred under the wider caption at 3 + (81 - 61) / 2 = 13, and the arrows under
        // the field at 13 + 15 = 28.
        const Parts base{{81, 16}, {61, 32}, {31, 12}};
        // With the caption above or below, the arrows take the side of the field away from the
        // caption, whether the choice is 0, 1 or 5.
        for (int arrow : {0, 1, 5}) {
            QTest::addRow("above, arrows %d", arrow) << base << 3 << 0 << arrow
                                                     << arrangement({3, 3}, {13, 22}, {28, 54}, {87, 69});
            QTest::addRow("below, arrows %d", arrow) << base << 3 << 3 << arrow
                                                     << arrangement({3, 50}, {13, 18}, {28, 3}, {87, 69});
        }
        // With the caption at the side, choice 0 puts the arrows on top (y 3, field at 3 + 12 + 3
        // = 18), and 1 puts them below (field 3, arrows 3 + 32 + 3 = 38). The caption follows the
        // field's centre: 18 + (32 - 16) / 2 = 26.
        QTest::newRow("left, arrows above") << base << 3 << 1 << 0
                                            << arrangement({3, 26}, {87, 18}, {102, 3}, {151, 53});
        QTest::newRow("left, arrows below") << base << 3 << 1 << 1
                                            << arrangement({3, 11}, {87, 3}, {102, 38}, {151, 53});
        QTest::newRow("right, arrows above") << base << 3 << 2 << 0
                                             << arrangement({67, 26}, {3, 18}, {18, 3}, {151, 53});
        QTest::newRow("right, arrows below") << base << 3 << 2 << 1
                                             << arrangement({67, 11}, {3, 3}, {18, 38}, {151, 53});

        // A caption of 41 is narrower than the field, so the field takes the outer edge at x 3 and
        // the caption is centred over it at 3 + (61 - 41) / 2 = 13.
        const Parts narrow{{41, 16}, {61, 32}, {31, 12}};
        QTest::newRow("narrow caption above") << narrow << 3 << 0 << 0
                                              << arrangement({13, 3}, {3, 22}, {18, 54}, {67, 69});
        QTest::newRow("narrow caption below") << narrow << 3 << 3 << 0
                                              << arrangement({13, 50}, {3, 18}, {18, 3}, {67, 69});
        QTest::newRow("caption as wide as field") << Parts{{61, 16}, {61, 32}, {31, 12}} << 3 << 0 << 0
                                                  << arrangement({3, 3}, {3, 22}, {18, 54}, {67, 69});
        // No vertical placement: every Top and the height stay.
        QTest::newRow("left, arrows 2") << base << 3 << 1 << 2
                                        << arrangement({3, 101}, {87, 103}, {102, 105}, {151, 107});
        QTest::newRow("side 4") << base << 3 << 4 << 0 << kBefore;
        QTest::newRow("side -1") << base << 3 << -1 << 0 << kBefore;
        QTest::newRow("margin 0") << base << 0 << 1 << 0 << arrangement({0, 20}, {81, 12}, {96, 0}, {142, 44});
        // Arrows of 31 over a field of 20 are centred on it and start left of it, at 81 against
        // the field's 87.
        QTest::newRow("arrows wider than field") << Parts{{81, 16}, {20, 32}, {31, 12}} << 3 << 1 << 0
                                                 << arrangement({3, 26}, {87, 18}, {81, 3}, {110, 53});
        // A caption taller than the field overhangs it; the half pixel goes toward zero.
        QTest::newRow("tall caption") << Parts{{81, 45}, {61, 32}, {31, 12}} << 3 << 1 << 1
                                      << arrangement({3, -3}, {87, 3}, {102, 38}, {151, 53});
    }
    void leftRight()
    {
        QFETCH(Parts, parts);
        QFETCH(int, margin);
        QFETCH(int, dispoLeg);
        QFETCH(int, dispoArrow);
        QFETCH(Arrangement, expected);
        QCOMPARE(disposeLeftRight(kBefore, parts, dispoLeg, dispoArrow, margin), expected);
    }

    // A margin at the Int32 limits counts as QWIDGETSIZE_MAX either way: no
    // part lies further out than two such margins and the parts before it, so
    // every far edge stays well within Int32, and the container is as large as
    // a widget can be, or empty.
    void extremeMarginsAreHeldAtTheWidgetLimit()
    {
        const Parts parts{{30, 15}, {60, 31}, {11, 23}};
        const int max = std::numeric_limits<int>::max();
        const int min = std::numeric_limits<int>::min();
        // This bounds any coordinate: two margins held at QWIDGETSIZE_MAX, plus every width and
        // height of the parts, with 10 to spare.
        const int farthest = 2 * QWIDGETSIZE_MAX + 30 + 60 + 11 + 15 + 31 + 23 + 10;
        for (int leg = 0; leg < 4; ++leg) {
            for (int margin : {max, min}) {
                // A positive margin grows the container to the widget maximum in both directions,
                // and a negative one collapses it to 0 x 0.
                const QSize container = margin > 0 ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : QSize(0, 0);
                // Both functions are checked for each caption side 0 to 3, with arrows choice 0.
                for (const Arrangement &a : {disposeUpDown(kBefore, parts, leg, 0, margin),
                                             disposeLeftRight(kBefore, parts, leg, 0, margin)}) {
                    QCOMPARE(a.container, container);
                    for (const QPoint &p : {a.caption, a.field, a.arrows}) {
                        QVERIFY2(qAbs(p.x()) <= farthest && qAbs(p.y()) <= farthest,
                                 qPrintable(QStringLiteral("side %1, margin %2: a part at %3,%4")
                                                .arg(leg).arg(margin).arg(p.x()).arg(p.y())));
                    }
                }
            }
        }
    }
};

// QTEST_MAIN builds the application object before the slots run.
QTEST_MAIN(TestCombiLayout)
#include "tst_combi_layout.moc"
