#pragma once

#include <QFrame>
#include <QPixmap>

#include <memory>

class QLabel;

namespace Ui {
class SetPanel;
}

namespace velmora {
class Catalogue;
class PictureCatalogue;
struct ViewState;
} // namespace velmora

// The right-hand column: the set's icon, name and badge, and below them the
// effects of the set's buff, one row per effect.
class SetPanel : public QFrame
{
    Q_OBJECT

public:
    explicit SetPanel(QWidget *parent = nullptr);
    ~SetPanel() override;

    void attach(const velmora::Catalogue &catalogue, const velmora::PictureCatalogue &pictures,
                velmora::ViewState &state);

    // Lays out the rows of the set's plain buff and of its regional buff,
    // starting at the top 220; reads the buff GUIDs of the view state.
    void ShowBuffEffects();

    // Header of the panel, written when a set is shown.
    void setSetName(const QString &name);
    void setSetPicture(const QPixmap &icon); // a null picture removes it
    void setBadge(const QPixmap &badge);
    void setSelectedSetLabel(const QString &text);

private:
    void hideEffectRows();
    void layOutPass(bool regional);

    // Each row reads the buff in CurrentAssetNode (the fertility rows their
    // own buffs), places itself at SetRowTop and advances it; a row whose
    // effect the buff lacks takes no room and leaves its controls alone.
    void ShowEffectTargetsRow();
    void ShowModerateFertilityRow();
    void ShowColonyFertilityRow();
    void showFertilityRow(const QString &buffGuid, const QString &sentenceStart, QLabel *sentence, QLabel *picture);
    void ShowDivingBellRow();
    void ShowGoodConsumptionRow();
    void ShowResolverUnitCountRow();
    void ShowDamageFactorRow();
    void ShowHitpointDamageRow();
    void ShowSetThemedExhibitionRow();
    void ShowSetDescriptionRow();

    std::unique_ptr<Ui::SetPanel> ui;
    const velmora::Catalogue *m_catalogue = nullptr;
    const velmora::PictureCatalogue *m_pictures = nullptr;
    velmora::ViewState *m_state = nullptr;
    // The resolver unit row names its units only for a few kinds of service
    // building; for any other target it falls back to the form's caption and picture.
    QString m_resolverFormCaption;
    QPixmap m_resolverFormPicture;
};
