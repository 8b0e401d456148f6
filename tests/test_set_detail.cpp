// The set panel's header and the piece board in the running window.
#include "common/Badges.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QSignalSpy>

using testing::ShippedData;
using testing::Window;
using velmora::DocumentStore;

namespace {
// Slot names of the board's two groups. A set of three pieces uses the first list and a set of six
// the second; the digit after Pic is the POS attribute of the piece that belongs there.
const QStringList UpperSlots{"Set1Pic1", "Set1Pic2", "Set1Pic3"};
const QStringList LowerSlots{"Set2Pic1", "Set2Pic2", "Set2Pic3", "Set2Pic4", "Set2Pic5", "Set2Pic6"};
} // namespace

// Drives the running window by mouse clicks and reads the outcome back from its labels, lists and
// selection. Expected values come from the documents behind the window, so a wrong display cannot
// confirm itself.
class TestSetDetail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function and every data row, so no selection or picture carries over
    // from one case to the next.
    void init()
    {
        m_window = std::make_unique<Window>(ShippedData);
        QVERIFY(m_window->main);
    }
    void cleanup() { m_window.reset(); }

    // Both orders are needed: the set clicked first leaves its pictures in one group, and the
    // second click must fill the other group and clear that one.
    void piecesFillTheGroupOfTheirCount_data()
    {
        QTest::addColumn<int>("first");  // piece count of the set clicked first
        QTest::addColumn<int>("second"); // and of the one clicked next
        QTest::newRow("three after six") << 6 << 3;
        QTest::newRow("six after three") << 3 << 6;
    }
    void piecesFillTheGroupOfTheirCount()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        Window &w = *m_window;
        // A non-empty GUID proves that the current allocation has a set of this size. Without it
        // the second click would start from a board that was never filled.
        QVERIFY(!clickSetWithPieces(first).isEmpty());
        const QString set = clickSetWithPieces(second);
        QVERIFY(!set.isEmpty());
        const QStringList &filled = second == 3 ? UpperSlots : LowerSlots;
        const QStringList &empty = second == 3 ? LowerSlots : UpperSlots;
        const pugi::xpath_node_set pieces =
            DocumentStore::select(w.main->documents().itemListRoot(), "//Item[@ItemSet=\"" + set.toStdString() + "\"]");
        // The slot name is built from the group and the piece's POS. In a set of six, POS 5 gives
        // Set2Pic5, and that slot must report the piece's first attribute.
        for (const pugi::xpath_node &piece : pieces) {
            const QString slot = (second == 3 ? QStringLiteral("Set1Pic") : QStringLiteral("Set2Pic"))
                                 + DocumentStore::attribute(piece.node(), velmora::ItemAttr::POS);
            QCOMPARE(w.pieceIn(slot), DocumentStore::attribute(piece.node(), 0));
        }
        for (const QString &slot : filled)
            QVERIFY2(!board(slot)->pixmap().isNull(), qPrintable(slot));
        // Both the picture and the piece behind it must be gone, since a slot that only looks
        // empty could still answer a click.
        for (const QString &slot : empty) {
            QVERIFY2(board(slot)->pixmap().isNull(), qPrintable(slot));
            QCOMPARE(w.pieceIn(slot), QString());
        }
        const QString name = w.main->documents().textLookup(set);
        QCOMPARE(board(second == 3 ? "SetName1" : "SetName2")->text(), name);
        QCOMPARE(board(second == 3 ? "SetName2" : "SetName1")->text(), QString());
        QVERIFY(!board(second == 3 ? "ItemSetPicture1" : "ItemSetPicture2")->pixmap().isNull());
        QVERIFY(board(second == 3 ? "ItemSetPicture2" : "ItemSetPicture1")->pixmap().isNull());
        QCOMPARE(w.text("SetName"), name);
    }

    void clickingASetShowsItsFirstPiece()
    {
        Window &w = *m_window;
        const QString set = clickSetWithPieces(6);
        QCOMPARE(w.list("ItemView")->topLevelItemCount(), 6);
        QCOMPARE(w.selectedRow("ItemView"), 0);
        QCOMPARE(w.main->selection().itemGuid, w.list("ItemView")->topLevelItem(0)->text(0));
        QCOMPARE(w.text("SelectedSetLabel"), QStringLiteral("GUID : ") + set);
        QVERIFY(w.control("PanelSet")->isVisible());
        QVERIFY(w.control("PanelPicture")->isVisible());
        // The badge of the set's extension replaces the allocation picture.
        const QString badge = velmora::badgeKey(w.main->selection().setEntry.dlc);
        // An empty key would make the picture comparison below say nothing about a badge.
        QVERIFY(!badge.isEmpty());
        QCOMPARE(w.control<QLabel>("MainAllocationImage")->pixmap().toImage(),
                 w.main->pictures().pictureByName(badge, 128, 128).toImage());
    }

    void clickingAPieceShowsItsItem()
    {
        Window &w = *m_window;
        const QString set = clickSetWithPieces(6);
        const QString guid = w.pieceIn(QStringLiteral("Set2Pic5"));
        QVERIFY(!guid.isEmpty());
        QWidget *slot = board("Set2Pic5");
        // The spy has to be connected before the click, or the signal would be missed. It is not
        // cleared later, so the count of 1 in the loop below means that no further piece was
        // reported.
        QSignalSpy chosen(w.board(), &velmora::PieceBoard::pieceClicked);
        QTest::mouseClick(slot, Qt::LeftButton, {}, slot->rect().center());
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), guid);
        QCOMPARE(w.main->selection().itemGuid, guid);
        QCOMPARE(w.list("ItemView")->topLevelItem(w.selectedRow("ItemView"))->text(0), guid);
        QCOMPARE(w.text("SetName"), w.main->documents().textLookup(set));
        // The board itself and the set's name are no pieces.
        for (const char *notAPiece : {"TypSet", "SetName2"}) {
            QWidget *control = board(notAPiece);
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
            QCOMPARE(w.main->selection().itemGuid, guid);
            QCOMPARE(chosen.size(), 1);
        }
    }

    void itemInNoSetHidesTheSetAndKeepsTheColonyBuff()
    {
        Window &w = *m_window;
        w.clickRow("AllocationView", 1);
        QTreeWidget *sets = w.list("ItemSetsView");
        const DocumentStore &docs = w.main->documents();
        // Stays at -1 until a set with a moderate buff is found; the loop condition then ends the
        // search at the first such row.
        int regional = -1;
        for (int row = 0; row < sets->topLevelItemCount() && regional < 0; ++row) {
            const pugi::xml_node asset = docs.setAssetLookup(sets->topLevelItem(row)->text(0));
            if (DocumentStore::selectSingle(asset, "Values/ItemSocketSet/RegionSetBuff/Moderate"))
                regional = row;
        }
        QVERIFY(regional >= 0);
        w.clickRow("ItemSetsView", regional);
        // Copied before the next click changes the selection, so that the old value is there to
        // compare with.
        const std::optional<QString> colony = w.main->selection().buffs.colony;
        QVERIFY(colony);
        QVERIFY(!w.main->selection().buffs.plain);
        QVERIFY(w.main->selection().buffs.moderate);

        w.clickRow("AllocationView", 0); // the first zoo item belongs to no set
        QVERIFY(!w.main->selection().buffs.plain);
        QVERIFY(!w.main->selection().buffs.moderate);
        QCOMPARE(w.main->selection().buffs.colony, colony);
        QVERIFY(!w.control("PanelSet")->isVisible());
        QVERIFY(!w.control("PanelPicture")->isVisible());
    }

