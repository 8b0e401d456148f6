#pragma once

#include "common/Rows.h"
#include "data/Catalogue.h"

#include <QFrame>

#include <memory>
#include <optional>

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

    // What showing an item found out about its set.
    struct Shown
    {
        Item setEntry;                  // the first index entry of the item's set, or the item's own
        std::optional<QString> setName; // the set's name when the item's asset names a set
    };
    // The header and every row of an item, from the top.
    Shown showItem(const Item &item);

    // The rows one by one, for a given asset from a given top.
    void startRows(Element asset, int top);
    int rowTop() const { return m_rows.top(); }
    void ShowItemHeader(const Item &item);
    void ShowAttractivenessRow();
    void ShowThemedExhibitionRow();
    void ShowSetMembershipRow();
    void ShowPriceRows();
    void ShowExpeditionAttributes();
    void ShowDescriptionRow();

    void setSelectedGuidLabel(const QString &text);
    void setSetNameImage(const QPixmap &icon);
    void setAllocationImage(const QPixmap &picture);

private:
    std::unique_ptr<Ui::ItemPanel> ui;
    const Catalogue *m_catalogue = nullptr;
    const PictureCatalogue *m_pictures = nullptr;
    Element m_asset; // the shown item's asset
    RowStack m_rows;
    Shown m_shown;
};

} // namespace velmora
