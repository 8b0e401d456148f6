#include "app/CommandLine.h"
#include "app/Main.h"
#include "data/DocumentStore.h"
#include "platform/DataFolder.h"
#include "platform/Registration.h"
#include "platform/RegistrationStore.h"
#include "platform/UserMessages.h"
#include "support/FolderAccess.h"
#include "support/Folders.h"
#include "support/IsolatedSession.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using velmora::UserMessages::Message;

namespace {

using testing::AssetsXmls;
using testing::readAll;
using testing::writeAll;

const QByteArray EarlierStart = "<!-- left by an earlier start -->\n";

// Every entry below folder, and the folder itself, with size and time of the
// last change: a file made and removed again changes its folder's time.
QStringList listing(const QString &folder)
{
    const auto line = [&folder](const QFileInfo &info) {
        return QDir(folder).relativeFilePath(info.filePath()) + QLatin1Char(' ') + QString::number(info.size())
               + QLatin1Char(' ') + QString::number(info.lastModified().toMSecsSinceEpoch());
    };
    QStringList lines{line(QFileInfo(folder))};
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        lines.append(line(it.fileInfo()));
    }
    lines.sort();
    return lines;
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_session.enter()); }
    void init() { m_session.recordMessages(); }
    void cleanup() { testing::IsolatedSession::stopRecording(); }

    // Where a start unpacks and reads its data, and that it says nothing about it.
    void startUnpacksWhereItMay_data()
    {
        QTest::addColumn<QString>("layout");    // "portable": <base>/program; "prefix": <base>/usr/bin
        QTest::addColumn<bool>("readOnly");     // the program's folder cannot be written
        QTest::addColumn<bool>("desktopEntry"); // the install's desktop entry lies in ../share/applications
        QTest::addColumn<bool>("earlierData");  // an earlier start left XMLS beside the program
        QTest::addColumn<bool>("inUserFolder");
        QTest::newRow("portable copy") << "portable" << false << false << false << false;
        QTest::newRow("portable copy, data of an earlier start") << "portable" << false << false << true << false;
        QTest::newRow("read-only copy") << "portable" << true << false << false << true;
        QTest::newRow("read-only copy, data of an earlier start") << "portable" << true << false << true << true;
        QTest::newRow("installed, folder read-only") << "prefix" << true << true << false << true;
        QTest::newRow("installed, folder writable") << "prefix" << false << true << false << true;
        QTest::newRow("bin folder without desktop entry") << "prefix" << false << false << false << false;
    }
    void startUnpacksWhereItMay()
    {
        QFETCH(QString, layout);
        QFETCH(bool, readOnly);
        QFETCH(bool, desktopEntry);
        QFETCH(bool, earlierData);
        QFETCH(bool, inUserFolder);
        QTemporaryDir base;
        const QString program =
            base.filePath(layout == QLatin1String("prefix") ? QStringLiteral("usr/bin") : QStringLiteral("program"));
        const QString user = base.filePath(QStringLiteral("home/data/Quillfern/VelmoraItemSets"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/README.md"), program + QStringLiteral("/README.md")));
        if (desktopEntry) {
            const QString applications = base.filePath(QStringLiteral("usr/share/applications"));
            QVERIFY(QDir().mkpath(applications));
            QVERIFY(writeAll(QDir(applications).filePath(QString::fromUtf16(velmora::DesktopEntryName)),
                             "[Desktop Entry]\n"));
        }
        const QString earlierFile = program + QStringLiteral("/XMLS/CultureItems.xml");
        if (earlierData) {
            QVERIFY(QDir().mkpath(program + QStringLiteral("/XMLS")));
            QVERIFY(writeAll(earlierFile, EarlierStart));
        }

        std::optional<testing::LockedFolders> locked;
        if (readOnly) {
            QStringList folders{program};
            if (earlierData)
                folders.append(program + QStringLiteral("/XMLS"));
            locked.emplace(folders);
            if (!locked->hold())
                QSKIP("this account may write into read-only folders here, so they cannot be tested");
        }
        const QStringList before = listing(program);

        velmora::Startup startup(velmora::StartOptions{program, true, true, user});

        velmora::TMain main;
        QCOMPARE(main.FormCreate(startup), std::nullopt);
        QVERIFY(main.documents().itemListRoot() && main.documents().textRoot());
        // Silent: neither the folder it could not write nor the change of place shows a box.
        QCOMPARE(m_session.messages.size(), 0);

        const QString expected = inUserFolder ? user : program;
        QCOMPARE(main.dataDir(), expected + QLatin1Char('/'));
        QVERIFY2(main.xmlDir().startsWith(expected + QLatin1Char('/')), qPrintable(main.xmlDir()));
        for (const QString &file : QDir(AssetsXmls).entryList(QDir::Files)) {
            QVERIFY2(readAll(expected + QStringLiteral("/XMLS/") + file)
                         == readAll(AssetsXmls + QLatin1Char('/') + file),
                     qPrintable(file));
        }
        QVERIFY(!QFile::exists(expected + QStringLiteral("/data.zip")));
        if (inUserFolder) {
            QCOMPARE(listing(program), before);
            if (earlierData)
                QCOMPARE(readAll(earlierFile), EarlierStart);
        } else {
            QVERIFY(!QFile::exists(base.filePath(QStringLiteral("home"))));
            // Beside the program: only XMLS is new, no trial file stays.
            QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     (QStringList{QStringLiteral("README.md"), QStringLiteral("XMLS")}));
        }
        // The registration names the program's folder wherever the data went.
        QSettings registration(velmora::registrationPlace(), QSettings::IniFormat);
        QCOMPARE(registration.value(QStringLiteral("VelmoraItemSets/PrgPath")).toString(),
                 QDir::toNativeSeparators(program + QLatin1Char('/')));
    }

    // With neither folder writable the start reports it, as it always has.
    void noWritableFolderIsReported()
    {
        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(program));
        QVERIFY(writeAll(base.filePath(QStringLiteral("file")), "a file, not a folder"));
        const QString user = base.filePath(QStringLiteral("file/data"));
        const testing::LockedFolders locked({program});
        if (!locked.hold())
            QSKIP("this account may write into read-only folders here, so they cannot be tested");
        const QStringList before = listing(program);
        velmora::Startup startup(velmora::StartOptions{program, true, false, user});
        velmora::TMain main;
        QCOMPARE(main.FormCreate(startup), std::optional<int>(1)); // no data anywhere: the load error ends the start
        QVERIFY(m_session.messages.size() >= 2);
        QCOMPARE(m_session.messages.first().caption, QStringLiteral("Programmabbruch"));
        // The folder that could not be made, and why.
        const QString text = m_session.messages.first().text;
        QVERIFY2(text.startsWith(QStringLiteral("EInOutError")) && text.contains(QDir::toNativeSeparators(user))
                     && text.contains(QStringLiteral("ein Teil des Pfades ist kein Ordner")),
                 qPrintable(text));
        QCOMPARE(listing(program), before);
    }

    // A program folder that cannot be named keeps no data: they go to the
    // user's data folder, nothing is made beside the folder or at the root,
    // and the registration names the folder as well as it can, never as the root.
    void unnamableFolderKeepsNoData_data()
    {
        QTest::addColumn<QString>("folder");     // "%RAW%": a folder whose name is not valid UTF-8
        QTest::addColumn<QString>("registered"); // PrgPath; "%RAW%" as the program sees that name
        QTest::newRow("name not valid UTF-8") << "%RAW%"
                                              << "%RAW%/";
        QTest::newRow("no name at all") << ""
                                        << "";
        QTest::newRow("the root") << "/"
                                  << "/";
    }
    void unnamableFolderKeepsNoData()
    {
        QFETCH(QString, folder);
        QFETCH(QString, registered);
        QTemporaryDir base;
        const QByteArray raw = QFile::encodeName(base.path()) + "/Velmora-\xff\xfe";
        QCOMPARE(::mkdir(raw.constData(), 0755), 0);
        const QString seen = QFile::decodeName(raw);
        QVERIFY(!QFileInfo::exists(seen));
        folder.replace(QStringLiteral("%RAW%"), seen);
        registered.replace(QStringLiteral("%RAW%"), seen);
        const bool rootHadXmls = QFileInfo::exists(QStringLiteral("/XMLS"));
        const auto names = [&base] {
            return QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        };
        const QStringList before = names();
        const QString user = base.filePath(QStringLiteral("home/data"));

        QVERIFY(!velmora::canUnpackInto(folder));
        QCOMPARE(velmora::dataFolder(folder, user), user);
        QVERIFY(velmora::registerProgram(folder));
        QVERIFY(m_session.messages.isEmpty());
        QSettings registration(velmora::registrationPlace(), QSettings::IniFormat);
        QCOMPARE(registration.value(QStringLiteral("VelmoraItemSets/PrgPath")).toString(), registered);
        QDir(user).removeRecursively();
        QDir(base.filePath(QStringLiteral("home"))).removeRecursively();
        QCOMPARE(names(), before);
        QCOMPARE(::rmdir(raw.constData()), 0); // still empty, and gone so that the temporary folder can go
        if (!rootHadXmls)
            QVERIFY(!QFileInfo::exists(QStringLiteral("/XMLS")));
    }

    void userFolderFollowsTheApplicationNames()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        velmora::CommandLine::setApplicationNames();
        QCOMPARE(velmora::userDataFolder(), home.path() + QStringLiteral("/Quillfern/VelmoraItemSets"));
    }

private:
    testing::IsolatedSession m_session;
};

QTEST_MAIN(TestDataFolder)
#include "test_data_folder.moc"
