#include "item/ItemPanel.h"

#include "app/Look.h"
#include "data/DocumentStore.h"
#include "data/PictureCatalogue.h"
#include "data/ViewState.h"
#include "item/Badges.h"
#include "item/Rows.h"
#include "ui_ItemPanel.h"

using namespace velmora;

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

ItemPanel::ItemPanel(QWidget *parent) : QFrame(parent), ui(std::make_unique<Ui::ItemPanel>())
{
    ui->setupUi(this);
    QFont name = ui->ItemName->font();
    name.setPixelSize(15);
    ui->ItemName->setFont(name);
    QFont small = ui->SelectedGUIDLabel->font();
    small.setPixelSize(11);
    ui->SelectedGUIDLabel->setFont(small);
    QPalette yellow = ui->Allocation->palette();
    yellow.setColor(QPalette::WindowText, Look::AllocationYellow);
    ui->Allocation->setPalette(yellow);
}

ItemPanel::~ItemPanel() = default;

void ItemPanel::attach(const DocumentStore &docs, const PictureCatalogue &pictures, ViewState &state,
                       QTreeWidget *setsView)
{
    m_docs = &docs;
    m_pictures = &pictures;
    m_state = &state;
    m_setsView = setsView;
    // The list box draws on the dark frame colour of the panel.
    QPalette palette = ui->ExpeditionAttributesValue->palette();
    palette.setColor(QPalette::Base, Look::FrameColour);
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    ui->ExpeditionAttributesValue->setPalette(palette);
}

QString ItemPanel::textAt(const char *path) const
{
    return DocumentStore::textAt(m_state->CurrentAssetNode, path);
}

void ItemPanel::ShowItemHeader(const QString &guid)
{
    const pugi::xml_node entry = m_state->CurrentItemEntry;
    const QString dlc = DocumentStore::attribute(entry, ItemAttr::DLC);
    ui->AllocationImage->show();
    ui->AllocationPic1->show();
    ui->AllocationPic1->setPixmap(m_pictures->PictureByName(BadgeKey(dlc), 64, 64, devicePixelRatioF()));
    ui->AllocationPic1->adjustSize();
    velmora::setFittedText(ui->ItemName, m_docs->TextLookup(guid));
    ui->ItemPicture->setPixmap(
        m_pictures->PictureByName(DocumentStore::attribute(entry, ItemAttr::PNG), 128, 128, devicePixelRatioF()));
    ui->Rarity->setText(RarityText(DocumentStore::attribute(entry, ItemAttr::Rarity)));
    ui->AllocationLabel->show();

    m_state->CurrentAllocation = DocumentStore::attribute(entry, ItemAttr::Allocation);
    for (const AllocationLook &look : AllocationLooks) {
        if (m_state->CurrentAllocation == QLatin1String(look.keyword)) {
            velmora::setFittedText(ui->Allocation, QString::fromUtf8(look.text));
            ui->AllocationImage->setPixmap(m_pictures->PictureByName(m_state->CurrentAllocation, 128, 128, devicePixelRatioF()));
        }
    }
    m_state->CurrentAssetNode = m_docs->AssetLookup(guid);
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
