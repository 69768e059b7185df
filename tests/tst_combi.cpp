/*
 * Tests the three combined numeric controls, built here as Std, UD and LR, on creation and layout,
 * arrow stepping and value relay, the optional outline, style forwarding to field and caption,
 * number formats and warning language. Small helpers build a control of a given kind and reach its
 * arrow widget by casting, so the kind handed to them must match the kind the control was made
 * with. Layout tests read live positions into CombiLayout structs and compare them with literal
 * numbers and with CombiLayout's own functions fed the arrangement from before Resize. Tests that
 * may warn hold a RecordingUi and check its boxes.
 */
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/KitLanguage.h"
#include "kit/KitText.h"
#include "kit/STText.h"
#include "kit/TFont.h"
#include "kit/UpDownArrows.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiLayout.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"
#include "support/RecordingUi.h"
#include "platform/TextFunctions.h"
#include "support/ImageChecks.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

namespace {

// The values double as the kind column of the data rows and index the opened arrow sizes in
// partsShownAsMade, so their order matters.
enum Kind { Std, UD, LR };

// Any value other than Std or UD yields the left/right form, so a stray kind silently becomes LR.
std::unique_ptr<CombiEditNumBase> make(int kind)
{
    switch (kind) {
    case Std: return std::make_unique<CombiEditNumStd>();
    case UD: return std::make_unique<CombiEditNumUD>();
    default: return std::make_unique<CombiEditNumLR>();
    }
}

// The static_cast is checked by nothing; passing a kind other than the one the control was made
// with reaches the wrong type.
QWidget *arrowsOf(CombiEditNumBase *c, int kind)
{
    switch (kind) {
    case Std: return static_cast<CombiEditNumStd *>(c)->ArrowUDC();
    case UD: return static_cast<CombiEditNumUD *>(c)->ArrowUDC();
    default: return static_cast<CombiEditNumLR *>(c)->ArrowLRC();
    }
}

// A user's press and release on the arrow that steps up (or down).
void pressArrow(CombiEditNumBase *c, int kind, bool up)
{
    QWidget *target = nullptr;
    switch (kind) {
    case Std: {
        UpDownArrows *arrows = static_cast<CombiEditNumStd *>(c)->ArrowUDC();
        // The cast gives both branches of the conditional one type, since the up and down
        // accessors of UpDownArrows need not return QWidget pointers alike.
        target = up ? static_cast<QWidget *>(arrows->upArrow()) : arrows->downArrow();
        break;
    }
    case UD: {
        ArrowUD *arrows = static_cast<CombiEditNumUD *>(c)->ArrowUDC();
        target = up ? arrows->UpArrow() : arrows->DownArrow();
        break;
    }
    default: {
        ArrowLR *arrows = static_cast<CombiEditNumLR *>(c)->ArrowLRC();
        // For LR the right arrow counts as the step up and the left as the step down.
        target = up ? arrows->RightArrow() : arrows->LeftArrow();
        break;
    }
    }
    // Point (3, 3) lies inside even the smallest opened arrow size the tests expect, so the press
    // lands on the arrow itself.
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(3, 3));
}

// Counts the paintings of the whole control, which only its own repaint
// request causes; a part that repaints itself paints a smaller area.
class FullPaintCounter : public QObject
{
public:
    // The filter is installed at once, so only paints after construction are counted.
    explicit FullPaintCounter(QWidget *watched)
        : m_watched(watched)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Partial paints, such as a single arrow repainting its own area, have a smaller rect and
        // are not counted.
        if (object == m_watched && event->type() == QEvent::Paint
            && static_cast<QPaintEvent *>(event)->rect() == m_watched->rect())
            ++count;
        // Returning false lets the paint reach the widget, so counting never changes what is
        // drawn.
        return false;
    }

private:
    QWidget *m_watched;
};

