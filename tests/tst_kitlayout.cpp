// Every control of the kit as a Qt programmer lays it out: in a QGridLayout
// beside a label, the window at its smallest size and at one and a half and
// twice its size hint, at the default font and at 18 points. A control that
// a layout grows in a direction draws more there; a grown slider's track,
// clicked at either end the user sees, gives its bounds; no text is cut.
// Qt's own controls of the same kinds pass the same checks.
#include "support/KitPaints.h"
#include "support/TextInk.h"
#include "support/WindowTexts.h"
#include "dates/TCalendar.h"
#include "kit/ArrowLR.h"
#include "kit/ArrowUD.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "kit/TPB.h"
#include "kit/TPUMenu.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumLR.h"
#include "numeric/CombiEditNumStd.h"
#include "numeric/CombiEditNumUD.h"

#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using Make = std::function<QWidget *()>;

// Where a slider's track runs, if the control has one.
enum class Track { None, Across, Down };

template <typename T>
Make make(std::function<void(T *)> setUp)
{
    return [setUp] {
        auto *control = new T;
        setUp(control);
        return control;
    };
}

// How much the widget paints over its window's background in each
// direction: the most pixels it paints in one row, and in one column. (The
// box around what it paints can stay as it was while a part in it widens: a
// wider field under a caption that was the widest part.)
QSize paintedAlong(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    const QRgb background = widget->palette().color(QPalette::Window).rgb();
    QList<int> columns(image.width(), 0);
    int widestRow = 0;
    for (int y = 0; y < image.height(); ++y) {
        int row = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                ++row;
                ++columns[x];
            }
        }
        widestRow = std::max(widestRow, row);
    }
    const int tallestColumn = columns.isEmpty() ? 0 : *std::max_element(columns.cbegin(), columns.cend());
    return {widestRow, tallestColumn};
}

// The two ends of the longest painted run along the track: the track's ends
// as the user sees them (the ruler, the texts and the thumb are shorter).
std::pair<QPoint, QPoint> trackEnds(QWidget *widget, Track track)
{
    const QImage image = widget->grab().toImage();
    const QRgb background = widget->palette().color(QPalette::Window).rgb();
    const bool across = track == Track::Across;
    const int lines = across ? image.height() : image.width();
    const int length = across ? image.width() : image.height();
    const auto at = [across](int line, int along) { return across ? QPoint(along, line) : QPoint(line, along); };
    std::pair<QPoint, QPoint> ends;
    int longest = -1;
    for (int line = 0; line < lines; ++line) {
        int first = -1;
        int last = -1;
        for (int along = 0; along < length; ++along) {
            if (image.pixel(at(line, along)) == background)
                continue;
            if (first < 0)
                first = along;
            last = along;
        }
        if (first >= 0 && last - first > longest) {
            longest = last - first;
            ends = {at(line, first), at(line, last)};
        }
    }
    // The grab counts device pixels; a click counts the widget's own.
    const qreal ratio = image.devicePixelRatio();
    const auto logical = [ratio](const QPoint &p) {
        return QPoint(int(std::floor(p.x() / ratio)), int(std::floor(p.y() / ratio)));
    };
    return {logical(ends.first), logical(ends.second)};
}

// A click at `point` of the control, on whatever part of it lies there, with
// the button that sets a slider to the place clicked: Qt's slider takes the
// one its style names, the kit's the left one.
void clickAt(QWidget *control, const QPoint &point)
{
    Qt::MouseButton button = Qt::LeftButton;
    if (qobject_cast<QAbstractSlider *>(control)) {
        const int buttons = control->style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, nullptr, control);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
            if (buttons & b) {
                button = b;
                break;
            }
        }
    }
    QWidget *target = control->childAt(point);
    if (!target)
        target = control;
    QTest::mouseClick(target, button, {}, target->mapFrom(control, point));
}

