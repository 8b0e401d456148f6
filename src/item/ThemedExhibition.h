#pragma once

#include <QString>
#include <pugixml.hpp>

#include <optional>

namespace velmora {

class DocumentStore;

// The bonus an item or a set buff gives to all items of certain other sets.
struct ThemedExhibition
{
    QString value;    // "+" followed by the percentage and "%"
    QString sentence; // "Erhöhte Attraktivität für Items, die zu … gehören."
};

// Reads Values/CultureUpgrade/ItemSetUpgrade below an asset; none when absent.
std::optional<ThemedExhibition> themedExhibitionOf(const DocumentStore &docs, pugi::xml_node asset);

// Joins "A, B, C, " into "A, B und C": the split before the last name is made
// at the last comma, and the last name is cut after 40 characters of the tail.
QString joinSetNames(QString joined);

// Removes every character up to U+0020 at both ends.
QString trimControls(const QString &text);

} // namespace velmora