// Order follows CombiLayout::Arrangement: caption, field, arrows, then the control's own size as
// container.
CombiLayout::Arrangement arrangementOf(CombiEditNumBase *c, QWidget *arrows)
{
    return {c->STTextC()->pos(), c->EditNumC()->pos(), arrows->pos(), c->size()};
}

CombiLayout::Parts partsOf(CombiEditNumBase *c, QWidget *arrows)
{
    return {c->STTextC()->size(), c->EditNumC()->size(), arrows->size()};
}

// x and y are logical: any device pixel of that pixel of the grab is red.
bool isRed(const QImage &image, int x, int y)
{
    // The colour test is delegated to ImageChecks::shows, which handles the grab's device pixel
    // ratio.
    return ImageChecks::shows(image, QPoint(x, y), QColor(255, 0, 0));
}

} // namespace

class TestCombi : public QObject
{
    Q_OBJECT

private slots:
    // Language 0 is restored before and after each test so that warningsFollowActivation, which
    // switches to 1, cannot leak into others.
    void init() { KitLanguage::SetCurrent(0); }
    void cleanup() { KitLanguage::SetCurrent(0); }

    // Shared by every test that only varies the kind; their _data slots just call it.
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Std") << int(Std);
        QTest::newRow("UD") << int(UD);
        QTest::newRow("LR") << int(LR);
    }

    // Made, the control is opened and its parts arranged and shown.
    void partsShownAsMade_data() { kinds_data(); }
    void partsShownAsMade()
    {
        QFETCH(int, kind);
        auto c = make(kind);
        QWidget *arrows = arrowsOf(c.get(), kind);
        c->Open();
        c->show();
        QVERIFY(c->EditNumC()->isVisible());
        QVERIFY(c->STTextC()->isVisible());
        QVERIFY(arrows->isVisible());
        QCOMPARE(c->size(), c->sizeHint());
        // Indexed by kind: Std 11x23, UD 12x31, LR 31x12, the arrow widget sizes right after Open.
        const QSize opened[] = {{11, 23}, {12, 31}, {31, 12}};
        QCOMPARE(arrows->size(), opened[kind]);
        c->SetText(QStringLiteral("Hours"));
        // A Resize after SetText must keep all three parts visible, not only the state Open left.
        c->Resize(3, 50);
        QVERIFY(c->EditNumC()->isVisible());
        QVERIFY(c->STTextC()->isVisible());
        QVERIFY(arrows->isVisible());
        QCOMPARE(QString(c->Version), QStringLiteral("2.0.5"));
    }

    // Real widgets arrange themselves as the layout rules say for the sizes
    // their parts really have; the caption is given a fixed size so that the
    // horizontal places can be compared with the worked examples.
    void realArrangement_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("dispoLeg");
        QTest::addColumn<int>("dispoArrow");
        QTest::addColumn<QSize>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("captionLeft");
        QTest::addColumn<int>("fieldLeft");
        QTest::addColumn<int>("arrowsLeft");
        QTest::addColumn<int>("containerWidth");

        // Worked example: the field is 50 + 10 = 60 wide, and with arrows right they start at
        // field 4 + 60 = 64.
        QTest::newRow("Std above, arrows right") << int(Std) << 0 << 0 << QSize(30, 15) << 50 << 3 << 26 << 4 << 64
                                                 << 91;
        QTest::newRow("Std above, arrows left") << int(Std) << 0 << 1 << QSize(30, 15) << 50 << 3 << 26 << 21 << 7
                                                << 91;
        // Caption left: field at caption 4 + caption width 30 = 34, arrows at 34 + 60 = 94.
        QTest::newRow("Std left") << int(Std) << 1 << 0 << QSize(30, 15) << 50 << 3 << 4 << 34 << 94 << 114;
        // Caption right with arrows left: caption at field 21 + field width 60 + margin 3 = 84.
        QTest::newRow("Std right") << int(Std) << 2 << 1 << QSize(30, 15) << 50 << 3 << 84 << 21 << 7 << 119;
        QTest::newRow("Std below, wide caption") << int(Std) << 3 << 0 << QSize(100, 15) << 50 << 3 << 4 << 17 << 77
                                                 << 114;
        QTest::newRow("UD left") << int(UD) << 1 << 0 << QSize(30, 15) << 50 << 3 << 4 << 34 << 94 << 115;
        // dispoArrow 0 puts LR arrows above the field and 1 below, as the row names say.
        QTest::newRow("LR left, arrows above") << int(LR) << 1 << 0 << QSize(81, 16) << 51 << 3 << 3 << 87 << 102
                                               << 151;
        QTest::newRow("LR right, arrows below") << int(LR) << 2 << 1 << QSize(81, 16) << 51 << 3 << 67 << 3 << 18
                                                << 151;
        QTest::newRow("LR above, narrow caption") << int(LR) << 0 << 0 << QSize(41, 16) << 51 << 3 << 13 << 3 << 18
                                                  << 67;
        // No part is placed beyond what a widget can reach, and the container
        // is no larger than a widget can be: a wilder margin counts as
        // QWIDGETSIZE_MAX either way.
        const int max = std::numeric_limits<qint32>::max();
        const int min = std::numeric_limits<qint32>::min();
        // Margins at both Int32 extremes must not overflow; the expected places are compared as
        // given.
        QTest::newRow("Std left, margin at the Int32 maximum")
            << int(Std) << 1 << 0 << QSize(30, 15) << 50 << max << 16777216 << 16777246 << 16777306 << QWIDGETSIZE_MAX;
        QTest::newRow("Std left, margin at the Int32 minimum")
            << int(Std) << 1 << 0 << QSize(30, 15) << 50 << min << -16777214 << -16777184 << -16777124 << 0;
        QTest::newRow("UD below, margin at the Int32 minimum")
            << int(UD) << 3 << 0 << QSize(30, 15) << 50 << min << -16777191 << -16777214 << -16777154 << 0;
        QTest::newRow("LR above, margin at the Int32 maximum")
            << int(LR) << 0 << 0 << QSize(41, 16) << 51 << max << 16777225 << 16777215 << 16777230 << QWIDGETSIZE_MAX;
    }
    void realArrangement()
    {
        QFETCH(int, kind);
        QFETCH(int, dispoLeg);
        QFETCH(int, dispoArrow);
        QFETCH(QSize, caption);
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(int, captionLeft);
        QFETCH(int, fieldLeft);
        QFETCH(int, arrowsLeft);
        QFETCH(int, containerWidth);

        QWidget window;
        window.resize(200, 150);
        auto c = make(kind);
        c->setParent(&window);
        QWidget *arrows = arrowsOf(c.get(), kind);
        c->Open();
        c->SetDispoLeg(dispoLeg);
        c->SetDispoArrow(dispoArrow);
        c->SetText(QStringLiteral("Minutes"));
        c->STTextC()->resize(caption);
        // Taken after the caption is forced to its fixed size and before Resize, this is the input
        // the CombiLayout functions expect.
        const CombiLayout::Arrangement before = arrangementOf(c.get(), arrows);
        c->Resize(margin, width, QColor(0, 0, 255));
        // Shown, the parts take the places and sizes they were given.
        window.show();

        // The field has a margin of 5 around its text box, whatever margin it was handed.
        const int boxHeight = Fw::toInt32(1.5 * KitText::TextHeight(c->EditNumC()->EF(), c->EditNumC()->EF()->font()));
        QCOMPARE(c->EditNumC()->size(), QSize(width + 10, boxHeight + 10));
        QCOMPARE(c->EditNumC()->EF()->pos(), QPoint(5, 5));

        const CombiLayout::Arrangement now = arrangementOf(c.get(), arrows);
        QCOMPARE(now.caption.x(), captionLeft);
        QCOMPARE(now.field.x(), fieldLeft);
        QCOMPARE(now.arrows.x(), arrowsLeft);
        QCOMPARE(now.container.width(), containerWidth);
        const CombiLayout::Parts parts = partsOf(c.get(), arrows);
        // The pure functions must agree with the widget: LR uses the left/right rules, the other
        // two the up/down ones.
        const CombiLayout::Arrangement expected = kind == LR
            ? CombiLayout::disposeLeftRight(before, parts, dispoLeg, dispoArrow, margin)
            : CombiLayout::disposeUpDown(before, parts, dispoLeg, dispoArrow, margin);
        QVERIFY(now == expected);
        // No far edge wrapped round.
        for (QWidget *part : {static_cast<QWidget *>(c->STTextC()), static_cast<QWidget *>(c->EditNumC()), arrows}) {
            QVERIFY(part->geometry().right() >= part->geometry().left());
            QVERIFY(part->geometry().bottom() >= part->geometry().top());
        }
    }

    void bothResizeFormsPlaceAlike_data() { kinds_data(); }
    // The outline colour given to Resize must change drawing only, never where parts go or how big
    // the field is.
    void bothResizeFormsPlaceAlike()
    {
        QFETCH(int, kind);
        auto a = make(kind);
        auto b = make(kind);
        for (CombiEditNumBase *c : {a.get(), b.get()}) {
            c->Open();
            c->SetDispoLeg(1);
            c->SetText(QStringLiteral("Seconds"));
        }
        a->Resize(6, 40);
        b->Resize(6, 40, QColor(255, 0, 0));
        QVERIFY(arrangementOf(a.get(), arrowsOf(a.get(), kind)) == arrangementOf(b.get(), arrowsOf(b.get(), kind)));
        QCOMPARE(a->EditNumC()->size(), b->EditNumC()->size());
    }

    void unknownSideMovesNothing_data() { kinds_data(); }
    // dispoLeg 4 is none of the sides 0 to 3 the rows use (above, left, right, below); Resize then
    // moves nothing but still sizes the field.
    void unknownSideMovesNothing()
    {
        QFETCH(int, kind);
        auto c = make(kind);
        QWidget *arrows = arrowsOf(c.get(), kind);
        c->Open();
        c->SetDispoLeg(4);
        const CombiLayout::Arrangement before = arrangementOf(c.get(), arrows);
        c->Resize(3, 50);
        QVERIFY(arrangementOf(c.get(), arrows) == before);
        QVERIFY(c->EditNumC()->isVisibleTo(c.get()) && c->STTextC()->isVisibleTo(c.get())
                && arrows->isVisibleTo(c.get()));
        // 60 is the width 50 plus the field's margin of 5 on each side, so the field is resized
        // even though nothing is placed.
        QCOMPARE(c->EditNumC()->size().width(), 60);
    }

    void captionBeforeSetTextKeepsDesignSize()
    {
        // No SetText is called, so the caption keeps the size it has after Open.
        CombiEditNumLR c;
        c.Open();
        c.SetDispoLeg(1);
        c.SetDispoArrow(0);
        c.Resize(3, 51);
        QCOMPARE(c.STTextC()->size(), QSize(100, 22));
        // Worked example: margin 3, caption width 100, margin 3 puts the field at x = 106.
        QCOMPARE(c.EditNumC()->pos().x(), 3 + 100 + 3);
    }

    // SetText after Resize grows the caption but places nothing; layout happens only in Resize.
    void setTextAfterResizeMovesNothing()
    {
        CombiEditNumStd c;
        c.Open();
        c.SetDispoLeg(1);
        c.SetText(QStringLiteral("A"));
        c.Resize(3, 50);
        const CombiLayout::Arrangement before = arrangementOf(&c, c.ArrowUDC());
        const QSize captionBefore = c.STTextC()->size();
        c.SetText(QStringLiteral("A much longer caption"));
        QVERIFY(c.STTextC()->width() > captionBefore.width());
        QVERIFY(arrangementOf(&c, c.ArrowUDC()) == before);
    }

    // One press, one step; the up/down forms then repaint the whole control
    // once, also when the field already stands at its bound.
    void arrowPress_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("paints");

        QTest::newRow("Std up") << int(Std) << true << 5 << "7" << 1 << 1;
        QTest::newRow("Std down") << int(Std) << false << 5 << "3" << 1 << 1;
        // At the bound the value stays 10 and no change signal fires, yet Std and UD still repaint
        // once.
        QTest::newRow("Std up at max") << int(Std) << true << 10 << "10" << 0 << 1;
        QTest::newRow("UD up") << int(UD) << true << 5 << "7" << 1 << 1;
        QTest::newRow("UD down at min") << int(UD) << false << 0 << "0" << 0 << 1;
        // The left/right form never repaints the whole control for a press.
        QTest::newRow("LR right") << int(LR) << true << 5 << "7" << 1 << 0;
        QTest::newRow("LR left") << int(LR) << false << 5 << "3" << 1 << 0;
        QTest::newRow("LR right at max") << int(LR) << true << 10 << "10" << 0 << 0;
    }
    void arrowPress()
    {
        QFETCH(int, kind);
        QFETCH(bool, up);
        QFETCH(int, start);
        QFETCH(QString, text);
        QFETCH(int, events);
        QFETCH(int, paints);

        RecordingUi ui;
        auto c = make(kind);
        c->Open();
        c->SetText(QStringLiteral("Step"));
        // The bounds and step are set after the value, so start 10 is already the maximum and 0
        // the minimum when the arrow is pressed.
        c->Resize(2, 50, QColor(255, 0, 0));
        c->SetValue(start);
        c->SetMinValue(0);
        c->SetMaxValue(10);
        c->SetStep(2);
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.get()));
        // The short wait lets the first paints finish before the counter is installed, so only the
        // press's paints are counted.
        QTest::qWait(20);

        // Installed after showing, so only paints caused by the press are counted.
        FullPaintCounter counter(c.get());
        QSignalSpy changed(c->EditNumC(), &CEditNum::ValueChanged);
        QSignalSpy relayed(c.get(), &CombiEditNumBase::CValueChanged);
        pressArrow(c.get(), kind, up);
        QTest::qWait(20);
        QCOMPARE(c->EditNumC()->EF()->text(), text);
        QCOMPARE(changed.size(), events);
        QCOMPARE(relayed.size(), events);
        QCOMPARE(counter.count, paints);
        // Stepping within or at the bounds must raise no message box.
        QVERIFY(ui.boxes.isEmpty());
    }

    void relayMirrorsTheField_data() { kinds_data(); }
    void relayMirrorsTheField()
    {
        QFETCH(int, kind);
        RecordingUi ui;
        auto c = make(kind);
        c->Open();
        c->Resize(3, 50);
        QSignalSpy changed(c->EditNumC(), &CEditNum::ValueChanged);
        QSignalSpy relayed(c.get(), &CombiEditNumBase::CValueChanged);
        // Values set by code, with or without a format, emit neither the field's nor the control's
        // signal.
        c->SetValue(4);
        c->SetValue(2.5, QStringLiteral("-###.00"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(relayed.size(), 0);
        c->SetValue(1);
        // Trace: "1" becomes "12" and then "123", each one signal; the 'x' adds none. The step of
        // 1 down then gives "122", the third signal.
        QTest::keyClicks(c->EditNumC()->EF(), QStringLiteral("2x3"));
        c->SetStep(1);
        pressArrow(c.get(), kind, false);
        QCOMPARE(c->EditNumC()->EF()->text(), QStringLiteral("122"));
        QCOMPARE(relayed.size(), changed.size());
        QCOMPARE(changed.size(), 3);
        // The control relays each value the field emits, in the same order and with the same
        // number.
        for (int i = 0; i < changed.size(); ++i)
            QCOMPARE(relayed.at(i).at(0).toDouble(), changed.at(i).at(0).toDouble());
        QCOMPARE(relayed.last().at(0).toDouble(), 122.0);
        QCOMPARE(c->GetValue(), 122.0);
    }

    void outline_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("coloured");
        QTest::newRow("Std red, margin 2") << int(Std) << 2 << true;
        QTest::newRow("UD red, margin 2") << int(UD) << 2 << true;
        QTest::newRow("LR red, margin 2") << int(LR) << 2 << true;
        QTest::newRow("Std red, margin 0") << int(Std) << 0 << true;
        QTest::newRow("Std plain") << int(Std) << 2 << false;
        QTest::newRow("LR plain") << int(LR) << 2 << false;
    }
    void outline()
    {
        QFETCH(int, kind);
        QFETCH(int, margin);
        QFETCH(bool, coloured);
        auto c = make(kind);
        c->Open();
        c->SetText(QStringLiteral("Frame"));
        // Only the coloured Resize draws the outline; the plain one is the baseline with no red at
        // all.
        if (coloured)
            c->Resize(margin, 50, QColor(255, 0, 0));
        else
            c->Resize(margin, 50);
        const QImage image = c->grab().toImage();
        const int w = c->width();
        const int h = c->height();
        // A midpoint on every edge must be red exactly when the outline was asked for.
        const bool edges = isRed(image, w / 2, 0) && isRed(image, w / 2, h - 1) && isRed(image, 0, h / 2)
            && isRed(image, w - 1, h / 2);
        QCOMPARE(edges, coloured);
        if (!coloured) {
            // Without an outline the top and bottom rows carry no red anywhere.
            for (int x = 0; x < w; ++x)
                QVERIFY(!isRed(image, x, 0) && !isRed(image, x, h - 1));
            return;
        }
        // One pixel wide.
        const QColor red(255, 0, 0);
        // The pixel one step in from the top and left edges is not red, which shows the line is
        // one pixel wide.
        QVERIFY(ImageChecks::lacks(image, QPoint(w / 2, 1), red));
        QVERIFY(ImageChecks::lacks(image, QPoint(1, h / 2), red));
        // Rounded corners with a margin, square ones without.
        if (margin == 0) {
            QVERIFY(isRed(image, 0, 0));
            QVERIFY(isRed(image, w - 1, h - 1));
        } else {
            QVERIFY(ImageChecks::lacks(image, QPoint(0, 0), red));
            QVERIFY(ImageChecks::lacks(image, QPoint(w - 1, h - 1), red));
        }
    }

    void outlineGoesWithThePlainResize()
    {
        CombiEditNumUD c;
        c.Open();
        c.Resize(2, 50, QColor(255, 0, 0));
        // A plain Resize after a coloured one removes the outline, as the top midpoint shows.
        c.Resize(2, 50);
        const QImage image = c.grab().toImage();
        QVERIFY(!isRed(image, c.width() / 2, 0));
    }

    void styleForwarding()
    {
        CombiEditNumStd c;
        c.Open();
        const auto fieldFont = [&c] { return c.EditNumC()->EF()->font(); };
        const auto captionFont = [&c] { return c.STTextC()->ST()->font(); };

        // One-argument style setters touch only the field; the second argument, when given, is for
        // the caption.
        c.SetTextBold(true);
        QVERIFY(fieldFont().bold());
        QVERIFY(!captionFont().bold());
        c.SetTextBold(false, true);
        QVERIFY(!fieldFont().bold());
        QVERIFY(captionFont().bold());

        c.SetTextItalic(false, true);
        QVERIFY(!fieldFont().italic() && captionFont().italic());
        c.SetTextUnderline(true);
        QVERIFY(fieldFont().underline() && !captionFont().underline());
        c.SetTextUnderline(false, true);
        QVERIFY(!fieldFont().underline() && captionFont().underline());
        // Sizes are applied as pixel sizes: 21 to the field and 13 to the caption.
        c.SetTextSize(21, 13);
        QCOMPARE(fieldFont().pixelSize(), 21);
        QCOMPARE(captionFont().pixelSize(), 13);
        c.SetTextColor(QColor(0, 0, 255), QColor(0, 100, 0));
        QCOMPARE(c.EditNumC()->EF()->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(c.STTextC()->ST()->palette().color(QPalette::WindowText), QColor(0, 100, 0));
        // A single colour changes only the field; the caption keeps the dark green set before.
        c.SetTextColor(QColor(1, 2, 3));
        QCOMPARE(c.STTextC()->ST()->palette().color(QPalette::WindowText), QColor(0, 100, 0));

        TFont big;
        big.Init();
        big.Size = 19;
        big.UnderLine = true;
        TFont small;
        small.Init();
        small.Size = 9;
        // Setting only the field font leaves the caption at the 13 pixels set by SetTextSize.
        c.SetTextFont(big);
        QCOMPARE(fieldFont().pixelSize(), 19);
        QCOMPARE(captionFont().pixelSize(), 13);
        // The second font goes to the caption, so its underline lands there and not on the field.
        c.SetTextFont(small, big);
        QCOMPARE(fieldFont().pixelSize(), 9);
        QCOMPARE(captionFont().pixelSize(), 19);
        QVERIFY(captionFont().underline() && !fieldFont().underline());

        const QSize captionSize = c.STTextC()->size();
        // Making the caption transparent must not resize it.
        c.SetTextTransparent(true);
        QCOMPARE(c.STTextC()->size(), captionSize);
    }

    void lrStyleForwarding()
    {
        CombiEditNumLR c;
        c.Open();
        c.SetTextBold(false, true);
        QVERIFY(!c.EditNumC()->EF()->font().bold());
        QVERIFY(c.STTextC()->ST()->font().bold());
        // After fonts set by family name, the one-argument italic still reaches only the field.
        c.SetTextFont(QStringLiteral("System"), QStringLiteral("System"));
        c.SetTextItalic(true);
        QVERIFY(c.EditNumC()->EF()->font().italic());
        QVERIFY(!c.STTextC()->ST()->font().italic());
    }

    void newFormatFromTheNextStep_data() { kinds_data(); }
    void newFormatFromTheNextStep()
    {
        QFETCH(int, kind);
        RecordingUi ui;
        auto c = make(kind);
        c->Open();
        c->Resize(3, 50);
        // The new format is stored but the shown text keeps "1.5", not "1.500"; it takes effect
        // only at the next step.
        c->SetValue(1.5, QStringLiteral("-###.000"));
        QCOMPARE(c->EditNumC()->EF()->text(), QStringLiteral("1.5"));
        QCOMPARE(c->EditNumC()->AFormat(), QStringLiteral("-###.000"));
        c->SetStep(1.0);
        pressArrow(c.get(), kind, true);
        // Stepping 1.5 by 1.0 gives 2.5, now written with the three decimals of "-###.000".
        QCOMPARE(c->EditNumC()->EF()->text(), QStringLiteral("2.500"));
        QCOMPARE(c->GetValue(), 2.5);
    }

    // In real mode only the Double bound and step count: an Int32 maximum
    // switches the test on against a real maximum of 0, and the step stays 0.
    void realModeIgnoresInt32BoundAndStep()
    {
        RecordingUi ui;
        CombiEditNumLR c;
        c.Open();
        c.Resize(3, 50);
        c.SetValue(2.5);
        c.SetMaxValue(100);
        c.SetStep(5);
        // Trace per the test's comment: the Int32 maximum of 100 enables the bound check against a
        // real maximum of 0, so the step lands on 0.0, shown as ".0".
        pressArrow(&c, LR, true);
        QCOMPARE(c.GetValue(), 0.0);
        QCOMPARE(c.EditNumC()->EF()->text(), QStringLiteral(".0"));
        QVERIFY(ui.boxes.isEmpty());
    }

    void warningsFollowActivation_data() { kinds_data(); }
    void warningsFollowActivation()
    {
        QFETCH(int, kind);
        RecordingUi ui;
        auto c = make(kind);
        c->Open();
        c->Resize(3, 50);
        c->SetValue(1);
        c->SetMaxValue(5);
        // The language is switched after the control is built; warnings keep the first language
        // until Activate.
        KitLanguage::SetCurrent(1);
        // 9 exceeds the maximum 5, so typing it raises a warning box, still in the language it had
        // before.
        c->EditNumC()->EF()->setText(QStringLiteral("9"));
        QVERIFY(ui.boxes.last().text.startsWith(QStringLiteral("The value")));
        c->Activate();
        c->EditNumC()->EF()->setText(QStringLiteral("8"));
        QVERIFY(ui.boxes.last().text.startsWith(QStringLiteral("La valeur")));
        // Activation keeps the field's size from Resize while its font is unchanged.
        QCOMPARE(c->EditNumC()->size().width(), 60);
        QCOMPARE(c->EditNumC()->Margin(), 5);
    }

    // A program puts the field in a grid whose cell gives it 322 pixels and
    // activates it when its window shows, as its header asks: the control
    // keeps the cell's width, its text box keeps the room the caption and
    // arrows leave, wider than at the hint, and no part moves. The lone
    // field, which the combined ones activate first, does the same.
    void activationKeepsTheWidthALayoutGave_data()
    {
        kinds_data();
        // Kind 3 is not a control kind; it selects the lone CEditNum branch below and never
        // reaches make.
        QTest::newRow("field alone") << 3;
    }
    void activationKeepsTheWidthALayoutGave()
    {
        QFETCH(int, kind);
        QWidget window;
        auto *grid = new QGridLayout(&window);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setColumnMinimumWidth(0, 322);
        std::function<void()> activate;
        CEditNum *field = nullptr;
        QWidget *control = nullptr;
        if (kind == 3) {
            auto *alone = new CEditNum;
            alone->Resize(3, 50);
            activate = [alone] { alone->Activate(); };
            field = alone;
            control = alone;
        } else {
            // Released because the grid, once it adds the control, reparents it to the window,
            // which then deletes it.
            CombiEditNumBase *combi = make(kind).release();
            combi->SetText(QStringLiteral("Width (pixels)"));
            combi->Resize(3, 50);
            activate = [combi] { combi->Activate(); };
            field = combi->EditNumC();
            control = combi;
        }
        // Measured before the grid stretches the control, so the later width can be shown to have
        // grown.
        const int boxAtHint = field->EF()->width();
        grid->addWidget(control, 0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // QTRY_COMPARE waits until the layout has applied the 322-pixel column.
        QTRY_COMPARE(control->width(), 322);
        const int box = field->EF()->width();
        QVERIFY(box > boxAtHint);
        // Geometry of every descendant, so any part moved or resized by Activate shows up as a
        // difference.
        const auto places = [control] {
            QList<QRect> parts;
            for (const QWidget *part : control->findChildren<QWidget *>())
                parts << part->geometry();
            return parts;
        };
        const QList<QRect> before = places();

        activate();
        QCOMPARE(control->width(), 322);
        QCOMPARE(field->EF()->width(), box);
        QCOMPARE(places(), before);
        // Waiting lets any queued layout pass run, so a late shrink or move would still be caught.
        QTest::qWait(50);
        QCOMPARE(control->width(), 322);
        QCOMPARE(places(), before);
    }
};

// QTEST_MAIN supplies main with the application object the widget tests need, and the moc include
// after it builds the meta-object code Q_OBJECT needs in this .cpp.
QTEST_MAIN(TestCombi)
#include "tst_combi.moc"
