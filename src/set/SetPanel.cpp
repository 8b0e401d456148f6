#include "set/SetPanel.h"

#include "common/Rows.h"
#include "data/Catalogue.h"
#include "data/PictureCatalogue.h"
#include "ui_SetPanel.h"

namespace velmora {

SetPanel::SetPanel(QWidget *parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::SetPanel>())
{
    ui->setupUi(this);
    QFont small = ui->SelectedSetLabel->font();
    small.setPixelSize(11);
    ui->SelectedSetLabel->setFont(small);
    m_resolverFormCaption = ui->ResolverUnitCountLabel->text();
    m_resolverFormPicture = ui->ResolverUnitCountImage->pixmap();
}

SetPanel::~SetPanel() = default;

void SetPanel::attach(const Catalogue &catalogue, const PictureCatalogue &pictures)
{
    m_catalogue = &catalogue;
    m_pictures = &pictures;
}

void SetPanel::setSetName(const QString &name)
{
    setFittedText(ui->SetName, name);
    ui->SetName->show();
}

void SetPanel::setSetPicture(const QPixmap &icon)
{
    ui->SetPicture->setPixmap(icon);
    if (!icon.isNull())
        ui->SetPicture->show();
}

void SetPanel::setBadge(const QPixmap &badge)
{
    ui->AllocationPic2->setPixmap(badge);
    ui->AllocationPic2->adjustSize();
    ui->AllocationPic2->show();
}

void SetPanel::setSelectedSetLabel(const QString &text)
{
    ui->SelectedSetLabel->setText(text);
    // The label grows with its text but keeps its height at the panel's bottom edge.
    ui->SelectedSetLabel->resize(ui->SelectedSetLabel->sizeHint().width(), ui->SelectedSetLabel->height());
}

} // namespace velmora
