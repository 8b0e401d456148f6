// The window's handlers: how a click or keystroke in one part of the window
// reaches every part it changes.
#include "app/Main.h"

#include "browse/Browser.h"
#include "common/Badges.h"
#include "common/DrawingSuspender.h"
#include "ui_Main.h"

#include <QFileInfo>

namespace velmora {

void TMain::showPanels()
{
    ui->PanelItem->show();
    ui->PanelSet->show();
    ui->PanelPicture->show();
}

// A click beside the rows of the place or set list brings back the panels
// the search timer hid: the item's, and the set's and the board only while
// they hold the set the window shows. An item in no set leaves them hidden,
// so no earlier set comes back beside it.
void TMain::BesideRowsClick()
{
    ui->PanelItem->show();
    if (m_selection.shownSet.isEmpty())
        return;
    ui->PanelSet->show();
    ui->PanelPicture->show();
}

void TMain::AllocationViewClick(const QString &allocation)
{
    const DrawingSuspender suspend(this);
    m_browser->clearSearch();
    showPanels();
    m_selection.allocation = allocation;
    ui->MainAllocationImage->setPixmap(m_pictures.sourcePictureByName(allocation, 128, 128));
    m_browser->fillSetList(allocation);
    m_browser->fillItemsOfAllocation(allocation);
    if (m_browser->selectFirstItem())
        ItemViewClick();
}

void TMain::ItemSetsViewClick(const QString &set)
{
    const DrawingSuspender suspend(this);
    m_browser->clearSearch();
    showPanels();
    m_selection.setGuid = set;
    ui->PanelSet->setSelectedSetLabel(QStringLiteral("GUID : ") + set);
    m_browser->fillItemsOfSet(set);
    showSetDetail(SetSource::SetList);
    if (m_browser->selectFirstItem())
        ItemViewClick();
}

void TMain::SearchBoxChange(const QString &text)
{
    if (text.isEmpty())
        return;
    const DrawingSuspender suspend(this);
    if (m_browser->fillSearchResults(text) && m_browser->selectFirstItem())
        ItemViewClick();
}

void TMain::SearchTimerTimer()
{
    ui->PanelItem->hide();
    ui->PanelSet->hide();
    ui->PanelPicture->hide();
}

// A click on an item rebuilds the item panel, keeps the lists in step with
// the item and has the set panel show the item's set.
void TMain::ItemViewClick()
{
    const DrawingSuspender suspend(this);
    // The list that has the focus decides which set the set panel shows.
    const SetSource setSource = focusWidget() == ui->ItemSetsView ? SetSource::SetList : SetSource::ItemEntry;
    const QString guid = m_browser->selectedItemGuid();
    if (guid.isEmpty())
        return;
    ui->PanelItem->show();
    ui->PanelPicture->show();
    m_selection.itemGuid = guid;
    m_selection.itemEntry = m_catalogue.item(guid);

    // Search results come from all places: the place list, its picture and
    // the set list follow the item.
    if (m_browser->isSearching()) {
        m_selection.allocation = m_selection.itemEntry.allocation;
        m_browser->selectAllocation(m_selection.allocation);
        ui->MainAllocationImage->setPixmap(m_pictures.sourcePictureByName(m_selection.allocation, 128, 128));
        m_browser->fillSetList(m_selection.allocation);
        m_browser->centreSelectedSet();
    }

    const QString set = m_browser->selectedItemSetText();
    if (!set.isEmpty()) {
        m_browser->selectSetRows(set);
        ui->PanelSet->setSelectedSetLabel(QStringLiteral("GUID : ") + set);
        m_browser->centreSelectedSet();
    } else {
        ui->PanelSet->setSelectedSetLabel(QString());
        m_browser->clearSetSelection();
    }
    ui->PanelItem->setSelectedGuidLabel(QStringLiteral("GUID : ") + guid);
    if (!set.isEmpty())
        ui->PanelSet->setSetPicture(QPixmap());

    ui->PanelItem->showItem(m_selection.itemEntry);
    m_selection.allocation = m_selection.itemEntry.allocation;
    const std::optional<SetOfItem> setOfItem = m_catalogue.setOf(m_selection.itemEntry);
    if (setOfItem)
        m_browser->selectSetByName(setOfItem->name);
    m_selection.setEntry = setOfItem ? setOfItem->firstPiece : m_selection.itemEntry;
    showSetDetail(setSource);
    ui->PanelSet->showBuffs(m_selection.buffs);

    ui->PanelItem->setAllocationImage(m_pictures.sourcePictureByName(m_selection.allocation, 128, 128));
}

void TMain::hideSet()
{
    m_selection.shownSet.clear();
    m_selection.buffs.plain.reset();
    m_selection.buffs.moderate.reset();
    ui->PanelSet->hide();
    ui->PanelPicture->hide();
}

// The set's header in the set panel, its pieces on the board and its buffs.
void TMain::showSetDetail(SetSource source)
{
    const QString set = source == SetSource::SetList ? m_selection.setGuid : m_selection.setEntry.set;
    // An item in no set, or one the index does not know, has no set to show;
    // the New-World buff stays as it was, as no pass reads it then.
    if (set == QLatin1String("*") || set.isEmpty()) {
        hideSet();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QString badge = badgeKey(m_selection.setEntry.dlc);
    ui->PanelSet->setBadge(m_pictures.pictureByName(badge, 64, 64, ratio));
    ui->MainAllocationImage->setPixmap(m_pictures.pictureByName(badge, 128, 128, ratio));

    const Element asset = m_catalogue.setAsset(set);
    const QString icon = QFileInfo(asset.textOf(Field::IconFilename)).completeBaseName();
    m_selection.buffs = m_catalogue.buffsOf(set);
    m_selection.shownSet = set;
    const QString name = m_catalogue.text(set);
    ui->PanelSet->setSetName(name);

    ui->PanelSet->setSetPicture(QPixmap());
    ui->PanelPicture->clear();
    ui->PanelSet->show();
    if (!ui->PanelPicture->showPieces(name, icon, m_catalogue.itemsOfSet(set)))
        return;
    ui->PanelItem->setSetNameImage(m_pictures.pictureByName(icon, 48, 48, ratio));
    ui->PanelSet->setSetPicture(m_pictures.pictureByName(icon, 128, 128, ratio));
}

// SetPicClick: a piece on the board shows its item.
void TMain::SetPicClick(const QString &guid)
{
    const DrawingSuspender suspend(this);
    m_browser->selectItemRows(guid);
    ItemViewClick();
}

} // namespace velmora
