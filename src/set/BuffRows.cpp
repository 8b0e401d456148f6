// The buff effect rows of the set panel: the dispatcher that lays out the
// set's plain buff and its regional buff, the effect targets, the numeric
// effect rows, the additional units, the themed exhibitions and the buff's
// description.
#include "set/SetPanel.h"

#include "common/Rows.h"
#include "common/ThemedExhibition.h"
#include "data/Catalogue.h"
#include "data/PictureCatalogue.h"
#include "ui_SetPanel.h"

#include <QStringView>

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

const int FirstRowTop = 220;
const int LineStep = RowStack::LineStep;
const int ShortLineStep = RowStack::ShortLineStep;
const int DelimiterStep = 8;

enum class Treatment {
    Percent,      // v + "%", signed
    SignedNumber, // v, signed
    AlwaysPlus,   // "+" + v + "%" whatever the sign
    Tens,         // v counts tens: 3 gives +30%, 10 gives +10%, -1 gives -10%
};

// A value that carries a minus anywhere is shown as it is, any other with a plus.
QString signedValue(const QString &text)
{
    return text.contains(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

QString treated(Treatment treatment, const QString &value)
{
    switch (treatment) {
    case Treatment::Percent:
        return signedValue(value + QLatin1Char('%'));
    case Treatment::SignedNumber:
        return signedValue(value);
    case Treatment::AlwaysPlus:
        return QLatin1Char('+') + value + QLatin1Char('%');
    case Treatment::Tens: {
        bool whole = false;
        const int tens = value.toInt(&whole, 10);
        // A value that is not a whole number is shown as a plain percentage.
        if (!whole)
            return treated(Treatment::Percent, value);
        return signedValue(value + (tens < 10 ? QStringLiteral("0%") : QStringLiteral("%")));
    }
    }
    return value;
}

using Control = QLabel *Ui_SetPanel::*;
using U = Ui_SetPanel;

// Where a numeric row stands among the special rows of a pass.
enum class Slot { FollowTargets, FollowGoodConsumption, FollowThemedExhibition };

struct NumericRow
{
    Slot slot;
    Field presence;
    std::optional<Field> valueField; // none: the presence element holds the value
    Treatment treatment;
    Control value;
    Control caption;
    Control picture;
    int step;
    Control sentence = nullptr; // a wrapped line one step below the first, with the form's text
};

// The sixteen numeric rows, in the order they stand on screen.
const NumericRow NumericRows[] = {
    {Slot::FollowTargets, Field::AttractivenessValue, std::nullopt, Treatment::AlwaysPlus, &U::AttractivenessSetValue,
     &U::AttractivenessSetLabel, &U::AttractivenessSetImage, LineStep},
    {Slot::FollowTargets, Field::Productivity, Field::ProductivityValue, Treatment::Percent, &U::Productivity,
     &U::ProductivityLabel, &U::ProductivityImage, LineStep},
    {Slot::FollowTargets, Field::Maintenance, Field::MaintenanceValue, Treatment::Percent, &U::Maintenance,
     &U::MaintenanceLabel, &U::MaintenanceImage, LineStep},
    {Slot::FollowTargets, Field::WorkforceAmountValue, std::nullopt, Treatment::Percent, &U::WorkforceAmount,
     &U::WorkforceAmountLabel, &U::WorkforceAmountImage, LineStep},
    {Slot::FollowTargets, Field::TaxModifier, std::nullopt, Treatment::Percent, &U::ResidenceTaxUpgrade,
     &U::ResidenceTaxUpgradeLabel, &U::ResidenceTaxUpgradeImage, LineStep},
    {Slot::FollowTargets, Field::WorkforceModifier, std::nullopt, Treatment::Percent, &U::WorkforceModifier,
     &U::WorkforceModifierLabel, &U::WorkforceModifierImage, LineStep},
    {Slot::FollowTargets, Field::AdditionalHappiness, std::nullopt, Treatment::SignedNumber, &U::AddHappiness,
     &U::AddHappinessLabel, &U::AddHappinessImage, LineStep},
    {Slot::FollowTargets, Field::IllnessIncreaseValue, std::nullopt, Treatment::Tens, &U::IncidentIllnessIncrease,
     &U::IncidentIllnessIncreaseLabel, &U::IncidentIllnessIncreaseImage, LineStep},
    {Slot::FollowTargets, Field::IgnoreDamageValue, std::nullopt, Treatment::Tens, &U::IgnoreDamageFactor,
     &U::IgnoreDamageFactorLabel, &U::IgnoreDamageFactorImage, LineStep},
    {Slot::FollowTargets, Field::ForwardSpeedValue, std::nullopt, Treatment::Tens, &U::ForwardSpeed,
     &U::ForwardSpeedLabel, &U::ForwardSpeedImage, LineStep},
    {Slot::FollowTargets, Field::ShipMaintenanceValue, std::nullopt, Treatment::Percent, &U::ShipMaintenance,
     &U::ShipMaintenanceLabel, &U::ShipMaintenanceImage, LineStep},
    {Slot::FollowTargets, Field::PassiveTradeProbability, std::nullopt, Treatment::AlwaysPlus, &U::PassiveTrade,
     &U::PassiveTradeLabel, &U::PassiveTradeImage, LineStep},
    {Slot::FollowGoodConsumption, Field::VisitorHarbourValue, std::nullopt, Treatment::Percent,
     &U::VisitorHarbourUpgrade, &U::VisitorHarbourUpgradeLabel, &U::VisitorHarbourUpgradeImage, LineStep,
     &U::VisitorHarbourUpgradeText},
    {Slot::FollowGoodConsumption, Field::UnitMovementSpeedValue, std::nullopt, Treatment::Percent,
     &U::ResolverUnitMovementSpeed, &U::ResolverUnitMovementSpeedLabel, &U::ResolverUnitMovementSpeedImage, LineStep},
    {Slot::FollowThemedExhibition, Field::BaseDamageValue, std::nullopt, Treatment::Percent, &U::BaseDamage,
     &U::BaseDamageLabel, &U::BaseDamageImage, ShortLineStep},
    {Slot::FollowThemedExhibition, Field::MaxHitpoints, Field::MaxHitpointsValue, Treatment::Percent, &U::MaxHitpoints,
     &U::MaxHitpointsLabel, &U::MaxHitpointsImage, ShortLineStep},
};

void showNumericRow(Ui_SetPanel &ui, RowStack &rows, Element buff, const NumericRow &row)
{
    const Element presence = buff.find(row.presence);
    if (!presence)
        return;
    const QString value = row.valueField ? buff.textOf(*row.valueField) : presence.text();
    (ui.*row.value)->setText(treated(row.treatment, value));
    rows.placeLine({ui.*row.value, ui.*row.caption, ui.*row.picture}, row.step);
    if (row.sentence)
        rows.placeWrapped(ui.*row.sentence, (ui.*row.sentence)->text());
}

void showNumericRows(Ui_SetPanel &ui, RowStack &rows, Element buff, Slot slot)
{
    for (const NumericRow &row : NumericRows) {
        if (row.slot == slot)
            showNumericRow(ui, rows, buff, row);
    }
}

// Service buildings whose extra units the resolver unit row names.
struct ServiceKind
{
    QStringView target;
    QStringView units;
    QStringView picture;
};

const ServiceKind ServiceKinds[] = {
    {u"Feuerwachen", u"Feuerwehrleute", u"firebrigade2d"},
    {u"Krankenhäuser", u"Ärzte", u"hospital2d"},
    {u"Polizeireviere", u"Polizisten", u"police2d"},
};

} // namespace

void SetPanel::showBuffs(const SetBuffs &buffs)
{
    if (!m_catalogue)
        return;
    m_buffs = buffs;
    m_rows.restartAt(FirstRowTop);
    hideEffectRows();
    if (buffs.plain) {
        m_buff = m_catalogue->asset(*buffs.plain);
        layOutPass(false);
    }
    // The Old-World buff describes the set's regional effects; of the
    // New-World buff only its fertility is shown.
    if (buffs.moderate) {
        m_buff = m_catalogue->asset(*buffs.moderate);
        layOutPass(true);
    }
}

// Every row starts hidden, so no row of an earlier buff survives, whichever
// passes run; a row that both passes show ends where the later pass put it.
void SetPanel::hideEffectRows()
{
    const QList<QWidget *> header{ui->SetPicture, ui->AllocationPic2, ui->SetName, ui->SelectedSetLabel};
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!header.contains(control))
            control->hide();
    }
}

