/*
 * Finds the system's interface-language index by reading a language table from the resources
 * folder and looking up one key under the system locale's language code, then fills the
 * preferences dialog's language list. kAutoLangage reads the table and derives the code, then
 * hands both to LookUp. GetAutomaticLangage turns the result into a number and sets Automatic,
 * which SetPrefsLangage reads when it picks the selected row.
 */
#include "shell/AutoLangModule.h"

#include "dialogs/PrefsDlg.h"
#include "platform/FileRef.h"
#include "platform/TextFunctions.h"
#include "platform/TextInputStream.h"
#include "shell/ZizavBasic.h"

#include <QComboBox>

namespace AutoLangModule {

bool Automatic = false;
qint32 AutoLangage = 0;

namespace {

constexpr const char *kKey = "AutoLangModule.kAutoLangage";
constexpr const char *kTableName = "AutoLang.txt";

// Set only by tests; while empty, the real system locale is used.
std::optional<QLocale> g_locale;

} // namespace

QLocale SystemLocale()
{
    return g_locale ? *g_locale : QLocale::system();
}

void setSystemLocaleForTests(std::optional<QLocale> locale)
{
    g_locale = std::move(locale);
}

QString LookUp(const QString &tableText, const QString &key, const QString &languageCode)
{
    if (languageCode.isEmpty())
        return {};
    // For key K and code "fr" a line must begin with "K[fr]="; the first such line wins, and its
    // trimmed remainder is the value.
    const QString wanted = key + u'[' + languageCode + QStringLiteral("]=");
    const QStringList lines = tableText.split(u'\n');
    for (QString line : lines) {
        // Trimming first lets indented entries and indented "#" comment lines be recognized.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed();
    }
    return {};
}

QString kAutoLangage()
{
    // Read anew at every use, as a localized constant would be.
    FileRef table = FileRef::ResourcesFolder().Child(QLatin1String(kTableName));
    const auto stream = TextInputStream::Open(table);
    if (!stream)
        return {};
    QStringList lines;
    while (!stream->AtEnd())
        lines.append(stream->ReadLine());
    const QLocale locale = SystemLocale();
    // "C" and other locales without a language of their own give no code.
    const QString code = locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage
                             ? QString()
                             : QLocale::languageToCode(locale.language());
    return LookUp(lines.join(u'\n'), QLatin1String(kKey), code);
}

qint32 GetAutomaticLangage()
{
    // Automatic is set even when the table or the entry is missing and the text is empty.
    AutoLangage = Fw::toInt32(Fw::Val(kAutoLangage()));
    Automatic = true;
    return AutoLangage;
}

void SetPrefsLangage()
{
    QComboBox *list = PrefsDlg::Instance().PPLangage;
    list->clear();
    list->addItem(ZizavBasic::AutomaticLangage);
    list->addItem(ZizavBasic::EnglishLangage);
    list->addItem(ZizavBasic::FrenchLangage);
    list->addItem(ZizavBasic::GermanLangage);
    // A language outside 0 to 2 has no row of its own: the list then shows none.
    const qint64 row = Automatic ? 0 : qint64(ZizavBasic::Langage) + 1;
    list->setCurrentIndex(row >= 0 && row < list->count() ? int(row) : -1);
}

} // namespace AutoLangModule
