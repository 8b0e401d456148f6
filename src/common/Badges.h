#pragma once

#include <QString>

namespace velmora {

// Picture name of the extension badge for a DLC value of the item index;
// empty for an unknown value.
QString badgeKey(const QString &dlc);

// German rarity for a rarity value of the item index (A-Z folded); empty when
// the value is none of the five rarities.
QString rarityText(const QString &rarity);

} // namespace velmora
