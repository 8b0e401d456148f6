#include "data/Element.h"

#include <pugixml.hpp>

#include <array>
#include <memory>
#include <mutex>
#include <string>

namespace velmora {

namespace {

struct FieldPath
{
    Field field;
    const char *path;
};

// The table is in the order of Field; pathOf() checks that it stays so.
constexpr FieldPath FieldPaths[] = {
    {Field::Attractiveness, "Values/CultureUpgrade/AttractivenessUpgrade"},
    {Field::AttractivenessValue, "Values/CultureUpgrade/AttractivenessUpgrade/Value"},
    {Field::ThemedExhibitionSets, "Values/CultureUpgrade/ItemSetUpgrade/Item"},
    {Field::ThemedExhibitionSet, "ItemSet"},
    {Field::ThemedExhibitionPercent, "AttractivenessUpgradePercent"},
    {Field::ItemSet, "Values/Item/ItemSet"},
    {Field::TradePrice, "Values/Item/TradePrice"},
    {Field::ExpeditionBonuses, "Values/ExpeditionAttribute/ExpeditionAttributes/Item"},
    {Field::ExpeditionAttribute, "Attribute"},
    {Field::ExpeditionAmount, "Amount"},
    {Field::InfoDescription, "Values/Standard/InfoDescription"},

    {Field::IconFilename, "Values/Standard/IconFilename"},
    {Field::SetBuff, "Values/ItemSocketSet/SetBuff"},
    {Field::RegionalBuffs, "Values/ItemSocketSet/RegionSetBuff/Moderate"},
    {Field::ModerateBuff, "Values/ItemSocketSet/RegionSetBuff/Moderate/SetBuff"},
    {Field::ColonyBuff, "Values/ItemSocketSet/RegionSetBuff/Colony01/SetBuff"},

    {Field::EffectTargets, "Values/ItemEffect/EffectTargets"},
    {Field::EffectTargetItems, "Values/ItemEffect/EffectTargets/Item"},
    {Field::Productivity, "Values/FactoryUpgrade/ProductivityUpgrade"},
    {Field::ProductivityValue, "Values/FactoryUpgrade/ProductivityUpgrade/Value"},
    {Field::Maintenance, "Values/BuildingUpgrade/MaintenanceUpgrade"},
    {Field::MaintenanceValue, "Values/BuildingUpgrade/MaintenanceUpgrade/Value"},
    {Field::WorkforceAmountValue, "Values/BuildingUpgrade/WorkforceAmountUpgrade/Value"},
    {Field::TaxModifier, "Values/ResidenceUpgrade/TaxModifierInPercent"},
    {Field::WorkforceModifier, "Values/ResidenceUpgrade/WorkforceModifierInPercent"},
    {Field::AdditionalHappiness, "Values/ResidenceUpgrade/AdditionalHappiness"},
    {Field::IllnessIncreaseValue, "Values/IncidentInfectableUpgrade/IncidentIllnessIncreaseUpgrade/Value"},
    {Field::IgnoreDamageValue, "Values/VehicleUpgrade/IgnoreDamageFactorUpgrade/Value"},
    {Field::ForwardSpeedValue, "Values/VehicleUpgrade/ForwardSpeedUpgrade/Value"},
    // The data spell the ship's upgrade "Maintainance", the building's "Maintenance".
    {Field::ShipMaintenanceValue, "Values/VehicleUpgrade/MaintainanceUpgrade/Value"},
    {Field::PassiveTradeProbability, "Values/PassiveTradeGoodGenUpgrade/GenProbability"},
    {Field::VisitorHarbourValue, "Values/VisitorHarborUpgrade/SpawnProbabilityFactor/Value"},
    {Field::UnitMovementSpeedValue, "Values/BuildingUpgrade/ResolverUnitMovementSpeedUpgrade/Value"},
    {Field::BaseDamageValue, "Values/AttackerUpgrade/BaseDamageUpgrade/Value"},
    {Field::MaxHitpoints, "Values/AttackableUpgrade/MaxHitpointsUpgrade"},
    {Field::MaxHitpointsValue, "Values/AttackableUpgrade/MaxHitpointsUpgrade/Value"},
    {Field::AddedFertility, "Values/FactoryUpgrade/AddedFertility"},
    {Field::DivingBell, "Values/DivingBellUpgrade"},
    {Field::RarityWeights, "RarityWeightUpgrade"},
    {Field::AllocationWeights, "AllocationWeightUpgrade"},
    {Field::RareWeight, "Rare"},
    {Field::EpicWeight, "Epic"},
    {Field::LegendaryWeight, "Legendary"},
    {Field::ZooWeight, "Zoo"},
    {Field::MuseumWeight, "Museum"},
    {Field::ScrapLevel, "ScrapAmountLevelUpgrade/Value"},
    {Field::GoodConsumptionNeeds, "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item"},
    {Field::ProvidedNeed, "ProvidedNeed"},
    {Field::AmountInPercent, "AmountInPercent"},
    {Field::ResolverUnitCountValue, "Values/BuildingUpgrade/ResolverUnitCountUpgrade/Value"},
    {Field::DamageFactor, "Values/AttackerUpgrade/DamageFactor"},
    {Field::SailShipFactor, "SailShip/Factor"},
    {Field::SteamShipFactor, "SteamShip/Factor"},
    {Field::BuildingFactor, "Building/Factor"},
    {Field::HitpointDamage, "Values/AttackerUpgrade/HitpointDamage/Item/MinDamageFactor"},
};
static_assert(std::size(FieldPaths) == size_t(Field::Count), "every field has its path");

constexpr bool inFieldOrder()
{
    for (size_t i = 0; i < std::size(FieldPaths); ++i) {
        if (size_t(FieldPaths[i].field) != i)
            return false;
    }
    return true;
}
static_assert(inFieldOrder(), "the path table follows the order of Field");

// Each path is compiled once, when it is first used: a compiled path holds a
// few kilobytes, and a start reads only a few of the fields.
const pugi::xpath_query &queryOf(Field field)
{
    static std::array<std::once_flag, size_t(Field::Count)> compiledOnce;
    static std::array<std::unique_ptr<pugi::xpath_query>, size_t(Field::Count)> compiled;
    const size_t slot = size_t(field);
    std::call_once(compiledOnce[slot],
                   [slot] { compiled[slot] = std::make_unique<pugi::xpath_query>(FieldPaths[slot].path); });
    return *compiled[slot];
}

// An element's leading text lies in the element itself (see
// DocumentStore::ParseOptions); any later text in nodes of its own.
void appendText(pugi::xml_node node, std::string &out)
{
    out += node.value();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            appendText(child, out);
    }
}

} // namespace

QString Element::text() const
{
    const pugi::xml_node node(m_node);
    if (!node)
        return {};
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        return QString::fromUtf8(node.value());
    std::string out;
    appendText(node, out);
    return QString::fromStdString(out);
}

QString Element::attribute(int position) const
{
    pugi::xml_attribute attr = pugi::xml_node(m_node).first_attribute();
    for (int i = 0; attr && i < position; ++i)
        attr = attr.next_attribute();
    return attr ? QString::fromUtf8(attr.value()) : QString();
}

Element Element::find(Field field) const
{
    if (!m_node)
        return {};
    return Element(queryOf(field).evaluate_node(pugi::xml_node(m_node)).node().internal_object());
}

QList<Element> Element::findAll(Field field) const
{
    QList<Element> found;
    if (!m_node)
        return found;
    const pugi::xpath_node_set nodes = queryOf(field).evaluate_node_set(pugi::xml_node(m_node));
    found.reserve(qsizetype(nodes.size()));
    for (const pugi::xpath_node &node : nodes)
        found.append(Element(node.node().internal_object()));
    return found;
}

} // namespace velmora
