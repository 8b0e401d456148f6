// The item panel in the running window, on the shipped data.
#include "support/WindowFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

using testing::ShippedData;
using testing::Window;
using velmora::DocumentStore;

namespace {

// First item index entry whose asset satisfies the predicate.
template <typename Predicate>
pugi::xml_node findItem(const DocumentStore &docs, Predicate predicate)
{
    // The predicate gets both the index entry and the asset that its attribute 0 leads to, so a
    // test can pick by either. Without a match the empty node returned counts as false, and the
    // callers check it with QVERIFY before reading from it.
    for (const pugi::xpath_node &entry : DocumentStore::select(docs.itemListRoot(), "Item")) {
        if (predicate(entry.node(), docs.assetLookup(DocumentStore::attribute(entry.node(), 0))))
            return entry.node();
    }
    return {};
}
} // namespace

// Runs each test on a fresh window, so a selection, search text or scroll position left by one
// test cannot reach the next. A test that needs an item with a certain trait searches the data for
// it and then finds its row in ItemView by attribute 0, which column 0 shows.
class TestItemPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<Window>(ShippedData);
        QVERIFY(m_window->main);
    }
    // Ends the old window before init() builds the next. Assigning over it would keep two alive
    // for a moment, since the new one is made first.
    void cleanup() { m_window.reset(); }

    void firstZooItemAfterStart()
    {
        Window &w = *m_window;
        QCOMPARE(w.main->selection().itemGuid, QStringLiteral("191057"));
        QCOMPARE(w.text("ItemName"), QStringLiteral("Hauskatze"));
        QCOMPARE(w.text("Rarity"), QString::fromUtf8("Gewöhnlich"));
        QCOMPARE(w.text("Allocation"), QStringLiteral("Zoo"));
        QCOMPARE(w.text("SelectedGUIDLabel"), QStringLiteral("GUID : 191057"));
        QCOMPARE(w.text("SelectedSetLabel"), QString());
        QCOMPARE(w.selectedRow("ItemSetsView"), -1);
        QVERIFY(!w.control("PanelSet")->isVisible());
        QVERIFY(!w.control("PanelPicture")->isVisible());
        // As QImage the two are compared by their pixels, so it does not matter that they are
        // separate pixmaps.
        const QImage badge = w.control<QLabel>("AllocationPic1")->pixmap().toImage();
        QCOMPARE(badge, w.main->pictures().pictureByName(QStringLiteral("velmora"), 64, 64).toImage());

        QCOMPARE(w.text("AttractivenessValue"), QStringLiteral("+10%"));
        QCOMPARE(w.text("TradePriceValue"), QStringLiteral("4.300"));
        // A quarter of the trade price: 4300 / 4 = 1075, with the German dot between thousands.
        QCOMPARE(w.text("SellPriceValue"), QStringLiteral("1.075"));
        // The rows stack downwards with fixed gaps. Delimiter5 at 376 plus 8 puts the expedition
        // label at 384; its box starts 24 lower at 408, is 22 high for one line, and 8 more give
        // Delimiter3 at 438. Changing one gap or height moves the numbers after it.
        const auto top = [&w](const char *name) { return w.control(name)->y(); };
        QCOMPARE(top("TradePriceLabel"), 299);
        QCOMPARE(top("SellPriceValue"), 348);
        QCOMPARE(top("Delimiter5"), 376);
        QCOMPARE(top("ExpeditionAttributesLabel"), 384);
        auto *expedition = w.control<QListWidget>("ExpeditionAttributesValue");
        QCOMPARE(expedition->count(), 1);
        QCOMPARE(expedition->item(0)->text(), QStringLiteral("Glaube -5"));
        QCOMPARE(expedition->height(), 22);
        QCOMPARE(top("Delimiter3"), 438);
        QCOMPARE(w.text("LateinLabel"), QStringLiteral("Felis catus"));
        QCOMPARE(top("LateinLabel"), 446);
        QCOMPARE(w.text("InfoDescription"), QStringLiteral("Schleicht ums Haus."));
        QCOMPARE(top("InfoDescription"), 466);
        for (const char *hidden : {"ItemSetNameLabel", "EffectedItemAttractivenessLabel", "Delimiter4"})
            QVERIFY2(!w.control(hidden)->isVisible(), hidden);
    }

    void pavilionBonusStandsUnderAttractiveness()
    {
        Window &w = *m_window;
        w.clickRow("AllocationView", 3);
        const pugi::xml_node item = findItem(w.main->documents(), [](pugi::xml_node, pugi::xml_node asset) {
            return DocumentStore::select(asset, "Values/CultureUpgrade/ItemSetUpgrade/Item").size() == 6;
        });
        QVERIFY2(item, "a pavilion item favours six sets");
        const int row = int(w.column("ItemView", 0).indexOf(DocumentStore::attribute(item, 0)));
        QVERIFY(row >= 0);
        w.clickRow("ItemView", row);
        QCOMPARE(w.text("EffectedItemAttractivenessValue"), QStringLiteral("+30%"));
        QCOMPARE(w.text("EffectedItemTargets"),
                 QString::fromUtf8("Erhöhte Attraktivität für Items, die zu RÄUBER DER MEERE, ABGRÜNDIGE TIEFEN, "
                                   "BRONZEZEIT, ATLANTIS, SARGASSOSEE und RELIKTE VON THULE gehören."));
        QCOMPARE(w.control("EffectedItemAttractivenessLabel")->y(), 299);
        QCOMPARE(w.control("EffectedItemTargets")->y(), 325);
        // The sentence wraps, so its height depends on the font and is asked of the label; only
        // the gap of 10 below it is fixed.
        const int below = 325 + w.control("EffectedItemTargets")->height() + 10;
        QCOMPARE(w.control("TradePriceLabel")->y(), below);
    }

    void sellPriceIsTruncated()
    {
        Window &w = *m_window;
        const pugi::xml_node item = findItem(w.main->documents(), [](pugi::xml_node, pugi::xml_node asset) {
            return DocumentStore::textAt(asset, "Values/Item/TradePrice") == QLatin1String("19850");
        });
        QVERIFY2(item, "an item costs 19850");
        // The search brings the item into ItemView whatever its allocation, so no row of
        // AllocationView has to be clicked first.
        Window::type(w.control("SearchBox"), DocumentStore::attribute(item, velmora::ItemAttr::Name));
        const int row = int(w.column("ItemView", 0).indexOf(DocumentStore::attribute(item, 0)));
        w.clickRow("ItemView", row);
        QCOMPARE(w.text("TradePriceValue"), QStringLiteral("19.850"));
        // 19850 / 4 is 4962.5; the half is dropped, not rounded up to 4.963.
        QCOMPARE(w.text("SellPriceValue"), QStringLiteral("4.962"));
    }

    void twoExpeditionLinesMakeATallerBox()
    {
        Window &w = *m_window;
        const pugi::xml_node item = findItem(w.main->documents(), [](pugi::xml_node, pugi::xml_node asset) {
            return DocumentStore::select(asset, "Values/ExpeditionAttribute/ExpeditionAttributes/Item").size() == 2;
        });
        QVERIFY(item);
        Window::type(w.control("SearchBox"), DocumentStore::attribute(item, velmora::ItemAttr::Name));
        w.clickRow("ItemView", int(w.column("ItemView", 0).indexOf(DocumentStore::attribute(item, 0))));
        auto *box = w.control<QListWidget>("ExpeditionAttributesValue");
        QCOMPARE(box->count(), 2);
        // Each line takes 20 and the box 2 more: one line gives 22, two give 42.
        QCOMPARE(box->height(), 42);
        QCOMPARE(w.control("Delimiter3")->y(), box->y() + 42 + 8);
    }

    void searchResultOfAnotherAllocationMovesTheLists()
    {
        Window &w = *m_window;
        const DocumentStore &docs = w.main->documents();
        const pugi::xml_node item = findItem(docs, [](pugi::xml_node entry, pugi::xml_node) {
            return DocumentStore::attribute(entry, velmora::ItemAttr::Allocation) == QLatin1String("Museum")
                   && DocumentStore::attribute(entry, velmora::ItemAttr::ItemSet) != QLatin1String("*");
        });
        QVERIFY(item);
        const QString name = DocumentStore::attribute(item, velmora::ItemAttr::Name);
        Window::type(w.control("SearchBox"), name);
        w.clickRow("ItemView", int(w.column("ItemView", 0).indexOf(DocumentStore::attribute(item, 0))));
        // The item selected at start is a Zoo one, so this click has to change the allocation,
        // refill the sets and select the right one in a single step.
        QCOMPARE(w.selectedRow("AllocationView"), 2);
        QCOMPARE(w.main->selection().allocation, QStringLiteral("Museum"));
        QCOMPARE(w.list("ItemSetsView")->topLevelItemCount(), 17);
        const QString set = DocumentStore::attribute(item, velmora::ItemAttr::ItemSet);
        QCOMPARE(w.list("ItemSetsView")->topLevelItem(w.selectedRow("ItemSetsView"))->text(0), set);
        // The label shows "*" on this path although a set row is selected. In
        // setMemberSelectsAndCentresItsSet(), where the allocation was clicked beforehand, it
        // names the set.
        QCOMPARE(w.text("SelectedSetLabel"), QStringLiteral("GUID : *"));
        QVERIFY(w.control("PanelSet")->isVisible());
    }

    void setMemberSelectsAndCentresItsSet()
    {
        Window &w = *m_window;
        w.clickRow("AllocationView", 2); // the museum has more sets than fit
        QTreeWidget *items = w.list("ItemView");
        QTreeWidget *sets = w.list("ItemSetsView");
        const QString lastSet = sets->topLevelItem(sets->topLevelItemCount() - 1)->text(0);
        const int row = int(w.column("ItemView", 2).lastIndexOf(lastSet));
        QVERIFY(row >= 0);
        items->scrollToItem(items->topLevelItem(row));
        w.clickRow("ItemView", row);
        QCOMPARE(w.selectedRow("ItemSetsView"), sets->topLevelItemCount() - 1);
        QCOMPARE(w.text("SelectedSetLabel"), QStringLiteral("GUID : ") + lastSet);
        // Scrolled as far towards the middle as the list allows: the set is visible.
        const QRect shown = sets->visualItemRect(sets->topLevelItem(sets->topLevelItemCount() - 1));
        QVERIFY(sets->viewport()->rect().intersects(shown));
        QCOMPARE(sets->verticalScrollBar()->value(), sets->verticalScrollBar()->maximum());

        // From the top, a set in the middle comes to stand half a page below the first row.
        w.clickRow("AllocationView", 2);
        // Clicking the allocation again puts the list back to the top, where the second half of
        // the test starts.
        QCOMPARE(sets->verticalScrollBar()->value(), 0);
        // Of the museum's 17 sets, row 8 has eight on either side, which leaves room to bring it
        // to the middle.
        const int middle = 8;
        const int fitting = sets->viewport()->height() / sets->sizeHintForRow(0);
        const int member = int(w.column("ItemView", 2).indexOf(sets->topLevelItem(middle)->text(0)));
        items->scrollToItem(items->topLevelItem(member));
        w.clickRow("ItemView", member);
        QCOMPARE(w.selectedRow("ItemSetsView"), middle);
        // The point (1, 1) lies in the top visible row. Half a page is rounded up: with nine
        // fitting rows it is (9 + 1) / 2 = 5, so row 3 stands at the top; with eight it is 4, and
        // row 4 does.
        QCOMPARE(sets->indexAt(QPoint(1, 1)).row(), middle - (fitting + 1) / 2);
    }

private:
    std::unique_ptr<Window> m_window;
};

// The class is defined in a .cpp file, so the moc output is included after it; without that the
// Q_OBJECT parts would not link.
QTEST_MAIN(TestItemPanel)
#include "test_item_panel.moc"
