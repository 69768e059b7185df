#include "kit/KitLanguage.h"

namespace KitLanguage {

namespace {

// English until the application says otherwise, as its own language starts.
qint32 g_current = 0;
// The last of the three known languages set: what the read texts speak.
qint32 g_phrases = 0;

struct Phrases
{
    const char *increase;
    const char *decrease;
};

// English, French, German, in the order of the language index.
constexpr Phrases kPhrases[] = {
    {"Increase", "Decrease"},
    {"Augmenter", "Diminuer"},
    {"Erhöhen", "Verringern"},
};

} // namespace

qint32 Current()
{
    return g_current;
}

void SetCurrent(qint32 langage)
{
    g_current = langage;
    if (langage >= 0 && langage <= 2)
        g_phrases = langage;
}

QString Text(Phrase phrase)
{
    const Phrases &texts = kPhrases[g_phrases];
    switch (phrase) {
    case Phrase::Increase:
        return QString::fromUtf8(texts.increase);
    case Phrase::Decrease:
        return QString::fromUtf8(texts.decrease);
    }
    return QString();
}

} // namespace KitLanguage
