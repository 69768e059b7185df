// The program's text views as a user handles them with the mouse: a press on
// selected text never drags the text away but starts a new selection, while
// Shift+click, double and triple clicks, copying and typing behave as in any
// text view. The views are the log (plain, read-only), the about box's text
// (plain, editable) and the update check's page view (rich, read-only).
#include "support/ShellFixture.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/HTMLViewer.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "platform/TextDragBlocker.h"
#include "shell/EditCommands.h"
#include "showcase/MW.h"

#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int kLines = 40;

enum class Kind { Log, AboutText, PageView };

// What the cases need of a text view, whichever class it is.
class TextView
{
public:
    virtual ~TextView() = default;
    virtual QAbstractScrollArea *widget() = 0;
    virtual QTextCursor cursor() const = 0;
    virtual QTextCursor cursorAt(const QPoint &inView) const = 0;
    virtual QRect rectOf(const QTextCursor &cursor) const = 0;
    virtual QTextDocument *textDocument() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual void selectEverything() = 0;

    // Set when the selection is taken away as data: at a drag's start, or
    // for the clipboard.
    mutable bool dataTaken = false;
};

template <typename Base>
class Watched : public Base, public TextView
{
public:
    explicit Watched(QWidget *parent)
        : Base(parent)
    {
        // One entry a line, as in the log, so that a shown line is a block.
        this->setLineWrapMode(Base::NoWrap);
    }

    QAbstractScrollArea *widget() override { return this; }
    QTextCursor cursor() const override { return this->textCursor(); }
    QTextCursor cursorAt(const QPoint &inView) const override { return this->cursorForPosition(inView); }
    QRect rectOf(const QTextCursor &cursor) const override { return this->cursorRect(cursor); }
    QTextDocument *textDocument() const override { return this->document(); }
    void setText(const QString &text) override { this->setPlainText(text); }
    void selectEverything() override { this->selectAll(); }

protected:
    QMimeData *createMimeDataFromSelection() const override
    {
        dataTaken = true;
        return Base::createMimeDataFromSelection();
    }
};

// The views as the program makes them: the page view brings its blocker
// itself, the plain views are given theirs by the windows that hold them.
TextView *makeView(Kind kind, QWidget *parent)
{
    switch (kind) {
    case Kind::Log:
    case Kind::AboutText: {
        auto *view = new Watched<QPlainTextEdit>(parent);
        view->setReadOnly(kind == Kind::Log);
        TextDragBlocker::install(view);
        return view;
    }
    case Kind::PageView:
        return new Watched<HTMLViewer>(parent);
    }
    return nullptr;
}

// A shown window with the view at the size the main window gives the log,
// filled with more lines than it shows.
struct Fixture
{
    QWidget window;
    TextView *view = nullptr;
    QAbstractScrollArea *area = nullptr;

    explicit Fixture(Kind kind)
    {
        view = makeView(kind, &window);
        area = view->widget();
        area->setGeometry(20, 20, 265, 182);
        QStringList lines;
        for (int i = 0; i < kLines; ++i)
            lines << QStringLiteral("SliderH%1 = %2.25 some words").arg(i).arg(i * 7);
        view->setText(lines.join(u'\n'));
        window.resize(400, 400);
        window.show();
    }

    QWidget *viewport() const { return area->viewport(); }

    // Where a point of the view's viewport is in its window, for the window's
    // own event road (which also keeps sending the moves to the pressed view
    // once the mouse has left it).
    QPoint inWindow(const QPoint &inView) const { return viewport()->mapTo(&window, inView); }

    // The given line of those shown, counted from the top one.
    QTextBlock shownLine(int line) const
    {
        return view->textDocument()->findBlockByNumber(view->cursorAt(QPoint(0, 0)).blockNumber() + line);
    }

    // The middle of the given line shown, `x` pixels from the view's left edge.
    QPoint onLine(int line, int x) const { return QPoint(x, view->rectOf(QTextCursor(shownLine(line))).center().y()); }

    int lineHeight() const { return view->rectOf(QTextCursor(view->textDocument())).height(); }

