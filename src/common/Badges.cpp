/*
 * Turns item-index values into a badge picture name or a German rarity text. Both public functions
 * scan a constant table through one shared linear lookup, which gives an empty string for an
 * unknown key.
 */
#include "common/Badges.h"

#include "data/CaseFolding.h"

namespace velmora {

namespace {

struct Pair
{
    const char *key;
    const char *value;
};

constexpr Pair Badges[] = {
    {"410040", "Sorvik"}, {"410041", "Botanica"}, {"410042", "Tarnel"}, {"410071", "Mirabay"}, {"*", "Velmora"},
};

constexpr Pair Rarities[] = {
    {"common", "Gewöhnlich"}, {"uncommon", "Ungewöhnlich"}, {"rare", "Selten"},
    {"epic", "Episch"},       {"legendary", "Legendär"},
};

QString lookup(const Pair *begin, const Pair *end, const QString &key)
{
    for (const Pair *pair = begin; pair != end; ++pair) {
        if (key == QLatin1String(pair->key))
            return QString::fromUtf8(pair->value);
    }
    return {};
}

} // namespace

QString badgeKey(const QString &dlc)
{
    return lookup(std::begin(Badges), std::end(Badges), dlc);
}

QString rarityText(const QString &rarity)
{
    // The table keys are lower case, so the value is folded first: "Epic" finds "epic" and gives
    // "Episch".
    return lookup(std::begin(Rarities), std::end(Rarities), foldAsciiCase(rarity));
}

} // namespace velmora
