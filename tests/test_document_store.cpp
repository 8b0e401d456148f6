#include "data/DocumentStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using velmora::DocumentStore;

namespace {
const QString StoreFixture = QStringLiteral(VELMORA_TEST_DATA "/store");

// Copies the fixture set into a fresh folder and lets a case spoil one file.
QString copyOfFixture(QTemporaryDir &dir)
{
    for (const QString &file : QDir(StoreFixture).entryList(QDir::Files))
        QFile::copy(StoreFixture + QLatin1Char('/') + file, dir.filePath(file));
    return dir.path();
}
} // namespace

class TestDocumentStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(!m_store.load(StoreFixture), "fixture must load"); }

    void textLookup_data()
    {
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "12345"
                               << "Hauskatze";
        QTest::newRow("first of two entries") << "777"
                                              << "erster Eintrag";
        QTest::newRow("bold joins following text") << "13679"
                                                   << "Felis catus. Schleicht ums Haus.";
        QTest::newRow("line break adds nothing") << "778"
                                                 << "Zeile einsZeile zwei";
        QTest::newRow("GUID in two nodes") << "779"
                                           << "in zwei Teilen";
        QTest::newRow("GUID beyond ASCII") << "Gü7"
                                           << "Schlüssel mit Umlaut";
        QTest::newRow("whole value only") << "1234"
                                          << "";
        QTest::newRow("unknown") << "999999"
                                 << "";
    }
    void textLookup()
    {
        QFETCH(QString, guid);
        QFETCH(QString, expected);
        QCOMPARE(m_store.textLookup(guid), expected);
    }

    void textLookupMatchesXPath()
    {
        // The index must answer exactly what the query of the text table selects.
        for (const char *guid : {"12345", "777", "13679", "779"}) {
            const std::string pattern = std::string("//Text[GUID=\"") + guid + "\"]/Text";
            QCOMPARE(m_store.textLookup(QString::fromLatin1(guid)), DocumentStore::textAt(m_store.textRoot(), pattern));
        }
    }

    void assetLookupGivesAssetElement()
    {
        const pugi::xml_node asset = m_store.assetLookup(QStringLiteral("12345"));
        QCOMPARE(QString::fromUtf8(asset.name()), QStringLiteral("Asset"));
        QCOMPARE(QString::fromUtf8(asset.first_child().name()), QStringLiteral("Template"));
        QCOMPARE(DocumentStore::text(asset.first_child()), QStringLiteral("CultureItem"));
        QCOMPARE(DocumentStore::textAt(asset, "Values/Item/TradePrice"), QStringLiteral("4300"));
        QVERIFY(!m_store.assetLookup(QStringLiteral("1234")));
    }

    void assetLookupTakesFirstInFileOrder()
    {
        const pugi::xml_node asset = m_store.assetLookup(QStringLiteral("4000"));
        QCOMPARE(DocumentStore::textAt(asset, "Template"), QStringLiteral("TownhallBuff"));
        const pugi::xml_node set = m_store.setAssetLookup(QStringLiteral("900"));
        QCOMPARE(DocumentStore::textAt(set, "Values/ItemSocketSet/SetBuff"), QStringLiteral("4000"));
    }

    void effectTargetTextDropsLayoutWhitespace()
    {
        const pugi::xml_node asset = m_store.assetLookup(QStringLiteral("4000"));
        QCOMPARE(DocumentStore::textAt(asset, "Values/ItemEffect/EffectTargets/Item"), QStringLiteral("190777"));
    }

    void itemEntryAndAttributePositions()
    {
        const pugi::xml_node first = m_store.itemEntry(QStringLiteral("500"));
        QCOMPARE(DocumentStore::attribute(first, velmora::ItemAttr::Name), QStringLiteral("Elefant"));
        QCOMPARE(DocumentStore::attribute(first, velmora::ItemAttr::POS), QStringLiteral("1"));
        QCOMPARE(DocumentStore::attribute(first, 8), QString());
        // Attributes are read by position, not by name.
        const pugi::xml_node swapped = m_store.itemEntry(QStringLiteral("601"));
        QCOMPARE(DocumentStore::attribute(swapped, velmora::ItemAttr::GUID), QStringLiteral("Vertauscht"));
    }

    void patterns_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("guids");
        QTest::newRow("items of the pavilion")
            << int(DocumentStore::ItemListDoc) << "Item[@Allocation=\"Pavilion\"]" << QStringList{"600", "Vertauscht"};
        QTest::newRow("members of a set")
            << int(DocumentStore::ItemListDoc) << "//Item[@ItemSet=\"900\"]" << QStringList{"500", "500"};
        QTest::newRow("sets of the pavilion")
            << int(DocumentStore::SetListDoc) << "//Item[@Allocation=\"Pavilion\"]" << QStringList{};
        QTest::newRow("quote in a value matches nothing")
            << int(DocumentStore::ItemListDoc) << "Item[@ItemSet=\"9\"00\"]" << QStringList{};
    }
    void patterns()
    {
        QFETCH(int, document);
        QFETCH(QString, pattern);
        QFETCH(QStringList, guids);
        QStringList found;
        for (const pugi::xpath_node &node :
             DocumentStore::select(m_store.root(DocumentStore::Document(document)), pattern.toStdString()))
            found << DocumentStore::attribute(node.node(), 0);
        QCOMPARE(found, guids);
    }

    // A file that is missing is named as asked for, one that does not parse
    // as it is on disk; what is wrong is said in German, with line and column
    // (in characters) where the parser stopped: at the name of an end tag
    // that differs (column 25 if bytes were counted), at a value without
    // quotes, at the end of a file without an element.
    void loadErrors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: file removed
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        const QString missing = QStringLiteral("Die Datei wurde nicht gefunden.");
        QTest::newRow("missing item index")
            << "CultureItemsShortList.xml" << QByteArray() << "CultureItemsShortList.xml" << missing << 0 << 0;
        QTest::newRow("missing text table") << "German.xml" << QByteArray() << "german.xml" << missing << 0 << 0;
        QTest::newRow("end tag of another element")
            << "CultureItemSets.xml" << QByteArray("<?xml version=\"1.0\"?>\r\n<AssetList>\r\n<Asset>\r\n</AssetList>")
            << "CultureItemSets.xml"
            << "Ein End-Tag passt nicht zum offenen Start-Tag." << 4 << 3;
        QTest::newRow("column in characters, not bytes")
            << "German.xml" << QByteArray("<TextExport>\n<Text>Größe „Ä“</Txt>") << "German.xml"
            << "Ein End-Tag passt nicht zum offenen Start-Tag." << 2 << 18;
        QTest::newRow("attribute without quotes")
            << "CultureItems.xml" << QByteArray("<AssetList a=b/>") << "CultureItems.xml"
            << "Ein Attribut ist fehlerhaft." << 1 << 14;
        QTest::newRow("no element at all") << "German.xml" << QByteArray("<?xml version=\"1.0\"?>\n") << "German.xml"
                                           << "Die Datei enthält kein Wurzelelement." << 2 << 1;
    }
    void loadErrors()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, reported);
        QFETCH(QString, description);
        QFETCH(int, line);
        QFETCH(int, column);
        QTemporaryDir dir;
        copyOfFixture(dir);
        QFile::remove(dir.filePath(file));
        if (!content.isEmpty()) {
            QFile spoiled(dir.filePath(file));
            QVERIFY(spoiled.open(QIODevice::WriteOnly));
            spoiled.write(content);
        }
        DocumentStore store;
        const auto error = store.load(dir.path());
        QVERIFY(error);
        QCOMPARE(error->fileName, reported);
        QCOMPARE(error->description, description);
        QCOMPARE(error->line, line);
        QCOMPARE(error->column, column);
    }

    // Bytes the start already holds are parsed instead of the file; a file
    // without them is read from disk.
    void knownBytesAreParsedInsteadOfTheFile()
    {
        QTemporaryDir dir;
        copyOfFixture(dir);
        QFile onDisk(dir.filePath(QStringLiteral("German.xml")));
        QVERIFY(onDisk.open(QIODevice::ReadOnly));
        QByteArray held = onDisk.readAll();
        held.replace("Hauskatze", "Hauskatze aus dem Speicher");
        const velmora::FileContents known{{QDir::cleanPath(onDisk.fileName()), held}};

        DocumentStore store;
        QVERIFY(!store.load(dir.path() + QLatin1Char('/'), known));
        QCOMPARE(store.textLookup(QStringLiteral("12345")), QStringLiteral("Hauskatze aus dem Speicher"));
        QCOMPARE(DocumentStore::textAt(store.assetLookup(QStringLiteral("12345")), "Values/Item/TradePrice"),
                 QStringLiteral("4300"));
        QVERIFY(known.value(QDir::cleanPath(onDisk.fileName())) == held); // the caller's copy is untouched

        const velmora::FileContents broken{{QDir::cleanPath(onDisk.fileName()), QByteArray("<TextExport>")}};
        DocumentStore spoiled;
        const auto error = spoiled.load(dir.path(), broken);
        QVERIFY(error);
        QCOMPARE(error->fileName, QStringLiteral("German.xml"));
    }

    void textTableFoundWithoutCase()
    {
        // The fixture stores "German.xml"; the store asks for "german.xml".
        // (Listed, not asked for: where names do not tell case apart, both are found.)
        const QStringList stored = QDir(StoreFixture).entryList(QDir::Files);
        QVERIFY(stored.contains(QStringLiteral("German.xml")));
        QVERIFY(!stored.contains(QStringLiteral("german.xml")));
        QVERIFY(m_store.textRoot());
        QCOMPARE(QString::fromUtf8(m_store.textRoot().name()), QStringLiteral("TextExport"));
    }

private:
    DocumentStore m_store;
};

QTEST_GUILESS_MAIN(TestDocumentStore)
#include "test_document_store.moc"
