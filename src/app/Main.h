#pragma once

#include "app/Selection.h"
#include "app/Startup.h"
#include "data/Catalogue.h"
#include "data/PictureCatalogue.h"
#include "platform/UserMessages.h"

#include <QWidget>

#include <memory>
#include <optional>

class QTimer;

namespace Ui {
class TMain;
}

namespace velmora {

class AboutBox;
class Browser;

// The program's one window. It builds the lists, the item panel, the set
// panel and the board from its form and wires them; its handlers carry each
// click and keystroke from the list that reports it to the rows it shows.
class TMain : public QWidget
{
    Q_OBJECT

public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // Takes the catalogues the start's data steps loaded and readies the
    // window; returns the exit code when start-up must end.
    std::optional<int> FormCreate(Startup &startup);
    void FormShow();

    // Where the data are unpacked: the program's folder, or the user's data folder.
    QString dataDir() const { return m_dataDir; }
    QString xmlDir() const { return m_xmlDir; }

    const Selection &selection() const { return m_selection; }
    const Catalogue &catalogue() const { return m_catalogue; }
    // The documents under the catalogue, for tests.
    const DocumentStore &documents() const { return m_catalogue.documents(); }
    PictureCatalogue &pictures() { return m_pictures; }
    QTimer *searchTimer() const;

public Q_SLOTS:
    void CloseBtnClick();
    // Opens the About box; also bound to F1.
    void VersionClick();
    void BesideRowsClick();
    void AllocationViewClick(const QString &allocation);
    void ItemSetsViewClick(const QString &set);
    void ItemViewClick();
    void SetPicClick(const QString &guid);
    void SearchBoxChange(const QString &text);
    void SearchTimerTimer();

protected:
    void showEvent(QShowEvent *event) override;
    // A click on the version label opens the About box.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Which set the set panel shows: the one chosen in the set list, or the
    // one of the item's index entry.
    enum class SetSource { SetList, ItemEntry };
    void showSetDetail(SetSource source);
    void showPanels();
    void hideSet();
    void applyWindowLook();
    void buildForms();
    void applyLook();
    void connectHandlers();
    void showLoadError(const LoadError &error);

    std::unique_ptr<Ui::TMain> ui;
    Catalogue m_catalogue;
    PictureCatalogue m_pictures;
    Selection m_selection;
    QString m_dataDir;
    QString m_xmlDir;
    Browser *m_browser = nullptr;
    AboutBox *m_aboutBox = nullptr;
    bool m_shown = false;
};

} // namespace velmora
