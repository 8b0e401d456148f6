// The unpacking where only a POSIX system can try it: a stale twin of a name
// in another case, a file size limit, read-only folders and a full small file
// system. The cases every system has, with the links, second names and pipes
// of this system in the data's place, are in ../test_data_package.cpp.
#include "app/Main.h"
#include "data/DocumentStore.h"
#include "platform/DataPackage.h"
#include "platform/EmbeddedPackage.h"
#include "platform/UserMessages.h"
#include "platform/ZipArchive.h"

#include "support/BoxTexts.h"
#include "support/FolderAccess.h"
#include "support/Folders.h"

#include "ZipWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <optional>

#include <sys/resource.h>

using velmora::UserMessages::Message;

namespace {

using testing::AssetsXmls;
using testing::DataFiles;
using testing::entriesOf;
using testing::readAll;
using testing::writeAll;
const QByteArray PreviousCopy = "previous copy of the item assets\n";
// A kept earlier start's data stay loadable: a comment at the end is still XML.
const QByteArray PreviousStartMark = "\n<!-- previous start -->\n";

// Writes into path until the file system has no room left.
bool fillUp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return true; // not even a name is left
    const QByteArray block(4096, 'x');
    while (file.write(block) == block.size() && file.flush()) {
    }
    return file.error() != QFileDevice::NoError;
}

// A tmpfs of a few megabytes mounted on a folder for the time of a test
// case, where the system lets this account mount one.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString &folder, int bytes)
        : m_folder(folder)
    {
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), folder})
                    == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

// New content that deflate shrinks well, large enough to span several blocks.
std::string newCopy()
{
    std::string text;
    for (int i = 0; i < 4000; ++i)
        text += "<Asset><GUID>" + std::to_string(100000 + i) + "</GUID></Asset>\n";
    return text;
}

QString saveArchive(const QString &path, const std::string &archive)
{
    return writeAll(path, QByteArray::fromStdString(archive)) ? path : QString();
}

// A file size limit makes every write beyond it fail, for root as well: the way
// to fail a write in the middle of a file, as a full disk does.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        const rlimit limited{bytes, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousSignal);
    }

private:
    rlimit m_saved{};
    void (*m_previousSignal)(int) = nullptr;
};

} // namespace

