// The item panel's rows on small fixtures, without a window around them.
#include "common/Badges.h"
#include "common/ListRows.h"
#include "common/ThemedExhibition.h"
#include "data/Catalogue.h"
#include "data/DocumentStore.h"
#include "data/PictureCatalogue.h"
#include "item/ItemPanel.h"
#include "platform/UserMessages.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using velmora::DocumentStore;

// One panel and one catalogue serve the panel's tests in turn, so what an earlier item left on the
// panel is still there; each of these tests therefore begins with showItem(). The remaining tests
// call the helper functions directly and need neither.
class TestItemRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // load() returns something that is true on failure, hence the negation. Qt Test runs this
        // slot once before the others, so the panel has its sources by the first showItem().
        QVERIFY(!m_catalogue.load(QStringLiteral(VELMORA_TEST_DATA "/store")));
        m_panel.attach(m_catalogue, m_pictures);
    }

    // Qt Test calls badgeKey() once for each row named here, pairing the two slots by the ending
    // _data. String literals go into a column as QString, the type that QFETCH asks for.
    void badgeKey_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("badge");
        QTest::newRow("base game") << "*"
                                   << "Velmora";
        QTest::newRow("Sorvik") << "410040"
                                << "Sorvik";
        QTest::newRow("shares the garden's picture") << "410041"
                                                     << "Botanica";
        QTest::newRow("Tarnel") << "410042"
                                << "Tarnel";
        QTest::newRow("Mirabay") << "410071"
                                 << "Mirabay";
        QTest::newRow("unknown") << "410099"
                                 << "";
        // The blank in front is not trimmed away, so the value counts as unknown and yields an
        // empty key.
        QTest::newRow("compared exactly") << " 410040"
                                          << "";
    }
    void badgeKey()
    {
        QFETCH(QString, value);
        QFETCH(QString, badge);
        QCOMPARE(velmora::badgeKey(value), badge);
    }

    void rarityText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        // The rows differ in their capitals, from "common" to "RARE", so matching has to ignore
        // case. An unknown rarity gives an empty text, not a default.
        QTest::newRow("common") << "common" << QString::fromUtf8("Gewöhnlich");
        QTest::newRow("Uncommon") << "Uncommon" << QString::fromUtf8("Ungewöhnlich");
        QTest::newRow("RARE") << "RARE"
                              << "Selten";
        QTest::newRow("Epic") << "Epic"
                              << "Episch";
        QTest::newRow("Legendary") << "Legendary" << QString::fromUtf8("Legendär");
        QTest::newRow("unknown") << "Mythic"
                                 << "";
    }
    void rarityText()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(velmora::rarityText(value), text);
    }

    void joinSetNames_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("list");
        QTest::newRow("one") << "ATLANTIS, "
                             << "ATLANTIS";
        QTest::newRow("two") << "ATLANTIS, BRONZEZEIT, "
                             << "ATLANTIS und BRONZEZEIT";
        QTest::newRow("three") << "A, B, C, "
                               << "A, B und C";
        // After "A," the tail is a blank and 39 letters. A cut at 39 characters counts the blank,
        // so 38 letters remain.
        const QString long39 = QString(39, QLatin1Char('X'));
        QTest::newRow("last name cut to 38") << "A, " + long39 + ", "
                                             << "A und " + long39.left(38);
        QTest::newRow("first names never cut") << long39 + ", B, " << long39 + " und B";
    }
    void joinSetNames()
    {
        QFETCH(QString, joined);
        QFETCH(QString, list);
        // Each input ends with a comma and a blank; chopped(2) drops these two, so no empty last
        // name is joined.
        QCOMPARE(velmora::joinWithUnd(joined.chopped(2), velmora::SetNameCut), list);
    }

    void themedExhibition_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("list");
        QTest::newRow("two sets, last percentage") << "705"
                                                   << "+30%" << QString::fromUtf8("GROSSE WÜSTE und ZWEITES SET");
        // After a comma the tail holds the blank too, so a last name keeps 38
        // characters; a single name keeps 39.
        QTest::newRow("one set, long name") << "706"
                                            << "+50%"
                                            << "EIN SEHR LANGER SETNAME DER ABGESCHNITT";
        QTest::newRow("three sets") << "707"
                                    << "+20%"
                                    << QString::fromUtf8(
                                           "GROSSE WÜSTE, ZWEITES SET und EIN SEHR LANGER SETNAME DER ABGESCHNIT");
    }
    void themedExhibition()
    {
        QFETCH(QString, asset);
        QFETCH(QString, value);
        QFETCH(QString, list);
        showItem(asset);
        QCOMPARE(label("EffectedItemAttractivenessValue")->text(), value);
        QCOMPARE(label("EffectedItemAttractivenessLabel")->text(), QStringLiteral("Thematische Austellungen"));
        QCOMPARE(label("EffectedItemTargets")->text(),
                 QString::fromUtf8("Erhöhte Attraktivität für Items, die zu ") + list + QString::fromUtf8(" gehören."));
        QCOMPARE(label("EffectedItemAttractivenessLabel")->y(), rowsTop());
        QCOMPARE(label("EffectedItemTargets")->y(), rowsTop() + 26);
        // The price row of the fixture comes next, below the wrapped sentence.
        QCOMPARE(label("TradePriceLabel")->y(), rowsTop() + 26 + label("EffectedItemTargets")->height() + 10);
        // isVisibleTo() asks whether the label would show if the panel did; isVisible() would also
        // need the panel itself to be on screen.
        QVERIFY(label("EffectedItemTargets")->isVisibleTo(&m_panel));
    }

    void expeditionSkipsUnknownAndIncompleteEntries()
    {
        showItem(QStringLiteral("700"));
        auto *box = m_panel.findChild<QListWidget *>(QStringLiteral("ExpeditionAttributesValue"));
        QStringList lines;
        for (int i = 0; i < box->count(); ++i)
            lines << box->item(i)->text();
        QCOMPARE(lines, (QStringList{"Kampfkraft 10", "Merkmal : Taucher"}));
        // The box is sized by the lines it shows: two make 42, so the skipped entries leave no
        // gap.
        QCOMPARE(box->height(), 42);
        // Asset 700 has no price row, so the expedition label stands at rowsTop() itself, with the
        // box 24 below it.
        QCOMPARE(box->y(), rowsTop() + 24);
        QCOMPARE(label("Delimiter3")->y(), rowsTop() + 24 + 42 + 8);
    }

    void description_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("latin"); // empty: the Latin line is hidden
        QTest::addColumn<QString>("description");
        // The part before the first full stop becomes the Latin line if it is short enough. Here
        // it has 25 characters. In asset 702 the first full stop comes after 43, so the text stays
        // whole, and in 703 nothing stands before it.
        QTest::newRow("full stop ends a short sentence") << "701"
                                                         << "Nur von historischem Wert"
                                                         << "";
        QTest::newRow("full stop after 30 characters") << "702"
                                                       << ""
                                                       << "Eine sehr lange Einleitung ohne Punkt, dann. Rest";
        QTest::newRow("full stop first") << "703"
                                         << ""
                                         << ".Beginnt mit einem Punkt.";
    }
    void description()
    {
        QFETCH(QString, asset);
        QFETCH(QString, latin);
        QFETCH(QString, description);
        showItem(asset);
        QCOMPARE(label("LateinLabel")->isVisibleTo(&m_panel), !latin.isEmpty());
        if (!latin.isEmpty())
            QCOMPARE(label("LateinLabel")->text(), latin);
        QCOMPARE(label("InfoDescription")->text(), description);
        // Without a Latin line the description moves up into its place; with one it starts 20
        // lower.
        QCOMPARE(label("InfoDescription")->y(), latin.isEmpty() ? rowsTop() : rowsTop() + 20);
        QVERIFY(label("Delimiter5")->isVisibleTo(&m_panel));
    }

    void missingRowsHideAndShowAgain()
    {
        // The same panel goes from an item with a price to one without and back. This shows that
        // rows are hidden for each item anew and that hiding does not stick.
        showItem(QStringLiteral("12345"));
        QVERIFY(label("TradePriceValue")->isVisibleTo(&m_panel));
        showItem(QStringLiteral("700")); // no price, no description
        for (const char *name :
             {"TradePriceValue", "SellPriceValueLabel", "LateinLabel", "InfoDescription", "Delimiter5"})
            QVERIFY2(!label(name)->isVisibleTo(&m_panel), name);
        // The hidden price row takes no room: the expedition row comes first.
        QCOMPARE(label("ExpeditionAttributesLabel")->y(), rowsTop());
        showItem(QStringLiteral("12345"));
        QCOMPARE(label("TradePriceValue")->text(), QStringLiteral("4.300"));
        QCOMPARE(label("SellPriceValue")->text(), QStringLiteral("1.075"));
        QVERIFY(label("Delimiter5")->isVisibleTo(&m_panel));
        QVERIFY(label("TradePriceValue")->isVisibleTo(&m_panel));
    }

    void priceThatIsNoWholeNumberStaysEmpty()
    {
        showItem(QStringLiteral("704"));
        QCOMPARE(label("TradePriceValue")->text(), QString());
        QCOMPARE(label("SellPriceValue")->text(), QString());
        // The row keeps its room although both values are empty: Delimiter5 and its gap of 8 end
        // 85 below the start. A readable price takes the same, as 299 + 85 = 384 in the shipped
        // data shows.
        QCOMPARE(label("Delimiter5")->y() + 8, rowsTop() + 85);
    }

    void selectListRowsByText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("assertion"); // empty: none expected
        QTest::newRow("name in other capitals") << QString::fromUtf8("grosse wüste") << 1 << 0 << "";
        // "zwei" fits rows 1 and 2 regardless of capitals, and the later one ends up selected.
        QTest::newRow("last match wins") << "zwei" << 1 << 2 << "";
        QTest::newRow("caption") << "901" << 0 << 1 << "";
        // A column outside the row on either side selects nothing and reports nothing; of the
        // cases here only the empty text brings a message of its own.
        QTest::newRow("column beyond the sub-items") << "x" << 5 << -1 << "";
        QTest::newRow("negative column") << "901" << -1 << -1 << "";
        QTest::newRow("empty text") << "" << 1 << -1 << "Zeile 1668";
    }
    void selectListRowsByText()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(int, selected);
        QFETCH(QString, assertion);
        QTreeWidget list;
        list.setColumnCount(3);
        list.addTopLevelItems({new QTreeWidgetItem({"900", QString::fromUtf8("GROSSE WÜSTE")}),
                               new QTreeWidgetItem({"901", "ZWEI"}), new QTreeWidgetItem({"902", "zwei"})});
        QStringList messages;
        // The handler writes to a local list, so it has to be taken off before this function ends.
        // No check stands in between, because a failing one returns at once and would leave it
        // set.
        velmora::UserMessages::setHandler([&](const velmora::UserMessages::Message &m) { messages << m.text; });
        velmora::selectListRowsByText(&list, text, column);
        velmora::selectListRowsByText(nullptr, text, column);
        velmora::UserMessages::setHandler({});
        const QList<QTreeWidgetItem *> rows = list.selectedItems();
        QCOMPARE(rows.isEmpty() ? -1 : list.indexOfTopLevelItem(rows.first()), selected);
        QVERIFY(messages.contains(QStringLiteral("Assertion fehlgeschlagen (Unit2, Zeile 1666)")));
        QCOMPARE(messages.size(), assertion.isEmpty() ? 1 : 2);
        if (!assertion.isEmpty())
            QVERIFY(messages.first().endsWith(assertion + QLatin1Char(')')));
    }

private:
    // findChild() returns null for an unknown name and the callers use the result directly, so a
    // control renamed in the panel has to be renamed in these tests too.
    QLabel *label(const char *name) { return m_panel.findChild<QLabel *>(QString::fromLatin1(name)); }
    // An item of the fixture as the window shows it; only its asset is read
    // below the header.
    void showItem(const QString &guid)
    {
        QVERIFY(m_catalogue.asset(guid));
        velmora::Item item;
        item.guid = guid;
        m_panel.showItem(item);
    }
    // Where the value rows begin, below the header's last delimiter.
    int rowsTop() { return label("Delimiter2")->y() + 8; }

    // The catalogue and the pictures are declared before the panel that is attached to them, and
    // so are destroyed after it.
    velmora::Catalogue m_catalogue;
    velmora::PictureCatalogue m_pictures;
    velmora::ItemPanel m_panel;
};

// QTEST_MAIN creates the QApplication before the test object. The panel member needs that order,
// since a widget cannot be built without an application.
QTEST_MAIN(TestItemRows)
#include "test_item_rows.moc"
