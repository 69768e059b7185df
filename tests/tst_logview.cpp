// The main window's log as a user handles it with the mouse: a press on
// selected text never drags the text away but starts a new selection, while
// Shift+click, double-click and copying behave as in any text view.
#include "shell/EditCommands.h"
#include "showcase/LogView.h"

#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kLines = 40;

// The log, telling when its selection is taken away as data: at a drag's
// start, or for the clipboard.
class WatchedLog : public LogView
{
public:
    using LogView::LogView;
    mutable bool dataTaken = false;

protected:
    QMimeData *createMimeDataFromSelection() const override
    {
        dataTaken = true;
        return LogView::createMimeDataFromSelection();
    }
};

// A shown window with the log at the size the main window gives it, filled
// with more lines than it shows.
struct Fixture
{
    QWidget window;
    WatchedLog *log = nullptr;

    Fixture()
    {
        log = new WatchedLog(&window);
        log->setGeometry(20, 20, 265, 182);
        log->setReadOnly(true);
        log->setLineWrapMode(QPlainTextEdit::NoWrap);
        QStringList lines;
        for (int i = 0; i < kLines; ++i)
            lines << QStringLiteral("SliderH%1 = %2.25 some words").arg(i).arg(i * 7);
        log->setPlainText(lines.join(u'\n'));
        window.resize(400, 400);
        window.show();
    }

    QWidget *view() const { return log->viewport(); }

    // Where a point of the log's viewport is in its window, for the window's
    // own event road (which also keeps sending the moves to the pressed view
    // once the mouse has left it).
    QPoint inWindow(const QPoint &inView) const { return view()->mapTo(&window, inView); }

    // The given line of those shown, counted from the top one.
    QTextBlock shownLine(int line) const
    {
        return log->document()->findBlockByNumber(log->cursorForPosition(QPoint(0, 0)).blockNumber() + line);
    }

    // The middle of the given line shown, `x` pixels from the view's left edge.
    QPoint onLine(int line, int x) const
    {
        return QPoint(x, log->cursorRect(QTextCursor(shownLine(line))).center().y());
    }

    int lineHeight() const { return log->cursorRect(QTextCursor(log->document())).height(); }

    int positionAt(const QPoint &inView) const { return log->cursorForPosition(inView).position(); }

    void press(const QPoint &inView, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(window.windowHandle(), button, keys, inWindow(inView));
    }
    void release(const QPoint &inView, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseRelease(window.windowHandle(), button, keys, inWindow(inView));
    }
    // Slowly, two pixels a step, as a hand does.
    void moveWithButton(const QPoint &from, const QPoint &to)
    {
        const QPoint distance = to - from;
        const int steps = std::max(std::abs(distance.x()), std::abs(distance.y())) / 2;
        for (int step = 1; step <= steps; ++step) {
            const QPoint at = from + distance * step / steps;
            // The view's auto-scroll reads the pointer's place on the screen.
            QCursor::setPos(view()->mapToGlobal(at));
            QTest::mouseMove(window.windowHandle(), inWindow(at));
        }
    }
    void selectWithMouse(const QPoint &from, const QPoint &to)
    {
        press(from);
        moveWithButton(from, to);
        release(to);
    }
};

} // namespace

class TestLogView : public QObject
{
    Q_OBJECT

private slots:
    void pressOnTheSelectionStartsANewOne_data()
    {
        QTest::addColumn<QPoint>("offset");
        // Near the left edge, where a move outwards leaves the view at once.
        QTest::newRow("click without moving") << QPoint(0, 0);
        QTest::newRow("along the line") << QPoint(60, 0);
        QTest::newRow("down two lines") << QPoint(20, 2);
        QTest::newRow("out past the left edge") << QPoint(-20, 0);
        QTest::newRow("out past the top edge") << QPoint(10, -4);
        QTest::newRow("out past the bottom edge") << QPoint(10, 14);
    }

