// The preferences reader, with the fuzz input as the whole preferences file,
// then the writer and the reader again on what it wrote.
#include "FuzzCheck.h"

#include "dialogs/UpdateModule.h"
#include "support/RecordingUi.h"
#include "shell/App.h"
#include "shell/AutoLangModule.h"
#include "shell/ZizavBasic.h"

#include <QFile>

#include <cmath>

namespace {

struct Settings {
    double longueur = 0.0;
    qint32 unit = 0;
    qint32 langage = 0;
    qint32 orientation = 0;
    bool checkAtStart = false;

    static Settings of(const App &a)
    {
        return {a.Longueur, a.Unit, ZizavBasic::Langage, a.Orientation, UpdateModule::CheckAtStart};
    }
    bool operator==(const Settings &) const = default;
    QString text() const
    {
        return QStringLiteral("length %1, unit %2, language %3, orientation %4, check at start %5")
            .arg(QString::number(longueur, 'g', 17))
            .arg(unit)
            .arg(langage)
            .arg(orientation)
            .arg(checkAtStart);
    }
};

// The values of a first start, before any preferences file is read.
void firstStartValues(App &a)
{
    a.Longueur = 135.0;
    a.Scale = a.Longueur / 500.0;
    a.Unit = 0;
    a.Orientation = 1;
    ZizavBasic::Langage = 0;
    UpdateModule::CheckAtStart = false;
    AutoLangModule::Automatic = false;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void checkLength(const App &a, const QString &when)
{
    FUZZ_CHECK(std::isfinite(a.Longueur) && a.Longueur > 0.0 && std::isfinite(a.Scale) && a.Scale > 0.0,
               QStringLiteral("%1: length %2, scale %3").arg(when, QString::number(a.Longueur, 'g', 17), QString::number(a.Scale, 'g', 17)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::startHeadlessApplication();
    App &a = App::Instance();
    a.PrefFile = FuzzSupport::scratchFolder() + QStringLiteral("/MacPrefsQuorvane.txt");
    // The file version the opening step sets, which the writer writes.
    a.PrefVersion = 3;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    App &a = App::Instance();
    {
        QFile file(a.PrefFile);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), a.PrefFile);
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    RecordingUi ui;
    firstStartValues(a);
    a.ReadPreferences();
    checkLength(a, QStringLiteral("after reading the file"));
    const Settings read = Settings::of(a);

    // What the writer writes, the reader reads back without a message, and
    // writing it again gives the same file.
    FUZZ_CHECK(a.WritePreferences(), QStringLiteral("the writer failed"));
    const QByteArray written = contents(a.PrefFile);
    ui.boxes.clear();
    firstStartValues(a);
    a.ReadPreferences();
    FUZZ_CHECK(ui.boxes.isEmpty(), QStringLiteral("reading back \"%1\" tells \"%2\"").arg(QString::fromUtf8(written), ui.boxes.value(0).text));
    checkLength(a, QStringLiteral("after reading back"));
    Settings again = Settings::of(a);
    FUZZ_CHECK(again.unit == read.unit && again.langage == read.langage && again.orientation == read.orientation
                   && again.checkAtStart == read.checkAtStart,
               QStringLiteral("read %1, read back %2").arg(read.text(), again.text()));
    FUZZ_CHECK(a.WritePreferences(), QStringLiteral("the writer failed"));
    const QByteArray rewritten = contents(a.PrefFile);
    FUZZ_CHECK(rewritten == written, QStringLiteral("wrote \"%1\", then \"%2\"").arg(QString::fromUtf8(written), QString::fromUtf8(rewritten)));
    return 0;
}
