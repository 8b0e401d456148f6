#include "support/WindowFixture.h"

#include "browse/Browser.h"
#include "data/CaseFolding.h"

#include <QStyle>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

using testing::ShippedData;
using testing::Window;
using velmora::DocumentStore;

namespace {

enum AllocationRow { ZooRow, BotanicaRow, MuseumRow, PavilionRow };

// What a user does to a row of a list that is not the highlighted one, or to
// the list.
enum class Gesture {
    TypeCaption,   // types the start of the row's caption (column 0), as type-ahead finds it
    TypeShownText, // types the start of the row's text in the column that was clicked last
    RightClick,
    MiddleClick,
    RightDoubleClick,
    CtrlClick,
    CtrlClickOnHighlighted, // a Ctrl click on the row that is already highlighted
    PressReleaseOnBoard,    // presses on the row, lets go over the board
    KeyDown,
    KeyPageDown,
    KeyEnd,
    KeyHome,
};

// Where the highlight of the list is after the gesture.
enum class Highlight { Stays, OnTarget, Lower, OnLast, OnFirst };

// The text a label shows whole: a name too long for it stands in its tooltip.
QString wholeText(const QLabel *label)
{
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

QStringList attributeOf(const pugi::xpath_node_set &entries, int position)
{
    QStringList values;
    for (const pugi::xpath_node &entry : entries)
        values << DocumentStore::attribute(entry.node(), position);
    return values;
}
} // namespace

Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Highlight)

