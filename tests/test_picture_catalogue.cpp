/*
 * Checks how pictures are found by name, chosen among stored sizes and scaled, and whether the
 * pictures prepared by the build equal the PNG files they come from. Most tests ask one built-in
 * catalogue held by the test object; where the content must be known exactly, a test writes a PNG
 * to a temporary folder and opens a second catalogue on it. The window's pictures take another
 * way: windowPicture() finds them by path in one block of pixels that an index divides up. Several
 * tests read the source tree under VELMORA_SOURCE_DIR, so that folder must exist when they run.
 */
#include "common/WindowPictures.h"
#include "data/Catalogue.h"
#include "data/DocumentStore.h"
#include "data/PictureCatalogue.h"

#include <QColorSpace>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using velmora::DocumentStore;
using velmora::PictureCatalogue;
using velmora::windowPicture;

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once per row, so the column names and
// types in addColumn() and QFETCH() must agree.
class TestPictureCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesFoldOnlyAToZ_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // empty: no entry
        // Capitals are folded on both sides: "GOLD" finds the stored "gold", and "firebrigade2d"
        // finds the stored "Firebrigade2D". The expected value is the stored spelling, which shows
        // that name() returns it unchanged.
        QTest::newRow("Gold") << "Gold"
                              << "gold";
        QTest::newRow("GOLD") << "GOLD"
                              << "gold";
        QTest::newRow("gold") << "gold"
                              << "gold";
        QTest::newRow("fire brigade") << "firebrigade2d"
                                      << "Firebrigade2D";
        QTest::newRow("badge") << "Velmora"
                               << "velmora";
        QTest::newRow("unknown") << "icon_unicorn_xyz"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void namesFoldOnlyAToZ()
    {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        const int index = m_catalogue.indexOf(asked);
        // A negative index means no entry and must not reach name(). It becomes a null string
        // here, which QString compares as equal to the empty text in the table.
        QCOMPARE(index >= 0 ? m_catalogue.name(index) : QString(), found);
    }

    void umlautsMustMatchExactly()
    {
        QTemporaryDir dir;
        // The folder holds this one entry, so a hit must have index 0. "ÄPFEL" differs from the
        // stored "Äpfel" only in the letters A to Z and matches; "äpfel" differs in the umlaut
        // itself and must give -1.
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(dir.filePath(QString::fromUtf8("Äpfel@16x16.png"))));
        PictureCatalogue catalogue(dir.path());
        QCOMPARE(catalogue.indexOf(QString::fromUtf8("ÄPFEL")), 0);
        QCOMPARE(catalogue.indexOf(QString::fromUtf8("äpfel")), -1);
    }

    void choiceOfStoredPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("requested");
        QTest::addColumn<QSize>("chosen");
        // The smallest stored picture that covers the request is taken, and the largest if none
        // does. With icon_cat stored at 96 and 128, a request for 48 takes 96, and one for 128
        // must pass over 96. With gold stored at 36 and 48, a request for 64 has to be enlarged
        // from 48.
        QTest::newRow("small from the smaller") << "icon_cat" << 48 << QSize(96, 96);
        QTest::newRow("large from the larger") << "icon_cat" << 128 << QSize(128, 128);
        QTest::newRow("none large enough: the largest") << "gold" << 64 << QSize(48, 48);
        QTest::newRow("exact size") << "gold" << 48 << QSize(48, 48);
        // This picture is not square. chosenSize() reports 128 x 132 as stored, while
        // pictureByName() still has to return a 48 x 48 square.
        QTest::newRow("single picture always") << "icon_sequoia" << 48 << QSize(128, 132);
    }
    void choiceOfStoredPicture()
    {
        QFETCH(QString, name);
        QFETCH(int, requested);
        QFETCH(QSize, chosen);
        // The choice is checked twice: as the size chosenSize() announces and as the size of the
        // unscaled picture really delivered. The two would drift apart if one of the methods got a
        // selection rule of its own.
        QCOMPARE(m_catalogue.chosenSize(m_catalogue.indexOf(name), requested, requested), chosen);
        const QPixmap picture = m_catalogue.pictureByName(name, requested, requested);
        QCOMPARE(picture.size(), QSize(requested, requested));
        QCOMPARE(m_catalogue.sourcePictureByName(name, requested, requested).size(), chosen);
    }

    void scalingKeepsAlpha()
    {
        // One picture is reduced, from 96 to 48, and the other enlarged, from 48 to 64, so both
        // directions of scaling are covered. The second check looks at the centre, where the
        // enlarged picture must not have become fully transparent.
        const QImage cat = m_catalogue.pictureByName(QStringLiteral("icon_cat"), 48, 48).toImage();
        QVERIFY(cat.hasAlphaChannel());
        QCOMPARE(qAlpha(cat.pixel(0, 0)), 0); // the corner stays transparent
        const QImage enlarged = m_catalogue.pictureByName(QStringLiteral("gold"), 64, 64).toImage();
        QVERIFY(qAlpha(enlarged.pixel(32, 32)) > 0);
    }

    // The build prepares every entry at every prepared size; the program's
    // picture from there is pixel for pixel the one decoded and scaled from
    // the stored PNG, at a pixel ratio of 1 and of 2.
    void preparedPicturesEqualDecodedOnes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("pixelRatio");
        // What counts for the lookup is the size in device pixels. The rows ask for 48, 64, 128,
        // 96 and again 128 pixels, the last two through a ratio of 2. A prepared size that is
        // dropped from the build makes its row fail.
        QTest::newRow("48 at 1") << 48 << 1.0;
        QTest::newRow("64 at 1") << 64 << 1.0;
        QTest::newRow("128 at 1") << 128 << 1.0;
        QTest::newRow("48 at 2") << 48 << 2.0;
        QTest::newRow("64 at 2") << 64 << 2.0;
    }
    void preparedPicturesEqualDecodedOnes()
    {
        QFETCH(int, size);
        QFETCH(qreal, pixelRatio);
        const int pixels = qRound(size * pixelRatio);
        // The same resource folder, opened by its path, supplies the decoded side of the
        // comparison. The equal counts show that neither catalogue has entries the other lacks, as
        // the loop only walks through the names of m_catalogue.
        const PictureCatalogue decodedOnly(QStringLiteral(":/catalogue"));
        QCOMPARE(decodedOnly.count(), m_catalogue.count());
        for (int i = 0; i < m_catalogue.count(); ++i) {
            const QString name = m_catalogue.name(i);
            const QString prepared = QStringLiteral("%1 at %2").arg(name).arg(pixels);
            // Taken as prepared, not decoded again.
            const QImage taken = m_catalogue.prepared(i, QSize(pixels, pixels));
            // Without this check the test could pass with nothing prepared, because the picture
            // shown might then have been decoded on both sides.
            QVERIFY2(!taken.isNull(), qPrintable(prepared + QStringLiteral(" was not prepared")));
            const QPixmap shown = m_catalogue.pictureByName(name, size, size, pixelRatio);
            // QPixmap::size() counts device pixels: 48 at a ratio of 2 gives 96 x 96, although the
            // picture takes up 48 x 48 on the screen.
            QCOMPARE(shown.size(), QSize(pixels, pixels));
            QCOMPARE(shown.devicePixelRatio(), pixelRatio);
            QVERIFY2(shown.toImage() == decodedOnly.pictureByName(name, size, size, pixelRatio).toImage(),
                     qPrintable(name));
            QVERIFY2(taken == shown.toImage(), qPrintable(name));
            // The unscaled picture has to agree too, so that a difference in the chosen source
            // cannot hide behind equal scaled results.
            const QImage source = m_catalogue.sourcePictureByName(name, pixels, pixels).toImage();
            QVERIFY2(source == decodedOnly.sourcePictureByName(name, pixels, pixels).toImage(), qPrintable(name));
        }
    }

    // The list pictures lie one after another in the order the first place's
    // lists show them: the set marker that every item list shows, the sets,
    // then the items (a picture shown before lies where it was first shown).
    // They are read where they lie, so the first rows of the lists touch a few
    // neighbouring pages of the program.
    void listPicturesLieInListOrder()
    {
        velmora::Catalogue data;
        // load() is expected to give a false value on success, hence the negation.
        // DocumentStore::load() is used in the same way further down.
        QVERIFY(!data.load(QStringLiteral(VELMORA_SOURCE_DIR "/assets/data/XMLS/")));
        QStringList shown{QStringLiteral("gold")};
        const QList<velmora::ItemSet> sets = data.setsOfAllocation(QStringLiteral("Zoo"));
        const QList<velmora::Item> items = data.itemsOfAllocation(QStringLiteral("Zoo"));
        // first(20) below requires at least 20 items, so the size is checked before it is called.
        QVERIFY(!sets.isEmpty() && items.size() > 20);
        for (const velmora::ItemSet &set : sets)
            shown.append(set.icon);
        for (const velmora::Item &item : items.first(20))
            shown.append(item.picture);
        // Keeps the first occurrence of each name, as the build's order does: gold, a, b, a
        // becomes gold, a, b. A name left in twice would be expected at two addresses and fail.
        shown.removeDuplicates();
        const QSize listSize(PictureCatalogue::ListSize, PictureCatalogue::ListSize);
        // Four bytes per pixel and no padding: the next picture must start exactly where this one
        // ends, so even a small gap between two pictures fails the test.
        const int pictureBytes = listSize.width() * listSize.height() * 4;
        const uchar *previous = nullptr;
        for (const QString &name : std::as_const(shown)) {
            const QImage picture = m_catalogue.prepared(m_catalogue.indexOf(name), listSize);
            QVERIFY2(!picture.isNull(), qPrintable(name));
            // constBits() gives the address without detaching the image; bits() could copy the
            // pixels first and return the address of the copy. The previous address is only
            // compared and never read, so it does not matter that its QImage is gone by then.
            QVERIFY2(!previous || picture.constBits() == previous + pictureBytes, qPrintable(name));
            previous = picture.constBits();
        }
    }

    // Prepared pictures belong to the built-in catalogue only: another folder
    // with an entry of the same name shows its own picture.
    void otherCatalogueTakesNoPreparedPicture()
    {
        QTemporaryDir dir;
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        // The name is deliberately one the built-in catalogue also has, and plain red cannot be
        // mistaken for its picture. Were prepared pictures looked up by name alone, the cat would
        // appear here.
        QVERIFY(red.save(dir.filePath(QStringLiteral("icon_cat@16x16.png"))));
        const PictureCatalogue catalogue(dir.path());
        const QImage shown = catalogue.pictureByName(QStringLiteral("icon_cat"), 48, 48).toImage();
        QCOMPARE(shown.size(), QSize(48, 48));
        QCOMPARE(shown.pixel(24, 24), QColor(Qt::red).rgba());
    }

    // The build turns the window's design pictures into raw pixels; the
    // window must show the committed pictures pixel for pixel, read where
    // they lie in the program, the main window's first.
    void windowPicturesMatchTheirSources()
    {
        const QDir sources(QStringLiteral(VELMORA_SOURCE_DIR "/assets/pictures/window"));
        const QStringList names = sources.entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY(!names.isEmpty());
        const QResource pixels(QString::fromLatin1(velmora::WindowPixels));
        // Tells whether an image's first pixel lies inside the resource's bytes. The end is
        // exclusive, since data() + size() is already one past the last byte. The test holds only
        // as long as neither the pixmap nor toImage() copies the pixels.
        const auto inPlace = [&pixels](const QImage &image) {
            return image.constBits() >= pixels.data() && image.constBits() < pixels.data() + pixels.size();
        };
        for (const QString &name : names) {
            const QByteArray path = ":/window/" + name.toUtf8();
            const QImage shown = windowPicture(path.constData()).toImage();
            // Two QImages are equal only if their formats are too, so the PNG is brought to the
            // premultiplied format the window's pictures have. A file that cannot be read stays a
            // null image through the conversion and is caught by the check below.
            QImage committed = QImage(sources.filePath(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            committed.setColorSpace(QColorSpace()); // the pixels as stored; the window converts no colours
            QVERIFY2(!committed.isNull() && shown.size() == committed.size(), qPrintable(name));
            QVERIFY2(shown.format() == QImage::Format_ARGB32_Premultiplied && inPlace(shown), qPrintable(name));
            QVERIFY2(shown == committed, qPrintable(name));
        }
        // Ties the main window's picture to the very start of the pixels, so the order in which
        // the build writes them matters and not just their content.
        QCOMPARE(windowPicture(":/window/board.png").toImage().constBits(), pixels.data());
    }

    // A path the build prepared no picture for gives nothing and says which
    // path it was.
    void windowPictureRefusesWhatIsNotPrepared_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("unknown name") << QByteArray(":/window/no_such_picture.png");
        // This row and the next two show that the whole path has to fit: the folder, the name and
        // the extension. Matching on "board" alone would accept two of them.
        QTest::newRow("known name, other folder") << QByteArray(":/catalogue/board.png");
        QTest::newRow("known name without extension") << QByteArray(":/window/board");
        QTest::newRow("folder only") << QByteArray(":/window/.png");
        QTest::newRow("empty") << QByteArray("");
    }
    void windowPictureRefusesWhatIsNotPrepared()
    {
        QFETCH(QByteArray, path);
        // Must be set up before the call. Qt Test then expects exactly this text, and the test
        // also fails if the warning never comes. The wording therefore has to change together with
        // the one in windowPicture().
        QTest::ignoreMessage(QtWarningMsg, ("Fensterbild fehlt oder ist unlesbar: " + path).constData());
        QVERIFY(windowPicture(path.constData()).isNull());
    }

    // An index that does not fit its pixels keeps the pictures before the
    // first line that does not fit; none lies outside the pixels.
    void windowIndexKeepsWhatFits_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<qsizetype>("pixelBytes");
        QTest::addColumn<QStringList>("found");
        // Each line holds a name, a width and a height, and a pixel takes four bytes. So a needs 2
        // * 1 * 4 = 8 bytes and b needs 1 * 3 * 4 = 12, 20 together. With 19 bytes b no longer
        // fits and only a is kept.
        const QByteArray two = "a 2 1\nb 1 3\n";
        QTest::newRow("all fit") << two << qsizetype(20) << QStringList{"a", "b"};
        QTest::newRow("pixels beyond the last are no picture") << two << qsizetype(24) << QStringList{"a", "b"};
        QTest::newRow("pixels cut short") << two << qsizetype(19) << QStringList{"a"};
        QTest::newRow("no pixels") << two << qsizetype(0) << QStringList{};
        // A line counts only once its line break is there, so an index cut off in the middle of a
        // number cannot yield a wrong size.
        QTest::newRow("last line unended") << QByteArray("a 2 1\nb 1 3") << qsizetype(20) << QStringList{"a"};
        // Reading stops at the faulty first line. The sound line for b is not used either, because
        // its offset depends on the size of the picture before it.
        QTest::newRow("a field short") << QByteArray("a 2\nb 1 3\n") << qsizetype(20) << QStringList{};
        QTest::newRow("a field more") << QByteArray("a 2 1 1\n") << qsizetype(8) << QStringList{};
        QTest::newRow("no name") << QByteArray(" 2 1\n") << qsizetype(8) << QStringList{};
        QTest::newRow("no number") << QByteArray("a two 1\n") << qsizetype(8) << QStringList{};
        QTest::newRow("negative") << QByteArray("a -2 1\n") << qsizetype(8) << QStringList{};
        QTest::newRow("empty picture") << QByteArray("a 0 1\n") << qsizetype(8) << QStringList{};
        // Neither number fits into 32 bits, and their product does not fit into 64. The size must
        // be refused before an overflowing multiplication could make it look small enough.
        QTest::newRow("absurd size") << QByteArray("a 99999999999 99999999999\n") << qsizetype(1) << QStringList{};
        // The pixel bytes are enough for both pictures, so b is refused for its side of 65536
        // alone; 65535 is the largest side accepted.
        QTest::newRow("largest side") << QByteArray("a 65535 1\nb 65536 1\n") << qsizetype(4 * 65535 + 4 * 65536)
                                      << QStringList{"a"};
    }
    void windowIndexKeepsWhatFits()
    {
        QFETCH(QByteArray, index);
        QFETCH(qsizetype, pixelBytes);
        QFETCH(QStringList, found);
        const QHash<QString, velmora::WindowPictureSlot> slots = velmora::readWindowIndex(index, pixelBytes);
        // QHash returns its keys in no fixed order, so they are sorted before the comparison.
        QStringList names = slots.keys();
        names.sort();
        QCOMPARE(names, found);
        if (found.size() == 2) {
            // Picture b starts right behind the 8 bytes of a. The index holds no offsets; they
            // result from adding up the sizes of the pictures before.
            QCOMPARE(slots["b"].offset, 8);
            QCOMPARE(QSize(slots["b"].width, slots["b"].height), QSize(1, 3));
        }
    }

    // The built-in catalogue lists its resource folder the way any folder is
    // listed: the same entries in the same order as a plain directory listing.
    void resourceListingEqualsFolderListing()
    {
        QStringList expected;
        for (const QString &file :
             QDir(QStringLiteral(":/catalogue")).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
            const QString name = file.left(file.lastIndexOf(QLatin1Char('@')));
            if (expected.isEmpty() || expected.last() != name)
                expected.append(name);
        }
        QStringList listed;
        for (int i = 0; i < m_catalogue.count(); ++i)
            listed.append(m_catalogue.name(i));
        QCOMPARE(listed, expected);
    }

    void unknownNames()
    {
        // For an unknown name pictureByName() gives a transparent picture of the requested size,
        // so callers can draw it like any other. sourcePictureByName() gives a null pixmap
        // instead, which lets a caller tell that there is no such entry.
        const QImage empty = m_catalogue.pictureByName(QStringLiteral("no_such_picture"), 64, 64).toImage();
        QCOMPARE(empty.size(), QSize(64, 64));
        QCOMPARE(qAlpha(empty.pixel(10, 10)), 0);
        QVERIFY(m_catalogue.sourcePictureByName(QStringLiteral("no_such_picture"), 64, 64).isNull());
        // An unknown name keeps its place, so later rows show their own pictures.
        velmora::PictureList list(m_catalogue);
        list.add(QStringLiteral("icon_cat"));
        list.add(QStringLiteral("no_such_picture"));
        list.add(QStringLiteral("Gold"));
        QCOMPARE(list.count(), 3);
        // "Gold" is stored at 48 x 48, so its row shows the file's own pixels.
        const QImage stored(QStringLiteral(":/catalogue/gold@48x48.png"));
        QVERIFY(!stored.isNull());
        // Both sides are converted to one format because the comparison of images includes it; the
        // decoded PNG may have another format than the icon's picture.
        QCOMPARE(list.icon(2).pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 stored.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(qAlpha(list.icon(1).pixmap(48, 48).toImage().pixel(24, 24)), 0);
    }

    void storedSizes()
    {
        // These totals describe the committed pictures and have to be changed along with them.
        // Adding an entry with a single 128 x 128 picture, for example, raises the count to 343
        // and the 329 below to 330.
        QCOMPARE(m_catalogue.count(), 342);
        QMap<QString, int> sizes;
        int twoPictures = 0;
        for (int i = 0; i < m_catalogue.count(); ++i) {
            const QList<QSize> stored = m_catalogue.storedSizes(i);
            // The comparison adds 1 for an entry with exactly two pictures and 0 otherwise.
            twoPictures += stored.size() == 2;
            for (const QSize size : stored)
                ++sizes[QStringLiteral("%1x%2").arg(size.width()).arg(size.height())];
        }
        QCOMPARE(twoPictures, 50);
        QCOMPARE(sizes.value(QStringLiteral("128x128")), 329);
        QCOMPARE(sizes.value(QStringLiteral("96x96")), 47);
        QCOMPARE(sizes.value(QStringLiteral("60x24")), 3);
        // The list runs from the smaller picture to the larger, and QCOMPARE checks that order as
        // well.
        QCOMPARE(m_catalogue.storedSizes(m_catalogue.indexOf(QStringLiteral("gold"))),
                 (QList<QSize>{QSize(36, 36), QSize(48, 48)}));
        QCOMPARE(m_catalogue.storedSizes(m_catalogue.indexOf(QStringLiteral("icon_cat"))),
                 (QList<QSize>{QSize(96, 96), QSize(128, 128)}));
    }

    void everyRequestedNameIsInTheCatalogue()
    {
        DocumentStore docs;
        QVERIFY(!docs.load(QStringLiteral(VELMORA_SOURCE_DIR "/assets/data/XMLS")));
        // Names that are not taken from the data files are listed by hand. Their spelling need not
        // be the stored one, as indexOf() folds A to Z: "Gold" finds "gold".
        QStringList names{"Zoo",           "Museum",      "Botanica",          "Pavilion",        "Velmora",
                          "Sorvik",        "Tarnel",      "Mirabay",           "firebrigade2d",   "hospital2d",
                          "police2d",      "Gold",        "icon_banana",       "icon_cane_sugar", "icon_caoutchouc",
                          "icon_cereals",  "icon_cocoa",  "icon_coffee_beans", "icon_corn",       "icon_cotton",
                          "icon_fur",      "icon_grapes", "icon_hops",         "icon_pearls",     "icon_pepper",
                          "icon_potatoes", "icon_tobacco"};
        // An item without a picture name fails the test as well, since an empty name has no entry
        // in the catalogue.
        for (const pugi::xpath_node &item : DocumentStore::select(docs.itemListRoot(), "Item"))
            names << DocumentStore::attribute(item.node(), velmora::ItemAttr::PNG);
        for (const pugi::xpath_node &set : DocumentStore::select(docs.setListRoot(), "Item"))
            names << DocumentStore::attribute(set.node(), velmora::SetAttr::SetIcon);
        // Assets give a file path instead of a name. completeBaseName() drops the folders and the
        // last extension, so "some/folder/icon_x.png" becomes "icon_x".
        for (const pugi::xpath_node &asset : DocumentStore::select(docs.setAssetsRoot(), "Asset"))
            names << QFileInfo(DocumentStore::textAt(asset.node(), "Values/Standard/IconFilename")).completeBaseName();
        for (const QString &name : std::as_const(names))
            QVERIFY2(m_catalogue.indexOf(name) >= 0, qPrintable(name));
    }

    // The program carries its own licence and every attribution and licence
    // text of the assets byte for byte, and the attribution names each of them.
    void licencesTravelInTheProgram()
    {
        const QString source = QStringLiteral(VELMORA_SOURCE_DIR);
        QStringList files{source + QStringLiteral("/LICENSE")};
        QDirIterator found(source + QStringLiteral("/assets"),
                           {QStringLiteral("LICENSE*"), QStringLiteral("COPYRIGHT*"), QStringLiteral("ATTRIBUTION*")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            files << found.next();

        QSet<QString> names;
        for (const QString &file : std::as_const(files)) {
            const QString name = QFileInfo(file).fileName();
            // The texts lie side by side in one resource folder, without the subfolders they come
            // from. Two files of the same name would claim the same place there, so a name may
            // occur only once.
            QVERIFY2(!names.contains(name), qPrintable(QStringLiteral("two licence files named ") + name));
            names.insert(name);
            QFile original(file);
            QFile built(QStringLiteral(":/licences/") + name);
            QVERIFY2(original.open(QIODevice::ReadOnly), qPrintable(file));
            QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
            QVERIFY2(built.readAll() == original.readAll(), qPrintable(name + QStringLiteral(" differs from ") + file));
        }
        // Guards against a search that finds too little: the loop above would pass without
        // complaint over a text that was moved out of the searched folders.
        for (const char *name : {"LICENSE", "ATTRIBUTION.md", "LICENSE-Apache-2.0.txt", "COPYRIGHT-OpenSans.txt"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), name);
        const QStringList built = QDir(QStringLiteral(":/licences")).entryList(QDir::Files);
        // Compared as sets, so the program may not carry a file that has no source either.
        QCOMPARE(QSet<QString>(built.begin(), built.end()), names);

        QFile attributionFile(QStringLiteral(":/licences/ATTRIBUTION.md"));
        QVERIFY(attributionFile.open(QIODevice::ReadOnly));
        const QString attribution = QString::fromUtf8(attributionFile.readAll());
        for (const QString &name : std::as_const(names)) {
            // The backticks make the match exact. Without them "LICENSE" would already be found
            // inside "LICENSE-Apache-2.0.txt". The attribution need not name itself.
            if (name != QLatin1String("ATTRIBUTION.md"))
                QVERIFY2(attribution.contains(QLatin1Char('`') + name + QLatin1Char('`')), qPrintable(name));
        }
    }

private:
    // Made without a folder, which selects the built-in catalogue with its prepared pictures. It
    // is created once with the test object and shared by the test functions.
    PictureCatalogue m_catalogue;
};

// Creates the application object before the test object, which QPixmap needs; a main function
// without GUI support would not do here. The .moc file is included because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(TestPictureCatalogue)
#include "test_picture_catalogue.moc"
