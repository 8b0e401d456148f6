#pragma once

#include "common/Rows.h"
#include "data/Catalogue.h"
#include "data/Element.h"

#include <QFrame>
#include <QPixmap>

#include <memory>

class QLabel;

namespace Ui {
class SetPanel;
}

namespace velmora {
class PictureCatalogue;

// The right-hand column: the set's icon, name and badge, and below them the
// effects of the set's buff, one row per effect.
class SetPanel : public QFrame
{
    Q_OBJECT

public:
    explicit SetPanel(QWidget *parent = nullptr);
    ~SetPanel() override;

    void attach(const Catalogue &catalogue, const PictureCatalogue &pictures);

    // ShowBuffEffects: lays out the rows of the set's plain buff and of its
    // regional buff, starting at the top 220.
    void showBuffs(const SetBuffs &buffs);
    // Where a further row would go, below the last one laid out.
    int nextRowTop() const { return m_rows.top(); }
    // The last effect target's name and its ", ", which decides the units of
    // the resolver unit row.
    QString lastTargetName() const { return m_lastTargetName; }

    // Header of the panel, written when a set is shown.
    void setSetName(const QString &name);
    void setSetPicture(const QPixmap &icon); // a null picture removes it
    void setBadge(const QPixmap &badge);
    void setSelectedSetLabel(const QString &text);

private:
    void hideEffectRows();
    void layOutPass(bool regional);

    // Each row reads the buff being laid out (the fertility rows their own
    // buffs), places itself at the running position and advances it; a row
    // whose effect the buff lacks takes no room and leaves its controls alone.
    void showEffectTargetsRow();
    void showModerateFertilityRow();
    void showColonyFertilityRow();
    void showFertilityRow(const std::optional<QString> &buffGuid, const QString &sentenceStart, QLabel *sentence,
                          QLabel *picture);
    void showDivingBellRow();
    void showGoodConsumptionRow();
    void showResolverUnitCountRow();
    void showDamageFactorRow();
    void showHitpointDamageRow();
    void showSetThemedExhibitionRow();
    void showSetDescriptionRow();

    std::unique_ptr<Ui::SetPanel> ui;
    const Catalogue *m_catalogue = nullptr;
    const PictureCatalogue *m_pictures = nullptr;
    SetBuffs m_buffs;
    Element m_buff; // the buff being laid out
    RowStack m_rows;
    QString m_lastTargetName;
    // The resolver unit row names its units only for a few kinds of service
    // building; for any other target it falls back to the form's caption and picture.
    QString m_resolverFormCaption;
    QPixmap m_resolverFormPicture;
};

} // namespace velmora
