// The combat rows: extra damage against a kind of target, and more damage
// while the ship's own hit points are low.
#include "set/SetPanel.h"

#include "data/DocumentStore.h"
#include "data/ViewState.h"
#include "item/Rows.h"
#include "ui_SetPanel.h"

#include <QStringView>

using velmora::DocumentStore;

namespace {

const int LineStep = 26;
const int SentenceWidth = 220;
const int SentenceOffset = 20; // the sentence stands on the line below the caption
const int SentenceGap = 6;

struct DamageKind
{
    const char *element; // under Values/AttackerUpgrade/DamageFactor
    QStringView caption;
};

// Tested in this order; a later kind wins, so buildings beat steam ships and
// steam ships beat sail ships.
const DamageKind DamageKinds[] = {
    {"SailShip", u"Schaden an Segelschiffen"},
    {"SteamShip", u"Schaden an Dampfschiffen"},
    {"Building", u"Schaden an Gebäuden"},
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
void SetPanel::ShowDamageFactorRow()
{
    velmora::ViewState &state = *m_state;
    const pugi::xml_node damage =
        DocumentStore::selectSingle(state.CurrentAssetNode, "Values/AttackerUpgrade/DamageFactor");
    if (!damage)
        return;
    bool anyKind = false;
    for (const DamageKind &kind : DamageKinds) {
        const QString digit = percentDigit(DocumentStore::textAt(damage, std::string(kind.element) + "/Factor"));
        if (digit.isEmpty())
            continue;
        ui->ShipAttackerDamageFactorLabel->setText(kind.caption.toString());
        ui->ShipAttackerDamageFactor->setText(QLatin1Char('+') + digit + QStringLiteral("0 %"));
        anyKind = true;
    }
    if (!anyKind)
        return;
    for (QLabel *control :
         {ui->ShipAttackerDamageFactor, ui->ShipAttackerDamageFactorLabel, ui->ShipAttackerDamageFactorImage}) {
        control->show();
        velmora::moveToTop(control, state.SetRowTop);
    }
    state.SetRowTop += LineStep;
}

// Only the presence of the hit-point damage counts; the row shows a fixed sentence.
void SetPanel::ShowHitpointDamageRow()
{
    velmora::ViewState &state = *m_state;
    if (!DocumentStore::selectSingle(state.CurrentAssetNode,
                                     "Values/AttackerUpgrade/HitpointDamage/Item/MinDamageFactor"))
        return;
    const pugi::xml_node text = DocumentStore::selectSingle(m_docs->TextRoot(), "//Text[GUID=\"21585\"]/Text");
    ui->ShipHitpointDamageFactor->setText(text ? DocumentStore::text(text) : QStringLiteral("NoText"));
    velmora::fitWrapped(ui->ShipHitpointDamageFactor, SentenceWidth);
    for (QLabel *control :
         {ui->ShipHitpointDamageFactor, ui->ShipHitpointDamageFactorLabel, ui->ShipHitpointDamageFactorImage})
        control->show();
    velmora::moveToTop(ui->ShipHitpointDamageFactorLabel, state.SetRowTop);
    velmora::moveToTop(ui->ShipHitpointDamageFactorImage, state.SetRowTop);
    velmora::moveToTop(ui->ShipHitpointDamageFactor, state.SetRowTop + SentenceOffset);
    state.SetRowTop = ui->ShipHitpointDamageFactor->y() + ui->ShipHitpointDamageFactor->height() + SentenceGap;
}
