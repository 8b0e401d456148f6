#pragma once

#include "common/ViewState.h"
#include "data/Catalogue.h"
#include "data/PictureCatalogue.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QTimer;
class QTreeWidget;

namespace Ui {
class TMain;
}

namespace velmora {

class AboutBox;

// How a start prepares its data; tests point it at a folder of their own.
struct StartOptions
{
    QString programDir;      // empty: the folder of the executable
    bool unpackData = true;  // write and unpack the data package first
    bool guardInstance = true;
    QString userDataDir = {}; // empty: the user's data folder (used when programDir cannot be written)
};

} // namespace velmora

// The program's one window. Its handlers carry the program: every click and
// keystroke rebuilds what it affects from the documents.
class TMain : public QWidget
{
    Q_OBJECT

public:
    explicit TMain(velmora::StartOptions options = {}, QWidget *parent = nullptr);
    ~TMain() override;

    // Prepares data and window; returns the exit code when start-up must end.
    std::optional<int> FormCreate();
    void FormShow();
    void CloseBtnClick();
    // Opens the About box; also bound to F1.
    void VersionClick();

    void FillSetList(const QString &allocation);
    void FillItemList();
    void AllocationViewClick();

    void SearchBoxChange();
    void SearchBoxClick();
    void SearchTimerTimer();

    void ItemViewClick();

    void ItemSetsViewClick();
    void ShowSetDetail();
    void SetPicClick(QWidget *underPointer);

    QString ProgramDir;
    QString DataDir; // where the data are unpacked: ProgramDir, or the user's data folder
    QString XmlDir;
    QString TxtDir;

    velmora::ViewState &state() { return m_state; }
    const velmora::Catalogue &catalogue() const { return m_catalogue; }
    // The documents under the catalogue, for tests.
    const velmora::DocumentStore &documents() const { return m_catalogue.documents(); }
    velmora::PictureCatalogue &pictures() { return m_pictures; }
    QTimer *SearchTimer() const { return m_searchTimer; }

Q_SIGNALS:
    // A click on a piece of the board chose the item with this GUID.
    void pieceChosen(const QString &guid);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLook();
    void showPanels();
    void connectHandlers();
    bool loadDocuments();
    void fillItemRows(const QList<velmora::Item> &entries, bool searchMarkers);
    void centreSelectedSetRow();
    QLabel *boardLabel(const QString &name) const;
    QLabel *slotGuidLabel(const QString &slot) const;
    void clearBoard();

    velmora::StartOptions m_options;
    std::unique_ptr<Ui::TMain> ui;
    velmora::Catalogue m_catalogue;
    velmora::PictureCatalogue m_pictures;
    velmora::ViewState m_state;
    velmora::PictureList VirtualImageList1{m_pictures}; // item rows, then "Gold"
    velmora::PictureList VirtualImageList2{m_pictures}; // set rows
    QTimer *m_searchTimer = nullptr;
    velmora::AboutBox *m_aboutBox = nullptr;
    bool m_shown = false;
};