    int positionAt(const QPoint &inView) const { return view->cursorAt(inView).position(); }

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
            QCursor::setPos(viewport()->mapToGlobal(at));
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

// Each case runs on every kind of view.
void addKindColumn()
{
    QTest::addColumn<Kind>("kind");
}

QByteArray rowName(Kind kind, const char *name)
{
    static const char *const kinds[] = {"log", "about text", "page view"};
    return QByteArray(kinds[static_cast<int>(kind)]) + ": " + name;
}

constexpr Kind kKinds[] = {Kind::Log, Kind::AboutText, Kind::PageView};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestTextDragBlocker : public QObject
{
    Q_OBJECT

private slots:
    void pressOnTheSelectionStartsANewOne_data()
    {
        addKindColumn();
        QTest::addColumn<QPoint>("offset");
        for (const Kind kind : kKinds) {
            // Near the left edge, where a move outwards leaves the view at once.
            QTest::newRow(rowName(kind, "click without moving")) << kind << QPoint(0, 0);
            QTest::newRow(rowName(kind, "along the line")) << kind << QPoint(60, 0);
            QTest::newRow(rowName(kind, "down two lines")) << kind << QPoint(20, 2);
            QTest::newRow(rowName(kind, "out past the left edge")) << kind << QPoint(-20, 0);
            QTest::newRow(rowName(kind, "out past the top edge")) << kind << QPoint(10, -4);
            QTest::newRow(rowName(kind, "out past the bottom edge")) << kind << QPoint(10, 14);
        }
    }

    // `offset` counts pixels across and lines down from the press.
    void pressOnTheSelectionStartsANewOne()
    {
        QFETCH(Kind, kind);
        QFETCH(QPoint, offset);
        Fixture f(kind);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.view->selectEverything();
        const QPoint pressAt = f.onLine(1, 5);
        const QPoint releaseAt = pressAt + QPoint(offset.x(), offset.y() * f.lineHeight());
        const int anchor = f.positionAt(pressAt);
        const int end = f.positionAt(releaseAt);

        f.press(pressAt);
        f.moveWithButton(pressAt, releaseAt);
        // Nothing but a drag takes the text while the button is down.
        QVERIFY2(!f.view->dataTaken, "the press on the selection started a drag");
        QCOMPARE(f.view->cursor().anchor(), anchor);
        QCOMPARE(f.view->cursor().position(), end);
        f.release(releaseAt);

        // The release ends the selection: the view stops scrolling after the
        // mouse and the selection stays as it was let go.
        const int scrolled = f.area->verticalScrollBar()->value();
        QTest::qWait(300);
        QCOMPARE(f.area->verticalScrollBar()->value(), scrolled);
        QCOMPARE(f.view->cursor().anchor(), anchor);
        QCOMPARE(f.view->cursor().position(), end);
        QCOMPARE(f.view->cursor().hasSelection(), anchor != end);
    }

    void pressKeepsTheViewWhereItIs_data()
    {
        addKindColumn();
        for (const Kind kind : kKinds)
            QTest::newRow(rowName(kind, "selection below the lines shown")) << kind;
    }

    // The press lands on the line under the mouse even when the old selection
    // ended far below the lines shown: setting the cursor does not scroll the
    // view away from it.
    void pressKeepsTheViewWhereItIs()
    {
        QFETCH(Kind, kind);
        Fixture f(kind);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.view->selectEverything();
        f.area->verticalScrollBar()->setValue(0);
        const QPoint pressAt = f.onLine(2, 30);
        const int at = f.positionAt(pressAt);

        f.press(pressAt);
        f.release(pressAt);
        QCOMPARE(f.area->verticalScrollBar()->value(), 0);
        QVERIFY(!f.view->cursor().hasSelection());
        QCOMPARE(f.view->cursor().position(), at);
    }

    void pressesThatKeepTheSelection_data()
    {
        addKindColumn();
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<bool>("extends");
        for (const Kind kind : kKinds) {
            QTest::newRow(rowName(kind, "shift+click extends it"))
                << kind << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
            // The context menu copies what is selected.
            QTest::newRow(rowName(kind, "right button")) << kind << Qt::RightButton << Qt::KeyboardModifiers() << false;
        }
    }

    void pressesThatKeepTheSelection()
    {
        QFETCH(Kind, kind);
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(bool, extends);
        Fixture f(kind);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.area->setContextMenuPolicy(Qt::NoContextMenu);
        const QPoint from = f.onLine(1, 20);
        const QPoint to = f.onLine(2, 60);
        f.selectWithMouse(from, to);
        const QTextCursor before = f.view->cursor();
        QVERIFY(before.hasSelection());

        const QPoint clickAt = f.onLine(4, 40);
        f.press(clickAt, button, keys);
        f.release(clickAt, button, keys);
        QCOMPARE(f.view->cursor().anchor(), before.anchor());
        QCOMPARE(f.view->cursor().position(), extends ? f.positionAt(clickAt) : before.position());
    }

    void clicksOnTheSelectionSelectAWordOrALine_data()
    {
        addKindColumn();
        QTest::addColumn<bool>("triple");
        for (const Kind kind : kKinds) {
            QTest::newRow(rowName(kind, "double click: the word")) << kind << false;
            QTest::newRow(rowName(kind, "triple click: the line")) << kind << true;
        }
    }

    void clicksOnTheSelectionSelectAWordOrALine()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, triple);
        Fixture f(kind);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.view->selectEverything();
        // On "words" of the third line shown.
        QTextCursor word(f.shownLine(2));
        const int start = word.block().text().indexOf(QStringLiteral("words"));
        word.setPosition(word.block().position() + start + 2);
        const QPoint at = f.inWindow(f.view->rectOf(word).center());

        QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, {}, at);
        if (triple) {
            QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, at);
            // The whole line with its end.
            QCOMPARE(f.view->cursor().selectedText(), word.block().text() + QChar(QChar::ParagraphSeparator));
        } else {
            QCOMPARE(f.view->cursor().selectedText(), QStringLiteral("words"));
        }
    }

    void copyTakesTheNewSelection_data()
    {
        addKindColumn();
        QTest::addColumn<bool>("fromMenu");
        for (const Kind kind : kKinds) {
            QTest::newRow(rowName(kind, "Ctrl+C")) << kind << false;
            QTest::newRow(rowName(kind, "Edit > Copy")) << kind << true;
        }
    }

    void copyTakesTheNewSelection()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, fromMenu);
        Fixture f(kind);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.area->setFocus();
        f.view->selectEverything();
        QGuiApplication::clipboard()->clear();
        const QPoint from = f.onLine(1, 5);
        QTextCursor lineEnd(f.shownLine(1));
        lineEnd.movePosition(QTextCursor::EndOfBlock);
        const QPoint to(f.view->rectOf(lineEnd).center().x() + 10, from.y());
        f.selectWithMouse(from, to);
        QCOMPARE(f.view->cursor().selectedText(), lineEnd.block().text());

        if (fromMenu) {
            QWidget *target = EditCommands::textWidget(f.area);
            QCOMPARE(target, f.area);
            QVERIFY(EditCommands::act(target, EditCommands::Command::Copy));
        } else {
            QTest::keyClick(f.area, Qt::Key_C, Qt::ControlModifier);
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), lineEnd.block().text());
    }

    // In the about box's editable text a click on the selection puts the
    // caret where it landed, and what is typed goes there.
    void typingGoesWhereTheClickLanded()
    {
        Fixture f(Kind::AboutText);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.area->setFocus();
        f.view->selectEverything();
        const QPoint at = f.onLine(1, 40);
        const int position = f.positionAt(at);
        QString expected = f.view->textDocument()->toPlainText();
        expected.insert(position, QStringLiteral("x7"));

        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, f.inWindow(at));
        QTest::keyClicks(f.area, QStringLiteral("x7"));
        QCOMPARE(f.view->textDocument()->toPlainText(), expected);
    }

    // Every text view in the program's windows carries a blocker, so none of
    // them starts a drag.
    void everyTextViewOfTheProgramHasOne()
    {
        const auto fixture = ShellFixture::withApplicationOpen();
        QStringList views;
        for (QWidget *window : std::initializer_list<QWidget *>{&MW::Instance(), &AboutDlg::Instance(),
                                                                 &PrefsDlg::Instance(), &UpdateDlg::Instance()}) {
            const QList<QAbstractScrollArea *> areas = window->findChildren<QAbstractScrollArea *>();
            for (QAbstractScrollArea *area : areas) {
                if (!qobject_cast<QPlainTextEdit *>(area) && !qobject_cast<QTextEdit *>(area))
                    continue;
                views << area->objectName();
                QVERIFY2(area->findChild<TextDragBlocker *>(QString(), Qt::FindDirectChildrenOnly),
                         qPrintable(area->objectName()));
            }
        }
        for (const char *name : {"TextArea1", "EFAbout", "HTMLViewer1"})
            QVERIFY2(views.contains(QLatin1String(name)), qPrintable(views.join(u' ')));
    }
};

QTEST_MAIN(TestTextDragBlocker)

#include "tst_textdragblocker.moc"
