#pragma once

#include "data/Catalogue.h"
#include "data/PictureCatalogue.h"

#include <QHash>
#include <QObject>

class QAbstractItemView;
class QLineEdit;
class QTimer;
class QTreeWidget;

namespace velmora {

// The lists of the window's left half: the places (AllocationView), the sets
// of a place (ItemSetsView), the items (ItemView) and the search over all
// item names (SearchBox with SearchTimer). It fills and selects rows; what a
// choice shows elsewhere is for whoever listens to its signals.
class Browser : public QObject
{
    Q_OBJECT

public:
    struct Views
    {
        QTreeWidget *allocations;
        QTreeWidget *sets;
        QTreeWidget *items;
        QLineEdit *search;
    };

    Browser(Views views, const Catalogue &catalogue, const PictureCatalogue &pictures, QObject *parent = nullptr);

    // The place keyword of a row of AllocationView; its row for a keyword, -1 for none.
    static QString allocationKeyword(int row);
    static int allocationRowOf(const QString &keyword);

    QTimer *searchTimer() const { return m_searchTimer; }
    bool isSearching() const;
    void clearSearch();

    // Puts the place pictures into the rows of AllocationView; the picture
    // catalogue must be readable.
    void showAllocationPictures();
    // Selects the place's row, without filling anything.
    void selectAllocation(const QString &keyword);
    // FillSetList: the sets of a place.
    void fillSetList(const QString &allocation);
    // FillItemList: the items of a place, or the pieces of a set.
    void fillItemsOfAllocation(const QString &allocation);
    void fillItemsOfSet(const QString &set);
    // Every item whose name contains the text, whatever its place; false when none does.
    bool fillSearchResults(const QString &text);

    // Selects the first item row; false when the list is empty.
    bool selectFirstItem();
    // The GUID and the set text of the selected item row; empty when none is selected.
    QString selectedItemGuid() const;
    QString selectedItemSetText() const;
    void selectItemRows(const QString &guid);

    // The set list's selection: by GUID, by name without regard to case (the
    // set-membership row's rule, with its assertions), or none.
    void selectSetRows(const QString &guid);
    void selectSetByName(const QString &name);
    void clearSetSelection();
    // Scrolls the set list so that its selected row comes to the middle.
    void centreSelectedSet();

Q_SIGNALS:
    // A row was clicked, or reached with the arrow, page or Home/End keys.
    void allocationChosen(const QString &keyword);
    void setChosen(const QString &guid);
    void itemChosen();
    // A click on the empty strip below the rows of the place or set list.
    void besideRowsClicked();
    void searchTextChanged(const QString &text);
    // The search box has the focus and is empty when the search timer fires;
    // the lists are empty then.
    void searchEmptied();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseFrom(const QTreeWidget *view);
    void fillItemRows(const QList<Item> &entries, bool searchMarkers);
    class ItemRow;
    bool isTooLongForItsColumn(const QString &name) const;
    void onSearchTimer();
    void boundUndoHistory(const QString &text);

    Views m_views;
    const Catalogue &m_catalogue;
    PictureList m_allocationPictures; // AllocationViewImages
    PictureList m_itemPictures;       // VirtualImageList1: item rows, then the set marker "Gold"
    PictureList m_setPictures;        // VirtualImageList2
    QTimer *m_searchTimer;
    mutable QHash<QString, bool> m_tooLong;            // item names measured against the name column
    const QAbstractItemView *m_rowPressedIn = nullptr; // the list whose row the left button went down on
    qsizetype m_searchLength = 0;                      // the search text's length after its last change
    qsizetype m_undoSteps = 0;                         // at most this many undo steps since the history began
};

} // namespace velmora
