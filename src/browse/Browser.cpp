#include "browse/Browser.h"

#include "common/DrawingSuspender.h"
#include "common/ListRows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

namespace velmora {

namespace {

// Rows of AllocationView in order; the captions and pictures live in the form.
constexpr const char *AllocationRows[] = {"Zoo", "Botanica", "Museum", "Pavilion"};

constexpr int SearchInterval = 500; // ms
// Undo steps the search box may gather before its history starts afresh: a
// few hundred kilobytes.
constexpr qsizetype UndoStepBound = 16 * 1024;

bool isNavigationKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
           || key == Qt::Key_Home || key == Qt::Key_End;
}

QAbstractItemView *viewOfViewport(QObject *watched)
{
    auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
    return view && view->viewport() == watched ? view : nullptr;
}

bool isLeftPressOnRow(const QAbstractItemView *view, const QMouseEvent *event)
{
    return event->button() == Qt::LeftButton && view->indexAt(event->position().toPoint()).isValid();
}

// A key that types a character: a list would jump to the next row whose
// text starts with it, and select it without showing it.
bool typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint();
}

// The lists draw no focus frame: the highlighted row is the one the panels
// show, and a frame around the current row would stand out as a second mark,
// around a row that is not highlighted once a click below the rows has given
// a list without a selected row the focus.
class NoFocusFrame : public QProxyStyle
{
public:
    // Over the application's style, not the system's own (which a proxy
    // takes by default, and whose list rows are taller on Windows).
    NoFocusFrame()
        : QProxyStyle(QApplication::style()->name())
    {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameFocusRect)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

QTreeWidgetItem *selectedRow(const QTreeWidget *view)
{
    const QList<QTreeWidgetItem *> selected = view->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace

Browser::Browser(Views views, const Catalogue &catalogue, const PictureCatalogue &pictures, QObject *parent)
    : QObject(parent)
    , m_views(views)
    , m_catalogue(catalogue)
    , m_allocationPictures(pictures)
    , m_itemPictures(pictures)
    , m_setPictures(pictures)
    , m_searchTimer(new QTimer(this))
{
    m_searchTimer->setObjectName(QStringLiteral("SearchTimer"));
    m_searchTimer->setInterval(SearchInterval);
    connect(m_searchTimer, &QTimer::timeout, this, &Browser::onSearchTimer);
    connect(m_views.search, &QLineEdit::textChanged, this, &Browser::searchTextChanged);
    // The clear button shows only while there is text; it is made with the
    // first text, so the start does not look up its icon for an empty box.
    connect(m_views.search, &QLineEdit::textChanged, this, [search = m_views.search](const QString &text) {
        if (!text.isEmpty() && !search->isClearButtonEnabled())
            search->setClearButtonEnabled(true);
    });
    connect(m_views.search, &QLineEdit::textChanged, this, &Browser::boundUndoHistory);
    m_views.search->installEventFilter(this);
    auto *noFocusFrame = new NoFocusFrame;
    noFocusFrame->setParent(this);
    for (QTreeWidget *view : {m_views.allocations, m_views.items, m_views.sets}) {
        view->viewport()->installEventFilter(this);
        view->installEventFilter(this);
        view->setStyle(noFocusFrame);
    }
}

QString Browser::allocationKeyword(int row)
{
    return row >= 0 && row < int(std::size(AllocationRows)) ? QLatin1String(AllocationRows[row]) : QString();
}

int Browser::allocationRowOf(const QString &keyword)
{
    for (int row = 0; row < int(std::size(AllocationRows)); ++row) {
        if (keyword == QLatin1String(AllocationRows[row]))
            return row;
    }
    return -1;
}

// Clicks on the rows of the three lists and on the search box; a list also
// reacts to the keys that move its selection, as users expect. A list's
// highlight moves only with a gesture that shows the row: a left click, or
// those keys. The others that the toolkit would let move it (another mouse
// button, type-ahead) are kept from the list.
bool Browser::eventFilter(QObject *watched, QEvent *event)
{
    QAbstractItemView *viewport = viewOfViewport(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!viewport)
            break;
        // Only a left press on a row reaches the list: it highlights the row,
        // which the release then shows.
        {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_rowPressedIn = isLeftPressOnRow(viewport, mouse) ? viewport : nullptr;
            if (m_rowPressedIn && mouse->modifiers() != Qt::NoModifier) {
                // With Ctrl the list would take the highlight off the pressed row
                // and leave the panels with no row: a modified press selects as a
                // plain one does.
                viewport->setCurrentIndex(viewport->indexAt(mouse->position().toPoint()));
                return true;
            }
            return !m_rowPressedIn;
        }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            break;
        if (watched == m_views.search) {
            // SearchBoxClick: the search is over all places, so none is selected.
            m_views.allocations->clearSelection();
        } else if (viewport) {
            // A press on a row highlighted it, wherever the button is let go:
            // the highlighted row is shown. A press beside the rows left the
            // selection as it was and only brings the panels back.
            if (std::exchange(m_rowPressedIn, nullptr) == viewport)
                chooseFrom(qobject_cast<QTreeWidget *>(viewport));
            else if (viewport != m_views.items)
                Q_EMIT besideRowsClicked();
        }
        break;
    case QEvent::KeyPress:
        return watched != m_views.search && typesText(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        if (isNavigationKey(static_cast<QKeyEvent *>(event)->key()))
            chooseFrom(qobject_cast<QTreeWidget *>(watched));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Browser::chooseFrom(const QTreeWidget *view)
{
    if (view == m_views.items) {
        Q_EMIT itemChosen();
        return;
    }
    if (view != m_views.allocations && view != m_views.sets)
        return;
    QTreeWidgetItem *row = selectedRow(view);
    if (!row)
        Q_EMIT besideRowsClicked();
    else if (view == m_views.allocations)
        Q_EMIT allocationChosen(allocationKeyword(view->indexOfTopLevelItem(row)));
    else
        Q_EMIT setChosen(row->text(0));
}

bool Browser::isSearching() const
{
    return !m_views.search->text().isEmpty();
}

// The line edit keeps an undo step for every character typed, pasted or
// deleted and gives none back, not even when it is cleared: a hundred pastes
// of a long text held tens of megabytes. No edit makes more steps than the
// old and the new text have characters together; once that count passes the
// bound, the history starts afresh (setting the same text does that and
// changes nothing else).
void Browser::boundUndoHistory(const QString &text)
{
    m_undoSteps += m_searchLength + text.size();
    m_searchLength = text.size();
    if (m_undoSteps <= UndoStepBound)
        return;
    m_undoSteps = 0;
    QLineEdit *search = m_views.search;
    const int cursor = search->cursorPosition();
    search->setText(text);
    search->setCursorPosition(cursor);
}

void Browser::clearSearch()
{
    m_views.search->clear();
}

// The place pictures are the catalogue's, drawn like the pictures of the
// other two lists: at the screen's pixel ratio, and not tinted when selected.
void Browser::showAllocationPictures()
{
    m_allocationPictures.clear();
    for (int row = 0; row < m_views.allocations->topLevelItemCount(); ++row) {
        m_allocationPictures.add(allocationKeyword(row));
        m_views.allocations->topLevelItem(row)->setIcon(0, m_allocationPictures.icon(row));
    }
}

void Browser::selectAllocation(const QString &keyword)
{
    if (const int row = allocationRowOf(keyword); row >= 0)
        m_views.allocations->setCurrentItem(m_views.allocations->topLevelItem(row));
}

void Browser::fillSetList(const QString &allocation)
{
    m_setPictures.clear();
    m_views.sets->clear();
    const DrawingSuspender suspend(m_views.sets->window());
    const QList<ItemSet> entries = m_catalogue.setsOfAllocation(allocation);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(entries.size());
    for (const ItemSet &entry : entries) {
        m_setPictures.add(entry.icon);
        auto *row = new QTreeWidgetItem({entry.guid, entry.name, QString()});
        row->setIcon(0, m_setPictures.icon(int(rows.size())));
        rows.append(row);
    }
    m_views.sets->addTopLevelItems(rows);
    // A new place's sets start at the top, not where the last place's list was
    // scrolled to; the item shown next centres its set from there.
    m_views.sets->scrollToTop();
}

void Browser::fillItemsOfAllocation(const QString &allocation)
{
    fillItemRows(m_catalogue.itemsOfAllocation(allocation), false);
}

void Browser::fillItemsOfSet(const QString &set)
{
    fillItemRows(m_catalogue.itemsOfSet(set), false);
}

bool Browser::fillSearchResults(const QString &text)
{
    const QList<Item> matches = m_catalogue.itemsWhoseNameContains(text);
    fillItemRows(matches, true);
    return !matches.isEmpty();
}

// A row of the item list. Whether its name needs a tooltip is measured when
// the tooltip is asked for, not for every row of every refill.
class Browser::ItemRow : public QTreeWidgetItem
{
public:
    ItemRow(const QStringList &texts, const Browser &browser)
        : QTreeWidgetItem(texts)
        , m_browser(browser)
    {}

    QVariant data(int column, int role) const override
    {
        if (column == NameColumn && role == Qt::ToolTipRole) {
            const QString name = text(NameColumn);
            return m_browser.isTooLongForItsColumn(name) ? QVariant(name) : QVariant();
        }
        return QTreeWidgetItem::data(column, role);
    }

private:
    static constexpr int NameColumn = 1;
    const Browser &m_browser;
};

// One row per entry: caption the GUID, then the name and the set text, whose
// gold marker is the last picture of the list. A list refill writes the set's
// GUID as set text, the search writes "*".
void Browser::fillItemRows(const QList<Item> &entries, bool searchMarkers)
{
    QTreeWidget *view = m_views.items;
    view->clear();
    m_itemPictures.clear();
    const DrawingSuspender suspend(view->window());
    for (const Item &entry : entries)
        m_itemPictures.add(entry.picture);
    m_itemPictures.add(QStringLiteral("Gold"));
    const QIcon gold = m_itemPictures.icon(int(entries.size()));

    QList<QTreeWidgetItem *> rows;
    rows.reserve(entries.size());
    for (const Item &entry : entries) {
        const QString setText = entry.set == QLatin1String("*") ? QString()
                                : searchMarkers                 ? QStringLiteral("*")
                                                                : entry.set;
        auto *row = new ItemRow({entry.guid, entry.name, setText}, *this);
        row->setIcon(0, m_itemPictures.icon(int(rows.size())));
        if (!setText.isEmpty())
            row->setIcon(2, gold);
        rows.append(row);
    }
    view->addTopLevelItems(rows);
}

// A name too long for its column is cut with "…" by the view and shown whole
// as the row's tooltip. Names come back with every refill; each is measured once.
bool Browser::isTooLongForItsColumn(const QString &name) const
{
    const auto known = m_tooLong.constFind(name);
    if (known != m_tooLong.constEnd())
        return *known;
    const QTreeWidget *view = m_views.items;
    const int textMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const bool tooLong = view->fontMetrics().horizontalAdvance(name) > view->columnWidth(1) - 2 * textMargin;
    m_tooLong.insert(name, tooLong);
    return tooLong;
}

bool Browser::selectFirstItem()
{
    if (m_views.items->topLevelItemCount() == 0)
        return false;
    m_views.items->setCurrentItem(m_views.items->topLevelItem(0));
    return true;
}

QString Browser::selectedItemGuid() const
{
    const QTreeWidgetItem *row = selectedRow(m_views.items);
    return row ? row->text(0) : QString();
}

QString Browser::selectedItemSetText() const
{
    const QTreeWidgetItem *row = selectedRow(m_views.items);
    return row ? row->text(2) : QString();
}

void Browser::selectItemRows(const QString &guid)
{
    selectRowsByCaption(m_views.items, guid);
}

void Browser::selectSetRows(const QString &guid)
{
    selectRowsByCaption(m_views.sets, guid);
}

void Browser::selectSetByName(const QString &name)
{
    selectListRowsByText(m_views.sets, name, 1);
}

void Browser::clearSetSelection()
{
    m_views.sets->clearSelection();
}

// By the selected row less the first visible row less half the rows that fit.
void Browser::centreSelectedSet()
{
    QTreeWidget *view = m_views.sets;
    if (view->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem *selected = selectedRow(view);
    const int selectedIndex = selected ? view->indexOfTopLevelItem(selected) : -1;
    const QModelIndex first = view->indexAt(QPoint(1, 1));
    const int firstVisible = first.isValid() ? first.row() : 0;
    const int rowHeight = std::max(1, view->sizeHintForRow(0));
    const int fitting = view->viewport()->height() / rowHeight;
    const int rows = selectedIndex - firstVisible - (fitting + 1) / 2;
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + rows);
}

// SearchTimerTimer: an emptied search leaves nothing to show.
void Browser::onSearchTimer()
{
    if (m_views.search->window()->focusWidget() != m_views.search || isSearching())
        return;
    m_views.sets->clear();
    m_views.items->clear();
    Q_EMIT searchEmptied();
}

} // namespace velmora
