#include "item/ItemPanel.h"

#include "common/Badges.h"
#include "common/Look.h"
#include "common/Rows.h"
#include "common/fonts/FontFamilies.h"
#include "data/Catalogue.h"
#include "data/PictureCatalogue.h"
#include "ui_ItemPanel.h"

namespace velmora {

namespace {

struct AllocationLook
{
    const char *keyword;
    const char *text;
};
// German name and picture of each allocation in the header; the picture's
// name is the keyword itself.
constexpr AllocationLook AllocationLooks[] = {
    {"Zoo", "Zoo"}, {"Museum", "Museum"}, {"Botanica", "Botanischer Garten"}, {"Pavilion", "Musikpavillion"}};

} // namespace

ItemPanel::ItemPanel(QWidget *parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::ItemPanel>())
{
    ui->setupUi(this);
    QFont name = ui->ItemName->font();
    name.setPixelSize(15);
    name.setWeight(semiboldCutWeight());
    ui->ItemName->setFont(name);
    QFont small = ui->SelectedGUIDLabel->font();
    small.setPixelSize(11);
    ui->SelectedGUIDLabel->setFont(small);
    QPalette yellow = ui->Allocation->palette();
    yellow.setColor(QPalette::WindowText, Look::AllocationYellow);
    ui->Allocation->setPalette(yellow);
}

ItemPanel::~ItemPanel() = default;

void ItemPanel::attach(const Catalogue &catalogue, const PictureCatalogue &pictures)
{
    m_catalogue = &catalogue;
    m_pictures = &pictures;
    // The list box draws on the dark frame colour of the panel.
    QPalette palette = ui->ExpeditionAttributesValue->palette();
    palette.setColor(QPalette::Base, Look::FrameColour);
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    ui->ExpeditionAttributesValue->setPalette(palette);
}

void ItemPanel::showItem(const Item &item)
{
    showItemHeader(item);
    showAttractivenessRow();
    showThemedExhibitionRow();
    showSetMembershipRow(item);
    showPriceRows();
    showExpeditionAttributes();
    showDescriptionRow();
}

void ItemPanel::showItemHeader(const Item &entry)
{
    const QString &guid = entry.guid;
    const QString dlc = entry.dlc;
    ui->AllocationImage->show();
    ui->AllocationPic1->show();
    ui->AllocationPic1->setPixmap(m_pictures->pictureByName(badgeKey(dlc), 64, 64, devicePixelRatioF()));
    ui->AllocationPic1->adjustSize();
    setFittedText(ui->ItemName, m_catalogue->text(guid));
    ui->ItemPicture->setPixmap(m_pictures->pictureByName(entry.picture, 128, 128, devicePixelRatioF()));
    ui->Rarity->setText(rarityText(entry.rarity));
    ui->AllocationLabel->show();

    for (const AllocationLook &look : AllocationLooks) {
        if (entry.allocation == QLatin1String(look.keyword)) {
            setFittedText(ui->Allocation, QString::fromUtf8(look.text));
            ui->AllocationImage->setPixmap(m_pictures->pictureByName(entry.allocation, 128, 128, devicePixelRatioF()));
        }
    }
    m_asset = m_catalogue->asset(guid);
}

void ItemPanel::setSelectedGuidLabel(const QString &text)
{
    ui->SelectedGUIDLabel->setText(text);
    // The label grows with its text but keeps its height at the panel's bottom edge.
    ui->SelectedGUIDLabel->resize(ui->SelectedGUIDLabel->sizeHint().width(), ui->SelectedGUIDLabel->height());
}

void ItemPanel::setSetNameImage(const QPixmap &icon)
{
    ui->ItemSetNameImage->setPixmap(icon);
}

void ItemPanel::setAllocationImage(const QPixmap &picture)
{
    ui->AllocationImage->setPixmap(picture);
}

} // namespace velmora
