// The diving bell rows: which allocation and which rarities a buff favours
// when diving, as a block of three rows, and the amount of salvaged scrap.
#include "set/SetPanel.h"

#include "data/DocumentStore.h"
#include "data/ViewState.h"
#include "item/Rows.h"
#include "ui_SetPanel.h"

#include <algorithm>

using velmora::DocumentStore;

namespace {

const int LineStep = 26;
const int ObjectWidth = 180;
const int RarityWidth = 220;
const int SentenceGap = 6;

bool has(pugi::xml_node context, const char *path)
{
    return bool(DocumentStore::selectSingle(context, path));
}

// The highest rarity present decides; each phrase names all rarities from rare upwards.
QString rarityPhrase(pugi::xml_node rarityWeights)
{
    QString phrase;
    if (has(rarityWeights, "Rare"))
        phrase = QStringLiteral("Selten");
    if (has(rarityWeights, "Epic"))
        phrase = QStringLiteral("Selten und Episch");
    if (has(rarityWeights, "Legendary"))
        phrase = QStringLiteral("Selten,Episch und Legendär");
    return phrase;
}

// Machines unless the weights favour the zoo or the museum; the museum wins.
QString objectKind(pugi::xml_node allocationWeights)
{
    QString kind = QStringLiteral("Maschinen");
    if (has(allocationWeights, "Zoo"))
        kind = QStringLiteral("Tiere");
    if (has(allocationWeights, "Museum"))
        kind = QStringLiteral("Artefakte");
    return kind;
}

void placeLine(velmora::ViewState &state, std::initializer_list<QLabel *> controls, int step = LineStep)
{
    for (QLabel *control : controls) {
        control->show();
        velmora::moveToTop(control, state.SetRowTop);
    }
    state.SetRowTop += step;
}

} // namespace

void SetPanel::ShowDivingBellRow()
{
    velmora::ViewState &state = *m_state;
    const pugi::xml_node bell = DocumentStore::selectSingle(state.CurrentAssetNode, "Values/DivingBellUpgrade");
    if (!bell)
        return;

    // The block of three rows shows whenever the buff weights rarities, even
    // without allocation weights (the allocation row then stays empty).
    if (const pugi::xml_node rarities = DocumentStore::selectSingle(bell, "RarityWeightUpgrade")) {
        const pugi::xml_node allocations = DocumentStore::selectSingle(bell, "AllocationWeightUpgrade");
        ui->DivBellObjectStr->setText(
            allocations ? QStringLiteral("Erhöhte Chance, ") + objectKind(allocations) + QStringLiteral(" zu finden.")
                        : QString());
        // The sentence wraps in its narrow label; the rows below make room for it.
        velmora::fitWrapped(ui->DivBellObjectStr, ObjectWidth);
        placeLine(state, {ui->DivBellObjectStr, ui->DivBellObjectStrImage},
                  std::max(LineStep, ui->DivBellObjectStr->height() + SentenceGap));

        ui->DivBellText->setText(QStringLiteral("Taucherglocke für Raritäten"));
        placeLine(state, {ui->DivBellText, ui->DivBellTextImage});

        ui->DivBellRarity->setText(QStringLiteral("Erhöhte Chance, beim Tauchen Items der Rarität ")
                                   + rarityPhrase(rarities) + QStringLiteral(" zu finden."));
        velmora::fitWrapped(ui->DivBellRarity, RarityWidth);
        ui->DivBellRarity->show();
        velmora::moveToTop(ui->DivBellRarity, state.SetRowTop);
        state.SetRowTop += ui->DivBellRarity->height() + SentenceGap;
    }

    // The level is joined with "0 %", not computed: a level of 2 reads "20 %".
    if (const pugi::xml_node scrap = DocumentStore::selectSingle(bell, "ScrapAmountLevelUpgrade/Value")) {
        ui->DivBellScrapValue->setText(DocumentStore::text(scrap) + QStringLiteral("0 %"));
        placeLine(state, {ui->DivBellScrapValue, ui->DivBellScrapValueImage, ui->DivBellScrapValueText});
    }
}
