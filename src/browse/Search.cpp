// The item search over the names of all items.
#include "app/Main.h"
#include "common/DrawingSuspender.h"
#include "ui_Main.h"

#include <QTimer>

using namespace velmora;

void TMain::SearchBoxChange()
{
    const QString wanted = ui->SearchBox->text();
    if (wanted.isEmpty())
        return;
    DrawingSuspender suspend(this);
    ui->ItemView->clear();
    VirtualImageList1.clear();
    // Case is folded for every letter, umlauts included, so that "östliche"
    // finds "Östliche Riesenschnecke".
    QList<Item> matches;
    for (const Item &entry : m_catalogue.items()) {
        if (entry.name.contains(wanted, Qt::CaseInsensitive))
            matches.append(entry);
    }
    fillItemRows(matches, true);
    if (ui->ItemView->topLevelItemCount() > 0) {
        ui->ItemView->setCurrentItem(ui->ItemView->topLevelItem(0));
        ItemViewClick();
    }
}

void TMain::SearchBoxClick()
{
    ui->AllocationView->clearSelection();
}

void TMain::SearchTimerTimer()
{
    if (focusWidget() != ui->SearchBox || !ui->SearchBox->text().isEmpty())
        return;
    ui->ItemSetsView->clear();
    ui->ItemView->clear();
    ui->PanelItem->hide();
    ui->PanelSet->hide();
    ui->PanelPicture->hide();
}
