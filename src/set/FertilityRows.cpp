// The two fertility rows of a set with regional buffs: which fertility the
// Old-World buff and the New-World buff add to an island, each as a sentence
// beside the good's icon.
#include "set/SetPanel.h"

#include "common/Rows.h"
#include "data/Catalogue.h"
#include "data/PictureCatalogue.h"
#include "set/GoodIcon.h"
#include "ui_SetPanel.h"

namespace velmora {

namespace {

const int IconSize = 48;
const int FertilityStep = 76; // a row of 70 and a gap of 6, however the sentence wraps

} // namespace

void SetPanel::showModerateFertilityRow()
{
    showFertilityRow(m_buffs.moderate,
                     QStringLiteral("Wenn der Botanische Garten in der Alten Welt oder in Kap Corvenna gesetzt ist, "
                                    "wird auf der Insel "),
                     ui->ModerateAddedFertility, ui->ModerateAddedFertilityImage);
}

void SetPanel::showColonyFertilityRow()
{
    showFertilityRow(m_buffs.colony,
                     QStringLiteral("Wenn der Botanische Garten in der Neuen Welt gesetzt ist, wird auf der Insel "),
                     ui->ColonyAddedFertility, ui->ColonyAddedFertilityImage);
}

void SetPanel::showFertilityRow(const std::optional<QString> &buffGuid, const QString &sentenceStart, QLabel *sentence,
                                QLabel *picture)
{
    // No buff, or a buff GUID without an asset, has no fertility either.
    if (!buffGuid)
        return;
    const Element added = m_catalogue->asset(*buffGuid).find(Field::AddedFertility);
    if (!added)
        return;
    const QString fertility = added.text();
    // A fertility without a German text is at least named by its GUID.
    QString name = m_catalogue->text(fertility);
    if (name.isEmpty())
        name = fertility;
    // A name without a known good keeps the sentence and goes without a picture.
    const QString iconName = goodIconName(name);
    picture->setPixmap(
        iconName.isEmpty() ? QPixmap() : m_pictures->pictureByName(iconName, IconSize, IconSize, devicePixelRatioF()));

    sentence->setText(sentenceStart + name + QStringLiteral(" bereitgestellt"));
    fitWrapped(sentence, RowStack::WrapWidth);
    m_rows.placeLine({sentence, picture}, FertilityStep);
}

} // namespace velmora
