/*
 * Picks an icon name for a good by scanning a constant keyword table from front to back, with no
 * state kept between calls.
 */
#include "set/GoodIcon.h"

#include <QStringView>

namespace velmora {

namespace {

// The views point at string literals, which outlive every call.
struct GoodKeyword
{
    QStringView keyword;
    QStringView picture;
};

// Later entries win: "Kaffee" and "Zucker" together give the sugar cane.
const GoodKeyword GoodKeywords[] = {
    {u"Banane", u"icon_banana"},        {u"Kakao", u"icon_cocoa"},    {u"Kaffee", u"icon_coffee_beans"},
    {u"Baumwoll", u"icon_cotton"},      {u"Tier", u"icon_fur"},       {u"Jagd", u"icon_fur"},
    {u"Getreide", u"icon_cereals"},     {u"Wein", u"icon_grapes"},    {u"Trauben", u"icon_grapes"},
    {u"Hopfen", u"icon_hops"},          {u"Mais", u"icon_corn"},      {u"Austern", u"icon_pearls"},
    {u"Perlen", u"icon_pearls"},        {u"Paprika", u"icon_pepper"}, {u"Kartoffel", u"icon_potatoes"},
    {u"Kautschuk", u"icon_caoutchouc"}, {u"Tabak", u"icon_tobacco"},  {u"Zucker", u"icon_cane_sugar"},
};

} // namespace

QString goodIconName(const QString &name)
{
    QString picture;
    // The loop has no early exit, since stopping at the first hit would let earlier entries win.
    for (const GoodKeyword &entry : GoodKeywords) {
        // A lower-case compound such as "Rotwein" does not match "Wein".
        if (name.contains(entry.keyword, Qt::CaseSensitive))
            picture = entry.picture.toString();
    }
    // Still empty without a match, which showFertilityRow turns into an empty pixmap.
    return picture;
}

} // namespace velmora
