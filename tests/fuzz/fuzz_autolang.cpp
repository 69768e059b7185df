// The automatic-language table reader, with the fuzz input as the table file
// and the system's language chosen by the input too.
#include "FuzzCheck.h"

#include "platform/FileRef.h"
#include "platform/FileRef_p.h"
#include "platform/TextFunctions.h"
#include "shell/AutoLangModule.h"

#include <QFile>
#include <QLocale>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Pointing the resources folder at the scratch folder makes the reader pick up the
    // AutoLang.txt written on each run; this is set once, before any input.
    FileRefHooks::setResourcesFolderForTests(FuzzSupport::scratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // C is in the list so that the check below, that such a locale finds nothing, gets exercised.
    static const QLocale::Language languages[] = {QLocale::English, QLocale::French, QLocale::German, QLocale::C,
                                                  QLocale::Italian, QLocale::Japanese};
    // The language is drawn first, so everything left of the input becomes the table.
    const QLocale::Language language = languages[in.ConsumeIntegralInRange<size_t>(0, std::size(languages) - 1)];
    const std::string table = in.ConsumeRemainingBytesAsString();
    {
        // The inner scope closes the file, flushing the table before the reader runs.
        QFile file(FuzzSupport::scratchFolder() + QStringLiteral("/AutoLang.txt"));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), file.fileName());
        file.write(table.data(), qint64(table.size()));
    }
    AutoLangModule::setSystemLocaleForTests(QLocale(language));

    const QString found = AutoLangModule::kAutoLangage();
    const QString context = QStringLiteral("\"%1\" in a table of %2 bytes").arg(found.left(200)).arg(table.size());
    // One line's value, trimmed, never more than the table holds.
    FUZZ_CHECK(!found.contains(u'\n') && !found.contains(u'\r') && found == found.trimmed(), context);
    FUZZ_CHECK(found.size() <= qsizetype(table.size()), context);
    if (language == QLocale::C)
        FUZZ_CHECK(found.isEmpty(), context);
    if (!found.isEmpty()) {
        // A value found must come from a key naming the language's code; for French the table must
        // hold "AutoLangModule.kAutoLangage[fr]=".
        const QString code = QLocale::languageToCode(language);
        FUZZ_CHECK(QString::fromUtf8(table.data(), qsizetype(table.size())).contains(QStringLiteral("AutoLangModule.kAutoLangage[") + code + QStringLiteral("]=")),
                   context);
    }
    const qint32 index = AutoLangModule::GetAutomaticLangage();
    // GetAutomaticLangage must equal the found text passed through Fw::Val and Fw::toInt32, and
    // AutoLangModule::Automatic must be true afterwards.
    FUZZ_CHECK(index == Fw::toInt32(Fw::Val(found)) && AutoLangModule::Automatic, context);
    return 0;
}
