// The buff effect rows of the set panel: the dispatcher that lays out the
// set's plain buff and its regional buff, the effect targets, the numeric
// effect rows, the additional units, the themed exhibitions and the buff's
// description.
#include "set/SetPanel.h"

#include "data/Catalogue.h"
#include "data/PictureCatalogue.h"
#include "common/ViewState.h"
#include "common/Rows.h"
#include "common/ThemedExhibition.h"
#include "ui_SetPanel.h"

#include <QStringView>

#include <algorithm>
#include <optional>

using velmora::Element;
using velmora::Field;
using velmora::fitWrapped;
using velmora::moveToTop;
using velmora::ViewState;

namespace {

const int FirstRowTop = 220;
const int LineStep = 26; // a line of 20 and a gap of 6
const int ShortLineStep = 24; // a line of 20 and a gap of 4
const int WrappedWidth = 220;
const int TargetsGap = 10;
const int SentenceGap = 6;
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
    {Slot::FollowTargets, Field::AttractivenessValue, std::nullopt, Treatment::AlwaysPlus,
     &U::AttractivenessSetValue, &U::AttractivenessSetLabel, &U::AttractivenessSetImage, LineStep},
    {Slot::FollowTargets, Field::Productivity, Field::ProductivityValue, Treatment::Percent,
     &U::Productivity, &U::ProductivityLabel, &U::ProductivityImage, LineStep},
    {Slot::FollowTargets, Field::Maintenance, Field::MaintenanceValue, Treatment::Percent,
     &U::Maintenance, &U::MaintenanceLabel, &U::MaintenanceImage, LineStep},
    {Slot::FollowTargets, Field::WorkforceAmountValue, std::nullopt, Treatment::Percent,
     &U::WorkforceAmount, &U::WorkforceAmountLabel, &U::WorkforceAmountImage, LineStep},
    {Slot::FollowTargets, Field::TaxModifier, std::nullopt, Treatment::Percent,
     &U::ResidenceTaxUpgrade, &U::ResidenceTaxUpgradeLabel, &U::ResidenceTaxUpgradeImage, LineStep},
    {Slot::FollowTargets, Field::WorkforceModifier, std::nullopt, Treatment::Percent,
     &U::WorkforceModifier, &U::WorkforceModifierLabel, &U::WorkforceModifierImage, LineStep},
    {Slot::FollowTargets, Field::AdditionalHappiness, std::nullopt, Treatment::SignedNumber,
     &U::AddHappiness, &U::AddHappinessLabel, &U::AddHappinessImage, LineStep},
    {Slot::FollowTargets, Field::IllnessIncreaseValue, std::nullopt,
     Treatment::Tens,
     &U::IncidentIllnessIncrease, &U::IncidentIllnessIncreaseLabel, &U::IncidentIllnessIncreaseImage, LineStep},
    {Slot::FollowTargets, Field::IgnoreDamageValue, std::nullopt, Treatment::Tens,
     &U::IgnoreDamageFactor, &U::IgnoreDamageFactorLabel, &U::IgnoreDamageFactorImage, LineStep},
    {Slot::FollowTargets, Field::ForwardSpeedValue, std::nullopt, Treatment::Tens,
     &U::ForwardSpeed, &U::ForwardSpeedLabel, &U::ForwardSpeedImage, LineStep},
    {Slot::FollowTargets, Field::ShipMaintenanceValue, std::nullopt, Treatment::Percent,
     &U::ShipMaintenance, &U::ShipMaintenanceLabel, &U::ShipMaintenanceImage, LineStep},
    {Slot::FollowTargets, Field::PassiveTradeProbability, std::nullopt, Treatment::AlwaysPlus,
     &U::PassiveTrade, &U::PassiveTradeLabel, &U::PassiveTradeImage, LineStep},
    {Slot::FollowGoodConsumption, Field::VisitorHarbourValue, std::nullopt,
     Treatment::Percent,
     &U::VisitorHarbourUpgrade, &U::VisitorHarbourUpgradeLabel, &U::VisitorHarbourUpgradeImage, LineStep,
     &U::VisitorHarbourUpgradeText},
    {Slot::FollowGoodConsumption, Field::UnitMovementSpeedValue, std::nullopt,
     Treatment::Percent,
     &U::ResolverUnitMovementSpeed, &U::ResolverUnitMovementSpeedLabel, &U::ResolverUnitMovementSpeedImage,
     LineStep},
    {Slot::FollowThemedExhibition, Field::BaseDamageValue, std::nullopt, Treatment::Percent,
     &U::BaseDamage, &U::BaseDamageLabel, &U::BaseDamageImage, ShortLineStep},
    {Slot::FollowThemedExhibition, Field::MaxHitpoints, Field::MaxHitpointsValue, Treatment::Percent,
     &U::MaxHitpoints, &U::MaxHitpointsLabel, &U::MaxHitpointsImage, ShortLineStep},
};

// Shows the controls of a row's first line at the running position.
void placeLine(ViewState &state, std::initializer_list<QLabel *> controls, int step)
{
    for (QLabel *control : controls) {
        control->show();
        moveToTop(control, state.SetRowTop);
    }
    state.SetRowTop += step;
}

// Gives a wrapped label its width and text, and shows it at the running position.
void placeWrapped(ViewState &state, QLabel *label, const QString &text, int gap)
{
    label->setText(text);
    fitWrapped(label, WrappedWidth);
    label->show();
    moveToTop(label, state.SetRowTop);
    state.SetRowTop = label->y() + label->height() + gap;
}