class TestDataPackagePosix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_messages.clear();
        velmora::UserMessages::setHandler([this](const Message &message) { m_messages.append(message); });
    }
    void cleanup() { velmora::UserMessages::setHandler({}); }

    // The window asks for "german.xml"; the package holds "German.xml". A
    // stale "german.xml" left in the folder must not hide the fresh table.
    void startFindsTheTextTableUnderItsLowerCaseName_data()
    {
        QTest::addColumn<bool>("staleLowerCaseCopy");
        QTest::newRow("fresh folder") << false;
        QTest::newRow("stale german.xml left beside it") << true;
    }
    void startFindsTheTextTableUnderItsLowerCaseName()
    {
        QFETCH(bool, staleLowerCaseCopy);
        QTemporaryDir dir;
        const QString xmls = dir.filePath(QStringLiteral("XMLS"));
        if (staleLowerCaseCopy) {
            QVERIFY(QDir().mkpath(xmls));
            QVERIFY(writeAll(xmls + QStringLiteral("/german.xml"),
                             "<TextExport><Texts><Text><GUID>191057</GUID><Text>Alte Katze</Text></Text></Texts>"
                             "</TextExport>"));
        }
        velmora::Startup startup(velmora::StartOptions{dir.path(), true, false});
        velmora::TMain main;
        QCOMPARE(main.FormCreate(startup), std::nullopt);
        QVERIFY(m_messages.isEmpty());
        const QStringList unpacked = entriesOf(xmls);
        QVERIFY(unpacked.contains(QStringLiteral("German.xml")));
        QVERIFY(!unpacked.contains(QStringLiteral("german.xml")));
        QCOMPARE(main.documents().textLookup(QStringLiteral("191057")), QStringLiteral("Hauskatze"));
    }

    // The package itself is written whole; the data file breaks off in the middle.
    void failedWriteKeepsPreviousCopy()
    {
        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        const QString item = program + QStringLiteral("/XMLS/CultureItems.xml");
        QVERIFY(QDir().mkpath(program + QStringLiteral("/XMLS")));
        QVERIFY(writeAll(item, PreviousCopy));
        const std::string fresh = newCopy();
        const std::string archive = zipwriter::write({{"XMLS/", "", true}, {"XMLS/CultureItems.xml", fresh, true}});
        const QString source = saveArchive(base.filePath(QStringLiteral("crafted.zip")), archive);
        QVERIFY(!source.isEmpty());
        const rlim_t limit = 64 * 1024;
        QVERIFY(archive.size() < limit && fresh.size() > 2 * limit);

        bool unpacked = true;
        {
            const FileSizeLimit limited(limit);
            unpacked = velmora::unpackData(program, source);
        }
        QVERIFY(!unpacked);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(testing::leadingTypes(m_messages, {"EWriteError"}), QStringList{"EWriteError"});
        QVERIFY(readAll(item) == PreviousCopy);
        QCOMPARE(entriesOf(program + QStringLiteral("/XMLS")), QStringList{QStringLiteral("CultureItems.xml")});
        QCOMPARE(entriesOf(program), QStringList{QStringLiteral("XMLS")});
    }

    // Where the data on disk already equal the package there is nothing to
    // write, so neither a read-only folder nor a full one has anything to
    // report; only a file that really needs writing is named, with the reason.
    void unwritableFolderWithGoodDataIsQuiet_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason"); // the reason the box gives for the stale file
        QTest::newRow("read-only folder") << "read-only"
                                          << "Zugriff verweigert";
        QTest::newRow("full file system") << "full"
                                          << "kein Speicherplatz mehr auf dem Datenträger";
    }
    void unwritableFolderWithGoodDataIsQuiet()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(program));
        std::optional<SmallFileSystem> small;
        if (folder == QLatin1String("full")) {
            small.emplace(program, 2 * 1024 * 1024);
            if (!small->mounted())
                QSKIP("a small tmpfs cannot be mounted here, so a full folder cannot be tested");
        }
        QVERIFY(velmora::unpackData(program));
        const QString xmls = program + QStringLiteral("/XMLS");
        const QStringList packaged = testing::contentsOf(program);
        std::optional<testing::LockedFolders> locked;
        if (folder == QLatin1String("full")) {
            QVERIFY(fillUp(program + QStringLiteral("/filler")));
        } else {
            locked.emplace(QStringList{program, xmls});
            if (!locked->hold())
                QSKIP("this account may write into read-only folders here, so they cannot be tested");
        }

        velmora::FileContents unpacked;
        const bool done = velmora::unpackData(program, QString(), &unpacked);
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
        QVERIFY(done);
        QCOMPARE(unpacked.size(), DataFiles.size());

        // A stale file that must be written: one box, naming it and why.
        locked.reset();
        const QString stale = xmls + QStringLiteral("/CultureItemSets.xml");
        QVERIFY(writeAll(stale, PreviousStartMark));
        if (folder == QLatin1String("full"))
            QVERIFY(fillUp(program + QStringLiteral("/filler-2")));
        else
            locked.emplace(QStringList{program, xmls});
        unpacked.clear();
        QVERIFY(!velmora::unpackData(program, QString(), &unpacked));
        QCOMPARE(m_messages.size(), 1);
        const QString text = m_messages.first().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(stale)) && text.contains(reason), qPrintable(text));
        QCOMPARE(readAll(stale), PreviousStartMark);
        QVERIFY(!unpacked.contains(QDir::cleanPath(stale)));
        // No half-written file is left beside it.
        QStringList after = testing::contentsOf(program);
        after.removeAll(QStringLiteral("filler"));
        after.removeAll(QStringLiteral("filler-2"));
        QCOMPARE(after, packaged);
    }

private:
    QList<Message> m_messages;
};

QTEST_MAIN(TestDataPackagePosix)
#include "test_data_package_posix.moc"