class TestBrowse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<Window>(ShippedData);
        QVERIFY(m_window->main);
    }
    void cleanup() { m_window.reset(); }

    void allocationLists_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("sets");
        QTest::newRow("zoo") << int(ZooRow) << "Zoo" << 131 << 18;
        QTest::newRow("botanical garden") << int(BotanicaRow) << "Botanica" << 59 << 9;
        QTest::newRow("museum") << int(MuseumRow) << "Museum" << 131 << 17;
        QTest::newRow("pavilion") << int(PavilionRow) << "Pavilion" << 5 << 0;
    }
    void allocationLists()
    {
        QFETCH(int, row);
        QFETCH(QString, keyword);
        QFETCH(int, items);
        QFETCH(int, sets);
        Window &w = *m_window;
        w.clickRow("AllocationView", row);
        QCOMPARE(w.main->selection().allocation, keyword);
        const auto &docs = w.main->documents();
        const pugi::xpath_node_set entries =
            DocumentStore::select(docs.itemListRoot(), "Item[@Allocation=\"" + keyword.toStdString() + "\"]");
        QCOMPARE(w.column("ItemView", 0), attributeOf(entries, velmora::ItemAttr::GUID));
        QCOMPARE(w.column("ItemView", 1), attributeOf(entries, velmora::ItemAttr::Name));
        QCOMPARE(w.list("ItemView")->topLevelItemCount(), items);
        QCOMPARE(w.list("ItemSetsView")->topLevelItemCount(), sets);
        // Set members carry the set's GUID and the gold marker, others neither.
        QTreeWidget *view = w.list("ItemView");
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            const QString set = DocumentStore::attribute(entries[i].node(), velmora::ItemAttr::ItemSet);
            const QString expected = set == QLatin1String("*") ? QString() : set;
            QCOMPARE(view->topLevelItem(i)->text(2), expected);
            QCOMPARE(!view->topLevelItem(i)->icon(2).isNull(), !expected.isEmpty());
        }
        QCOMPARE(w.selectedRow("ItemView"), 0);
        QCOMPARE(w.main->selection().itemGuid, view->topLevelItem(0)->text(0));
    }

    // Whatever a user does to a row, the highlighted row of each list is
    // what the panels show: the gesture either shows the row, as a click
    // does, or leaves the highlight where it was.
    void highlightIsWhatThePanelsShow_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<Highlight>("highlight");
        struct Row
        {
            const char *name;
            Gesture gesture;
            Highlight highlight;
        };
        const Row rows[] = {
            {"type-ahead on the caption", Gesture::TypeCaption, Highlight::Stays},
            {"type-ahead on the shown text", Gesture::TypeShownText, Highlight::Stays},
            {"right click", Gesture::RightClick, Highlight::Stays},
            {"middle click", Gesture::MiddleClick, Highlight::Stays},
            {"right double click", Gesture::RightDoubleClick, Highlight::Stays},
            {"Ctrl click", Gesture::CtrlClick, Highlight::OnTarget},
            {"Ctrl click on the highlighted row", Gesture::CtrlClickOnHighlighted, Highlight::Stays},
            {"press, release over the board", Gesture::PressReleaseOnBoard, Highlight::OnTarget},
            {"Down", Gesture::KeyDown, Highlight::Lower},
            {"Page Down", Gesture::KeyPageDown, Highlight::Lower},
            {"End", Gesture::KeyEnd, Highlight::OnLast},
            {"Home", Gesture::KeyHome, Highlight::OnFirst},
        };
        for (const Row &row : rows) {
            for (const char *list : {"AllocationView", "ItemSetsView", "ItemView"})
                QTest::addRow("%s, %s", row.name, list) << QString::fromLatin1(list) << row.gesture << row.highlight;
        }
    }
    void highlightIsWhatThePanelsShow()
    {
        QFETCH(QString, list);
        QFETCH(Gesture, gesture);
        QFETCH(Highlight, highlight);
        Window &w = *m_window;
        // The museum, its second set chosen, the set's second piece clicked;
        // each gesture aims at a row that is not highlighted.
        w.clickRow("AllocationView", MuseumRow);
        w.clickRow("ItemSetsView", 1);
        w.clickRow("ItemView", 1);
        verifyPanelsShowTheHighlights();
        const QByteArray listName = list.toLatin1();
        QTreeWidget *view = w.list(listName.constData());
        const int before = w.selectedRow(listName.constData());
        const int target = view == w.list("AllocationView") ? int(ZooRow) : view == w.list("ItemSetsView") ? 3 : 2;
        QVERIFY(before >= 0 && before != target && target < view->topLevelItemCount());
        view->scrollToItem(view->topLevelItem(target));
        const QPoint onTarget = view->visualItemRect(view->topLevelItem(target)).center();
        const int clickedColumn = view->currentIndex().column();
        view->setFocus(Qt::MouseFocusReason);

        switch (gesture) {
        case Gesture::TypeCaption:
            QTest::keyClicks(view, view->topLevelItem(target)->text(0).left(2));
            break;
        case Gesture::TypeShownText:
            QTest::keyClicks(view, view->topLevelItem(target)->text(clickedColumn).left(2));
            break;
        case Gesture::RightClick:
            QTest::mouseClick(view->viewport(), Qt::RightButton, {}, onTarget);
            break;
        case Gesture::MiddleClick:
            QTest::mouseClick(view->viewport(), Qt::MiddleButton, {}, onTarget);
            break;
        case Gesture::RightDoubleClick:
            QTest::mouseDClick(view->viewport(), Qt::RightButton, {}, onTarget);
            break;
        case Gesture::CtrlClick:
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, onTarget);
            break;
        case Gesture::CtrlClickOnHighlighted:
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              view->visualItemRect(view->topLevelItem(before)).center());
            break;
        case Gesture::PressReleaseOnBoard: {
            const QPoint overBoard = view->viewport()->mapFrom(w.main.get(), w.board()->geometry().center());
            QVERIFY(!view->viewport()->rect().contains(overBoard));
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, onTarget);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, overBoard);
            break;
        }
        case Gesture::KeyDown:
            QTest::keyClick(view, Qt::Key_Down);
            break;
        case Gesture::KeyPageDown:
            QTest::keyClick(view, Qt::Key_PageDown);
            break;
        case Gesture::KeyEnd:
            QTest::keyClick(view, Qt::Key_End);
            break;
        case Gesture::KeyHome:
            QTest::keyClick(view, Qt::Key_Home);
            break;
        }

        const int after = w.selectedRow(listName.constData());
        switch (highlight) {
        case Highlight::Stays:
            QCOMPARE(after, before);
            break;
        case Highlight::OnTarget:
            QCOMPARE(after, target);
            break;
        case Highlight::Lower:
            QVERIFY2(after > before, qPrintable(QStringLiteral("from %1 to %2").arg(before).arg(after)));
            break;
        case Highlight::OnLast:
            QCOMPARE(after, view->topLevelItemCount() - 1);
            break;
        case Highlight::OnFirst:
            QCOMPARE(after, 0);
            break;
        }
        verifyPanelsShowTheHighlights();
    }

    void arrowKeysShowTheNextItem()
    {
        Window &w = *m_window;
        w.clickRow("ItemView", 0);
        QTest::keyClick(w.list("ItemView"), Qt::Key_Down);
        QCOMPARE(w.selectedRow("ItemView"), 1);
        QCOMPARE(w.main->selection().itemGuid, w.list("ItemView")->topLevelItem(1)->text(0));
        QCOMPARE(w.text("ItemName"), w.main->documents().textLookup(w.main->selection().itemGuid));
    }

    void sixPieceSetListsItsItemsInFileOrder()
    {
        Window &w = *m_window;
        const auto &docs = w.main->documents();
        QTreeWidget *sets = w.list("ItemSetsView");
        int six = -1;
        for (int row = 0; row < sets->topLevelItemCount() && six < 0; ++row) {
            const std::string guid = sets->topLevelItem(row)->text(0).toStdString();
            if (DocumentStore::select(docs.itemListRoot(), "Item[@ItemSet=\"" + guid + "\"]").size() == 6)
                six = row;
        }
        QVERIFY2(six >= 0, "the zoo has a set of six pieces");
        const std::string guid = sets->topLevelItem(six)->text(0).toStdString();
        w.clickRow("ItemSetsView", six);
        QCOMPARE(w.column("ItemView", 0),
                 attributeOf(DocumentStore::select(docs.itemListRoot(), "Item[@ItemSet=\"" + guid + "\"]"),
                             velmora::ItemAttr::GUID));
        QCOMPARE(w.selectedRow("ItemView"), 0);
    }

    // With a row selected, as it nearly always is, a click on the empty strip
    // below the last row brings the panels back and changes nothing else.
    void clickBesideRowsOnlyShowsPanels_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("allocation"); // shown first, with its last set chosen
        QTest::newRow("allocations") << "AllocationView" << 2;
        QTest::newRow("sets") << "ItemSetsView" << 3;
    }
    void clickBesideRowsOnlyShowsPanels()
    {
        QFETCH(QString, list);
        QFETCH(int, allocation);
        Window &w = *m_window;
        w.clickRow("AllocationView", allocation);
        QTreeWidget *sets = w.list("ItemSetsView");
        const int lastSet = sets->topLevelItemCount() - 1;
        sets->scrollToItem(sets->topLevelItem(lastSet));
        w.clickRow("ItemSetsView", lastSet);
        w.clickRow("ItemView", w.list("ItemView")->topLevelItemCount() - 1);
        const QStringList items = w.column("ItemView", 0);
        const QStringList setRows = w.column("ItemSetsView", 0);
        const QString item = w.main->selection().itemGuid;
        const int allocationRow = w.selectedRow("AllocationView");
        QVERIFY(allocationRow >= 0);

        for (const char *panel : {"PanelItem", "PanelSet", "PanelPicture"})
            w.control(panel)->hide();
        QTreeWidget *view = w.list(list.toLatin1().constData());
        const QPoint beside(100, view->viewport()->height() - 3);
        QVERIFY2(!view->indexAt(beside).isValid(), "the rows leave a strip free below them");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, beside);

        // The set panel and the board come back with the item's set; the
        // pavilion's items have none.
        const bool inSet = w.main->catalogue().item(item).set != QLatin1String("*");
        QVERIFY(w.control("PanelItem")->isVisible());
        for (const char *panel : {"PanelSet", "PanelPicture"})
            QVERIFY2(w.control(panel)->isVisible() == inSet, panel);
        QCOMPARE(w.column("ItemView", 0), items);
        QCOMPARE(w.column("ItemSetsView", 0), setRows);
        QCOMPARE(w.selectedRow("ItemView"), items.size() - 1);
        QCOMPARE(w.selectedRow("ItemSetsView"), lastSet);
        QCOMPARE(w.selectedRow("AllocationView"), allocationRow);
        QCOMPARE(w.main->selection().itemGuid, item);
    }

    // A click on the strip below the place rows gives the list the focus
    // but draws nothing new: no focus frame, no row in other colours.
    void clickBelowPlaceRowsDrawsNothingNew_data()
    {
        QTest::addColumn<bool>("afterSearchBoxClick"); // no place selected
        QTest::newRow("a place selected") << false;
        QTest::newRow("no place selected") << true;
    }
    void clickBelowPlaceRowsDrawsNothingNew()
    {
        QFETCH(bool, afterSearchBoxClick);
        Window &w = *m_window;
        w.clickRow("ItemView", 1);
        if (afterSearchBoxClick)
            QTest::mouseClick(w.control("SearchBox"), Qt::LeftButton);
        QTreeWidget *places = w.list("AllocationView");
        QVERIFY(!places->hasFocus());
        const QImage before = places->viewport()->grab().toImage();
        const QPoint beside(100, places->viewport()->height() - 3);
        QVERIFY(!places->indexAt(beside).isValid());
        QTest::mouseClick(places->viewport(), Qt::LeftButton, {}, beside);
        QVERIFY(places->hasFocus());
        QCOMPARE(places->viewport()->grab().toImage(), before);
    }

    // A click beside the rows brings the set panel and the board back only
    // for a set the window shows; beside an item in no set, no earlier set
    // reappears.
    void besideRowsShowsNoStaleSet_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("hiddenByTheTimer"); // the panels were hidden by the emptied search first
        QTest::addColumn<int>("lastPlace");         // the place clicked last, -1: none, a piece of the set is shown
        QTest::newRow("empty set list of the pavilion") << "ItemSetsView" << false << int(PavilionRow);
        QTest::newRow("below the place rows, pavilion") << "AllocationView" << false << int(PavilionRow);
        QTest::newRow("below the place rows, zoo") << "AllocationView" << false << int(ZooRow);
        QTest::newRow("below the place rows, a piece") << "AllocationView" << false << -1;
        QTest::newRow("after the timer, pavilion") << "AllocationView" << true << int(PavilionRow);
        QTest::newRow("after the timer, a piece") << "ItemSetsView" << true << -1;
    }
    void besideRowsShowsNoStaleSet()
    {
        QFETCH(QString, list);
        QFETCH(bool, hiddenByTheTimer);
        QFETCH(int, lastPlace);
        Window &w = *m_window;
        // A set shown first, BRONZEZEIT or another of the museum's.
        w.clickRow("AllocationView", MuseumRow);
        w.clickRow("ItemSetsView", 0);
        QVERIFY(w.control("PanelSet")->isVisible());
        if (lastPlace >= 0)
            w.clickRow("AllocationView", lastPlace);
        const QString item = w.main->selection().itemGuid;
        const QString ownSet = w.main->catalogue().item(item).set;
        if (hiddenByTheTimer) {
            QTest::mouseClick(w.control("SearchBox"), Qt::LeftButton);
            QTRY_VERIFY(!w.control("PanelItem")->isVisible());
        }

        QTreeWidget *view = w.list(list.toLatin1().constData());
        const QPoint beside(100, view->viewport()->height() - 3);
        QVERIFY2(!view->indexAt(beside).isValid(), "the rows leave a strip free below them");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, beside);

        QVERIFY(w.control("PanelItem")->isVisible());
        QCOMPARE(w.main->selection().itemGuid, item);
        const bool inSet = ownSet != QLatin1String("*");
        QCOMPARE(w.control("PanelSet")->isVisible(), inSet);
        QCOMPARE(w.board()->isVisible(), inSet);
        if (inSet)
            QCOMPARE(wholeText(w.control<QLabel>("SetName")), w.main->catalogue().text(ownSet));
    }

    // A set list refilled for another place, with no set to select, starts
    // at its top, wherever the last place's list was scrolled to.
    void refilledSetListStartsAtItsTop_data()
    {
        QTest::addColumn<QString>("search"); // empty: the zoo is clicked
        QTest::newRow("zoo clicked") << "";
        QTest::newRow("zoo item found") << "Hauskatze";
    }
    void refilledSetListStartsAtItsTop()
    {
        QFETCH(QString, search);
        Window &w = *m_window;
        w.clickRow("AllocationView", MuseumRow);
        QTreeWidget *sets = w.list("ItemSetsView");
        sets->scrollToBottom();
        QVERIFY(sets->verticalScrollBar()->value() > 0);
        if (search.isEmpty())
            w.clickRow("AllocationView", ZooRow);
        else
            Window::type(w.control("SearchBox"), search);
        QCOMPARE(w.main->selection().allocation, QStringLiteral("Zoo"));
        QCOMPARE(w.selectedRow("ItemSetsView"), -1);
        QCOMPARE(sets->verticalScrollBar()->value(), 0);
        QCOMPARE(sets->indexAt(QPoint(1, 1)).row(), 0);
    }

    // A name wider than its column ends in "…" and shows whole as a tooltip;
    // the shipped data have such names in every place but the pavilion.
    void longNamesAreElidedWithTheirTooltip()
    {
        Window &w = *m_window;
        QTreeWidget *items = w.list("ItemView");
        QCOMPARE(items->textElideMode(), Qt::ElideRight);
        const QFontMetrics metrics(items->font());
        // Item views draw text this far inside the cell on either side.
        const int margin = items->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, items) + 1;
        int tooLong = 0;
        for (int allocation = 0; allocation < 4; ++allocation) {
            w.clickRow("AllocationView", allocation);
            for (int row = 0; row < items->topLevelItemCount(); ++row) {
                const QTreeWidgetItem *item = items->topLevelItem(row);
                const int room = items->visualRect(items->indexFromItem(item, 1)).width();
                const bool fits = metrics.horizontalAdvance(item->text(1)) + 2 * margin <= room;
                QCOMPARE(item->toolTip(1), fits ? QString() : item->text(1));
                tooLong += fits ? 0 : 1;
            }
        }
        QVERIFY(tooLong > 0);
    }

    void currentAllocationAgainRefills()
    {
        Window &w = *m_window;
        w.clickRow("ItemView", 3);
        QCOMPARE(w.selectedRow("ItemView"), 3);
        w.clickRow("AllocationView", ZooRow);
        QCOMPARE(w.selectedRow("ItemView"), 0);
        QCOMPARE(w.list("ItemView")->topLevelItemCount(), 131);
        QCOMPARE(w.list("ItemSetsView")->topLevelItemCount(), 18);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("times");
        QTest::newRow("small letters") << "katze"
                                       << "Hauskatze" << 1;
        QTest::newRow("capitals") << "KATZE"
                                  << "Hauskatze" << 1;
        QTest::newRow("word at the end") << "Nagel"
                                         << "Rostiger Nagel" << 1;
        QTest::newRow("word inside another") << "Elefant"
                                             << "Waldelefant" << 1;
        QTest::newRow("umlaut folds") << QString::fromUtf8("ölgemälde")
                                      << QString::fromUtf8("Ölgemälde „Abend am Hafen“") << 1;
        QTest::newRow("inside a word") << QString::fromUtf8("lgemälde")
                                       << QString::fromUtf8("Ölgemälde „Abend am Hafen“") << 1;
        QTest::newRow("title with its quotation marks")
            << QString::fromUtf8("„Abend am Hafen“") << QString::fromUtf8("Ölgemälde „Abend am Hafen“") << 1;
        QTest::newRow("ss for ß") << "gross" << QString::fromUtf8("Großer Tümmler") << 1;
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        QFETCH(int, times);
        Window &w = *m_window;
        Window::type(w.control("SearchBox"), text);
        QCOMPARE(w.column("ItemView", 1).count(found), times);
        for (const QString &name : w.column("ItemView", 1))
            QVERIFY2(velmora::foldForSearch(name).contains(velmora::foldForSearch(text)), qPrintable(name));
        QCOMPARE(w.selectedRow("ItemView"), 0);
    }

    // A title keeps its quotation marks in the list as in the panel's heading.
    void quotedTitleReadsTheSameInListAndPanel_data()
    {
        QTest::addColumn<QString>("title");
        for (const char *title : {"„Leuchtturm am Kap“", "„Abend am Hafen“", "„Der Sämann“", "„Die Kartenleserin“",
                                  "„Die Falkenjagd“", "„Seeschwalbe“"})
            QTest::newRow(title) << QString::fromUtf8(title);
    }
    void quotedTitleReadsTheSameInListAndPanel()
    {
        QFETCH(QString, title);
        Window &w = *m_window;
        Window::type(w.control("SearchBox"), title);
        const QStringList rows = w.column("ItemView", 1);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().endsWith(title), qPrintable(rows.first()));
        QCOMPARE(w.text("ItemName"), rows.first());
    }

    void searchMarksSetMembersWithStar()
    {
        Window &w = *m_window;
        Window::type(w.control("SearchBox"), QStringLiteral("a"));
        QTreeWidget *view = w.list("ItemView");
        QCOMPARE(view->topLevelItemCount(), 223);
        const auto &docs = w.main->documents();
        int members = 0;
        for (int row = 0; row < view->topLevelItemCount(); ++row) {
            const QString guid = view->topLevelItem(row)->text(0);
            const bool inSet =
                DocumentStore::attribute(docs.itemEntry(guid), velmora::ItemAttr::ItemSet) != QLatin1String("*");
            QCOMPARE(view->topLevelItem(row)->text(2), inSet ? QStringLiteral("*") : QString());
            QCOMPARE(!view->topLevelItem(row)->icon(2).isNull(), inSet);
            members += inSet;
        }
        QVERIFY(members > 0);
    }

    // Typed text brings the clear button, which empties the box again.
    void clearButtonEmptiesTheSearch()
    {
        Window &w = *m_window;
        auto *box = w.control<QLineEdit>("SearchBox");
        Window::type(box, QStringLiteral("Elefant"));
        QVERIFY(box->isClearButtonEnabled());
        QToolButton *clear = nullptr;
        for (QToolButton *button : box->findChildren<QToolButton *>()) {
            if (button->defaultAction()
                && button->defaultAction()->objectName() == QLatin1String("_q_qlineeditclearaction"))
                clear = button;
        }
        QVERIFY(clear);
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(box->text().isEmpty());
    }

    // The search box's undo history has a bound: after a hundred long texts
    // pasted over each other, undo no longer reaches back to the empty box,
    // while a few typed steps are still undone as usual.
    void searchUndoHistoryIsBounded_data()
    {
        QTest::addColumn<int>("pastes");
        QTest::addColumn<bool>("undoReachesTheStart");
        QTest::newRow("a word typed, then undone") << 0 << true;
        QTest::newRow("a hundred pastes of ten thousand characters") << 100 << false;
    }
    void searchUndoHistoryIsBounded()
    {
        QFETCH(int, pastes);
        QFETCH(bool, undoReachesTheStart);
        Window &w = *m_window;
        auto *box = w.control<QLineEdit>("SearchBox");
        box->setFocus();
        Window::type(box, QStringLiteral("Ele"));
        QGuiApplication::clipboard()->setText(QString(10000, QLatin1Char('x')));
        for (int i = 0; i < pastes; ++i) {
            QTest::keySequence(box, QKeySequence::SelectAll);
            QTest::keySequence(box, QKeySequence::Paste);
        }
        QCOMPARE(box->text(), pastes ? QString(10000, QLatin1Char('x')) : QStringLiteral("Ele"));
        int undos = 0;
        while (box->isUndoAvailable() && undos <= 2 * pastes + 3) {
            box->undo();
            ++undos;
        }
        QCOMPARE(box->text().isEmpty(), undoReachesTheStart);
    }

    void searchWithoutMatchKeepsPanels()
    {
        Window &w = *m_window;
        const QString shown = w.text("ItemName");
        Window::type(w.control("SearchBox"), QStringLiteral("%%"));
        QCOMPARE(w.list("ItemView")->topLevelItemCount(), 0);
        QCOMPARE(w.text("ItemName"), shown);
        QVERIFY(w.control("PanelItem")->isVisible());
    }

    void timerEmptiesListsWhileFocusedBoxIsEmpty()
    {
        Window &w = *m_window;
        QTest::mouseClick(w.control("SearchBox"), Qt::LeftButton);
        QCOMPARE(w.selectedRow("AllocationView"), -1);
        QTRY_COMPARE(w.list("ItemView")->topLevelItemCount(), 0);
        QCOMPARE(w.list("ItemSetsView")->topLevelItemCount(), 0);
        for (const char *panel : {"PanelItem", "PanelSet", "PanelPicture"})
            QVERIFY2(!w.control(panel)->isVisible(), panel);
        // A click on an allocation brings everything back.
        w.clickRow("AllocationView", MuseumRow);
        QCOMPARE(w.list("ItemView")->topLevelItemCount(), 131);
        QVERIFY(w.control("PanelItem")->isVisible());
    }

    void timerLeavesListsWhileBoxHoldsText()
    {
        Window &w = *m_window;
        QTest::mouseClick(w.control("SearchBox"), Qt::LeftButton);
        Window::type(w.control("SearchBox"), QStringLiteral("Elefant"));
        const QTimer *timer = w.main->searchTimer();
        QVERIFY(timer->isActive());
        QTest::qWait(2 * timer->interval());
        QCOMPARE(w.list("ItemView")->topLevelItemCount(), 2);
        QVERIFY(w.control("PanelItem")->isVisible());
    }

