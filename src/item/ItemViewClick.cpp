// A click on an item rebuilds the item panel, keeps the lists in step with
// the item and has the set panel show the item's set.
#include "common/DrawingSuspender.h"
#include "app/Main.h"
#include "browse/Allocations.h"
#include "common/ListRows.h"
#include "ui_Main.h"

#include <QScrollBar>

using namespace velmora;

void TMain::ItemViewClick()
{
    DrawingSuspender suspend(this);
    const QList<QTreeWidgetItem *> selected = ui->ItemView->selectedItems();
    if (selected.isEmpty())
        return;
    ui->PanelItem->show();
    ui->PanelPicture->show();
    m_state.SelectedItemGuid = selected.first()->text(0);
    m_state.CurrentItemEntry = m_catalogue.item(m_state.SelectedItemGuid);

    // Search results come from all allocations: the allocation list, its
    // picture and the set list follow the item.
    if (!ui->SearchBox->text().isEmpty()) {
        m_state.CurrentAllocation = m_state.CurrentItemEntry.allocation;
        if (const int row = allocationRowOf(m_state.CurrentAllocation); row >= 0)
            ui->AllocationView->setCurrentItem(ui->AllocationView->topLevelItem(row));
        ui->MainAllocationImage->setPixmap(m_pictures.SourcePictureByName(m_state.CurrentAllocation, 128, 128));
        FillSetList(m_state.CurrentAllocation);
        if (ui->ItemSetsView->topLevelItemCount() > 0)
            centreSelectedSetRow();
    }

    const QString set = selected.first()->text(2);
    if (!set.isEmpty()) {
        selectRowsByCaption(ui->ItemSetsView, set);
        ui->PanelSet->setSelectedSetLabel(QStringLiteral("GUID : ") + set);
        if (ui->ItemSetsView->topLevelItemCount() > 0)
            centreSelectedSetRow();
    } else {
        ui->PanelSet->setSelectedSetLabel(QString());
        ui->ItemSetsView->clearSelection();
    }
    ui->PanelItem->setSelectedGuidLabel(QStringLiteral("GUID : ") + m_state.SelectedItemGuid);
    if (!set.isEmpty())
        ui->PanelSet->setSetPicture(QPixmap());

    ui->PanelItem->ShowItemHeader(m_state.SelectedItemGuid);
    ui->PanelItem->ShowAttractivenessRow();
    ui->PanelItem->ShowThemedExhibitionRow();
    ui->PanelItem->ShowSetMembershipRow();
    ui->PanelItem->ShowPriceRows();
    ui->PanelItem->ShowExpeditionAttributes();
    ui->PanelItem->ShowDescriptionRow();
    ShowSetDetail();
    ui->PanelSet->ShowBuffEffects();

    ui->PanelItem->setAllocationImage(m_pictures.SourcePictureByName(m_state.CurrentAllocation, 128, 128));
}

// Scrolls the set list so that its selected row comes to the middle: by the
// selected row less the first visible row less half the rows that fit.
void TMain::centreSelectedSetRow()
{
    QTreeWidget *view = ui->ItemSetsView;
    const QList<QTreeWidgetItem *> selected = view->selectedItems();
    const int selectedRow = selected.isEmpty() ? -1 : view->indexOfTopLevelItem(selected.first());
    const QModelIndex first = view->indexAt(QPoint(1, 1));
    const int firstVisible = first.isValid() ? first.row() : 0;
    const int rowHeight = std::max(1, view->sizeHintForRow(0));
    const int fitting = view->viewport()->height() / rowHeight;
    const int rows = selectedRow - firstVisible - (fitting + 1) / 2;
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + rows);
}
