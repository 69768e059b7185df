/*
 * Builds a fixed-size main window entirely from stock Qt widgets placed at absolute geometry:
 * menus, buttons, spin boxes with captions, a combo box, turned labels, dials, four sliders, a
 * read-only log and a picture. Every slider's valueChanged goes through logValue, which appends
 * one line to the log and scrolls to it. Only SliderH1 and Log are kept in members, so bench_drag
 * can drive the first slider and count the log's lines. All other widgets are owned by the central
 * widget and are not referenced again.
 */
#include "ReferenceWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDial>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

namespace {

// Text turned a quarter, as the showcase's turned labels draw it.
class TurnedLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // The painter is shifted down by the label's height and turned -90 degrees, so text runs
    // bottom to top. The drawing rectangle swaps width and height to fit the turned axes: a 25 x
    // 250 label draws into 250 x 25.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

// Each slider spans 500 to 1500 (1001 values). The parent owns it, so the caller need not delete
// it.
QSlider *slider(Qt::Orientation orientation, const QRect &place, QWidget *parent)
{
    auto *control = new QSlider(orientation, parent);
    control->setRange(500, 1500);
    control->setGeometry(place);
    return control;
}

} // namespace

ReferenceWindow::ReferenceWindow(QWidget *parent)
    : QMainWindow(parent)
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Page Setup..."));
    QMenu *recents = file->addMenu(QStringLiteral("Open recents..."));
    recents->menuAction()->setVisible(false);
    file->addAction(QStringLiteral("Delete recents files entries"));
    file->addSeparator();
    // The Quit action takes the platform's standard quit shortcut and calls QApplication::quit.
    file->addAction(QStringLiteral("Quit"), QKeySequence::Quit, qApp, &QApplication::quit);
    QMenu *edit = menuBar()->addMenu(QStringLiteral("Edit"));
    for (const char *item : {"Undo", "Cut", "Copy", "Paste", "Clear", "Select All"})
        edit->addAction(QLatin1String(item));
    QMenu *help = menuBar()->addMenu(QStringLiteral("Help"));
    for (const char *item : {"About Quorvane...", "Preferences", "Help", "Check update"})
        help->addAction(QLatin1String(item));

    auto *client = new QWidget(this);
    setCentralWidget(client);
    // The menu bar's height is added so that the central widget keeps a 1024 x 768 area below it.
    resize(1024, 768 + menuBar()->sizeHint().height());
    setWindowTitle(QStringLiteral("Reference"));

    (new QPushButton(QStringLiteral("Check update"), client))->setGeometry(20, 14, 123, 20);
    (new QPushButton(QStringLiteral("Exemple très large"), client))->setGeometry(759, 225, 177, 17);
    (new QPushButton(QStringLiteral("Get date"), client))->setGeometry(337, 14, 154, 20);

    // Each spin box gets a caption 60 px to its left and 2 px under its bottom edge.
    // QRect::bottom() is y + height - 1, so the first box {786, 20, 80, 22} puts its caption at
    // (726, 43).
    const QRect fields[] = {{786, 20, 80, 22}, {766, 54, 100, 22}, {766, 116, 100, 22}, {766, 178, 100, 22}};
    for (const QRect &place : fields) {
        auto *field = new QDoubleSpinBox(client);
        field->setRange(5.2, 15.0);
        field->setValue(6.14);
        field->setGeometry(place);
        (new QLabel(QStringLiteral("Hauteur relative (en pixels)"), client))
            ->setGeometry(place.x() - 60, place.bottom() + 2, 170, 18);
    }

    auto *combo = new QComboBox(client);
    combo->addItems({QStringLiteral("Choix"), QStringLiteral("RButtonYingYang"), QStringLiteral("RButtonBlue"),
                     QStringLiteral("RButtonBlueButterfly"), QStringLiteral("RButtonWithArrow"),
                     QStringLiteral("Mythomaniac"), QStringLiteral("Psychopathe")});
    combo->setGeometry(657, 247, 279, 23);

    const int turnedLeft[] = {20, 70, 127, 174};
    for (int left : turnedLeft)
        (new TurnedLabel(QStringLiteral("Texte tourné"), client))->setGeometry(left, 82, 25, 250);
    (new QLabel(QStringLiteral("Un texte"), client))->setGeometry(615, 571, 147, 33);
    (new QLabel(QStringLiteral("Log"), client))->setGeometry(777, 275, 159, 14);

    (new QDial(client))->setGeometry(906, 18, 84, 102);
    (new QDial(client))->setGeometry(920, 646, 84, 102);

    // Only the first horizontal slider is stored. The other three stay local but still log through
    // their own connections.
    SliderH1 = slider(Qt::Horizontal, QRect(548, 634, 300, 48), client);
    QSlider *sliderH2 = slider(Qt::Horizontal, QRect(548, 700, 300, 48), client);
    QSlider *sliderV1 = slider(Qt::Vertical, QRect(88, 438, 48, 300), client);
    QSlider *sliderV2 = slider(Qt::Vertical, QRect(28, 436, 48, 300), client);

    // The log, its title, the popup and the wide button stand where the
    // showcase's opening puts them on the benchmark's screen, so that both logs
    // have the same size: the height of the scroll-bar handle changes what a
    // move costs.
    Log = new QPlainTextEdit(client);
    Log->setGeometry(777, 294, 159, 337);
    QFont logFont = QApplication::font();
    logFont.setPixelSize(12);
    Log->setFont(logFont);
    Log->setReadOnly(true);
    Log->setFrameShape(QFrame::NoFrame);
    // Keeping both scroll bars always on fixes the viewport's size whether or not the text
    // overflows.
    Log->setLineWrapMode(QPlainTextEdit::NoWrap);
    Log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colours = Log->palette();
    colours.setColor(QPalette::Base, QColor(0x0F, 0x3F, 0x00));
    colours.setColor(QPalette::Text, Qt::white);
    Log->setPalette(colours);

    auto *picture = new QLabel(client);
    picture->setGeometry(180, 184, 400, 400);
    // The picture path is relative to the executable's folder. A missing file leaves a null pixmap
    // and an empty label.
    picture->setPixmap(QPixmap(QApplication::applicationDirPath() + QStringLiteral("/../Resources/CanvasSky.jpg")));

    // The window is the connection's context object, so each link ends when the window is
    // destroyed.
    connect(SliderH1, &QSlider::valueChanged, this, [this](int v) { logValue(QStringLiteral("SliderH1 = "), v); });
    connect(sliderH2, &QSlider::valueChanged, this, [this](int v) { logValue(QStringLiteral("SliderH2 = "), v); });
    connect(sliderV1, &QSlider::valueChanged, this, [this](int v) { logValue(QStringLiteral("SliderV1 = "), v); });
    connect(sliderV2, &QSlider::valueChanged, this, [this](int v) { logValue(QStringLiteral("SliderV2 = "), v); });
}

// Writes one block such as "SliderH1 = 742" per value change, then moves the vertical bar to its
// maximum. This keeps the newest line in view wherever the log was scrolled before.
void ReferenceWindow::logValue(const QString &label, int value)
{
    Log->appendPlainText(label + QString::number(value));
    Log->verticalScrollBar()->setValue(Log->verticalScrollBar()->maximum());
}
