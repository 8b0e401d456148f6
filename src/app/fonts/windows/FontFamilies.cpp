#include "app/fonts/FontFamilies.h"

namespace velmora {

// Windows draws its own Segoe UI; where it is missing (Wine has none) the
// carried Open Sans takes its place.
QStringList windowFontFamilies()
{
    return {QStringLiteral("Segoe UI"), QStringLiteral("Open Sans")};
}

QStringList listFontFamilies()
{
    return {QStringLiteral("Segoe UI Semibold"), QStringLiteral("Open Sans Semibold")};
}

} // namespace velmora
