#pragma once

#include "common/Rows.h"
#include "data/Catalogue.h"

#include <QFrame>

#include <memory>

namespace Ui {
class ItemPanel;
}

namespace velmora {
class PictureCatalogue;

// The third column of the window: the selected item's header and its value
// rows, stacked from top to bottom. A row whose value the item lacks is
// hidden and takes no room.
class ItemPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ItemPanel(QWidget *parent = nullptr);
    ~ItemPanel() override;

    void attach(const Catalogue &catalogue, const PictureCatalogue &pictures);

    // The header and every row of an item, from the top.
    void showItem(const Item &item);

    void setSelectedGuidLabel(const QString &text);
    void setSetNameImage(const QPixmap &icon);
    void setAllocationImage(const QPixmap &picture);

private:
    // Each row reads the shown item's asset, places itself at the running
    // position and advances it; a row whose value the item lacks hides.
    void showItemHeader(const Item &item);
    void showAttractivenessRow();
    void showThemedExhibitionRow();
    void showSetMembershipRow(const Item &item);
    void showPriceRows();
    void showExpeditionAttributes();
    void showDescriptionRow();

    std::unique_ptr<Ui::ItemPanel> ui;
    const Catalogue *m_catalogue = nullptr;
    const PictureCatalogue *m_pictures = nullptr;
    Element m_asset; // the shown item's asset
    RowStack m_rows;
};

} // namespace velmora
