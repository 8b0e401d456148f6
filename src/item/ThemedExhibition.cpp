#include "item/ThemedExhibition.h"

#include "data/DocumentStore.h"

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

QString joinSetNames(QString joined)
{
    joined.chop(1); // the blank of the final ", "
    const QString head = joined.left(joined.size() - 2);
    const qsizetype comma = head.lastIndexOf(QLatin1Char(',')) + 1; // 1-based, 0 when none
    const QString front = comma > 1 ? joined.left(comma - 1) : QString();
    QString last = trimControls(joined.mid(comma, 40));
    last.chop(1); // the final ","
    return comma == 0 ? last : front + QStringLiteral(" und ") + last;
}

std::optional<ThemedExhibition> themedExhibitionOf(const DocumentStore &docs, pugi::xml_node asset)
{
    const pugi::xpath_node_set sets = DocumentStore::select(asset, "Values/CultureUpgrade/ItemSetUpgrade/Item");
    if (sets.empty())
        return std::nullopt;
    QString joined;
    QString percent;
    for (const pugi::xpath_node &set : sets) {
        joined += docs.TextLookup(DocumentStore::textAt(set.node(), "ItemSet")) + QStringLiteral(", ");
        percent = DocumentStore::textAt(set.node(), "AttractivenessUpgradePercent");
    }
    return ThemedExhibition{QStringLiteral("+") + percent + QLatin1Char('%'),
                            QStringLiteral("Erhöhte Attraktivität für Items, die zu ") + joinSetNames(joined)
                                + QStringLiteral(" gehören.")};
}

} // namespace velmora