private:
    // The highlighted row of each list belongs to what the panels show: the
    // item row is the item shown, the set row the set shown, the place row
    // the shown item's place, whose sets the set list holds.
    void verifyPanelsShowTheHighlights() const
    {
        Window &w = *m_window;
        const velmora::Catalogue &catalogue = w.main->catalogue();
        const QString item = w.main->selection().itemGuid;
        const int itemRow = w.selectedRow("ItemView");
        QVERIFY2(itemRow >= 0, "an item is highlighted");
        QCOMPARE(w.list("ItemView")->topLevelItem(itemRow)->text(0), item);
        QVERIFY(w.control("PanelItem")->isVisible());
        QCOMPARE(wholeText(w.control<QLabel>("ItemName")), catalogue.text(item));

        const int placeRow = w.selectedRow("AllocationView");
        QVERIFY2(placeRow >= 0, "a place is highlighted");
        const QString place = velmora::Browser::allocationKeyword(placeRow);
        QCOMPARE(catalogue.item(item).allocation, place);
        QStringList sets;
        for (const velmora::ItemSet &set : catalogue.setsOfAllocation(place))
            sets << set.guid;
        QCOMPARE(w.column("ItemSetsView", 0), sets);
        for (const QString &listed : w.column("ItemView", 0))
            QCOMPARE(catalogue.item(listed).allocation, place);

        const int setRow = w.selectedRow("ItemSetsView");
        const QString ownSet = catalogue.item(item).set;
        const bool setShown = w.control("PanelSet")->isVisible();
        QCOMPARE(w.board()->isVisible(), setShown);
        if (setRow >= 0) {
            QVERIFY2(setShown, "the highlighted set is shown");
            QCOMPARE(wholeText(w.control<QLabel>("SetName")),
                     catalogue.text(w.list("ItemSetsView")->topLevelItem(setRow)->text(0)));
        } else if (setShown) {
            QCOMPARE(wholeText(w.control<QLabel>("SetName")), catalogue.text(ownSet));
        } else {
            QCOMPARE(ownSet, QStringLiteral("*"));
        }
    }

    std::unique_ptr<Window> m_window;
};

QTEST_MAIN(TestBrowse)
#include "test_browse.moc"