void showNumericRow(Ui_SetPanel &ui, ViewState &state, const NumericRow &row)
{
    const Element presence = state.CurrentAssetNode.find(row.presence);
    if (!presence)
        return;
    const QString value = row.valueField ? state.CurrentAssetNode.textOf(*row.valueField) : presence.text();
    (ui.*row.value)->setText(treated(row.treatment, value));
    placeLine(state, {ui.*row.value, ui.*row.caption, ui.*row.picture}, row.step);
    if (row.sentence)
        placeWrapped(state, ui.*row.sentence, (ui.*row.sentence)->text(), SentenceGap);
}

void showNumericRows(Ui_SetPanel &ui, ViewState &state, Slot slot)
{
    for (const NumericRow &row : NumericRows) {
        if (row.slot == slot)
            showNumericRow(ui, state, row);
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

void SetPanel::ShowBuffEffects()
{
    if (!m_catalogue || !m_state)
        return;
    ViewState &state = *m_state;
    state.SetRowTop = FirstRowTop;
    hideEffectRows();
    if (state.SetBuffGuid != u"*") {
        state.CurrentAssetNode = m_catalogue->asset(state.SetBuffGuid);
        layOutPass(false);
    }
    // The Old-World buff describes the set's regional effects; of the
    // New-World buff only its fertility is shown.
    if (state.ModerateBuffGuid != u"*") {
        state.CurrentAssetNode = m_catalogue->asset(state.ModerateBuffGuid);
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
    ShowEffectTargetsRow();
    showNumericRows(*ui, *m_state, Slot::FollowTargets);
    if (regional) {
        ShowModerateFertilityRow();
        ShowColonyFertilityRow();
    }
    ShowDivingBellRow();
    ShowGoodConsumptionRow();
    showNumericRows(*ui, *m_state, Slot::FollowGoodConsumption);
    ShowResolverUnitCountRow();
    ShowDamageFactorRow();
    ShowHitpointDamageRow();
    ShowSetThemedExhibitionRow();
    showNumericRows(*ui, *m_state, Slot::FollowThemedExhibition);
    ShowSetDescriptionRow();
}

// "Beeinflußt" and the German names of the buildings the buff affects; the
// last name stays in LastTargetName for the resolver unit row.
void SetPanel::ShowEffectTargetsRow()
{
    ViewState &state = *m_state;
    // A buff without targets must not inherit the last target of an earlier buff.
    state.LastTargetName.clear();
    if (!state.CurrentAssetNode.has(Field::EffectTargets))
        return;
    QString names;
    for (const Element &target : state.CurrentAssetNode.findAll(Field::EffectTargetItems)) {
        state.LastTargetName = m_catalogue->text(target.text()) + QStringLiteral(", ");
        names += state.LastTargetName;
    }
    names.chop(2);
    placeWrapped(state, ui->EffectedTargets, QStringLiteral("Beeinflußt ") + names, TargetsGap);
}

// Extra fire fighters, doctors or police officers; the kind of unit follows
// from the buff's last effect target.
void SetPanel::ShowResolverUnitCountRow()
{
    ViewState &state = *m_state;
    const Element count = state.CurrentAssetNode.find(Field::ResolverUnitCountValue);
    if (!count)
        return;
    ui->ResolverUnitCount->setText(treated(Treatment::SignedNumber, count.text()));

    const QString target = state.LastTargetName.left(std::max<qsizetype>(0, state.LastTargetName.size() - 2));
    ui->ResolverUnitCountLabel->setText(m_resolverFormCaption);
    ui->ResolverUnitCountImage->setPixmap(m_resolverFormPicture);
    for (const ServiceKind &kind : ServiceKinds) {
        if (target == kind.target) {
            ui->ResolverUnitCountLabel->setText(kind.units.toString());
            ui->ResolverUnitCountImage->setPixmap(m_pictures->PictureByName(kind.picture.toString(), 48, 48, devicePixelRatioF()));
        }
    }
    placeLine(state, {ui->ResolverUnitCount, ui->ResolverUnitCountLabel, ui->ResolverUnitCountImage}, LineStep);
}

// The bonus that the buff gives to the items of other sets.
void SetPanel::ShowSetThemedExhibitionRow()
{
    ViewState &state = *m_state;
    const std::optional<velmora::ThemedExhibition> bonus =
        velmora::themedExhibitionOf(*m_catalogue, state.CurrentAssetNode);
    if (!bonus)
        return;
    ui->EffectedSetAttractivenessLabel->setText(QStringLiteral("Thematische Austellungen"));
    ui->EffectedSetAttractivenessValue->setText(bonus->value);
    placeLine(state,
              {ui->EffectedSetAttractivenessValue, ui->EffectedSetAttractivenessLabel,
               ui->EffectedSetAttractivenessImage},
              LineStep);
    placeWrapped(state, ui->EffectedSetTargets, bonus->sentence, TargetsGap);
}

// The buff's description under a separator line; the last row of a pass.
// The running position still moves below the text, so that a set with a
// plain and a regional buff lays out its second pass under the first.
void SetPanel::ShowSetDescriptionRow()
{
    ViewState &state = *m_state;
    const Element description = state.CurrentAssetNode.find(Field::InfoDescription);
    if (!description)
        return;
    placeLine(state, {ui->Delimiter7}, DelimiterStep);
    placeWrapped(state, ui->InfoSetDescription, m_catalogue->text(description.text()), SentenceGap);
}
