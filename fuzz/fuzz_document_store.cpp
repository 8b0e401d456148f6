// Arbitrary bytes as one of the five data files: the first byte picks the file,
// the rest is its content; the other four come from a small valid fixture.
// They are parsed as a start parses them, in place from the bytes the
// unpacking hands on, not read from disk. What loads is then looked up the
// way the lists and panels look it up: every index, every selection pattern,
// texts and attributes.
#include "data/DocumentStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using velmora::DocumentStore;

namespace {

// Paths the panels select below an item's, a set's or a buff's Asset element.
constexpr const char *AssetPaths[] = {
    "Values/Standard/InfoDescription",
    "Values/Standard/IconFilename",
    "Values/Item/ItemSet",
    "Values/Item/TradePrice",
    "Values/CultureUpgrade/AttractivenessUpgrade",
    "Values/CultureUpgrade/AttractivenessUpgrade/Value",
    "Values/CultureUpgrade/ItemSetUpgrade/Item",
    "Values/ExpeditionAttribute/ExpeditionAttributes/Item",
    "Values/ItemSocketSet/SetBuff",
    "Values/ItemSocketSet/RegionSetBuff/Moderate",
    "Values/ItemSocketSet/RegionSetBuff/Moderate/SetBuff",
    "Values/ItemSocketSet/RegionSetBuff/Colony01/SetBuff",
    "Values/ItemEffect/EffectTargets",
    "Values/ItemEffect/EffectTargets/Item",
    "Values/AttackableUpgrade/MaxHitpointsUpgrade",
    "Values/AttackableUpgrade/MaxHitpointsUpgrade/Value",
    "Values/AttackerUpgrade/BaseDamageUpgrade/Value",
    "Values/AttackerUpgrade/DamageFactor",
    "Values/AttackerUpgrade/HitpointDamage/Item/MinDamageFactor",
    "Values/BuildingUpgrade/MaintenanceUpgrade",
    "Values/BuildingUpgrade/MaintenanceUpgrade/Value",
    "Values/BuildingUpgrade/ResolverUnitCountUpgrade/Value",
    "Values/BuildingUpgrade/ResolverUnitMovementSpeedUpgrade/Value",
    "Values/BuildingUpgrade/WorkforceAmountUpgrade/Value",
    "Values/DivingBellUpgrade",
    "Values/FactoryUpgrade/AddedFertility",
    "Values/FactoryUpgrade/ProductivityUpgrade",
    "Values/FactoryUpgrade/ProductivityUpgrade/Value",
    "Values/IncidentInfectableUpgrade/IncidentIllnessIncreaseUpgrade/Value",
    "Values/PassiveTradeGoodGenUpgrade/GenProbability",
    "Values/ResidenceUpgrade/AdditionalHappiness",
    "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item",
    "Values/ResidenceUpgrade/TaxModifierInPercent",
    "Values/ResidenceUpgrade/WorkforceModifierInPercent",
    "Values/VehicleUpgrade/ForwardSpeedUpgrade/Value",
    "Values/VehicleUpgrade/IgnoreDamageFactorUpgrade/Value",
    "Values/VehicleUpgrade/MaintainanceUpgrade/Value",
    "Values/VisitorHarborUpgrade/SpawnProbabilityFactor/Value",
};
// Paths the panels select below the nodes such a selection gives.
constexpr const char *ChildPaths[] = {
    "ItemSet",
    "AttractivenessUpgradePercent",
    "ProvidedNeed",
    "AmountInPercent",
    "RarityWeightUpgrade",
    "AllocationWeightUpgrade",
    "ScrapAmountLevelUpgrade/Value",
    "Value",
    "Factor",
};
constexpr const char *Allocations[] = {"Zoo", "Botanica", "Museum", "Pavilion"};
// Enough positions to pass the last attribute of both index kinds.
constexpr int AttributePositions = 9;

std::string quotedEquals(const char *attribute, const QString &value)
{
    return std::string("[@") + attribute + "=\"" + value.toStdString() + "\"]";
}

// Texts and GUIDs below a selected node, each looked up as a text GUID too.
void readBelow(const DocumentStore &docs, pugi::xml_node node)
{
    (void)docs.textLookup(DocumentStore::text(node));
    for (const char *child : ChildPaths)
        (void)docs.textLookup(DocumentStore::textAt(node, child));
}

void readAsset(const DocumentStore &docs, pugi::xml_node asset)
{
    for (const char *path : AssetPaths) {
        (void)DocumentStore::textAt(asset, path);
        for (const pugi::xpath_node &found : DocumentStore::select(asset, path))
            readBelow(docs, found.node());
    }
}

// A set as its click shows it: pieces, asset, buffs and their assets.
void readSet(const DocumentStore &docs, const QString &set)
{
    for (const pugi::xpath_node &piece :
         DocumentStore::select(docs.itemListRoot(), "//Item" + quotedEquals("ItemSet", set)))
        (void)DocumentStore::attribute(piece.node(), velmora::ItemAttr::POS);
    const pugi::xml_node asset = docs.setAssetLookup(set);
    readAsset(docs, asset);
    for (const char *buff : {"Values/ItemSocketSet/SetBuff", "Values/ItemSocketSet/RegionSetBuff/Moderate/SetBuff",
                             "Values/ItemSocketSet/RegionSetBuff/Colony01/SetBuff"})
        readAsset(docs, docs.assetLookup(DocumentStore::textAt(asset, buff)));
    (void)docs.textLookup(set);
}

// An item as a click on it shows it: its entry, texts, asset and set.
void readItem(const DocumentStore &docs, pugi::xml_node entry)
{
    QString attributes[AttributePositions];
    for (int position = 0; position < AttributePositions; ++position)
        attributes[position] = DocumentStore::attribute(entry, position);
    const QString &guid = attributes[velmora::ItemAttr::GUID];
    const QString &set = attributes[velmora::ItemAttr::ItemSet];
    (void)docs.itemEntry(guid);
    (void)docs.textLookup(guid);
    (void)docs.textLookup(set);
    readAsset(docs, docs.assetLookup(guid));
    (void)DocumentStore::select(docs.itemListRoot(), "Item" + quotedEquals("ItemSet", set));
    (void)DocumentStore::selectSingle(docs.itemListRoot(), "//Item" + quotedEquals("ItemSet", set));
    readSet(docs, set);
}

void lookUpAsTheWindowDoes(const DocumentStore &docs)
{
    for (const char *allocation : Allocations) {
        const QString keyword = QString::fromLatin1(allocation);
        for (const pugi::xpath_node &set :
             DocumentStore::select(docs.setListRoot(), "//Item" + quotedEquals("Allocation", keyword))) {
            for (int position = 0; position < AttributePositions; ++position)
                (void)DocumentStore::attribute(set.node(), position);
            readSet(docs, DocumentStore::attribute(set.node(), velmora::SetAttr::GUID));
        }
        for (const pugi::xpath_node &item :
             DocumentStore::select(docs.itemListRoot(), "Item" + quotedEquals("Allocation", keyword)))
            readItem(docs, item.node());
    }
    // The search runs over every item's name.
    for (const pugi::xpath_node &item : DocumentStore::select(docs.itemListRoot(), "Item"))
        (void)DocumentStore::attribute(item.node(), velmora::ItemAttr::Name)
            .contains(QLatin1Char('a'), Qt::CaseInsensitive);
    (void)DocumentStore::selectSingle(docs.textRoot(), "//Text[GUID=\"21585\"]/Text");
}

// The fixture's five files in a folder of their own, where a start finds its
// data files; their bytes are handed to the store as the unpacking hands them.
class Fixture
{
public:
    Fixture()
    {
        const QDir from(QStringLiteral(VELMORA_FUZZ_FIXTURE));
        for (int doc = 0; doc < DocumentStore::DocumentCount; ++doc) {
            const QStringList found = from.entryList({QString::fromLatin1(DocumentStore::FileNames[doc])}, QDir::Files);
            QFile file(found.isEmpty() ? QString() : from.filePath(found.first()));
            if (!m_dir.isValid() || found.isEmpty() || !file.open(QIODevice::ReadOnly))
                abortWith("the fixture is incomplete");
            m_paths[doc] = QDir::cleanPath(m_dir.filePath(found.first()));
            m_originals[doc] = file.readAll();
            QFile copy(m_paths[doc]);
            if (!copy.open(QIODevice::WriteOnly) || copy.write(m_originals[doc]) != m_originals[doc].size())
                abortWith("cannot write into the fixture folder");
        }
        DocumentStore docs;
        if (docs.load(folder(), contentsWith(0, m_originals[0])))
            abortWith("the fixture does not load");
    }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    // The five files' bytes with doc's replaced by content.
    velmora::FileContents contentsWith(int doc, const QByteArray &content) const
    {
        velmora::FileContents contents;
        for (int other = 0; other < DocumentStore::DocumentCount; ++other)
            contents.insert(m_paths[other], other == doc ? content : m_originals[other]);
        return contents;
    }

private:
    [[noreturn]] static void abortWith(const char *why)
    {
        std::fprintf(stderr, "fuzz_document_store: %s\n", why);
        std::abort();
    }

    QTemporaryDir m_dir;
    QString m_paths[DocumentStore::DocumentCount];
    QByteArray m_originals[DocumentStore::DocumentCount];
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Fixture fixture;
    if (size == 0)
        return 0;
    const int doc = data[0] % DocumentStore::DocumentCount;
    DocumentStore docs;
    const QByteArray content(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (const std::optional<DocumentStore::LoadError> error =
            docs.load(fixture.folder(), fixture.contentsWith(doc, content))) {
        // A failed load names the file it failed on.
        if (error->fileName.isEmpty())
            __builtin_trap();
    } else {
        lookUpAsTheWindowDoes(docs);
    }
    return 0;
}
