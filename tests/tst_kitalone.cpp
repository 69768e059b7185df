// Built against the control kit alone, without the application: this program
// links only the kit, so a control that still needed the shell would not link.
#include "dates/DlgDate.h"
#include "dates/TCalendar.h"
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/KitColours.h"
#include "kit/KitLanguage.h"
#include "kit/Pictures.h"
#include "kit/RoundButton.h"
#include "kit/STText.h"
#include "kit/STTextO.h"
#include "numeric/CEditNum.h"
#include "numeric/CombiEditNumStd.h"
#include "platform/Date.h"
#include "support/RecordingUi.h"
#include "support/ImageChecks.h"
#include "support/InkContrast.h"
#include "support/ModalDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Whether every opaque pixel of `picture` shows unchanged in `image` at `origin`,
// within the columns [0, width) of the picture.
bool drawnAt(const QImage &image, const QPixmap &picture, QPoint origin, int width)
{
    const QImage expected = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int compared = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < qMin(width, expected.width()); ++x) {
            if (qAlpha(expected.pixel(x, y)) != 255)
                continue;
            if (image.pixel(origin + QPoint(x, y)) != expected.pixel(x, y))
                return false;
            ++compared;
        }
    }
    return compared > 0;
}

} // namespace

class TestKitAlone : public QObject
{
    Q_OBJECT

private slots:
    // The controls read their language below the application: nothing but the
    // kit sets it here.
    void init() { KitLanguage::SetCurrent(0); }
    void cleanup() { KitLanguage::SetCurrent(0); }

    void numericFieldWarnsInFrench()
    {
        RecordingUi ui;
        KitLanguage::SetCurrent(1);
        CEditNum field;
        field.Open();
        field.SetMaxValue(10);
        field.show();
        QTest::keyClicks(field.EF(), QStringLiteral("12"));
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(ui.boxes.first().text, QString::fromUtf8("La valeur (12) est supérieure au maximum permis (10)"));
    }

    // The slider takes its pictures from the build's Resources folder by itself
    // and draws them: the left end of the track shows its picture unchanged.
    void horizontalSliderDrawsItsPictures()
    {
        QVERIFY2(Pictures::LineLeft() && Pictures::LineHorM() && Pictures::LineRight() && Pictures::PointeurUp(),
                 "the slider pictures must be found in the build's Resources folder");
        CSliderH slider;
        // Ruler and value text below the track; the thumb at the far right,
        // away from the left end that is compared.
        slider.Resize(250, 0, 100, QString(), 5, 1);
        slider.SetValue(100);
        slider.show();
        QCOMPARE(slider.LineHor().height(), Pictures::LineHorM()->height());
        const QImage canvas = ImageChecks::canvasImage(slider.Cnvs());
        // The ruler starts 8 pixels in; left of it only the track's end is drawn.
        QVERIFY(drawnAt(canvas, *Pictures::LineLeft(), QPoint(0, 0), 8));
    }

