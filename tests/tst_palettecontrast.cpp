// The main window and every dialog read in the desktop's colour scheme: each
// text and mark drawn in a colour the program does not set itself keeps
// enough contrast against what lies around it, in Qt's light palette, a dark
// one and a high-contrast one, and again after the palette changed while the
// program runs. In the light palette the colours are today's.
#include "dates/DlgAskDate.h"
#include "dates/DlgDate.h"
#include "dates/ZizavDate.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/PrefsDlg.h"
#include "dialogs/UpdateDlg.h"
#include "kit/CSliderBase.h"
#include "kit/KitColours.h"
#include "showcase/MW.h"
#include "support/InkContrast.h"
#include "support/ShellFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

using InkContrast::Measure;
using InkContrast::OwnColour;

// The colours the program sets itself that are drawn as given in every
// scheme: the demonstration's magenta and red rotated texts and the month
// grid's grey and red days, which are already below the contrast of text in
// the light scheme whose look stays, and the about box's text area, black on
// its own pale green. The blue texts (the sample text, the about box's links
// and the caption of the year or month choice) are measured as any text.
const QList<OwnColour> kOwnColours{
    {QStringLiteral("STTextO3"), QColor(0xFF, 0x00, 0xFF)},
    {QStringLiteral("STTextO4"), QColor(0xFF, 0x00, 0x00)},
    {QStringLiteral("TCalendar"), QColor(0xC0, 0xC0, 0xC0)},
    {QStringLiteral("TCalendar"), QColor(0xFF, 0x00, 0x00)},
    {QStringLiteral("EFAbout"), QColor(0x00, 0x00, 0x00)},
};

// The texts the program colours blue itself, which keep that blue where it
// reads and move toward readable where it does not.
const QRegularExpression kOwnBlueTexts(QStringLiteral("(/STText1/ST|^DlgAskDate/.*/STTextC/ST) text \""));

// The about box's links, whose pixels the measure does not find reliably
// under their underline: their colour is read from the palette they draw
// with, against the window they land on.
QList<QLabel *> aboutLinks()
{
    return {AboutDlg::Instance().STURL, AboutDlg::Instance().STmailName};
}

QList<QWidget *> windows()
{
    return {&MW::Instance(), &DlgDate::Instance(), &DlgAskDate::Instance(), &PrefsDlg::Instance(),
            &AboutDlg::Instance(), &UpdateDlg::Instance()};
}

QList<Measure> measureAll()
{
    QList<OwnColour> own = kOwnColours;
    for (const QLabel *link : aboutLinks())
        own.append({link->objectName(), link->palette().color(QPalette::WindowText)});
    QList<Measure> all;
    for (QWidget *window : windows())
        all.append(InkContrast::measure(window, own));
    return all;
}

} // namespace

class TestPaletteContrast : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    QPalette m_light;
    // The first run's measures in each palette, for the run after the live changes.
    QMap<QString, QList<Measure>> m_firstRun;

    QPalette paletteNamed(const QString &name) const
    {
        if (name == QLatin1String("dark"))
            return InkContrast::darkPalette();
        if (name == QLatin1String("high contrast"))
            return InkContrast::highContrastPalette();
        return m_light;
    }

