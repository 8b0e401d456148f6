#include "data/Catalogue.h"

#include "data/CaseFolding.h"
#include "data/DocumentStore.h"

#include <array>
#include <cstring>

namespace velmora {

namespace {

// The first N attributes of an entry by position in file order, read in one
// pass; a missing one is empty.
template <std::size_t N>
std::array<QString, N> attributesOf(pugi::xml_node entry)
{
    std::array<QString, N> values;
    std::size_t position = 0;
    for (pugi::xml_attribute attribute = entry.first_attribute(); attribute && position < N;
         attribute = attribute.next_attribute())
        values[position++] = QString::fromUtf8(attribute.value());
    return values;
}

Item itemEntryOf(pugi::xml_node entry)
{
    const std::array<QString, ItemAttr::POS + 1> at = attributesOf<ItemAttr::POS + 1>(entry);
    return {at[ItemAttr::GUID], at[ItemAttr::Name],       at[ItemAttr::Rarity], at[ItemAttr::ItemSet],
            at[ItemAttr::DLC],  at[ItemAttr::Allocation], at[ItemAttr::PNG],    at[ItemAttr::POS]};
}

ItemSet setEntryOf(pugi::xml_node entry)
{
    const std::array<QString, SetAttr::SetIcon + 1> at = attributesOf<SetAttr::SetIcon + 1>(entry);
    return {at[SetAttr::GUID],         at[SetAttr::Name],         at[SetAttr::Allocation], at[SetAttr::Buff],
            at[SetAttr::ModerateBuff], at[SetAttr::Colony01Buff], at[SetAttr::SetIcon]};
}

bool isItem(pugi::xml_node node)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), "Item") == 0;
}

// Every Item element below node, in document order.
template <typename Visit>
void forEachItem(pugi::xml_node node, Visit visit)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (isItem(child))
            visit(child);
        forEachItem(child, visit);
    }
}

QString namedAttribute(pugi::xml_node entry, const char *name)
{
    return QString::fromUtf8(entry.attribute(name).value());
}

} // namespace

Catalogue::Catalogue()
    : m_documents(std::make_unique<DocumentStore>())
{}

Catalogue::~Catalogue() = default;
Catalogue::Catalogue(Catalogue &&) noexcept = default;
Catalogue &Catalogue::operator=(Catalogue &&) noexcept = default;

std::optional<LoadError> Catalogue::load(const QString &xmlDir, FileContents known)
{
    if (std::optional<LoadError> error = m_documents->load(xmlDir, std::move(known)))
        return error;
    buildIndexes();
    return std::nullopt;
}

// The lists a view asks for are made once here. The item list of a place
// holds the entries at the top of the index, the pieces of a set and the set
// list of a place every entry of its file, as the index files are read.
void Catalogue::buildIndexes()
{
    const pugi::xml_node itemIndex = m_documents->itemListRoot();
    for (pugi::xml_node child = itemIndex.first_child(); child; child = child.next_sibling()) {
        if (!isItem(child))
            continue;
        const Item item = itemEntryOf(child);
        m_topItems.append(item);
        if (child.attribute("Allocation"))
            m_itemsByAllocation[namedAttribute(child, "Allocation")].append(item);
    }
    // The entries at the top come in the order of m_topItems; a piece among
    // them shares that item's texts instead of a copy of its own.
    qsizetype top = 0;
    forEachItem(itemIndex.root(), [this, itemIndex, &top](pugi::xml_node entry) {
        const bool atTop = entry.parent() == itemIndex;
        const qsizetype index = atTop ? top++ : -1;
        if (entry.attribute("ItemSet"))
            m_itemsBySet[namedAttribute(entry, "ItemSet")].append(atTop ? m_topItems.at(index) : itemEntryOf(entry));
    });
    forEachItem(m_documents->setListRoot().root(), [this](pugi::xml_node entry) {
        if (entry.attribute("Allocation"))
            m_setsByAllocation[namedAttribute(entry, "Allocation")].append(setEntryOf(entry));
    });
    // The lists are complete: the room they kept for growing goes back.
    m_topItems.squeeze();
    for (auto *lists : {&m_itemsByAllocation, &m_itemsBySet})
        for (QList<Item> &items : *lists)
            items.squeeze();
    for (QList<ItemSet> &sets : m_setsByAllocation)
        sets.squeeze();
}

QString Catalogue::text(const QString &guid) const
{
    return m_documents->textLookup(guid);
}

std::optional<QString> Catalogue::textIfAny(const QString &guid) const
{
    if (!m_documents->hasText(guid))
        return std::nullopt;
    return m_documents->textLookup(guid);
}

Element Catalogue::asset(const QString &guid) const
{
    return DocumentStore::element(m_documents->assetLookup(guid));
}

Element Catalogue::setAsset(const QString &guid) const
{
    return DocumentStore::element(m_documents->setAssetLookup(guid));
}

Item Catalogue::item(const QString &guid) const
{
    return itemEntryOf(m_documents->itemEntry(guid));
}

QList<Item> Catalogue::itemsWhoseNameContains(const QString &text) const
{
    const QString wanted = foldForSearch(text);
    QList<Item> matches;
    for (const Item &entry : m_topItems) {
        if (foldForSearch(entry.name).contains(wanted))
            matches.append(entry);
    }
    return matches;
}

QList<Item> Catalogue::itemsOfAllocation(const QString &allocation) const
{
    return m_itemsByAllocation.value(allocation);
}

QList<Item> Catalogue::itemsOfSet(const QString &set) const
{
    return m_itemsBySet.value(set);
}

std::optional<SetOfItem> Catalogue::setOf(const Item &item) const
{
    const Element set = asset(item.guid).find(Field::ItemSet);
    if (!set)
        return std::nullopt;
    const QList<Item> pieces = itemsOfSet(set.text());
    const Item firstPiece = pieces.isEmpty() ? Item{} : pieces.first();
    return SetOfItem{firstPiece, text(firstPiece.set)};
}

SetBuffs Catalogue::buffsOf(const QString &set) const
{
    const Element asset = setAsset(set);
    SetBuffs buffs;
    if (const Element plain = asset.find(Field::SetBuff))
        buffs.plain = plain.text();
    if (asset.has(Field::RegionalBuffs)) {
        buffs.moderate = asset.textOf(Field::ModerateBuff);
        buffs.colony = asset.textOf(Field::ColonyBuff);
    }
    return buffs;
}

QList<ItemSet> Catalogue::setsOfAllocation(const QString &allocation) const
{
    return m_setsByAllocation.value(allocation);
}

} // namespace velmora
