// Built against the control kit alone, without the application: this program
// links only the kit, so a control that still needed the shell would not link.
#include "dates/DlgDate.h"
#include "dates/TCalendar.h"
#include "kit/CSliderH.h"
#include "kit/KitLanguage.h"
#include "kit/Pictures.h"
#include "numeric/CEditNum.h"
#include "platform/Date.h"
#include "platform/RecordingUi.h"
#include "support/ImageChecks.h"
#include "support/ModalDialogs.h"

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

    void dateDialogSpeaksFrench()
    {
        RecordingUi ui;
        QVERIFY2(Pictures::IconCopy28x28() && Pictures::IconPasteDisabled28x28(),
                 "the date dialog's pictures must be found in the build's Resources folder");
        KitLanguage::SetCurrent(1);
        DlgDate &dialog = DlgDate::Instance();
        dialog.TotalSeconds = Date::secondsOf(QDate(2026, 2, 14), 10, 0, 0);
        QStringList texts;
        bool iconsShown = false;
        ModalDialogs::whenShown(dialog, [&] {
            texts = QStringList{dialog.windowTitle(), dialog.PBCancel()->text(), dialog.STMonth()->text(),
                                dialog.BBCopy()->toolTip(), dialog.TCalendar1()->Headings().join(QString())};
            iconsShown = !dialog.BBCopy()->icon().isNull() && !dialog.BBPaste()->icon().isNull();
            QTest::mouseClick(dialog.PBCancel(), Qt::LeftButton);
        });
        dialog.ShowModal();
        QVERIFY(!dialog.IsOk);
        QCOMPARE(texts, (QStringList{QStringLiteral("Calendrier"), QStringLiteral("Annuler"),
                                     QString::fromUtf8("Février"), QStringLiteral("Copier la date"),
                                     QStringLiteral("DLMMJVS")}));
        QVERIFY(iconsShown);
    }
};

QTEST_MAIN(TestKitAlone)
#include "tst_kitalone.moc"
