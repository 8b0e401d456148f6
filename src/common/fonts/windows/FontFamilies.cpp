#include "common/fonts/FontFamilies.h"

#include <QFontDatabase>

namespace velmora {

// Windows draws its own Segoe UI; where it is missing (Wine has none) the
// carried Open Sans takes its place.
QStringList windowFontFamilies()
{
    return {QStringLiteral("Segoe UI"), QStringLiteral("Open Sans")};
}

// Segoe UI Semibold drawn bold, as the lists were laid out for; without it,
// the carried cut.
QFont listFont()
{
    const QString segoe = QStringLiteral("Segoe UI Semibold");
    if (QFontDatabase::hasFamily(segoe)) {
        QFont font(QStringList{segoe});
        font.setBold(true);
        return font;
    }
    QFont font(QStringList{QStringLiteral("Open Sans Semibold")});
    font.setWeight(semiboldCutWeight());
    return font;
}

// Windows knows the carried semibold cut as the regular face of a family of
// its own: asked for anything heavier, it thickens the letters once more and
// widens each by a pixel (a 15-pixel "Wüstenspringmaus" grows from 140 to 156
// pixels), and long names no longer fit their rows. Asked for its regular
// weight, it draws the cut as it is.
QFont::Weight semiboldCutWeight()
{
    return QFont::Normal;
}

} // namespace velmora
