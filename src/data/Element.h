#pragma once

#include <QList>
#include <QString>

namespace pugi {
struct xml_node_struct;
}

namespace velmora {

// The parts of the data that the views read, named. Each is an element path
// below an asset (or below an element the comment names); the paths are
// compiled once and never built from values.
enum class Field {
    // Item assets
    Attractiveness, // the attractiveness upgrade; its Value below
    AttractivenessValue,
    ThemedExhibitionSets,    // one Item per favoured set (items and buffs)
    ThemedExhibitionSet,     //   below such an Item: the set's GUID
    ThemedExhibitionPercent, //   below such an Item: the bonus in percent
    ItemSet,                 // the set the item belongs to
    TradePrice,
    ExpeditionBonuses,   // one Item per bonus
    ExpeditionAttribute, //   below such an Item: the keyword
    ExpeditionAmount,    //   below such an Item: the amount
    InfoDescription,     // GUID of the description text (items and buffs)

    // Set assets
    IconFilename,
    SetBuff,
    RegionalBuffs, // present when the set has regional buffs
    ModerateBuff,
    ColonyBuff,

    // Buff assets
    EffectTargets,
    EffectTargetItems,
    Productivity,
    ProductivityValue,
    Maintenance,
    MaintenanceValue,
    WorkforceAmountValue,
    TaxModifier,
    WorkforceModifier,
    AdditionalHappiness,
    IllnessIncreaseValue,
    IgnoreDamageValue,
    ForwardSpeedValue,
    ShipMaintenanceValue,
    PassiveTradeProbability,
    VisitorHarbourValue,
    UnitMovementSpeedValue,
    BaseDamageValue,
    MaxHitpoints,
    MaxHitpointsValue,
    AddedFertility,
    DivingBell,
    RarityWeights,     //   below the diving bell
    AllocationWeights, //   below the diving bell
    RareWeight,        //   below the rarity weights
    EpicWeight,
    LegendaryWeight,
    ZooWeight, //   below the allocation weights
    MuseumWeight,
    ScrapLevel,           //   below the diving bell
    GoodConsumptionNeeds, // one Item per need
    ProvidedNeed,         //   below such an Item
    AmountInPercent,      //   below such an Item
    ResolverUnitCountValue,
    DamageFactor,
    SailShipFactor, //   below the damage factor
    SteamShipFactor,
    BuildingFactor,
    HitpointDamage,

    Count
};

// A read-only element of a loaded data document, or none. It stays valid as
// long as the catalogue that handed it out.
class Element
{
public:
    Element() = default;

    explicit operator bool() const { return m_node != nullptr; }
    // All text below the element, in document order; empty for none.
    QString text() const;
    // The attribute at a position in file order (from 0), or empty.
    QString attribute(int position) const;

    // The first element the field selects below this one, or none.
    Element find(Field field) const;
    QList<Element> findAll(Field field) const;
    bool has(Field field) const { return bool(find(field)); }
    QString textOf(Field field) const { return find(field).text(); }

    bool operator==(const Element &other) const = default;

private:
    friend class Catalogue;
    friend class DocumentStore;
    explicit Element(pugi::xml_node_struct *node)
        : m_node(node)
    {}

    pugi::xml_node_struct *m_node = nullptr;
};

} // namespace velmora
