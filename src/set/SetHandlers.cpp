// The set list, the set's header and its pieces on the board.
#include "common/DrawingSuspender.h"
#include "app/Main.h"
#include "common/ListRows.h"
#include "common/Badges.h"
#include "common/Rows.h"
#include "ui_Main.h"

#include <QFileInfo>

using namespace velmora;

namespace {

struct SlotGroup
{
    const char *prefix;  // slot names are the prefix and the piece's POS
    const char *icon;    // the set's icon above the group
    const char *name;    // the set's name above the group
    int slots;
};
// Sets of three pieces fill the upper group, sets of six the lower one.
constexpr SlotGroup ThreePieces{"Set1Pic", "ItemSetPicture1", "SetName1", 3};
constexpr SlotGroup SixPieces{"Set2Pic", "ItemSetPicture2", "SetName2", 6};

QString slotName(const SlotGroup &group, int number)
{
    return QLatin1String(group.prefix) + QString::number(number);
}

} // namespace

void TMain::ItemSetsViewClick()
{
    DrawingSuspender suspend(this);
    ui->SearchBox->clear();
    showPanels();
    const QList<QTreeWidgetItem *> selected = ui->ItemSetsView->selectedItems();
    if (selected.isEmpty())
        return;
    m_state.SelectedSetGuid = selected.first()->text(0);
    ui->PanelSet->setSelectedSetLabel(QStringLiteral("GUID : ") + m_state.SelectedSetGuid);
    FillItemList();
    ShowSetDetail();
    if (ui->ItemView->topLevelItemCount() > 0) {
        ui->ItemView->setCurrentItem(ui->ItemView->topLevelItem(0));
        ItemViewClick();
    }
}

QLabel *TMain::boardLabel(const QString &name) const
{
    return ui->PanelPicture->findChild<QLabel *>(name);
}

QLabel *TMain::slotGuidLabel(const QString &slot) const
{
    return findChild<QLabel *>(slot + QStringLiteral("GUID"));
}

void TMain::clearBoard()
{
    ui->PanelSet->setSetPicture(QPixmap());
    for (const SlotGroup *group : {&ThreePieces, &SixPieces}) {
        boardLabel(QLatin1String(group->name))->clear();
        boardLabel(QLatin1String(group->icon))->clear();
        for (int number = 1; number <= group->slots; ++number) {
            boardLabel(slotName(*group, number))->clear();
            slotGuidLabel(slotName(*group, number))->clear();
        }
    }
}

void TMain::ShowSetDetail()
{
    const QString set = focusWidget() == ui->ItemSetsView
                            ? m_state.SelectedSetGuid
                            : m_state.CurrentItemEntry.set;
    // An item in no set, or one the index does not know, has no set to show.
    if (set == QLatin1String("*") || set.isEmpty()) {
        m_state.SetBuffGuid = QStringLiteral("*");
        m_state.ModerateBuffGuid = QStringLiteral("*");
        ui->PanelSet->hide();
        ui->PanelPicture->hide();
        return;
    }
    const QList<Item> pieces = m_catalogue.itemsOfSet(set);

    const QString badge = BadgeKey(m_state.CurrentItemEntry.dlc);
    ui->PanelSet->setBadge(m_pictures.PictureByName(badge, 64, 64, devicePixelRatioF()));
    ui->MainAllocationImage->setPixmap(m_pictures.PictureByName(badge, 128, 128, devicePixelRatioF()));

    const Element asset = m_catalogue.setAsset(set);
    const QString icon = QFileInfo(asset.textOf(Field::IconFilename)).completeBaseName();
    const Element plainBuff = asset.find(Field::SetBuff);
    m_state.SetBuffGuid = plainBuff ? plainBuff.text() : QStringLiteral("*");
    if (asset.has(Field::RegionalBuffs)) {
        m_state.ModerateBuffGuid = asset.textOf(Field::ModerateBuff);
        m_state.ColonyBuffGuid = asset.textOf(Field::ColonyBuff);
    } else {
        m_state.ModerateBuffGuid = QStringLiteral("*");
        m_state.ColonyBuffGuid = QStringLiteral("*");
    }
    const QString name = m_catalogue.text(set);
    ui->PanelSet->setSetName(name);

    clearBoard();
    ui->PanelSet->show();

    const SlotGroup *group = pieces.size() == 3 ? &ThreePieces : pieces.size() == 6 ? &SixPieces : nullptr;
    if (!group)
        return;
    boardLabel(QLatin1String(group->icon))->setPixmap(m_pictures.PictureByName(icon, 64, 64, devicePixelRatioF()));
    ui->PanelItem->setSetNameImage(m_pictures.PictureByName(icon, 48, 48, devicePixelRatioF()));
    ui->PanelSet->setSetPicture(m_pictures.PictureByName(icon, 128, 128, devicePixelRatioF()));
    setFittedText(boardLabel(QLatin1String(group->name)), name);
    for (const Item &piece : pieces) {
        const QString pos = piece.pos;
        if (pos == QLatin1String("*"))
            continue;
        const QString slot = QLatin1String(group->prefix) + pos;
        QLabel *picture = boardLabel(slot);
        QLabel *guid = slotGuidLabel(slot);
        // A position that names no slot of the group has nowhere to go.
        if (!picture || !guid)
            continue;
        picture->setPixmap(m_pictures.PictureByName(piece.picture, 64, 64, devicePixelRatioF()));
        guid->setText(piece.guid);
    }
}

void TMain::SetPicClick(QWidget *underPointer)
{
    DrawingSuspender suspend(this);
    const QLabel *holder = underPointer ? slotGuidLabel(underPointer->objectName()) : nullptr;
    const QString guid = holder ? holder->text() : QString();
    if (guid.isEmpty() || guid == QLatin1String("GUID"))
        return;
    Q_EMIT pieceChosen(guid);
    selectRowsByCaption(ui->ItemView, guid);
    ItemViewClick();
}
