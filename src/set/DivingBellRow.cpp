// The diving bell rows: which allocation and which rarities a buff favours
// when diving, as a block of three rows, and the amount of salvaged scrap.
#include "set/SetPanel.h"

#include "common/Rows.h"
#include "data/Catalogue.h"
#include "ui_SetPanel.h"

#include <algorithm>

namespace velmora {

namespace {

const int ObjectWidth = 180;

// The highest rarity present decides; each phrase names all rarities from rare upwards.
QString rarityPhrase(Element rarityWeights)
{
    QString phrase;
    if (rarityWeights.has(Field::RareWeight))
        phrase = QStringLiteral("Selten");
    if (rarityWeights.has(Field::EpicWeight))
        phrase = QStringLiteral("Selten und Episch");
    if (rarityWeights.has(Field::LegendaryWeight))
        phrase = QStringLiteral("Selten,Episch und Legendär");
    return phrase;
}

// Machines unless the weights favour the zoo or the museum; the museum wins.
QString objectKind(Element allocationWeights)
{
    QString kind = QStringLiteral("Maschinen");
    if (allocationWeights.has(Field::ZooWeight))
        kind = QStringLiteral("Tiere");
    if (allocationWeights.has(Field::MuseumWeight))
        kind = QStringLiteral("Artefakte");
    return kind;
}

} // namespace

void SetPanel::showDivingBellRow()
{
    const Element bell = m_buff.find(Field::DivingBell);
    if (!bell)
        return;

    // The block of three rows shows whenever the buff weights rarities, even
    // without allocation weights (the allocation row then stays empty).
    if (const Element rarities = bell.find(Field::RarityWeights)) {
        const Element allocations = bell.find(Field::AllocationWeights);
        ui->DivBellObjectStr->setText(allocations ? QStringLiteral("Erhöhte Chance, ") + objectKind(allocations)
                                                        + QStringLiteral(" zu finden.")
                                                  : QString());
        // The sentence wraps in its narrow label; the rows below make room for it.
        fitWrapped(ui->DivBellObjectStr, ObjectWidth);
        m_rows.placeLine({ui->DivBellObjectStr, ui->DivBellObjectStrImage},
                         std::max(RowStack::LineStep, ui->DivBellObjectStr->height() + RowStack::SentenceGap));

        ui->DivBellText->setText(QStringLiteral("Taucherglocke für Raritäten"));
        m_rows.placeLine({ui->DivBellText, ui->DivBellTextImage});

        m_rows.placeWrapped(ui->DivBellRarity, QStringLiteral("Erhöhte Chance, beim Tauchen Items der Rarität ")
                                                   + rarityPhrase(rarities) + QStringLiteral(" zu finden."));
    }

    // The level is joined with "0 %", not computed: a level of 2 reads "20 %".
    if (const Element scrap = bell.find(Field::ScrapLevel)) {
        ui->DivBellScrapValue->setText(scrap.text() + QStringLiteral("0 %"));
        m_rows.placeLine({ui->DivBellScrapValue, ui->DivBellScrapValueImage, ui->DivBellScrapValueText});
    }
}

} // namespace velmora
