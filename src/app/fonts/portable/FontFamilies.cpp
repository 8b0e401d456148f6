#include "app/fonts/FontFamilies.h"

namespace velmora {

// The carried fonts alone: every machine lays the window out with the same
// metrics.
QStringList windowFontFamilies()
{
    return {QStringLiteral("Open Sans")};
}

QStringList listFontFamilies()
{
    return {QStringLiteral("Open Sans Semibold")};
}

} // namespace velmora