void SetPanel::layOutPass(bool regional)
{
    showEffectTargetsRow();
    showNumericRows(*ui, m_rows, m_buff, Slot::FollowTargets);
    if (regional) {
        showModerateFertilityRow();
        showColonyFertilityRow();
    }
    showDivingBellRow();
    showGoodConsumptionRow();
    showNumericRows(*ui, m_rows, m_buff, Slot::FollowGoodConsumption);
    showResolverUnitCountRow();
    showDamageFactorRow();
    showHitpointDamageRow();
    showSetThemedExhibitionRow();
    showNumericRows(*ui, m_rows, m_buff, Slot::FollowThemedExhibition);
    showSetDescriptionRow();
}

// "Beeinflußt" and the German names of the buildings the buff affects; the
// last name stays in LastTargetName for the resolver unit row.
void SetPanel::showEffectTargetsRow()
{
    // A buff without targets must not inherit the last target of an earlier buff.
    m_lastTargetName.clear();
    if (!m_buff.has(Field::EffectTargets))
        return;
    QString names;
    for (const Element &target : m_buff.findAll(Field::EffectTargetItems)) {
        m_lastTargetName = m_catalogue->text(target.text()) + QStringLiteral(", ");
        names += m_lastTargetName;
    }
    names.chop(2);
    m_rows.placeWrapped(ui->EffectedTargets, QStringLiteral("Beeinflußt ") + names, RowStack::WrapWidth,
                        RowStack::TargetsGap);
}

