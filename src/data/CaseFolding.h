#pragma once

#include <QString>

namespace velmora {

// Lower-cases the letters A-Z only; umlauts and every other character stay as
// they are. Picture names and rarity values are compared this way.
inline QString foldAsciiCase(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

} // namespace velmora
