#include "common/fonts/FontFamilies.h"

namespace velmora {

// The carried fonts alone: every machine lays the window out with the same
// metrics.
QStringList windowFontFamilies()
{
    return {QStringLiteral("Open Sans")};
}

QFont listFont()
{
    QFont font(QStringList{QStringLiteral("Open Sans Semibold")});
    font.setWeight(semiboldCutWeight());
    return font;
}

// Asked for bold, the semibold cut is drawn with thicker strokes and the
// advance of every letter unchanged.
QFont::Weight semiboldCutWeight()
{
    return QFont::Bold;
}

} // namespace velmora
