#pragma once

#include <QFrame>

#include <memory>

class QTreeWidget;

namespace Ui {
class ItemPanel;
}

namespace velmora {
class Catalogue;
class PictureCatalogue;
struct ViewState;
} // namespace velmora

// The third column of the window: the selected item's header and its value
// rows, stacked from top to bottom at the running position ItemRowTop. A row
// whose value the item lacks is hidden and takes no room.
class ItemPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ItemPanel(QWidget *parent = nullptr);
    ~ItemPanel() override;

    void attach(const velmora::Catalogue &catalogue, const velmora::PictureCatalogue &pictures,
                velmora::ViewState &state, QTreeWidget *setsView);

    void ShowItemHeader(const QString &guid);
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
    const velmora::Catalogue *m_catalogue = nullptr;
    const velmora::PictureCatalogue *m_pictures = nullptr;
    velmora::ViewState *m_state = nullptr;
    QTreeWidget *m_setsView = nullptr;
};