// Extra fire fighters, doctors or police officers; the kind of unit follows
// from the buff's last effect target.
void SetPanel::showResolverUnitCountRow()
{
    const Element count = m_buff.find(Field::ResolverUnitCountValue);
    if (!count)
        return;
    ui->ResolverUnitCount->setText(treated(Treatment::SignedNumber, count.text()));

    const QString target = m_lastTargetName.left(std::max<qsizetype>(0, m_lastTargetName.size() - 2));
    ui->ResolverUnitCountLabel->setText(m_resolverFormCaption);
    ui->ResolverUnitCountImage->setPixmap(m_resolverFormPicture);
    for (const ServiceKind &kind : ServiceKinds) {
        if (target == kind.target) {
            ui->ResolverUnitCountLabel->setText(kind.units.toString());
            ui->ResolverUnitCountImage->setPixmap(
                m_pictures->pictureByName(kind.picture.toString(), 48, 48, devicePixelRatioF()));
        }
    }
    m_rows.placeLine({ui->ResolverUnitCount, ui->ResolverUnitCountLabel, ui->ResolverUnitCountImage}, LineStep);
}

// The bonus that the buff gives to the items of other sets.
void SetPanel::showSetThemedExhibitionRow()
{
    const std::optional<ThemedExhibition> bonus = themedExhibitionOf(*m_catalogue, m_buff);
    if (!bonus)
        return;
    ui->EffectedSetAttractivenessLabel->setText(QStringLiteral("Thematische Austellungen"));
    ui->EffectedSetAttractivenessValue->setText(bonus->value);
    m_rows.placeLine(
        {ui->EffectedSetAttractivenessValue, ui->EffectedSetAttractivenessLabel, ui->EffectedSetAttractivenessImage},
        LineStep);
    m_rows.placeWrapped(ui->EffectedSetTargets, bonus->sentence, RowStack::WrapWidth, RowStack::TargetsGap);
}

// The buff's description under a separator line; the last row of a pass.
// The running position still moves below the text, so that a set with a
// plain and a regional buff lays out its second pass under the first.
void SetPanel::showSetDescriptionRow()
{
    const Element description = m_buff.find(Field::InfoDescription);
    if (!description)
        return;
    m_rows.placeLine({ui->Delimiter7}, DelimiterStep);
    m_rows.placeWrapped(ui->InfoSetDescription, m_catalogue->text(description.text()));
}

} // namespace velmora
