#pragma once

#include "data/Element.h"

#include <QString>

#include <optional>

namespace velmora {

class Catalogue;

// The bonus an item or a set buff gives to all items of certain other sets.
struct ThemedExhibition
{
    QString value;    // "+" followed by the percentage and "%"
    QString sentence; // "Erhöhte Attraktivität für Items, die zu … gehören."
};

// The themed-exhibition bonus of an item or buff asset; none when it has none.
std::optional<ThemedExhibition> themedExhibitionOf(const Catalogue &catalogue, Element asset);

// Set names in a sentence are cut after this many characters; need names after one more.
inline constexpr int SetNameCut = 39;
inline constexpr int NeedNameCut = 40;

// "A, B, C" becomes "A, B und C". The split is made at the last comma before
// the list's last two characters, so a comma inside the last name is taken
// for the separator; the last name is cut after `cut` characters, counted
// from the blank before it.
QString joinWithUnd(const QString &names, int cut);

// Removes every character up to U+0020 at both ends.
QString trimControls(const QString &text);

} // namespace velmora
