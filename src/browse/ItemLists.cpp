// The allocation, set and item lists and their refills.
#include "app/Main.h"
#include "browse/Allocations.h"
#include "common/DrawingSuspender.h"
#include "ui_Main.h"

#include <QFontMetrics>
#include <QStyle>

using namespace velmora;

namespace {

struct AllocationRow
{
    const char *keyword;
};
// Rows of AllocationView in order; the captions and pictures live in the form.
constexpr AllocationRow AllocationRows[] = {{"Zoo"}, {"Botanica"}, {"Museum"}, {"Pavilion"}};

} // namespace

namespace velmora {

int allocationRowOf(const QString &keyword)
{
    for (int row = 0; row < int(std::size(AllocationRows)); ++row) {
        if (keyword == QLatin1String(AllocationRows[row].keyword))
            return row;
    }
    return -1;
}

QString allocationKeyword(int row)
{
    return QLatin1String(AllocationRows[row].keyword);
}

} // namespace velmora

void TMain::FillSetList(const QString &allocation)
{
    VirtualImageList2.clear();
    ui->ItemSetsView->clear();
    DrawingSuspender suspend(this);
    const QList<ItemSet> entries = m_catalogue.setsOfAllocation(allocation);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(entries.size());
    for (const ItemSet &entry : entries) {
        VirtualImageList2.add(entry.icon);
        auto *row = new QTreeWidgetItem({entry.guid, entry.name, QString()});
        row->setIcon(0, VirtualImageList2.icon(int(rows.size())));
        rows.append(row);
    }
    ui->ItemSetsView->addTopLevelItems(rows);
}

void TMain::FillItemList()
{
    ui->ItemView->clear();
    VirtualImageList1.clear();
    DrawingSuspender suspend(this);
    const QString focused = focusWidget() ? focusWidget()->objectName() : QString();
    QList<Item> entries;
    if (focused == QLatin1String("AllocationView"))
        entries = m_catalogue.itemsOfAllocation(m_state.CurrentAllocation);
    else if (focused == QLatin1String("ItemSetsView"))
        entries = m_catalogue.itemsOfSet(m_state.SelectedSetGuid);
    fillItemRows(entries, false);
}

// One row per entry: caption the GUID, then the name and the set text, whose
// gold marker is the last picture of the list. A list refill writes the set's
// GUID as set text, the search writes "*".
void TMain::fillItemRows(const QList<Item> &entries, bool searchMarkers)
{
    for (const Item &entry : entries)
        VirtualImageList1.add(entry.picture);
    VirtualImageList1.add(QStringLiteral("Gold"));
    const QIcon gold = VirtualImageList1.icon(int(entries.size()));

    // A name too long for its column is cut with "…" by the view and shown
    // whole as the row's tooltip.
    const QFontMetrics metrics(ui->ItemView->font());
    const int textMargin = ui->ItemView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ui->ItemView) + 1;
    const int nameRoom = ui->ItemView->columnWidth(1) - 2 * textMargin;
    QList<QTreeWidgetItem *> rows;
    rows.reserve(entries.size());
    for (const Item &entry : entries) {
        const QString setText =
            entry.set == QLatin1String("*") ? QString() : searchMarkers ? QStringLiteral("*") : entry.set;
        auto *row = new QTreeWidgetItem({entry.guid, entry.name, setText});
        row->setIcon(0, VirtualImageList1.icon(int(rows.size())));
        if (metrics.horizontalAdvance(row->text(1)) > nameRoom)
            row->setToolTip(1, row->text(1));
        if (!setText.isEmpty())
            row->setIcon(2, gold);
        rows.append(row);
    }
    ui->ItemView->addTopLevelItems(rows);
}

void TMain::AllocationViewClick()
{
    DrawingSuspender suspend(this);
    ui->SearchBox->clear();
    showPanels();
    const QList<QTreeWidgetItem *> selected = ui->AllocationView->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = ui->AllocationView->indexOfTopLevelItem(selected.first());
    m_state.CurrentAllocation = allocationKeyword(row);
    ui->MainAllocationImage->setPixmap(m_pictures.SourcePictureByName(m_state.CurrentAllocation, 128, 128));
    FillSetList(m_state.CurrentAllocation);
    FillItemList();
    if (ui->ItemView->topLevelItemCount() > 0) {
        ui->ItemView->setCurrentItem(ui->ItemView->topLevelItem(0));
        ItemViewClick();
    }
}
