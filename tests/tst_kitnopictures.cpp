/*
 * Points the kit's resources folder at an empty temporary folder and turns its built-in pictures
 * off for the whole run, then puts both back at the end. Each slot builds one control with no
 * picture to draw from. It checks that the control's canvas takes its size from the value font,
 * and that ValueChanged reports arrive once the control is grabbed.
 */
#include "kit/CSliderH.h"
#include "kit/CSliderV.h"
#include "kit/Pictures.h"
#include "kit/Pictures_p.h"
#include "kit/RoundButton.h"
#include "kit/UpDownArrows.h"
#include "platform/FileRef.h"
#include "platform/FileRef_p.h"
#include "support/KitPaints.h"
#include "support/SliderChecks.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The kit with an empty resources folder and its own pictures turned off:
// every picture is missing, and the controls must still lay out, follow the
// mouse and report their values.
class TestKitNoPictures : public QObject
{
    Q_OBJECT

private:
    // The empty folder lives as long as the test object, so the folder handed to the hooks exists
    // until cleanupTestCase.
    QTemporaryDir m_empty;

    // The height of the value text: a slider canvas's thin side is this plus one.
    static int textHeight()
    {
        return QFontMetrics(SliderChecks::valueFont()).height();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_empty.isValid());
        FileRefHooks::setResourcesFolderForTests(m_empty.path());
        Pictures::setBuiltInPicturesForTests(false);
        // Both lookups come back empty, so no picture is left before any control is built.
        QVERIFY(!Pictures::LineLeft());
        QVERIFY(!Pictures::RButtonWithArrow());
    }

    void cleanupTestCase()
    {
        FileRefHooks::setResourcesFolderForTests(QString());
        Pictures::setBuiltInPicturesForTests(true);
    }

    void horizontalSlider()
    {
        CSliderH slider;
        QSignalSpy spy(&slider, &CSliderBase::ValueChanged);
        slider.Resize(250, 500, 1500, QStringLiteral("mm"), 5, 0, QColor(0x7F, 0x7F, 0x7F));
        QCOMPARE(slider.Cnvs()->geometry(), QRect(3, 3, 250, textHeight() + 1));
        QVERIFY(slider.Ruler().isNull());
        QVERIFY(slider.LineHor().isNull());
        KitPaints::grab(slider);
        // Only the grab brings the first report, and it holds the minimum, 500.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 500.0);
        QTest::mouseClick(slider.Cnvs(), Qt::LeftButton, {}, QPoint(100, 5));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(slider.Cnvs(), &enter);
        QTest::keyClick(slider.Cnvs(), '+');
        QCOMPARE(slider.Pos(), 150);
        KitPaints::grab(slider);
        // Pos 150 on a 250-pixel track over 500..1500 gives 500 + 150 × 1000 / 250 = 1100.
        QCOMPARE(spy.last().at(0).toDouble(), 1100.0);
    }

    void verticalSlider()
    {
        CSliderV slider;
        QSignalSpy spy(&slider, &CSliderBase::ValueChanged);
        slider.Resize(300, -1000.0, 1000.0, QStringLiteral("mm"), 10, 1, QStringLiteral("-####.0##"),
                      QColor(0x7F, 0x7F, 0x7F));
        QCOMPARE(slider.Cnvs()->geometry(), QRect(3, 3, textHeight() + 1, 300));
        slider.SetValue(100.0);
        KitPaints::grab(slider);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 100.0);
    }

    void rotaryButton()
    {
        RoundButton button;
        button.Open();
        QCOMPARE(button.size(), QSize(127, 135));
        QSignalSpy spy(&button, &RoundButton::ValueChanged);
        button.Resize(64, 3, 30);
        QCOMPARE(button.Cnvs()->geometry(), QRect(3, 28, 66, 66));
        QCOMPARE(button.size(), QSize(91, 97));
        KitPaints::grab(button);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(button.Phi(), 30);
        // One click on the down arrow lowers Phi from 30 to 29, and the next grab reports it as
        // the second value.
        QTest::mouseClick(button.UDRot()->downArrow(), Qt::LeftButton, {},
                          button.UDRot()->downArrow()->rect().center());
        KitPaints::grab(button);
        QCOMPARE(button.Phi(), 29);
        QCOMPARE(spy.count(), 2);
    }
};

QTEST_MAIN(TestKitNoPictures)
#include "tst_kitnopictures.moc"