private:
    // Looks only below PanelPicture. The result is null for an unknown name and the callers use it
    // unchecked, so names must match the form.
    QLabel *board(const QString &name) const { return m_window->control("PanelPicture")->findChild<QLabel *>(name); }
    QLabel *board(const char *name) const { return board(QString::fromLatin1(name)); }

    // Clicks the first set of the current allocation with the given number of pieces.
    QString clickSetWithPieces(int count)
    {
        Window &w = *m_window;
        QTreeWidget *sets = w.list("ItemSetsView");
        for (int row = 0; row < sets->topLevelItemCount(); ++row) {
            const QString guid = sets->topLevelItem(row)->text(0);
            // The size of a set is the number of items in the documents that name it in their
            // ItemSet attribute, not the number of slots shown.
            if (DocumentStore::select(w.main->documents().itemListRoot(),
                                      "//Item[@ItemSet=\"" + guid.toStdString() + "\"]")
                    .size()
                == size_t(count)) {
                // The matching row may lie outside the visible part of the list, so it is scrolled
                // into view before the click.
                sets->scrollToItem(sets->topLevelItem(row));
                w.clickRow("ItemSetsView", row);
                return guid;
            }
        }
        // An empty string tells the caller that no set has this many pieces and that nothing was
        // clicked.
        return {};
    }

    std::unique_ptr<Window> m_window;
};

// Creates the application object that widgets need before any window is built, then runs the
// slots.
QTEST_MAIN(TestSetDetail)
#include "test_set_detail.moc"