    // `offset` counts pixels across and lines down from the press.
    void pressOnTheSelectionStartsANewOne()
    {
        QFETCH(QPoint, offset);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.log->selectAll();
        const QPoint pressAt = f.onLine(1, 5);
        const QPoint releaseAt = pressAt + QPoint(offset.x(), offset.y() * f.lineHeight());
        const int anchor = f.positionAt(pressAt);
        const int end = f.positionAt(releaseAt);

        f.press(pressAt);
        f.moveWithButton(pressAt, releaseAt);
        // Nothing but a drag takes the text while the button is down.
        QVERIFY2(!f.log->dataTaken, "the press on the selection started a drag");
        QCOMPARE(f.log->textCursor().anchor(), anchor);
        QCOMPARE(f.log->textCursor().position(), end);
        f.release(releaseAt);

        // The release ends the selection: the view stops scrolling after the
        // mouse and the selection stays as it was let go.
        const int scrolled = f.log->verticalScrollBar()->value();
        QTest::qWait(300);
        QCOMPARE(f.log->verticalScrollBar()->value(), scrolled);
        QCOMPARE(f.log->textCursor().anchor(), anchor);
        QCOMPARE(f.log->textCursor().position(), end);
        QCOMPARE(f.log->textCursor().hasSelection(), anchor != end);
    }

    // Setting the cursor of a plain text view does not scroll it: the press
    // lands on the line under the mouse even when the old selection ended far
    // below the lines shown.
    void pressKeepsTheViewWhereItIs()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.log->selectAll();
        f.log->verticalScrollBar()->setValue(0);
        const QPoint pressAt = f.onLine(2, 30);
        const int at = f.positionAt(pressAt);

        f.press(pressAt);
        f.release(pressAt);
        QCOMPARE(f.log->verticalScrollBar()->value(), 0);
        QVERIFY(!f.log->textCursor().hasSelection());
        QCOMPARE(f.log->textCursor().position(), at);
    }

    void pressesThatKeepTheSelection_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<bool>("extends");
        QTest::newRow("shift+click extends it") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        // The context menu copies what is selected.
        QTest::newRow("right button") << Qt::RightButton << Qt::KeyboardModifiers() << false;
    }

    void pressesThatKeepTheSelection()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(bool, extends);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.log->setContextMenuPolicy(Qt::NoContextMenu);
        const QPoint from = f.onLine(1, 20);
        const QPoint to = f.onLine(2, 60);
        f.selectWithMouse(from, to);
        const QTextCursor before = f.log->textCursor();
        QVERIFY(before.hasSelection());

        const QPoint clickAt = f.onLine(4, 40);
        f.press(clickAt, button, keys);
        f.release(clickAt, button, keys);
        QCOMPARE(f.log->textCursor().anchor(), before.anchor());
        QCOMPARE(f.log->textCursor().position(), extends ? f.positionAt(clickAt) : before.position());
    }

    void doubleClickOnTheSelectionSelectsAWord()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.log->selectAll();
        // On "words" of the third line shown.
        QTextCursor word(f.shownLine(2));
        const int start = word.block().text().indexOf(QStringLiteral("words"));
        word.setPosition(word.block().position() + start + 2);
        const QPoint at = f.log->cursorRect(word).center();

        QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, {}, f.inWindow(at));
        QCOMPARE(f.log->textCursor().selectedText(), QStringLiteral("words"));
    }

    void copyTakesTheNewSelection_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Ctrl+C") << false;
        QTest::newRow("Edit > Copy") << true;
    }

    void copyTakesTheNewSelection()
    {
        QFETCH(bool, fromMenu);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.log->setFocus();
        f.log->selectAll();
        QGuiApplication::clipboard()->clear();
        const QPoint from = f.onLine(1, 5);
        QTextCursor lineEnd(f.shownLine(1));
        lineEnd.movePosition(QTextCursor::EndOfBlock);
        const QPoint to(f.log->cursorRect(lineEnd).center().x() + 10, from.y());
        f.selectWithMouse(from, to);
        QCOMPARE(f.log->textCursor().selectedText(), lineEnd.block().text());

        if (fromMenu) {
            QWidget *target = EditCommands::textWidget(f.log);
            QCOMPARE(target, f.log);
            QVERIFY(EditCommands::act(target, EditCommands::Command::Copy));
        } else {
            QTest::keyClick(f.log, Qt::Key_C, Qt::ControlModifier);
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), lineEnd.block().text());
    }
};

QTEST_MAIN(TestLogView)

#include "tst_logview.moc"
