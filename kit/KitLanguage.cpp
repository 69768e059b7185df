/*
 * Keeps the controls' interface language as a plain index, and serves their screen-reader texts
 * from a fixed table of English, French and German phrases. The index the application sets is
 * stored as given, but the table row only follows it within 0 to 2. Each text is looked up at the
 * moment it is asked for, so a switch is seen at once.
 */
#include "kit/KitLanguage.h"

#include "kit/KitAccessible.h"

namespace KitLanguage {

namespace {

// English until the application says otherwise, as its own language starts.
qint32 g_current = 0;
// The last of the three known languages set: what the read texts speak.
qint32 g_phrases = 0;

// One row of texts per language, one field per Phrase value.
struct Phrases
{
    const char *increase;
    const char *decrease;
    const char *previousMonth;
    const char *nextMonth;
    const char *previousYear;
    const char *nextYear;
    const char *hour;
    const char *minute;
    const char *second;
};

// English, French, German, in the order of the language index.
constexpr Phrases kPhrases[] = {
    {"Increase", "Decrease", "Previous month", "Next month", "Previous year", "Next year", "Hour", "Minute",
     "Second"},
    {"Augmenter", "Diminuer", "Mois précédent", "Mois suivant", "Année précédente", "Année suivante",
     "Heure", "Minute", "Seconde"},
    {"Erhöhen", "Verringern", "Vorheriger Monat", "Nächster Monat", "Vorheriges Jahr", "Nächstes Jahr",
     "Stunde", "Minute", "Sekunde"},
};

} // namespace

qint32 Current()
{
    return g_current;
}

// The value is kept even out of range; only a new known index moves the table. Setting 1 twice
// tells the screen reader once, and setting 0 at start-up tells it nothing, since 0 is already in
// force.
void SetCurrent(qint32 langage)
{
    g_current = langage;
    if (langage < 0 || langage > 2 || langage == g_phrases)
        return;
    g_phrases = langage;
    KitAccessible::tellLanguageNamesChanged();
}

QString Text(Phrase phrase)
{
    // g_phrases only ever holds 0, 1 or 2, so this row always exists.
    const Phrases &texts = kPhrases[g_phrases];
    switch (phrase) {
    case Phrase::Increase:
        return QString::fromUtf8(texts.increase);
    case Phrase::Decrease:
        return QString::fromUtf8(texts.decrease);
    case Phrase::PreviousMonth:
        return QString::fromUtf8(texts.previousMonth);
    case Phrase::NextMonth:
        return QString::fromUtf8(texts.nextMonth);
    case Phrase::PreviousYear:
        return QString::fromUtf8(texts.previousYear);
    case Phrase::NextYear:
        return QString::fromUtf8(texts.nextYear);
    case Phrase::Hour:
        return QString::fromUtf8(texts.hour);
    case Phrase::Minute:
        return QString::fromUtf8(texts.minute);
    case Phrase::Second:
        return QString::fromUtf8(texts.second);
    }
    // Reached only for a value outside the listed phrases, which gets an empty text.
    return QString();
}

} // namespace KitLanguage
