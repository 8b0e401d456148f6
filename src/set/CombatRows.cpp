// The combat rows: extra damage against a kind of target, and more damage
// while the ship's own hit points are low.
#include "set/SetPanel.h"

#include "common/Rows.h"
#include "data/Catalogue.h"
#include "ui_SetPanel.h"

#include <QStringView>

namespace velmora {

namespace {

const int SentenceOffset = 20; // the sentence stands on the line below the caption
// The text of the hit-point damage effect, "Unerschütterlich".
const QString HitpointDamageText = QStringLiteral("21585");

struct DamageKind
{
    Field factor; // below the damage factor
    QStringView caption;
};

// Tested in this order; a later kind wins, so buildings beat steam ships and
// steam ships beat sail ships.
const DamageKind DamageKinds[] = {
    {Field::SailShipFactor, u"Schaden an Segelschiffen"},
    {Field::SteamShipFactor, u"Schaden an Dampfschiffen"},
    {Field::BuildingFactor, u"Schaden an Gebäuden"},
};

// A factor such as 1.2 reads as its first decimal ("2", shown as +20 %); the
// digit is picked from the text, which is never parsed. A factor without a
// point stays whole.
QString percentDigit(const QString &factor)
{
    return factor.contains(QLatin1Char('.')) ? factor.mid(2, 1) : factor;
}

} // namespace

// A DamageFactor that names none of the kinds, or only kinds without their
// Factor, has nothing to show and takes no room.
void SetPanel::showDamageFactorRow()
{
    const Element damage = m_buff.find(Field::DamageFactor);
    if (!damage)
        return;
    bool anyKind = false;
    for (const DamageKind &kind : DamageKinds) {
        const QString digit = percentDigit(damage.textOf(kind.factor));
        if (digit.isEmpty())
            continue;
        ui->ShipAttackerDamageFactorLabel->setText(kind.caption.toString());
        ui->ShipAttackerDamageFactor->setText(QLatin1Char('+') + digit + QStringLiteral("0 %"));
        anyKind = true;
    }
    if (!anyKind)
        return;
    m_rows.placeLine(
        {ui->ShipAttackerDamageFactor, ui->ShipAttackerDamageFactorLabel, ui->ShipAttackerDamageFactorImage});
}

// Only the presence of the hit-point damage counts; the row shows a fixed sentence.
void SetPanel::showHitpointDamageRow()
{
    if (!m_buff.has(Field::HitpointDamage))
        return;
    const std::optional<QString> text = m_catalogue->textIfAny(HitpointDamageText);
    ui->ShipHitpointDamageFactor->setText(text.value_or(QStringLiteral("NoText")));
    fitWrapped(ui->ShipHitpointDamageFactor, RowStack::WrapWidth);
    for (QLabel *control :
         {ui->ShipHitpointDamageFactor, ui->ShipHitpointDamageFactorLabel, ui->ShipHitpointDamageFactorImage})
        control->show();
    moveToTop(ui->ShipHitpointDamageFactorLabel, m_rows.top());
    moveToTop(ui->ShipHitpointDamageFactorImage, m_rows.top());
    moveToTop(ui->ShipHitpointDamageFactor, m_rows.top() + SentenceOffset);
    m_rows.continueBelow(ui->ShipHitpointDamageFactor, RowStack::SentenceGap);
}

} // namespace velmora