    // Another program's window in the desktop's dark or high-contrast scheme:
    // the kit's texts, rulers and grey outlines read on it, and follow a
    // change of the scheme while the window is open.
    void controlsFollowThePalette()
    {
        const QPalette before = QApplication::palette();
        QWidget window;
        window.resize(520, 420);
        auto *caption = new STText(&window);
        caption->Open();
        caption->SetText(QStringLiteral("Caption"));
        caption->move(10, 10);
        auto *turned = new STTextO(&window);
        turned->SetText(QStringLiteral("Turned text"), 90);
        turned->move(10, 60);
        auto *sliderH = new CSliderH(&window);
        sliderH->Resize(250, 500, 1500, QStringLiteral("$"), 5, 0, KitColours::kOutlineGrey);
        sliderH->SetValue(qint32(1000));
        sliderH->move(60, 10);
        auto *sliderV = new CSliderV(&window);
        sliderV->Resize(250, 0, 400, QStringLiteral("pixels"), 8, 1, KitColours::kOutlineGrey);
        sliderV->SetValue(qint32(200));
        sliderV->move(60, 80);
        auto *field = new CombiEditNumStd(&window);
        field->Open();
        field->SetDispoLeg(3);
        field->SetText(QStringLiteral("Height"));
        field->Resize(3, 50, KitColours::kOutlineGrey);
        field->move(200, 100);
        auto *knob = new RoundButton(&window);
        knob->Open();
        knob->Resize(64, 3, 0, QStringLiteral("RButtonWithArrow"), KitColours::kOutlineGrey);
        knob->move(200, 220);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const QPalette &palette : {InkContrast::darkPalette(), InkContrast::highContrastPalette(), before}) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents();
            const QList<InkContrast::Measure> measures = InkContrast::measure(&window);
            const QString failures = InkContrast::failures(measures);
            QApplication::setPalette(before);
            QVERIFY2(failures.isEmpty(), qPrintable(failures));
            QStringList found;
            for (const InkContrast::Measure &m : measures)
                found.append(m.what);
            const QString all = found.join(u'\n');
            for (const char *part : {"STText/ST text \"Caption\"", "STTextO text \"Turned text\"",
                                     "CSliderH/Cnvs text \"1000 $\"", "CSliderH ruler", "CSliderH outline",
                                     "CSliderV/Cnvs text \"200 pixels\"", "CSliderV ruler", "CSliderV outline",
                                     "STTextC/ST text \"Height\"", "CombiEditNumStd outline",
                                     "RoundButton outline"})
                QVERIFY2(all.contains(QString::fromUtf8(part)), qPrintable(QString::fromUtf8(part) + u'\n' + all));
        }
    }

    // An outline keeps its grey wherever the grey shows (3 : 1) and comes
    // nearer the window's text colour only where it would not; black is the
    // ordinary line, and the owner's other colours stay.
    void outlineColourOnAPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("given");
        QTest::addColumn<bool>("kept");
        const QColor grey = KitColours::kOutlineGrey;
        QTest::newRow("grey on light") << QColor(0xEF, 0xEF, 0xEF) << QColor(0, 0, 0) << grey << true;
        QTest::newRow("grey on dark") << QColor(0x22, 0x20, 0x20) << QColor(255, 255, 255) << grey << true;
        QTest::newRow("grey on black") << QColor(0, 0, 0) << QColor(255, 255, 255) << grey << true;
        QTest::newRow("grey on mid grey") << QColor(0x70, 0x70, 0x70) << QColor(255, 255, 255) << grey << false;
        QTest::newRow("light grey on white") << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(0xC0, 0xC0, 0xC0)
                                            << false;
        QTest::newRow("blue on dark") << QColor(0x22, 0x20, 0x20) << QColor(255, 255, 255) << QColor(0, 0, 255)
                                     << true;
        QTest::newRow("black on dark") << QColor(0x22, 0x20, 0x20) << QColor(255, 255, 255) << QColor(0, 0, 0)
                                      << false;
    }
    void outlineColourOnAPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(QColor, given);
        QFETCH(bool, kept);
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        const QColor drawn = KitColours::outline(given, palette);
        QCOMPARE(drawn == given, kept);
        if (!kept)
            QVERIFY(KitColours::contrast(drawn, window) >= KitColours::kMarkContrast);
    }

    // A text colour of the program's own reads wherever it lands: kept where it
    // reads (4.5 : 1), otherwise the same hue lightened or darkened just as far
    // as it must.
    void readableTextKeepsItsHue_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("given");
        QTest::addColumn<bool>("kept");
        QTest::newRow("blue on light") << QColor(0xEF, 0xEF, 0xEF) << QColor(0, 0, 255) << true;
        QTest::newRow("blue on white") << QColor(255, 255, 255) << QColor(0, 0, 255) << true;
        QTest::newRow("blue on dark") << QColor(0x31, 0x31, 0x31) << QColor(0, 0, 255) << false;
        QTest::newRow("blue on black") << QColor(0, 0, 0) << QColor(0, 0, 255) << false;
        QTest::newRow("red on dark") << QColor(0x31, 0x31, 0x31) << QColor(255, 0, 0) << false;
        QTest::newRow("yellow on white") << QColor(255, 255, 255) << QColor(255, 255, 0) << false;
        QTest::newRow("orange on light grey") << QColor(0xD0, 0xD0, 0xD0) << QColor(255, 0x80, 0) << false;
        QTest::newRow("white on black") << QColor(0, 0, 0) << QColor(255, 255, 255) << true;
    }
    void readableTextKeepsItsHue()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, given);
        QFETCH(bool, kept);
        const QColor drawn = KitColours::readableText(given, background);
        QCOMPARE(drawn == given, kept);
        QVERIFY2(KitColours::contrast(drawn, background) >= KitColours::kTextContrast, qPrintable(drawn.name()));
        if (kept)
            return;
        // The hue stays, give or take the rounding of a channel.
        QVERIFY2(qAbs(drawn.hsvHue() - given.hsvHue()) <= 2 || given.hsvHue() < 0, qPrintable(drawn.name()));
        // Just as far as it must: half-way back toward the design it would no
        // longer read (the steps are finer than that).
        const QColor halfWay((drawn.red() + given.red()) / 2, (drawn.green() + given.green()) / 2,
                             (drawn.blue() + given.blue()) / 2);
        if (halfWay != drawn)
            QVERIFY2(KitColours::contrast(halfWay, background) < KitColours::kTextContrast, qPrintable(drawn.name()));
    }

    // A label's colour of the program's own follows the window colour it lands
    // on, also when the palette changes later, and is exactly the design again
    // on a light window.
    void labelColourStaysReadable()
    {
        QWidget window;
        auto *blue = new STText(&window);
        blue->Open();
        blue->SetTextColor(QColor(0, 0, 255));
        blue->SetText(QStringLiteral("blue"));
        QCOMPARE(blue->ST()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QPalette dark = window.palette();
        dark.setColor(QPalette::Window, QColor(0x31, 0x31, 0x31));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        window.setPalette(dark);
        const QColor onDark = blue->ST()->palette().color(QPalette::WindowText);
        QVERIFY2(KitColours::contrast(onDark, QColor(0x31, 0x31, 0x31)) >= KitColours::kTextContrast,
                 qPrintable(onDark.name()));
        QCOMPARE(onDark.hsvHue(), 240);
        // The whole application's palette changes too, under the window's own;
        // it reaches the windows on the screen.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPalette black = QApplication::palette();
        const QPalette before = black;
        black.setColor(QPalette::Window, QColor(0, 0, 0));
        window.setPalette(QPalette());
        QApplication::setPalette(black);
        QCoreApplication::processEvents();
        const QColor onBlack = blue->ST()->palette().color(QPalette::WindowText);
        QApplication::setPalette(before);
        QCoreApplication::processEvents();
        QVERIFY2(KitColours::contrast(onBlack, QColor(0, 0, 0)) >= KitColours::kTextContrast,
                 qPrintable(onBlack.name()));
        QCOMPARE(blue->ST()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Another colour replaces the first; black hands the text back to the palette.
        blue->SetTextColor(QColor(0x80, 0x00, 0x80));
        QCOMPARE(blue->ST()->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
        blue->SetTextColor(QColor(0, 0, 0));
        window.setPalette(dark);
        QCOMPARE(blue->ST()->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));
    }

    // A label's black follows the palette its window inherits, also when the
    // palette changes later; a colour of the owner's own stays.
    void labelBlackFollowsThePalette()
    {
        QWidget window;
        auto *plain = new STText(&window);
        plain->Open();
        plain->SetText(QStringLiteral("plain"));
        auto *blue = new STText(&window);
        blue->Open();
        blue->SetTextColor(QColor(0, 0, 255));
        blue->SetText(QStringLiteral("blue"));
        QPalette dark = window.palette();
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        window.setPalette(dark);
        QCOMPARE(plain->ST()->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));
        QCOMPARE(blue->ST()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Black given again after a colour takes the label back to the palette.
        blue->SetTextColor(QColor(0, 0, 0));
        QCOMPARE(blue->ST()->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));
    }

    void dateDialogSpeaksFrench()
    {
        RecordingUi ui;
        QVERIFY2(Pictures::IconCopy28x28() && Pictures::IconPasteDisabled28x28(),
                 "the date dialog's pictures must be found in the build's Resources folder");
        KitLanguage::SetCurrent(1);
        DlgDate &dialog = DlgDate::Instance();
        dialog.SetTotalSeconds(Date::secondsOf(QDate(2026, 2, 14), 10, 0, 0));
        QStringList texts;
        bool iconsShown = false;
        ModalDialogs::whenShown(dialog, [&] {
            texts = QStringList{dialog.windowTitle(), dialog.PBCancel()->text(), dialog.STMonth()->text(),
                                dialog.BBCopy()->toolTip(), dialog.TCalendar1()->Headings().join(QString())};
            iconsShown = !dialog.BBCopy()->icon().isNull() && !dialog.BBPaste()->icon().isNull();
            QTest::mouseClick(dialog.PBCancel(), Qt::LeftButton);
        });
        dialog.ShowModal();
        QVERIFY(!dialog.IsOk());
        QCOMPARE(texts, (QStringList{QStringLiteral("Calendrier"), QStringLiteral("Annuler"),
                                     QString::fromUtf8("Février"), QStringLiteral("Copier la date"),
                                     QStringLiteral("DLMMJVS")}));
        QVERIFY(iconsShown);
    }
};

QTEST_MAIN(TestKitAlone)
#include "tst_kitalone.moc"
