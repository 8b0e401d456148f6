// The unpacking of the data package as every system has it; what only a
// POSIX system has (links, second names, pipes, a file size limit, read-only
// folders by mode, a small file system) is tried in posix/test_data_package_posix.cpp.
#include "app/Main.h"
#include "data/DocumentStore.h"
#include "platform/DataPackage.h"
#include "platform/EmbeddedPackage.h"
#include "platform/UserMessages.h"
#include "platform/ZipArchive.h"

#include "support/BoxTexts.h"
#include "support/Folders.h"
#include "support/ThingsInTheWay.h"

#include "ZipWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

using velmora::UserMessages::Message;

namespace {

using testing::AssetsXmls;
using testing::DataFiles;
using testing::entriesOf;
using testing::readAll;
using testing::sorted;
using testing::writeAll;
// Differs from what newCopy() returns, so the bytes alone tell whether a file was kept or
// replaced.
const QByteArray PreviousCopy = "previous copy of the item assets\n";

// New content that deflate shrinks well, large enough to span several blocks.
std::string newCopy()
{
    // Each number has six digits, so each line has 35 bytes and the whole text 4000 * 35 = 140000
    // bytes. The rows that change a size by one work against this length.
    std::string text;
    for (int i = 0; i < 4000; ++i)
        text += "<Asset><GUID>" + std::to_string(100000 + i) + "</GUID></Asset>\n";
    return text;
}

// Returns the path so that it can serve directly as the source for unpackData(), or an empty text
// when writing failed. Callers check for that first: tests that pass an empty source expect the
// built-in package, so going on would try the wrong archive.
QString saveArchive(const QString &path, const std::string &archive)
{
    return writeAll(path, QByteArray::fromStdString(archive)) ? path : QString();
}

using Patch = std::function<void(std::string &archive, const zipwriter::Layout &layout)>;
using Change = std::function<std::uint32_t(std::uint32_t)>;

// A header field: where it sits in its header and how many bytes it has.
struct Field
{
    // Counted from the first byte of its own header; the position of that header comes from the
    // Layout when the patch runs.
    std::size_t offset;
    // Either 2 or 4, as changeField() takes anything but 2 for four bytes.
    int bytes;
};

// The change works on 32 bits for both widths. For a two-byte field the result is cut to its low
// 16 bits, so a step of -1 on 0 first gives 0xffffffff and is stored as 0xffff.
void changeField(std::string &archive, std::size_t at, int bytes, const Change &change)
{
    if (bytes == 2)
        zipwriter::put16(archive, at, std::uint16_t(change(zipwriter::get16(archive, at))));
    else
        zipwriter::put32(archive, at, change(zipwriter::get32(archive, at)));
}

// Changes a field of the item entry (the second one) in its local header, its
// central header or both.
Patch itemHeaders(std::optional<Field> local, std::optional<Field> central, Change change)
{
    // Everything is captured by value because the patch runs in the test method, long after the
    // data method that built it has returned. Index 1 is the item only if the archive was written
    // with the folder entry first. An empty optional leaves that header alone, so the two headers
    // of the entry then contradict each other.
    return [=](std::string &archive, const zipwriter::Layout &layout) {
        if (local)
            changeField(archive, layout.localHeaders[1] + local->offset, local->bytes, change);
        if (central)
            changeField(archive, layout.centralHeaders[1] + central->offset, central->bytes, change);
    };
}

Patch endRecord(std::initializer_list<Field> fields, Change change)
{
    // An initializer_list only refers to an array that ends with the calling expression, so the
    // fields are copied into a vector the lambda can own.
    const std::vector<Field> changed(fields);
    return [=](std::string &archive, const zipwriter::Layout &layout) {
        for (const Field &field : changed)
            changeField(archive, layout.endRecord + field.offset, field.bytes, change);
    };
}

} // namespace

// Makes the function type usable as a test data column and in QFETCH. The macro has to stand at
// global scope, so it follows the closed namespace.
Q_DECLARE_METATYPE(Patch)

class TestDataPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each data row. The list therefore holds the
    // boxes of one row only, and a size of 1 really means one box for that row.
    void init()
    {
        m_messages.clear();
        velmora::UserMessages::setHandler([this](const Message &message) { m_messages.append(message); });
    }
    // Takes back the handler that holds a pointer to this object.
    void cleanup() { velmora::UserMessages::setHandler({}); }

    void packageHoldsTheDataFilesInOrder()
    {
        const std::optional<QByteArray> package = velmora::embeddedPackage();
        QVERIFY2(package, "the package must be built into the program");
        const QByteArray bytes = *package;
        // No archive comment: the end record closes the archive.
        QVERIFY(bytes.size() > 22);
        // An end record without a comment has 22 bytes. It opens with this signature and closes
        // with the two-byte comment length, which is zero here.
        QCOMPARE(bytes.mid(bytes.size() - 22, 4), QByteArray("PK\x05\x06"));
        QCOMPARE(bytes.right(2), QByteArray(2, '\0'));

        QString error;
        const std::optional<velmora::ZipArchive> archive = velmora::ZipArchive::open(bytes, error);
        QVERIFY2(archive, qPrintable(error));
        QStringList names;
        for (const velmora::ZipEntry &entry : archive->entries())
            names.append(QString::fromUtf8(entry.name));
        QStringList expected{QStringLiteral("XMLS/")};
        for (const QString &file : DataFiles)
            expected.append(QStringLiteral("XMLS/") + file);
        // The loop below depends on this order: with the folder at index 0, entry i belongs to
        // DataFiles.at(i - 1). A mismatch leaves the method here, before that index could run past
        // the list.
        QCOMPARE(names, expected);

        const velmora::ZipEntry &folder = archive->entries().first();
        QCOMPARE(folder.size, 0u);
        QCOMPARE(folder.compressedSize, 0u);
        for (qsizetype i = 1; i < archive->entries().size(); ++i) {
            const velmora::ZipEntry &entry = archive->entries().at(i);
            QCOMPARE(entry.method, quint16(8)); // deflate
            QCOMPARE(entry.flags & 1, 0);       // not encrypted
            const std::optional<QByteArray> content = archive->read(entry, error);
            QVERIFY2(content, qPrintable(error));
            // Compared with == so that a failure prints the name of the entry instead of the bytes
            // of a large file.
            QVERIFY2(*content == readAll(AssetsXmls + QLatin1Char('/') + DataFiles.at(i - 1)), qPrintable(names.at(i)));
        }
    }

    void firstStartCreatesTheDataFolder()
    {
        QTemporaryDir dir;
        QVERIFY(velmora::unpackData(dir.path()));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("XMLS")}); // and no data.zip
        const QString xmls = dir.filePath(QStringLiteral("XMLS"));
        QCOMPARE(entriesOf(xmls), sorted(DataFiles));
        for (const QString &file : DataFiles)
            QVERIFY2(readAll(xmls + QLatin1Char('/') + file) == readAll(AssetsXmls + QLatin1Char('/') + file),
                     qPrintable(file));
    }

    void handEditedFileIsOverwritten_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : DataFiles)
            QTest::newRow(qPrintable(file)) << file;
    }
    void handEditedFileIsOverwritten()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(velmora::unpackData(dir.path()));
        const QString path = dir.filePath(QStringLiteral("XMLS/") + file);
        QVERIFY(writeAll(path, "<edited by hand/>"));
        // The second call has to notice the edit by itself and put the packaged bytes back without
        // a message.
        QVERIFY(velmora::unpackData(dir.path()));
        QVERIFY(m_messages.isEmpty());
        QVERIFY(readAll(path) == readAll(AssetsXmls + QLatin1Char('/') + file));
    }

    // A later start finds the files of the earlier one; a file that already
    // holds the packaged bytes is left as it is (same time stamp), and any
    // other is written, also an edit that keeps the file's size.
    void fileAlreadyUnpackedIsNotWrittenAgain_data()
    {
        QTest::addColumn<QString>("edit");
        // Whether the file must carry a new time stamp after the second unpacking.
        QTest::addColumn<bool>("written");
        QTest::newRow("unchanged") << "none" << false;
        QTest::newRow("one byte changed, same size") << "byte" << true;
        QTest::newRow("cut short") << "cut" << true;
        QTest::newRow("grown") << "grow" << true;
    }
    void fileAlreadyUnpackedIsNotWrittenAgain()
    {
        QFETCH(QString, edit);
        QFETCH(bool, written);
        QTemporaryDir dir;
        QVERIFY(velmora::unpackData(dir.path()));
        const QString path = dir.filePath(QStringLiteral("XMLS/CultureItemSets.xml"));
        const QByteArray packaged = readAll(path);
        QByteArray present = packaged;
        // The middle byte becomes 'x', or 'y' if it already was 'x', so it differs in either case
        // while the size stays the same. A check by size alone would miss this edit.
        if (edit == QLatin1String("byte"))
            present[present.size() / 2] = present[present.size() / 2] == 'x' ? 'y' : 'x';
        else if (edit == QLatin1String("cut"))
            present.chop(1);
        else if (edit == QLatin1String("grow"))
            present.append(' ');
        if (present != packaged)
            QVERIFY(writeAll(path, present));
        // A time long past, so that any write during the next unpacking shows as a different
        // stamp.
        const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        {
            // The stamp is set after the edit above, which would have renewed it. The block ends
            // before unpackData() runs, so the file is closed by then and no handle stands in the
            // way of a replacement.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }

        // Written or found unchanged, every file's bytes come back for loading.
        velmora::FileContents unpacked;
        QVERIFY(velmora::unpackData(dir.path(), QString(), &unpacked));
        QVERIFY(m_messages.isEmpty());
        QVERIFY(readAll(path) == packaged);
        // One comparison covers both outcomes: an untouched file still has the old time and gives
        // false, a rewritten one gives true.
        QCOMPARE(QFileInfo(path).lastModified() != old, written);
        QCOMPARE(unpacked.size(), DataFiles.size());
        for (const QString &file : DataFiles) {
            // The map is keyed by cleaned paths, so the lookup has to clean its path as well. A
            // missed key would yield an empty array and fail the comparison.
            const QString unpackedPath = QDir::cleanPath(dir.filePath(QStringLiteral("XMLS/") + file));
            QVERIFY2(unpacked.value(unpackedPath) == readAll(unpackedPath), qPrintable(file));
        }
    }

    void unsafeEntryIsRefused_data()
    {
        QTest::addColumn<QString>("entry");        // "%OUTSIDE%" stands for a folder beside the program's
        QTest::addColumn<QString>("refusedEntry"); // the entry the box names
        QTest::newRow("parent step") << "../escape.xml"
                                     << "../escape.xml";
        // Goes down one step and up two, so it ends beside the program's folder although it begins
        // with a valid name. A check of the first part alone would let it through.
        QTest::newRow("parent steps inside a path") << "XMLS/../../escape.xml"
                                                    << "XMLS/../../escape.xml";
        // A backslash separates folders on Windows and is an ordinary character elsewhere, just as
        // "C:" below is a drive only there. Both are expected to be refused on every system.
        QTest::newRow("parent step with backslash") << "..\\escape.xml"
                                                    << "..\\escape.xml";
        QTest::newRow("absolute path") << "%OUTSIDE%/escape.xml"
                                       << "%OUTSIDE%/escape.xml";
        QTest::newRow("drive letter") << "C:/escape.xml"
                                      << "C:/escape.xml";
        QTest::newRow("nothing but the folder itself") << "./"
                                                       << "./";
    }
    void unsafeEntryIsRefused()
    {
        QFETCH(QString, entry);
        QFETCH(QString, refusedEntry);
        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        const QString outside = base.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(program) && QDir().mkpath(outside));
        // The outside folder is known only now, so the placeholder is filled in both in the entry
        // and in the name the box must show.
        entry.replace(QStringLiteral("%OUTSIDE%"), outside);
        refusedEntry.replace(QStringLiteral("%OUTSIDE%"), outside);

        // The bad entry stands last, behind two valid ones. If names were checked one by one while
        // writing, XMLS and its file would already exist when the refusal came, and the last check
        // of this test would find them.
        const std::string archive = zipwriter::write({
            {"XMLS/", "", true},
            {"XMLS/CultureItemSets.xml", "<Sets/>", true},
            {entry.toStdString(), "<escaped/>", true},
        });
        const QString source = saveArchive(base.filePath(QStringLiteral("crafted.zip")), archive);
        QVERIFY(!source.isEmpty());

        QVERIFY(!velmora::unpackData(program, source));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().caption, QStringLiteral("Programmabbruch"));
        QCOMPARE(m_messages.first().icon, velmora::UserMessages::Icon::Error);
        // The error type is joined to the message without a space, and the entry is quoted as the
        // archive spells it, not as a cleaned path.
        QVERIFY2(m_messages.first().text.startsWith(QStringLiteral("EZipExceptionDer Eintrag „") + refusedEntry),
                 qPrintable(m_messages.first().text));
        // This is where "../escape.xml" would have landed, so the folder above the program's may
        // hold just the three things the test put there.
        QCOMPARE(entriesOf(base.path()),
                 (QStringList{QStringLiteral("crafted.zip"), QStringLiteral("outside"), QStringLiteral("program")}));
        QCOMPARE(entriesOf(outside), QStringList());
        // Every name is checked before anything is written.
        QCOMPARE(entriesOf(program), QStringList());
    }

    void damagedArchiveKeepsPreviousCopy_data()
    {
        using namespace zipwriter::field;
        QTest::addColumn<bool>("stored"); // the item entry is stored, not deflated
        QTest::addColumn<Patch>("damage");
        QTest::addColumn<bool>("damaged"); // false: the untouched archive, which must unpack

        const Field localCrc{LocalCrc, 4}, centralCrc{CentralCrc, 4};
        const Field localSize{LocalSize, 4}, centralSize{CentralSize, 4};
        const Field localStored{LocalCompressedSize, 4}, centralStored{CentralCompressedSize, 4};
        const Field localMethod{LocalMethod, 2}, centralMethod{CentralMethod, 2};
        const Field localFlags{LocalFlags, 2}, centralFlags{CentralFlags, 2};
        const Field centralOffset{CentralLocalOffset, 4};
        const Field endSignature{0, 4}, endOffset{EndDirectoryOffset, 4};
        const Field endOnDisk{EndEntriesOnDisk, 2}, endCount{EndEntries, 2};
        // Sets a fixed value whatever stood there before; by() below adds a signed step instead,
        // wrapping at 32 bits.
        const auto to = [](std::uint32_t value) { return [value](std::uint32_t) { return value; }; };
        const auto by = [](std::int64_t step) { return [step](std::uint32_t v) { return std::uint32_t(v + step); }; };
        const auto flip = [](std::uint32_t v) { return v ^ 1u; };
        const Patch same = [](std::string &, const zipwriter::Layout &) {};

        // The two undamaged rows run through the same steps as the others. They show that the
        // crafted archive itself is valid, so a failure elsewhere comes from the patch.
        QTest::newRow("undamaged, deflated") << false << same << false;
        QTest::newRow("undamaged, stored") << true << same << false;
        // Both headers get the same wrong CRC, so they still agree and only the unpacked data can
        // reveal the damage. Flipping one bit is sure to give another value.
        QTest::newRow("CRC mismatch") << false << itemHeaders(localCrc, centralCrc, flip) << true;
        QTest::newRow("CRC mismatch, stored") << true << itemHeaders(localCrc, centralCrc, flip) << true;
        // The headers claim 139999 bytes while the stream yields 140000; the next row claims
        // 140001.
        QTest::newRow("larger than it claims") << false << itemHeaders(localSize, centralSize, by(-1)) << true;
        QTest::newRow("smaller than it claims") << false << itemHeaders(localSize, centralSize, by(1)) << true;
        // Nearly 4 GiB. Deflate shrinks data by a factor of about 1032 at best, so the few bytes
        // stored here could not unpack to that size, and the claim can be refused before memory is
        // set aside for it.
        QTest::newRow("size no deflate stream can have")
            << false << itemHeaders(localSize, centralSize, to(0xfffffff0u)) << true;
        // A stored entry has the same size twice. Here the central header says 139999 compressed
        // bytes for 140000 unpacked ones.
        QTest::newRow("stored with two sizes") << true << itemHeaders({}, centralStored, by(-1)) << true;
        // Both headers agree on the shorter length, so the input runs out before the deflate
        // stream reaches its end.
        QTest::newRow("compressed data cut short") << false << itemHeaders(localStored, centralStored, by(-8)) << true;
        QTest::newRow("compressed data reaching past the archive")
            << false << itemHeaders({}, centralStored, by(1000000)) << true;
        QTest::newRow("compressed data scrambled")
            << false << Patch([](std::string &archive, const zipwriter::Layout &layout) {
                   // Leaves the first 40 bytes of the stream intact, so it still begins as a valid
                   // one. The 24 bytes written all differ from each other, as each is combined
                   // with its own index.
                   for (std::size_t i = 0; i < 24; ++i)
                       archive[layout.dataOffsets[1] + 40 + i] = char(0xa5 ^ i);
               })
            << true;
        // Offset 0 is the signature. The central header stays intact and now leads to a place
        // where no local header is recognised.
        QTest::newRow("local header damaged") << false << itemHeaders(Field{0, 4}, {}, to(0)) << true;
        QTest::newRow("local header names another file")
            << false << Patch([](std::string &archive, const zipwriter::Layout &layout) {
                   // The name follows the fixed part of the header, so this is its first byte: the
                   // local header now says YMLS/CultureItems.xml, the central one still
                   // XMLS/CultureItems.xml.
                   archive[layout.localHeaders[1] + LocalHeaderSize] = 'Y';
               })
            << true;
        // The largest signed 32-bit value. Adding a header's length to it in signed 32-bit
        // arithmetic would overflow, so a bounds check must not be done that way.
        QTest::newRow("local header past the end") << false << itemHeaders({}, centralOffset, to(0x7fffffffu)) << true;
        QTest::newRow("unknown compression method") << false << itemHeaders(localMethod, centralMethod, to(12)) << true;
        QTest::newRow("encrypted") << false
                                   << itemHeaders(localFlags, centralFlags, [](std::uint32_t v) { return v | 1u; })
                                   << true;
        QTest::newRow("end record missing") << false << endRecord({endSignature}, to(0)) << true;
        QTest::newRow("directory past the end") << false << endRecord({endOffset}, by(4096)) << true;
        // Both counts go from 2 to 3 together, so they agree with each other and only the
        // directory contradicts them.
        QTest::newRow("one entry more than the directory holds")
            << false << endRecord({endOnDisk, endCount}, by(1)) << true;
        // With a count of 1, reading would stop after the folder entry and the item would be left
        // out unnoticed, so the surplus in the directory has to count as damage.
        QTest::newRow("one entry fewer than the directory holds")
            << false << endRecord({endOnDisk, endCount}, by(-1)) << true;
        // The end record stands last, so the remaining half has lost it.
        QTest::newRow("cut in half") << false << Patch([](std::string &archive, const zipwriter::Layout &) {
            archive.resize(archive.size() / 2);
        }) << true;
        QTest::newRow("empty file") << false
                                    << Patch([](std::string &archive, const zipwriter::Layout &) { archive.clear(); })
                                    << true;
    }
    void damagedArchiveKeepsPreviousCopy()
    {
        QFETCH(bool, stored);
        QFETCH(Patch, damage);
        QFETCH(bool, damaged);
        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        const QString item = program + QStringLiteral("/XMLS/CultureItems.xml");
        // The state an earlier start leaves: a folder with an older item file, which has to
        // outlast every damaged archive.
        QVERIFY(QDir().mkpath(program + QStringLiteral("/XMLS")));
        QVERIFY(writeAll(item, PreviousCopy));

        zipwriter::Layout layout;
        const std::string fresh = newCopy();
        std::string archive =
            zipwriter::write({{"XMLS/", "", true}, {"XMLS/CultureItems.xml", fresh, !stored}}, &layout);
        // Works on the finished archive, because write() has to fill the layout with the positions
        // the patch looks up.
        damage(archive, layout);
        const QString source = saveArchive(base.filePath(QStringLiteral("crafted.zip")), archive);
        QVERIFY(!source.isEmpty());

        velmora::FileContents unpacked;
        QCOMPARE(velmora::unpackData(program, source, &unpacked), !damaged);
        QCOMPARE(entriesOf(program), QStringList{QStringLiteral("XMLS")}); // data.zip is gone
        QCOMPARE(entriesOf(program + QStringLiteral("/XMLS")), QStringList{QStringLiteral("CultureItems.xml")});
        if (!damaged) {
            QVERIFY(m_messages.isEmpty());
            QVERIFY(readAll(item) == QByteArray::fromStdString(fresh));
            // Only the file is handed on; the folder entry gets no key.
            QCOMPARE(unpacked.keys(), QStringList{QDir::cleanPath(item)});
            QVERIFY(unpacked.value(QDir::cleanPath(item)) == QByteArray::fromStdString(fresh));
            return;
        }
        // Nothing of a damaged entry is handed on: the start loads the previous copy.
        QVERIFY(unpacked.isEmpty());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().caption, QStringLiteral("Programmabbruch"));
        QCOMPARE(testing::leadingTypes(m_messages, {"EZipException"}), QStringList{"EZipException"});
        // The old file must be whole, neither cut nor partly replaced. A wrong CRC, for one, is
        // known only once the entire entry has been unpacked, so the file cannot be overwritten
        // while reading.
        QVERIFY(readAll(item) == PreviousCopy);
    }

    // A failure is reported in one box, which names it.
    void failedStepsAreReported_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("package missing") << "package missing" << QStringList{"EResNotFound"};
        QTest::newRow("program folder below a file") << "folder below a file" << QStringList{"EInOutError"};
    }
    void failedStepsAreReported()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, types);
        QTemporaryDir base;
        QString program = base.filePath(QStringLiteral("program"));
        // Stays empty in the row with the folder below a file, so the built-in package is used
        // there and the folder is the only thing that can fail.
        QString source = QString();
        if (setup == QLatin1String("package missing")) {
            QVERIFY(QDir().mkpath(program));
            source = base.filePath(QStringLiteral("missing.zip"));
        } else {
            // No folder can be made below a regular file, whatever rights the test runs with.
            QVERIFY(writeAll(base.filePath(QStringLiteral("file")), "a file, not a folder"));
            program = base.filePath(QStringLiteral("file/program"));
        }
        QVERIFY(!velmora::unpackData(program, source));
        QCOMPARE(testing::leadingTypes(m_messages, types), types);
    }

    // The package is unpacked from the program's memory: whatever stands
    // where a copy of it once lay (from an older version, or put there) is
    // neither read, written nor deleted, and the start says nothing about it.
    void leftoverPackageNameIsLeftAlone_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a file") << "file";
        if (testing::systemHasLinks())
            QTest::newRow("a link to a file of the user's") << "link";
    }
    void leftoverPackageNameIsLeftAlone()
    {
        QFETCH(QString, leftover);
        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        const QString users = base.filePath(QStringLiteral("letter.txt"));
        const QString zip = program + QStringLiteral("/data.zip");
        QVERIFY(QDir().mkpath(program) && writeAll(users, "Liebe Oma,\n"));
        if (leftover == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(zip + QStringLiteral("/kept")));
        else if (leftover == QLatin1String("link"))
            QVERIFY(QFile::link(users, zip));
        else
            QVERIFY(writeAll(zip, "not an archive"));
        // Listed before the start, so the check afterwards is the same for each leftover: the old
        // entries plus XMLS.
        const QStringList before = entriesOf(program);

        velmora::Startup startup(velmora::StartOptions{program, true, false});
        velmora::TMain main;
        // Goes through a whole start instead of unpackData() alone. The item list root checked
        // below shows that the data was also loaded with the leftover in place.
        QCOMPARE(main.FormCreate(startup), std::nullopt);
        QVERIFY(m_messages.isEmpty());
        QVERIFY(main.documents().itemListRoot());
        QCOMPARE(entriesOf(program), sorted(before + QStringList{QStringLiteral("XMLS")}));
        QCOMPARE(readAll(users), QByteArray("Liebe Oma,\n"));
        // isDir() follows a link while isSymLink() looks at the name itself. A folder gives true
        // and false, the link to a file false and true, a plain file false twice, so the pair
        // shows that the leftover is still of its own kind.
        QCOMPARE(QFileInfo(zip).isDir(), leftover == QLatin1String("folder"));
        QCOMPARE(QFileInfo(zip).isSymLink(), leftover == QLatin1String("link"));
    }

    // Whatever stands where a data file or XMLS belongs is replaced by the
    // program's own, and nothing it points to is written: not the user's file
    // behind a link or a second name, not a folder outside.
    void hostileFolderStateIsReplaced_data()
    {
        QTest::addColumn<QString>("place");     // below the program's folder
        QTest::addColumn<QString>("thing");     // what stands there
        QTest::addColumn<QStringList>("aside"); // what was set aside, below the program's folder
        const QString file = QStringLiteral("XMLS/German.xml");
        const QString xmls = QStringLiteral("XMLS");
        // An empty folder holds nothing worth keeping, so nothing set aside is expected for it.
        // The folder with a file and the file named XMLS must turn up again under a name ending in
        // ".verschoben".
        QTest::newRow("data file as an empty folder") << file << "empty folder" << QStringList();
        QTest::newRow("data file as a folder with a file")
            << file << "full folder" << QStringList{QStringLiteral("XMLS/German.xml.verschoben/kept.txt")};
        QTest::newRow("XMLS as a file") << xmls << "file" << QStringList{QStringLiteral("XMLS.verschoben")};
        // Which rows appear here depends on the system. None expects anything set aside: the thing
        // itself has to go, and what it leads to is checked in the outside folder.
        for (const testing::ThingInTheWay &row : testing::systemThingsInTheWay())
            QTest::newRow(row.row) << (row.atXmls ? xmls : file) << row.thing << QStringList();
    }
    void hostileFolderStateIsReplaced()
    {
        QFETCH(QString, place);
        QFETCH(QString, thing);
        QFETCH(QStringList, aside);
        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        const QString outside = base.filePath(QStringLiteral("outside"));
        const QString users = outside + QStringLiteral("/letter.txt");
        const QByteArray letter = "Liebe Oma,\n";
        QVERIFY(QDir().mkpath(program + QStringLiteral("/XMLS")) && QDir().mkpath(outside));
        QVERIFY(writeAll(users, letter));
        const QString target = program + QLatin1Char('/') + place;
        // The folder was made above because a thing in place of a data file needs its parent. In
        // rows about XMLS itself it has to make room again.
        if (place == QLatin1String("XMLS"))
            QVERIFY(QDir(target).removeRecursively());
        if (thing == QLatin1String("empty folder")) {
            QVERIFY(QDir().mkpath(target));
        } else if (thing == QLatin1String("full folder")) {
            QVERIFY(QDir().mkpath(target) && writeAll(target + QStringLiteral("/kept.txt"), letter));
        } else if (thing == QLatin1String("file")) {
            QVERIFY(writeAll(target, letter));
        } else {
            QVERIFY(testing::makeThingInTheWay(thing, target, users, outside));
        }
        // Listed only after the thing stands in its place, since making it may add something
        // outside. From here on nothing there may change.
        const QStringList outsideBefore = testing::contentsOf(outside);

        velmora::FileContents unpacked;
        const bool done = velmora::unpackData(program, QString(), &unpacked);
        // Checked before the result so that a failure prints the text of the box. value(0) gives a
        // default message for an empty list, where first() would not be allowed.
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
        QVERIFY(done);
        QCOMPARE(testing::contentsOf(outside), outsideBefore);
        QCOMPARE(readAll(users), letter);
        const QString folder = program + QStringLiteral("/XMLS");
        // isDir() alone would also accept a link to a folder, and the data would then lie
        // somewhere else.
        QVERIFY(QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink());
        for (const QString &file : DataFiles) {
            const QString path = folder + QLatin1Char('/') + file;
            QVERIFY2(testing::isFileOfItsOwn(path), qPrintable(file));
            QVERIFY2(readAll(path) == readAll(AssetsXmls + QLatin1Char('/') + file), qPrintable(file));
            QVERIFY2(unpacked.value(QDir::cleanPath(path)) == readAll(path), qPrintable(file));
        }
        QStringList expected = DataFiles;
        expected.prepend(QStringLiteral("XMLS"));
        // Index 0 is the folder itself; from 1 on the bare file names get their folder in front,
        // so German.xml becomes XMLS/German.xml as contentsOf() is expected to list it.
        for (qsizetype i = 1; i < expected.size(); ++i)
            expected[i].prepend(QStringLiteral("XMLS/"));
        QStringList found = testing::contentsOf(program);
        for (const QString &setAside : aside) {
            // removeAll() returns how many entries it took out, so this asks for the path exactly
            // once and clears it from the list for the final comparison.
            QVERIFY2(found.removeAll(setAside) == 1, qPrintable(found.join(QLatin1Char(' '))));
            QCOMPARE(readAll(program + QLatin1Char('/') + setAside), letter);
            // Drops the last part of the path: XMLS/German.xml.verschoben/kept.txt gives
            // XMLS/German.xml.verschoben, which is listed as an entry of its own. XMLS.verschoben
            // has no slash and gives an empty text, so nothing more is removed.
            const QString folderSetAside = setAside.section(QLatin1Char('/'), 0, -2);
            found.removeAll(folderSetAside);
        }
        // What remains must be the folder and its data files alone. A forgotten temporary file or
        // a second copy set aside would show here.
        QCOMPARE(found, sorted(expected));
    }

private:
    // The boxes of the current row in the order they were raised, filled by the handler from
    // init() instead of being shown.
    QList<Message> m_messages;
};

QTEST_MAIN(TestDataPackage)
#include "test_data_package.moc"