// Every text of the window that its control, or any control around it, cuts.
QStringList cutTexts(QWidget *window)
{
    QStringList faults = WindowTexts::clippedTexts(window);
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window))
            continue;
        for (const TextInk::DrawnText &drawn : TextInk::drawnTexts(widget)) {
            const QRect ink = TextInk::inkOf(drawn);
            if (ink.isEmpty())
                continue;
            for (QWidget *outer = widget->parentWidget(); outer && outer != window; outer = outer->parentWidget()) {
                const QRect inOuter(widget->mapTo(outer, ink.topLeft()), ink.size());
                if (!outer->rect().contains(inOuter))
                    faults << QStringLiteral("%1: \"%2\" inks %3,%4 %5x%6, cut by %7 %8x%9")
                                  .arg(WindowTexts::nameOf(widget), drawn.text)
                                  .arg(inOuter.x()).arg(inOuter.y()).arg(inOuter.width()).arg(inOuter.height())
                                  .arg(WindowTexts::nameOf(outer)).arg(outer->width()).arg(outer->height());
            }
        }
    }
    return faults;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Track)

class TestKitLayout : public QObject
{
    Q_OBJECT

private slots:
    void inAGrid_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<Track>("track");
        QTest::addColumn<int>("points");

        const auto combi = [](CombiEditNumBase *c) {
            c->SetText(QStringLiteral("Relative height"));
            c->Resize(3, 50);
            c->SetValue(3.14);
        };
        const QList<std::tuple<const char *, Make, Track>> rows{
            {"CSliderH", make<CSliderH>([](CSliderH *s) { s->Resize(200, 0, 100, QStringLiteral("mm"), 10, 0); }),
             Track::Across},
            {"CSliderH, text below", make<CSliderH>([](CSliderH *s) {
                 s->Resize(150, -50.0, 150.0, QStringLiteral("mm"), 8, 1, QStringLiteral("-###.0"));
             }),
             Track::Across},
            {"CSliderV", make<CSliderV>([](CSliderV *s) { s->Resize(200, 0, 400, QStringLiteral("pixels"), 8, 1); }),
             Track::Down},
            {"CSliderV, text right", make<CSliderV>([](CSliderV *s) {
                 s->Resize(120, 0, 40, QStringLiteral("cm"), 4, 0);
             }),
             Track::Down},
            {"RoundButton, small picture", make<RoundButton>([](RoundButton *k) {
                 k->Resize(32, 0, 90, QStringLiteral("RButtonBlue"), Qt::gray);
             }),
             Track::None},
            {"STText", make<STText>([](STText *l) { l->SetText(QStringLiteral("Height (in pixels)")); }), Track::None},
            {"STTextO", make<STTextO>([](STTextO *l) { l->SetText(QStringLiteral("The horse is jumping"), 90); }),
             Track::None},
            {"TPB", make<TPB>([](TPB *b) { b->SetText(QStringLiteral("A very long button")); }), Track::None},
            {"TPUMenu", make<TPUMenu>([](TPUMenu *m) { m->SetPopup(QStringLiteral("Metres,Feet,Inches"), 0); }),
             Track::None},
            {"ArrowUD", make<ArrowUD>([](ArrowUD *a) { a->Open(); }), Track::None},
            {"ArrowLR", make<ArrowLR>([](ArrowLR *a) { a->Open(); }), Track::None},
            {"CEditNum", make<CEditNum>([](CEditNum *f) {
                 f->Resize(5, 60);
                 f->SetValue(1234.5);
             }),
             Track::None},
            {"CombiEditNumStd", make<CombiEditNumStd>(combi), Track::None},
            {"CombiEditNumUD", make<CombiEditNumUD>(combi), Track::None},
            {"CombiEditNumLR", make<CombiEditNumLR>(combi), Track::None},
            {"CombiEditNumStd, caption left, outlined", make<CombiEditNumStd>([](CombiEditNumStd *c) {
                 c->SetDispoLeg(1);
                 c->SetText(QStringLiteral("Width"));
                 c->Resize(3, 50, Qt::gray);
             }),
             Track::None},
            {"TCalendar", make<TCalendar>([](TCalendar *g) { g->Open(); }), Track::None},
            {"QSlider", make<QSlider>([](QSlider *s) { s->setOrientation(Qt::Horizontal); }), Track::Across},
            {"QSlider, vertical", make<QSlider>([](QSlider *s) { s->setOrientation(Qt::Vertical); }), Track::Down},
            {"QDial", make<QDial>([](QDial *) {}), Track::None},
            {"QDoubleSpinBox", make<QDoubleSpinBox>([](QDoubleSpinBox *f) { f->setValue(3.14); }), Track::None},
            {"QPushButton", make<QPushButton>([](QPushButton *b) { b->setText(QStringLiteral("A very long button")); }),
             Track::None},
            {"QComboBox", make<QComboBox>([](QComboBox *c) {
                 c->addItems({QStringLiteral("Metres"), QStringLiteral("Feet"), QStringLiteral("Inches")});
             }),
             Track::None},
        };
        for (int points : {0, 18}) {
            for (const auto &[name, maker, track] : rows) {
                const QString font = points ? QStringLiteral("%1 pt").arg(points) : QStringLiteral("default font");
                QTest::addRow("%s, %s", name, qPrintable(font)) << maker << track << points;
            }
        }
    }

    void inAGrid()
    {
        QFETCH(Make, make);
        QFETCH(Track, track);
        QFETCH(int, points);
        const QFont designFont = QApplication::font();
        const auto restore = qScopeGuard([&designFont] { QApplication::setFont(designFont); });
        if (points) {
            QFont font = designFont;
            font.setPointSize(points);
            QApplication::setFont(font);
        }

        // The same control alone at its size hint: what it draws there.
        const std::unique_ptr<QWidget> alone(make());
        alone->resize(alone->sizeHint());
        alone->show();
        QVERIFY(QTest::qWaitForWindowExposed(alone.get()));
        const QSize paintedAtHint = paintedAlong(alone.get());
        const QSize hint = alone->sizeHint();

        QWidget window;
        auto *grid = new QGridLayout(&window);
        auto *label = new QLabel(QStringLiteral("Value:"));
        QWidget *control = make();
        label->setBuddy(control);
        grid->addWidget(label, 0, 0);
        grid->addWidget(control, 0, 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QSize windowHint = window.sizeHint();
        const QList<std::pair<QString, QSize>> sizes{{QStringLiteral("smallest"), window.minimumSizeHint()},
                                                     {QStringLiteral("1.5 x hint"), windowHint * 1.5},
                                                     {QStringLiteral("2 x hint"), windowHint * 2}};
        for (const auto &[name, size] : sizes) {
            window.resize(size);
            // The layout's request and the controls' own steps after it.
            QTRY_COMPARE(window.size(), size.expandedTo(window.minimumSize()));
            QApplication::processEvents();
            const QString where = name + QStringLiteral(", ") + sizeText(control->size()) + QStringLiteral(" (hint ")
                                  + sizeText(hint) + u')';

            const QStringList cut = cutTexts(&window);
            QVERIFY2(cut.isEmpty(), qPrintable(where + u'\n' + cut.join(u'\n')));

            // Room a layout gave beyond the hint is room the control draws in.
            const QSize painted = paintedAlong(control);
            if (control->width() > hint.width() + 1)
                QVERIFY2(painted.width() > paintedAtHint.width(),
                         qPrintable(where + QStringLiteral(": grown across, paints %1 pixels a row at most, as at its hint")
                                                .arg(painted.width())));
            if (control->height() > hint.height() + 1)
                QVERIFY2(painted.height() > paintedAtHint.height(),
                         qPrintable(where + QStringLiteral(": grown down, paints %1 pixels a column at most, as at its hint")
                                                .arg(painted.height())));

            // Shorter than its hint, a slider may have no room to set every value.
            if (track == Track::None || (track == Track::Across ? control->width() < hint.width()
                                                                 : control->height() < hint.height()))
                continue;
            const auto [start, end] = trackEnds(control, track);
            const double minimum = control->property("minimum").toDouble();
            const double maximum = control->property("maximum").toDouble();
            // Across, the minimum is at the left end; down, at the bottom.
            const QPoint minimumEnd = track == Track::Across ? start : end;
            const QPoint maximumEnd = track == Track::Across ? end : start;
            clickAt(control, minimumEnd);
            QTRY_VERIFY2(control->property("value").toDouble() == minimum,
                         qPrintable(where + QStringLiteral(": clicked at %1,%2, holds %3")
                                                .arg(minimumEnd.x()).arg(minimumEnd.y())
                                                .arg(control->property("value").toDouble())));
            clickAt(control, maximumEnd);
            QTRY_VERIFY2(control->property("value").toDouble() == maximum,
                         qPrintable(where + QStringLiteral(": clicked at %1,%2, holds %3")
                                                .arg(maximumEnd.x()).arg(maximumEnd.y())
                                                .arg(control->property("value").toDouble())));
        }
    }

    // A layout that lengthens or shortens the track moves the thumb to the
    // value's new place and never changes the value, nor reports one.
    void growingKeepsTheValue_data()
    {
        QTest::addColumn<Make>("make");
        QTest::addColumn<double>("value");
        QTest::newRow("CSliderH, integer") << make<CSliderH>([](CSliderH *s) {
            s->Resize(200, 0, 100, QString(), 10, 0);
        }) << 33.0;
        QTest::newRow("CSliderV, integer") << make<CSliderV>([](CSliderV *s) {
            s->Resize(200, 0, 400, QString(), 8, 1);
        }) << 150.0;
        QTest::newRow("CSliderH, real") << make<CSliderH>([](CSliderH *s) {
            s->Resize(250, -1000.0, 1000.0, QStringLiteral("mm"), 10, 1, QStringLiteral("-####.0##"));
        }) << 25.5;
        QTest::newRow("CSliderV, real") << make<CSliderV>([](CSliderV *s) {
            s->Resize(300, -1000.0, 1000.0, QStringLiteral("mm"), 10, 0, QStringLiteral("-####.0##"));
        }) << 100.0;
    }
    void growingKeepsTheValue()
    {
        QFETCH(Make, make);
        QFETCH(double, value);
        QWidget window;
        auto *grid = new QGridLayout(&window);
        grid->addWidget(new QLabel(QStringLiteral("Value:")), 0, 0);
        auto *slider = static_cast<CSliderBase *>(make());
        grid->addWidget(slider, 0, 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The value of the thumb's place, as the slider shows and reports it.
        slider->setValue(value);
        KitPaints::grab(*slider);
        const double shown = slider->GetValue();
        QVERIFY(std::abs(shown - value) <= (slider->MaxValue() - slider->MinValue()) / slider->Largeur());
        QSignalSpy reports(slider, &CSliderBase::ValueChanged);
        const QSize hint = window.sizeHint();
        for (const QSize &size : {hint * 2, hint * 3 / 2, hint, hint * 2}) {
            window.resize(size);
            QTRY_COMPARE(window.size(), size);
            QApplication::processEvents();
            KitPaints::grab(*slider);
            QCOMPARE(slider->GetValue(), shown);
            QVERIFY(slider->valueText().startsWith(QString::number(shown)));
        }
        QCOMPARE(reports.count(), 0);
        QVERIFY(slider->Largeur() > slider->trackLength());
        // A press on the longer track reads the value from the place again.
        const QPoint middle = slider->Cnvs()->rect().center();
        QTest::mouseClick(slider->Cnvs(), Qt::LeftButton, {}, middle);
        QTRY_COMPARE(reports.count(), 1);
    }
};

QTEST_MAIN(TestKitLayout)
#include "tst_kitlayout.moc"
