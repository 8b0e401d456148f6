#pragma once

#include <QString>

namespace velmora {

// The catalogue name of a good's icon, found by keywords in the good's German
// name ("Trauben-Fruchtbarkeit" gives "icon_grapes"). Keywords match exactly
// and with case; when several match, the last in the keyword table wins.
// Empty when no keyword occurs.
QString goodIconName(const QString &name);

} // namespace velmora
