#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class SetPanel;
}

namespace velmora {
class DocumentStore;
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

    void attach(const velmora::DocumentStore &docs, const velmora::PictureCatalogue &pictures,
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
    std::unique_ptr<Ui::SetPanel> ui;
    const velmora::DocumentStore *m_docs = nullptr;
    const velmora::PictureCatalogue *m_pictures = nullptr;
    velmora::ViewState *m_state = nullptr;
};