private slots:
    void initTestCase()
    {
        m_fixture = ShellFixture::withApplicationOpen();
        // The palette Qt gives a program when nobody chooses one.
        m_light = QApplication::palette();
        MW::Instance().show();
        DlgDate &date = DlgDate::Instance();
        date.SetTotalSeconds(3'000'000'000.0);
        date.show();
        ZizavDate::SetLangageDate();
        DlgAskDate &ask = DlgAskDate::Instance();
        ask.SetChoix(0);
        ask.SetYear(2010);
        ask.show();
        PrefsDlg::Instance().show();
        AboutDlg::Instance().show();
        UpdateDlg::Instance().show();
        // The controls' first values reach the log after their first paints;
        // the windows are measured once they show them.
        QTRY_VERIFY(MW::Instance().TextArea1->toPlainText().contains(QStringLiteral("RoundButton1 = ")));
        QTest::qWait(100);
    }

    void cleanupTestCase()
    {
        QApplication::setPalette(m_light);
        for (QWidget *window : windows())
            window->hide();
        m_fixture.reset();
    }

    // Qt's light palette writes the ordinary text in black on a light window,
    // the colours the controls always drew in; so in it the program's pixels
    // are today's.
    void lightPaletteIsTodays()
    {
        QCOMPARE(m_light.color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(m_light.color(QPalette::Text), QColor(0, 0, 0));
        QVERIFY(KitColours::luminance(m_light.color(QPalette::Window)) > 0.5);
    }

    void contrastHolds_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("again");
        // In this order: the second round changes the palette of a running
        // program once more and must measure as the first did.
        for (const bool again : {false, true}) {
            for (const char *name : {"light", "dark", "high contrast"})
                QTest::addRow("%s%s", name, again ? ", again" : "") << QString::fromLatin1(name) << again;
        }
    }

    void contrastHolds()
    {
        QFETCH(QString, palette);
        QFETCH(bool, again);
        QApplication::setPalette(paletteNamed(palette));
        QCoreApplication::processEvents();

        const QList<Measure> measures = measureAll();
        qInfo().noquote() << "\n" + InkContrast::table(measures, palette);
        // Every kind of thing the issue names is found and measured.
        const auto measured = [&measures](const QString &part) {
            return std::any_of(measures.cbegin(), measures.cend(),
                               [&part](const Measure &m) { return m.what.contains(part); });
        };
        for (const char *part : {"CSliderH1/Cnvs text \"1000 $\"", "CSliderH2/Cnvs text \"100.0 mm\"",
                                 "CSliderV1/Cnvs text \"200 pixels\"", "CSliderH1 ruler", "CSliderV2 ruler",
                                 "CSliderH1 outline", "STTextO1 text \"The horse is jumping\"",
                                 "STTextO2 text \"Exemple de texte en Javanais\"",
                                 "CombiEditNumStd1/STTextC/ST text \"Hauteur relative (en pixels)\"",
                                 "CombiEditNumUD1/STTextC/ST text \"Height (in pixels)\"",
                                 "CombiEditNumLR1/STTextC/ST text \"Width (pixels)\"", "CombiEditNumStd1 outline",
                                 "RoundButton2/STDegre text", "DlgDate/", "DlgAskDate/", "PrefsDlg/STLangage",
                                 "STText1/ST text",
                                 "AboutDlg/", "UpdateDlg/"})
            QVERIFY2(measured(QString::fromUtf8(part)), part);
        const QString short_ = InkContrast::failures(measures);
        QVERIFY2(short_.isEmpty(), qPrintable(QStringLiteral("\n") + short_));

        // The blue texts are found in every palette, blue as given in the
        // light one and a blue of the same hue elsewhere.
        int blueTexts = 0;
        for (const Measure &m : measures) {
            if (!kOwnBlueTexts.match(m.what).hasMatch())
                continue;
            ++blueTexts;
            if (palette == QLatin1String("light"))
                QVERIFY2(m.drawnIn == QColor(0x00, 0x00, 0xFF), qPrintable(m.what + u' ' + m.drawnIn.name()));
            else
                QVERIFY2(m.drawnIn.hsvHue() == 240, qPrintable(m.what + u' ' + m.drawnIn.name()));
        }
        QCOMPARE(blueTexts, 2);
        for (const QLabel *link : aboutLinks()) {
            const QColor drawn = link->palette().color(QPalette::WindowText);
            const QColor window = link->palette().color(QPalette::Window);
            QCOMPARE(window, QApplication::palette().color(QPalette::Window));
            QVERIFY2(KitColours::contrast(drawn, window) >= KitColours::kTextContrast,
                     qPrintable(link->objectName() + u' ' + drawn.name()));
            if (palette == QLatin1String("light"))
                QCOMPARE(drawn, QColor(0x00, 0x00, 0xFF));
            else
                QCOMPARE(drawn.hsvHue(), 240);
        }

        if (palette == QLatin1String("light")) {
            // Today's colours: the ordinary texts and the rulers in black,
            // the grey outlines in their own grey.
            for (const Measure &m : measures) {
                const QString control = m.what.section(QStringLiteral(" text \""), 0, 0);
                static const QRegularExpression blackToday(
                    QStringLiteral("( ruler|/STTextO[12]|/Cnvs|/STTextC/ST|/STEditTitle/ST)$"));
                if (blackToday.match(control).hasMatch() && !kOwnBlueTexts.match(m.what).hasMatch())
                    QVERIFY2(m.drawnIn == QColor(0, 0, 0), qPrintable(m.what + u' ' + m.drawnIn.name()));
                if (m.what.endsWith(QLatin1String(" outline")))
                    QVERIFY2(m.drawnIn == QColor(0x7F, 0x7F, 0x7F) || m.drawnIn == QColor(0x77, 0x77, 0x77),
                             qPrintable(m.what + u' ' + m.drawnIn.name()));
            }
        }

        if (!again) {
            m_firstRun.insert(palette, measures);
            return;
        }
        QMap<QString, Measure> first;
        for (const Measure &m : m_firstRun.value(palette))
            first.insert(m.what, m);
        QMap<QString, Measure> second;
        for (const Measure &m : measures)
            second.insert(m.what, m);
        // The update dialog's waiting text comes and goes with its running
        // check; everything else is measured in both rounds, alike.
        QStringList changed;
        for (const QString &what : first.keys() + second.keys()) {
            if ((!first.contains(what) || !second.contains(what))
                && !what.startsWith(QLatin1String("UpdateDlg/STProgramIsUpdate")))
                changed.append(what);
        }
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
        for (const Measure &m : measures)
            QVERIFY2(!first.contains(m.what)
                         || (m.ink == first[m.what].ink && m.background == first[m.what].background),
                     qPrintable(m.what));
    }
};

QTEST_MAIN(TestPaletteContrast)
#include "tst_palettecontrast.moc"
