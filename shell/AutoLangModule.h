#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The automatic interface language: whether the language follows the
// system's, the system's language as an index, and the filling of the
// preferences dialog's language list.
namespace AutoLangModule {

// The interface language follows the system's.
extern bool Automatic;
// The index that GetAutomaticLangage found last.
extern qint32 AutoLangage;

// The system's language index as text, looked up under the key
// "AutoLangModule.kAutoLangage" in the resources' language table for the
// system locale's language; "" when the table or the entry is missing.
QString kAutoLangage();

// The system's language index; sets Automatic.
qint32 GetAutomaticLangage();

// Refills the preferences dialog's language list (Automatic, English, French,
// German) and selects the row of the current choice.
void SetPrefsLangage();

// The value under a key for a language code in the text of a language table:
// lines "key[code]=value"; blank lines and lines starting with "#" are skipped.
QString LookUp(const QString &tableText, const QString &key, const QString &languageCode);

// The locale taken as the system's; tests set one, std::nullopt goes back to QLocale::system().
QLocale SystemLocale();
void setSystemLocaleForTests(std::optional<QLocale> locale);

} // namespace AutoLangModule
