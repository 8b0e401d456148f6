/*
 * Builds the value and the German sentence of a themed-exhibition bonus from an asset's set
 * entries. The set names are looked up in the catalogue, joined with commas, and the last comma is
 * then turned into "und".
 */
#include "common/ThemedExhibition.h"

#include "data/Catalogue.h"

namespace velmora {

QString trimControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// For "A, B, C" the front is "A, B,", so comma is 5; the rest " C" is trimmed to "C" and the
// result is "A, B und C". A cut of 39 leaves 38 characters of a last name after its blank, but 39
// of a lone name.
QString joinWithUnd(const QString &names, int cut)
{
    const QString front = names.left(std::max<qsizetype>(0, names.size() - 2));
    const qsizetype comma = front.lastIndexOf(QLatin1Char(',')) + 1; // 1-based, 0 when there is none
    const QString last = trimControls(names.mid(comma, cut));
    return comma == 0 ? last : names.left(comma - 1) + QStringLiteral(" und ") + last;
}

std::optional<ThemedExhibition> themedExhibitionOf(const Catalogue &catalogue, Element asset)
{
    const QList<Element> sets = asset.findAll(Field::ThemedExhibitionSets);
    if (sets.isEmpty())
        return std::nullopt;
    QStringList names;
    QString percent;
    for (const Element &set : sets) {
        names << catalogue.text(set.textOf(Field::ThemedExhibitionSet));
        // Each set overwrites the percentage, so the last one's is shown.
        percent = set.textOf(Field::ThemedExhibitionPercent);
    }
    return ThemedExhibition{QStringLiteral("+") + percent + QLatin1Char('%'),
                            QStringLiteral("Erhöhte Attraktivität für Items, die zu ")
                                + joinWithUnd(names.join(QStringLiteral(", ")), SetNameCut)
                                + QStringLiteral(" gehören.")};
}

} // namespace velmora
