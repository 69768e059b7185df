// A window of another program with a slider, a knob and a numeric field of the
// installed kit. It ends with 0 when the slider drew its thumb picture and
// reported its value, and says what failed otherwise.
#include "kit/CSliderH.h"
#include "kit/Pictures.h"
#include "kit/RoundButton.h"
#include "numeric/CombiEditNumStd.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <cstdio>

namespace {

// Whether the opaque pixels of `picture` show unchanged somewhere in `shot`.
bool shows(const QImage &shot, const QImage &picture)
{
    for (int y = 0; y + picture.height() <= shot.height(); ++y) {
        for (int x = 0; x + picture.width() <= shot.width(); ++x) {
            bool all = true;
            for (int py = 0; all && py < picture.height(); ++py)
                for (int px = 0; all && px < picture.width(); ++px) {
                    const QRgb p = picture.pixel(px, py);
                    all = qAlpha(p) < 255 || (shot.pixel(x + px, y + py) & 0xFFFFFF) == (p & 0xFFFFFF);
                }
            if (all)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(480, 160);

    auto *slider = new CSliderH(&window);
    slider->move(10, 10);
    slider->Resize(200, 0, 100, QStringLiteral("mm"), 10, 0);
    slider->SetValue(qint32(40));
    double reported = -1;
    QObject::connect(slider, &CSliderH::ValueChanged, [&reported](double value) { reported = value; });

    auto *knob = new RoundButton(&window);
    knob->move(300, 10);
    knob->Resize(64, 3, 0, QStringLiteral("RButtonYingYang"));

    auto *field = new CombiEditNumStd(&window);
    field->move(10, 100);
    field->Open();
    field->SetText(QStringLiteral("Height"));
    field->Resize(3, 50);
    field->SetValue(qint32(7));

    window.show();
    int failures = 0;
    QTimer::singleShot(500, &application, [&] {
        const QPixmap *thumb = Pictures::PointeurDown();
        if (!thumb) {
            std::printf("FAIL: the thumb picture was not found beside the executable\n");
            ++failures;
        } else if (!shows(slider->grab().toImage().convertToFormat(QImage::Format_RGB32),
                          thumb->toImage().convertToFormat(QImage::Format_ARGB32))) {
            std::printf("FAIL: the slider does not show its thumb picture\n");
            ++failures;
        }
        if (reported != 40) {
            std::printf("FAIL: the slider reported %g, not 40\n", reported);
            ++failures;
        }
        if (knob->Phi() != 0 || field->GetValue() != 7) {
            std::printf("FAIL: the knob or the field lost its value\n");
            ++failures;
        }
        application.exit(failures == 0 ? 0 : 1);
    });
    const int code = QApplication::exec();
    if (code == 0)
        std::printf("PASS\n");
    return code;
}
