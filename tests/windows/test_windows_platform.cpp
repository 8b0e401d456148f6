// The Windows services as the program uses them (Parts 1.2 and 1.3): the data
// package found as a resource by its type's name, the version block, the named
// mutex of the single instance, the registration in the registry and the
// unpacking through the Windows PlainFolder.
#include "app/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/DataPackage.h"
#include "platform/EmbeddedPackage.h"
#include "platform/InstanceGuard.h"
#include "platform/PlainFolder.h"
#include "platform/Registration.h"
#include "platform/RegistrationStore.h"
#include "platform/UserMessages.h"
#include "platform/VersionInfo.h"
#include "platform/ZipArchive.h"

#include "support/Folders.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include <windows.h>
// The header's A/W macros would rename PlainFolder's steps of the same names.
#undef CreateFile
#undef ReplaceFile

using velmora::UserMessages::Message;

namespace {

using testing::AssetsXmls;
using testing::DataFiles;
using testing::readAll;
using testing::sorted;
using testing::writeAll;

constexpr int StartBound = 60000;

const wchar_t RegistrationKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\VelmoraItemSets";

// The registry's string value under the registration key, 64-bit view; none
// when it is missing or no string.
std::optional<QString> registered(const wchar_t *name)
{
    DWORD type = 0;
    DWORD bytes = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, RegistrationKey, name, RRF_RT_ANY | RRF_SUBKEY_WOW6464KEY, &type, nullptr,
                       &bytes)
            != ERROR_SUCCESS
        || type != REG_SZ)
        return std::nullopt;
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1);
    if (::RegGetValueW(HKEY_CURRENT_USER, RegistrationKey, name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr,
                       text.data(), &bytes)
        != ERROR_SUCCESS)
        return std::nullopt;
    return QString::fromWCharArray(text.data());
}

// A string of the version block's German table of the running program.
QString versionString(const wchar_t *name)
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = length ? ::GetFileVersionInfoSizeW(path, &ignored) : 0;
    std::vector<char> block(size);
    if (size == 0 || !::GetFileVersionInfoW(path, 0, size, block.data()))
        return {};
    wchar_t *value = nullptr;
    UINT valueLength = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    if (!::VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void **>(&value), &valueLength) || !value)
        return {};
    return QString::fromWCharArray(value);
}

// Another process's hold of a named mutex, as a second start of the viewer
// would find it: the handle of a mutex made under that name.
class HeldMutex
{
public:
    explicit HeldMutex(const QString &name)
        : m_handle(::CreateMutexW(nullptr, TRUE, reinterpret_cast<const wchar_t *>(name.utf16())))
    {}
    ~HeldMutex() { release(); }
    HeldMutex(const HeldMutex &) = delete;
    HeldMutex &operator=(const HeldMutex &) = delete;
    bool held() const { return m_handle != nullptr; }
    void release()
    {
        if (m_handle)
            ::CloseHandle(m_handle);
        m_handle = nullptr;
    }

private:
    HANDLE m_handle;
};

// A mark name of this test's own, so that a viewer running meanwhile is not in the way.
QString markName(const char *what)
{
    return QStringLiteral("VelmoraIItemSets-test-%1-%2").arg(::GetCurrentProcessId()).arg(QLatin1String(what));
}

bool mutexExists(const QString &name)
{
    HANDLE opened = ::OpenMutexW(SYNCHRONIZE, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
    if (!opened)
        return false;
    ::CloseHandle(opened);
    return true;
}

} // namespace

class TestWindowsPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_messages.clear();
        velmora::UserMessages::setHandler([this](const Message &message) { m_messages.append(message); });
    }
    void cleanup() { velmora::UserMessages::setHandler({}); }

    // The type "RT_RCDATA" as a name, not the numeric standard type;
    // name "ZIP"; German. Its bytes are the packed data.zip, read in place.
    void packageIsFoundByItsTypeName()
    {
        QVERIFY(::FindResourceW(nullptr, L"ZIP", L"RT_RCDATA"));
        QVERIFY(!::FindResourceW(nullptr, L"ZIP", MAKEINTRESOURCEW(10))); // RT_RCDATA as a number
        QVERIFY(::FindResourceExW(nullptr, L"RT_RCDATA", L"ZIP", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)));

        const std::optional<QByteArray> package = velmora::embeddedPackage();
        QVERIFY(package);
        QVERIFY(*package == readAll(QStringLiteral(VELMORA_PACKAGE)));
        // Read where it lies: in the program's own image.
        const auto *image = reinterpret_cast<const char *>(::GetModuleHandleW(nullptr));
        QVERIFY(package->constData() > image);

        QString error;
        const std::optional<velmora::ZipArchive> archive = velmora::ZipArchive::open(*package, error);
        QVERIFY2(archive, qPrintable(error));
        QCOMPARE(archive->entries().size(), DataFiles.size() + 1);
        for (qsizetype i = 1; i < archive->entries().size(); ++i) {
            const std::optional<QByteArray> content = archive->read(archive->entries().at(i), error);
            QVERIFY2(content, qPrintable(error));
            QVERIFY(*content == readAll(AssetsXmls + QLatin1Char('/') + DataFiles.at(i - 1)));
        }
    }

    void versionIsReadFromTheResource()
    {
        QCOMPARE(velmora::versionText(), QStringLiteral("7.0.0.0"));
        QCOMPARE(velmora::builtVersionText(), QStringLiteral("7.0.0.0"));
        QCOMPARE(versionString(L"FileVersion"), QStringLiteral("7.0.0.0"));
        QCOMPARE(versionString(L"CompanyName"), QStringLiteral("Quillfern"));
        QCOMPARE(versionString(L"ProductName"), QStringLiteral("Velmora Culture Item Sets"));
    }

    // The first start makes the mutex and keeps it; a start that finds it is
    // a second one; once the holder is gone, a later start is the first.
    void mutexRefusesASecondHolder()
    {
        const QString name = markName("guard");
        velmora::InstanceGuard guard(name);
        QVERIFY(guard.isFirst());
        QVERIFY(mutexExists(name));
        // Asked again in the same process (another window), still the first.
        QVERIFY(guard.isFirst());
        QVERIFY(velmora::InstanceGuard(name).isFirst());
        QVERIFY(mutexExists(name));

        const QString other = markName("held elsewhere");
        HeldMutex holder(other);
        QVERIFY(holder.held());
        QVERIFY(!velmora::InstanceGuard(other).isFirst());
        QVERIFY(!velmora::InstanceGuard(other).isFirst());
        holder.release();
        QVERIFY(!mutexExists(other));
        QVERIFY(velmora::InstanceGuard(other).isFirst());
        QVERIFY(mutexExists(other));
    }

    // Real processes of the program, each in a folder of this test; boxes go
    // to a message log instead of the screen. (Before any case that takes the
    // real mark in this process, which then holds it to its end.) The system closes the mutex
    // however the first ends, and the next start is the first again.
    void secondProcessIsRefusedWhileTheFirstRuns()
    {
        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        const QString log = base.filePath(QStringLiteral("messages.log"));
        QVERIFY(QDir().mkpath(program));
        const QString executable = program + QStringLiteral("/VelmoraItemSets.exe");
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_EXECUTABLE), executable));
        ::RegDeleteKeyExW(HKEY_CURRENT_USER, RegistrationKey, KEY_WOW64_64KEY, 0);
        const QString registeredFolder = QDir::toNativeSeparators(program + QLatin1Char('/'));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VIEWER_MESSAGE_LOG"), log);
        const auto start = [&](QProcess &process) {
            process.setProcessEnvironment(environment);
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(executable, {});
            return process.waitForStarted(StartBound);
        };
        const QString refusal = QStringLiteral("Programmstartfehler\tDas Programm <Velmora ItemSets> läuft bereits!");

        // Registration happens only after the mutex let a start through.
        QProcess first;
        QVERIFY(start(first));
        QTRY_VERIFY_WITH_TIMEOUT(registered(L"PrgPath") == registeredFolder || first.state() == QProcess::NotRunning,
                                 StartBound);
        QVERIFY2(first.state() == QProcess::Running, readAll(log).constData());
        QVERIFY(mutexExists(QString::fromUtf16(velmora::InstanceMarkName)));
        for (const QString &file : DataFiles)
            QVERIFY(readAll(program + QStringLiteral("/XMLS/") + file)
                    == readAll(AssetsXmls + QLatin1Char('/') + file));

        QProcess second;
        QVERIFY(start(second));
        QVERIFY(second.waitForFinished(StartBound));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(readAll(log)), refusal + QLatin1Char('\n'));
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        QVERIFY(first.waitForFinished(StartBound));
        ::RegDeleteKeyExW(HKEY_CURRENT_USER, RegistrationKey, KEY_WOW64_64KEY, 0);
        QProcess third;
        QVERIFY(start(third));
        QTRY_VERIFY_WITH_TIMEOUT(registered(L"PrgPath") == registeredFolder || third.state() == QProcess::NotRunning,
                                 StartBound);
        QCOMPARE(third.state(), QProcess::Running);
        QCOMPARE(QString::fromUtf8(readAll(log)), refusal + QLatin1Char('\n'));
        third.kill();
        QVERIFY(third.waitForFinished(StartBound));
    }

    // The real mark: a second start sees the "Programmstartfehler" box and
    // ends (the caller's exit code is 0) without registering.
    void secondStartIsRefused()
    {
        HeldMutex firstInstance(QString::fromUtf16(velmora::InstanceMarkName));
        QVERIFY(firstInstance.held());
        QTemporaryDir dir;
        QVERIFY(!velmora::checkInstanceAndRegister(dir.path()));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().icon, velmora::UserMessages::Icon::Error);
        QCOMPARE(m_messages.first().caption, QStringLiteral("Programmstartfehler"));
        QCOMPARE(m_messages.first().text, QStringLiteral("Das Programm <Velmora ItemSets> läuft bereits!"));
        firstInstance.release();

        m_messages.clear();
        QVERIFY(velmora::checkInstanceAndRegister(dir.path()));
        QVERIFY(m_messages.isEmpty());
        QVERIFY(mutexExists(QString::fromUtf16(velmora::InstanceMarkName)));
        QCOMPARE(registered(L"PrgPath"), QDir::toNativeSeparators(QDir::cleanPath(dir.path()) + QLatin1Char('/')));
    }

    // Four string values under the current user's key, made when missing.
    void registrationWritesTheFourValues()
    {
        ::RegDeleteKeyExW(HKEY_CURRENT_USER, RegistrationKey, KEY_WOW64_64KEY, 0);
        QVERIFY(!registered(L"PrgPath"));
        QVERIFY(velmora::registerProgram(QStringLiteral("C:/Spiele/Velmora Item Sets")));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(registered(L"PrgPath"), QStringLiteral("C:\\Spiele\\Velmora Item Sets\\"));
        QCOMPARE(registered(L"DPVer"), QStringLiteral("7.0.0.0"));
        QCOMPARE(registered(L"Company"), QStringLiteral("Quillfern"));
        QString format = QLocale().dateFormat(QLocale::ShortFormat);
        if (!format.contains(QLatin1String("yyyy")))
            format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        QCOMPARE(registered(L"TimeStamp"), QLocale().toString(QDate::currentDate(), format));
        QVERIFY(registered(L"TimeStamp")->contains(QString::number(QDate::currentDate().year())));
        QCOMPARE(velmora::registrationPlace(),
                 QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\VelmoraItemSets"));

        // Every start writes them again.
        QVERIFY(velmora::registerProgram(QStringLiteral("D:/Anderswo")));
        QCOMPARE(registered(L"PrgPath"), QStringLiteral("D:\\Anderswo\\"));
    }

    void unpackingGivesTheFiveFiles()
    {
        QTemporaryDir dir;
        velmora::FileContents unpacked;
        QVERIFY(velmora::unpackData(dir.path(), {}, &unpacked));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
        QCOMPARE(testing::contentsOf(dir.path()), expectedContents());
        for (const QString &file : DataFiles) {
            const QString path = dir.filePath(QStringLiteral("XMLS/") + file);
            QVERIFY2(readAll(path) == readAll(AssetsXmls + QLatin1Char('/') + file), qPrintable(file));
            QVERIFY2(unpacked.value(QDir::cleanPath(path)) == readAll(path), qPrintable(file));
        }
    }

    // A rerun finds every file as the package holds it and writes none.
    void rerunLeavesTheFilesAlone()
    {
        QTemporaryDir dir;
        QVERIFY(velmora::unpackData(dir.path()));
        const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        for (const QString &file : DataFiles) {
            QFile data(dir.filePath(QStringLiteral("XMLS/") + file));
            QVERIFY(data.open(QIODevice::ReadWrite));
            QVERIFY(data.setFileTime(old, QFileDevice::FileModificationTime));
        }
        velmora::FileContents unpacked;
        QVERIFY(velmora::unpackData(dir.path(), {}, &unpacked));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(unpacked.size(), DataFiles.size());
        for (const QString &file : DataFiles)
            QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("XMLS/") + file)).lastModified(), old);
        QCOMPARE(testing::contentsOf(dir.path()), expectedContents());
    }

    void editedFileIsOverwritten_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("readOnly");
        for (const QString &file : DataFiles)
            QTest::newRow(qPrintable(file)) << file << false;
        QTest::newRow("read-only German.xml") << QStringLiteral("German.xml") << true;
    }
    void editedFileIsOverwritten()
    {
        QFETCH(QString, file);
        QFETCH(bool, readOnly);
        QTemporaryDir dir;
        QVERIFY(velmora::unpackData(dir.path()));
        const QString path = dir.filePath(QStringLiteral("XMLS/") + file);
        QVERIFY(writeAll(path, "<edited by hand/>"));
        if (readOnly)
            QVERIFY(::SetFileAttributesW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                         FILE_ATTRIBUTE_READONLY));
        QVERIFY(velmora::unpackData(dir.path()));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
        QVERIFY(readAll(path) == readAll(AssetsXmls + QLatin1Char('/') + file));
        QCOMPARE(testing::contentsOf(dir.path()), expectedContents());
    }

    // A folder where a data file belongs, or a file where XMLS belongs, may
    // hold someone's work: it is moved aside, never deleted; an empty folder
    // holds nothing and is replaced.
    void thingInTheWayIsSetAside_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QStringList>("aside");
        QTest::newRow("data file as a folder with a file")
            << "XMLS/German.xml"
            << "full folder"
            << QStringList{QStringLiteral("XMLS/German.xml.verschoben"),
                           QStringLiteral("XMLS/German.xml.verschoben/kept.txt")};
        QTest::newRow("data file as an empty folder") << "XMLS/German.xml"
                                                      << "empty folder" << QStringList();
        QTest::newRow("XMLS as a file") << "XMLS"
                                        << "file" << QStringList{QStringLiteral("XMLS.verschoben")};
        QTest::newRow("XMLS as a file, an earlier one set aside")
            << "XMLS"
            << "file twice" << QStringList{QStringLiteral("XMLS.verschoben"), QStringLiteral("XMLS.verschoben-2")};
    }
    void thingInTheWayIsSetAside()
    {
        QFETCH(QString, place);
        QFETCH(QString, thing);
        QFETCH(QStringList, aside);
        const QByteArray letter = "Liebe Oma,\n";
        QTemporaryDir dir;
        const QString target = dir.filePath(place);
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("XMLS"))));
        if (place == QLatin1String("XMLS"))
            QVERIFY(QDir(target).removeRecursively());
        if (thing == QLatin1String("full folder")) {
            QVERIFY(QDir().mkpath(target) && writeAll(target + QStringLiteral("/kept.txt"), letter));
        } else if (thing == QLatin1String("empty folder")) {
            QVERIFY(QDir().mkpath(target));
        } else {
            if (thing == QLatin1String("file twice"))
                QVERIFY(writeAll(target + QStringLiteral(".verschoben"), letter));
            QVERIFY(writeAll(target, letter));
        }

        QVERIFY(velmora::unpackData(dir.path()));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
        QStringList expected = expectedContents() + aside;
        QCOMPARE(testing::contentsOf(dir.path()), sorted(expected));
        for (const QString &file : DataFiles)
            QVERIFY(readAll(dir.filePath(QStringLiteral("XMLS/") + file))
                    == readAll(AssetsXmls + QLatin1Char('/') + file));
        for (const QString &setAside : aside) {
            if (QFileInfo(dir.filePath(setAside)).isFile())
                QCOMPARE(readAll(dir.filePath(setAside)), letter);
        }
    }

    // A portable copy unpacks beside itself; an installed one (its
    // uninstaller lies beside it) or one whose folder cannot be written
    // unpacks into the user's folder, %LOCALAPPDATA%\Quillfern\VelmoraItemSets.
    void installedCopyUnpacksIntoTheUsersFolder()
    {
        QTemporaryDir base;
        const QString portable = base.filePath(QStringLiteral("portable"));
        const QString installed = base.filePath(QStringLiteral("installed"));
        const QString user = base.filePath(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(portable) && QDir().mkpath(installed));
        QVERIFY(writeAll(installed + QStringLiteral("/Deinstallieren.exe"), "MZ"));
        QVERIFY(!velmora::isInstalledCopy(portable));
        QVERIFY(velmora::isInstalledCopy(installed));
        QCOMPARE(velmora::dataFolder(portable, user), portable);
        QCOMPARE(velmora::dataFolder(installed, user), user);

        // The user's folder is the system's folder for the user's local data.
        velmora::CommandLine::setApplicationNames();
        const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
        QVERIFY(!local.isEmpty());
        QCOMPARE(velmora::userDataFolder().toLower(), (local + QStringLiteral("/Quillfern/VelmoraItemSets")).toLower());
    }

    // A folder with umlauts is written as it is: the values are UTF-16.
    void registeredFolderKeepsItsLetters()
    {
        QVERIFY(velmora::registerProgram(QStringLiteral("C:/Spiele/Größe „Ä“")));
        QCOMPARE(registered(L"PrgPath"), QStringLiteral("C:\\Spiele\\Größe „Ä“\\"));
    }

    // A second name or a link where a data file belongs is replaced, and the
    // file behind it is left as it was. (Links need a right or the developer
    // mode on Windows; where they cannot be made, that row is skipped.)
    void secondNameOrLinkIsReplaced_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::newRow("a second name of a file of the user's") << "hard link";
        QTest::newRow("a symbolic link to a file of the user's") << "symbolic link";
    }
    void secondNameOrLinkIsReplaced()
    {
        QFETCH(QString, thing);
        const QByteArray letter = "Liebe Oma,\n";
        QTemporaryDir dir;
        const QString users = dir.filePath(QStringLiteral("letter.txt"));
        const QString program = dir.filePath(QStringLiteral("program"));
        const QString target = program + QStringLiteral("/XMLS/German.xml");
        QVERIFY(QDir().mkpath(program + QStringLiteral("/XMLS")) && writeAll(users, letter));
        const std::wstring from = QDir::toNativeSeparators(target).toStdWString();
        const std::wstring to = QDir::toNativeSeparators(users).toStdWString();
        if (thing == QLatin1String("hard link")) {
            QVERIFY(::CreateHardLinkW(from.c_str(), to.c_str(), nullptr));
        } else if (!::CreateSymbolicLinkW(from.c_str(), to.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
            QSKIP("symbolic links cannot be made here");
        }

        QVERIFY(velmora::unpackData(program));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
        QCOMPARE(readAll(users), letter);
        QVERIFY(readAll(target) == readAll(AssetsXmls + QStringLiteral("/German.xml")));
        const QFileInfo info(target);
        QVERIFY(info.isFile() && !info.isSymLink());
        QCOMPARE(testing::contentsOf(dir.path()),
                 sorted(QStringList{QStringLiteral("letter.txt"), QStringLiteral("program")}
                        + prefixed(QStringLiteral("program/"), expectedContents())));
    }

    // The reasons in a box are German on Windows too.
    void errorTextsAreGerman()
    {
        QCOMPARE(velmora::systemErrorText(ERROR_DISK_FULL),
                 QStringLiteral("kein Speicherplatz mehr auf dem Datenträger"));
        QCOMPARE(velmora::systemErrorText(ERROR_ACCESS_DENIED), QStringLiteral("Zugriff verweigert"));
        QCOMPARE(velmora::systemErrorText(ERROR_SHARING_VIOLATION), QStringLiteral("die Datei ist in Gebrauch"));
        QCOMPARE(velmora::systemErrorText(12345), QStringLiteral("Systemfehler 12345"));
    }

private:
    static QStringList prefixed(const QString &prefix, QStringList list)
    {
        for (QString &entry : list)
            entry.prepend(prefix);
        return list;
    }

    static QStringList expectedContents()
    {
        QStringList expected{QStringLiteral("XMLS")};
        for (const QString &file : DataFiles)
            expected.append(QStringLiteral("XMLS/") + file);
        return sorted(expected);
    }

    QList<Message> m_messages;
};

QTEST_MAIN(TestWindowsPlatform)
#include "test_windows_platform.moc"
