#include "app/Main.h"
#include "platform/InstanceGuard.h"
#include "platform/Registration.h"
#include "platform/RegistrationStore.h"
#include "platform/UserMessages.h"
#include "support/IsolatedSession.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

using velmora::InstanceGuard;
using velmora::UserMessages::Message;

namespace {

const QString MarkName = QString::fromUtf16(velmora::InstanceMarkName);
const QString RefusalLine = QStringLiteral("Programmstartfehler\tDas Programm <Velmora ItemSets> läuft bereits!");
// Generous bounds for a start of the program; a run that needs them has failed anyway.
constexpr int StartBound = 120000;
// How long a refused start is watched for not ending on its own.
constexpr int BoxWait = 3000;

// An exclusive lock on the mark file through an open file of its own. flock
// locks on two open files conflict even inside one process, so this stands in
// for another running instance.
class OtherHolder
{
public:
    explicit OtherHolder(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd < 0 && errno == EISDIR)
            m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~OtherHolder() { release(); }
    bool lock() { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// Read as a settings object reads it, from a copy under a name of its own: a
// settings object may answer from what it cached of a file it read before,
// when the file was rewritten at the same size within the same moment.
QString registeredIn(const QString &file, const QString &key)
{
    const QTemporaryDir copies;
    const QString copy = copies.filePath(QStringLiteral("copy.conf"));
    if (!QFile::copy(file, copy))
        return {};
    QSettings settings(copy, QSettings::IniFormat);
    return settings.value(QStringLiteral("VelmoraItemSets/") + key).toString();
}

QString registered(const QString &key)
{
    return registeredIn(velmora::registrationPlace(), key);
}

// A plain file where the settings folder should be: writing the registration fails.
QString fileInsteadOfFolder(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("file"));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) ? path : QString();
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Today as the German date with a four-digit year, "13.12.2025"; the tests run
// with a German locale.
QString today()
{
    const QDate date = QDate::currentDate();
    return QString::asprintf("%02d.%02d.%04d", date.day(), date.month(), date.year());
}

} // namespace

class TestInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_session.enter()); }
    void init() { m_session.recordMessages(); }
    void cleanup() { testing::IsolatedSession::stopRecording(); }

    void guardAnswers_data()
    {
        QTest::addColumn<QString>("other"); // what another holder does before the guard asks
        QTest::addColumn<bool>("first");
        QTest::newRow("nobody holds the mark") << "none" << true;
        QTest::newRow("another instance holds it") << "holds" << false;
        QTest::newRow("another instance has ended") << "released" << true;
        QTest::newRow("runtime folder unusable") << "no folder" << true;
        QTest::newRow("a folder in the mark's place") << "folder" << true;
        QTest::newRow("a folder in the mark's place, held by another") << "folder held" << false;
    }
    void guardAnswers()
    {
        QFETCH(QString, other);
        QFETCH(bool, first);
        QTemporaryDir dir;
        QString folder = dir.path();
        if (other == QLatin1String("no folder")) {
            folder = dir.filePath(QStringLiteral("file"));
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const InstanceGuard guard(MarkName, folder);
        QCOMPARE(guard.lockFilePath(), QDir(folder).filePath(QStringLiteral("VelmoraIItemSets")));
        if (other.startsWith(QLatin1String("folder")))
            QVERIFY(QDir().mkpath(guard.lockFilePath()));

        OtherHolder holder(guard.lockFilePath());
        if (other != QLatin1String("none") && other != QLatin1String("no folder") && other != QLatin1String("folder"))
            QVERIFY(holder.lock());
        if (other == QLatin1String("released"))
            holder.release();

        QCOMPARE(guard.isFirst(), first);
        // Asked again in the same process, from another guard, the answer holds.
        QCOMPARE(InstanceGuard(MarkName, folder).isFirst(), first);
        holder.release();
        // A guard that answered "first" holds the mark and keeps others out.
        if (other != QLatin1String("no folder"))
            QCOMPARE(!OtherHolder(guard.lockFilePath()).lock(), first);
    }

    // Tests build several windows in one process; none of them is a second instance.
    void windowsOfOneProcessAreAccepted()
    {
        QTemporaryDir dir;
        velmora::Startup firstWindowStartup(velmora::StartOptions{dir.path(), true, true});
        velmora::TMain firstWindow;
        QCOMPARE(firstWindow.FormCreate(firstWindowStartup), std::nullopt);
        velmora::Startup secondWindowStartup(velmora::StartOptions{dir.path(), true, true});
        velmora::TMain secondWindow;
        QCOMPARE(secondWindow.FormCreate(secondWindowStartup), std::nullopt);
        QVERIFY(m_session.messages.isEmpty());
    }

    void registrationValue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "%DIR%": the program folder, "%TODAY%": today's short date
        QTest::newRow("folder") << "PrgPath"
                                << "%DIR%/";
        QTest::newRow("version") << "DPVer"
                                 << "7.0.0.0";
        QTest::newRow("maker") << "Company"
                               << "Quillfern";
        QTest::newRow("start date") << "TimeStamp"
                                    << "%TODAY%";
    }
    void registrationValue()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        {
            // Every accepted start rewrites what an earlier start left.
            QSettings stale(velmora::registrationPlace(), QSettings::IniFormat);
            stale.setValue(QStringLiteral("VelmoraItemSets/") + key, QStringLiteral("from an earlier start"));
        }
        const QString dayBefore = today();
        QVERIFY(velmora::checkInstanceAndRegister(dir.path()));
        const QString dayAfter = today();
        QVERIFY(m_session.messages.isEmpty());
        QVERIFY(velmora::registrationPlace().startsWith(m_session.config.path() + QLatin1Char('/')));

        const QString value = registered(key);
        if (expected == QLatin1String("%TODAY%")) {
            QVERIFY2(value == dayBefore || value == dayAfter, qPrintable(value));
        } else {
            QCOMPARE(value, expected.replace(QStringLiteral("%DIR%"), QDir::toNativeSeparators(dir.path())));
        }
    }

    // A start on the day of the last one, from the same folder, finds every
    // value in place and leaves the file as it is; any change rewrites it.
    void unchangedRegistrationIsLeftAlone()
    {
        QTemporaryDir dir;
        QVERIFY(velmora::checkInstanceAndRegister(dir.path()));
        const QString path = velmora::registrationPlace();
        const QDateTime earlier(QDate(2020, 1, 2), QTime(3, 4, 5));
        const auto setModified = [&path](const QDateTime &time) {
            QFile file(path);
            return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
        };
        QVERIFY(setModified(earlier));
        QVERIFY(velmora::checkInstanceAndRegister(dir.path()));
        QCOMPARE(QFileInfo(path).lastModified(), earlier);

        QTemporaryDir moved;
        QVERIFY(velmora::checkInstanceAndRegister(moved.path()));
        QVERIFY(QFileInfo(path).lastModified() != earlier);
        QCOMPARE(registered(QStringLiteral("PrgPath")), QDir::toNativeSeparators(moved.path()) + QLatin1Char('/'));
        QVERIFY(m_session.messages.isEmpty());
    }

    // The registration is written and never read: nothing in the settings
    // folder may hold up a start, and the warning comes only when the values
    // really are not in the file.
    void registrationNeverWaits_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("a folder where a lock file would be") << "lock folder";
        QTest::newRow("a lock left by another host") << "stale lock";
        QTest::newRow("a lock of this live process") << "live lock";
        QTest::newRow("the settings file linked elsewhere") << "linked file";
    }
    void registrationNeverWaits()
    {
        QFETCH(QString, state);
        const QString path = velmora::registrationPlace();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile::remove(path);
        const QString lock = path + QStringLiteral(".lock");
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("settings.conf"));
        if (state == QLatin1String("lock folder")) {
            QVERIFY(QDir().mkpath(lock));
        } else if (state == QLatin1String("linked file")) {
            QVERIFY(QFile::link(target, path));
        } else {
            // The lock file's own format: process id, program name, host name.
            const QByteArray host =
                state == QLatin1String("stale lock") ? "far-away-host" : QSysInfo::machineHostName().toUtf8();
            const QByteArray pid =
                QByteArray::number(state == QLatin1String("stale lock") ? 4242 : QCoreApplication::applicationPid());
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pid + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' + host + '\n');
        }
        QTemporaryDir program;
        // On a thread of its own, so that a registration that waits fails the
        // test instead of holding it up.
        auto promise = std::make_shared<std::promise<bool>>();
        std::future<bool> done = promise->get_future();
        std::thread([promise, folder = program.path()] {
            promise->set_value(velmora::registerProgram(folder));
        }).detach();
        // Far beyond a moment: a start that waits on a lock waits for ever, or for half a minute.
        QVERIFY2(done.wait_for(std::chrono::seconds(20)) == std::future_status::ready, "the registration waits");
        QVERIFY(done.get());
        QVERIFY(m_session.messages.isEmpty());
        QCOMPARE(registered(QStringLiteral("PrgPath")), QDir::toNativeSeparators(program.path()) + QLatin1Char('/'));
        if (state == QLatin1String("linked file")) {
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(registeredIn(target, QStringLiteral("DPVer")), QStringLiteral("7.0.0.0"));
        }
        QFile::remove(path);
        QDir(lock).removeRecursively();
        QFile::remove(lock);
    }

    // Folder names with the signs an INI file gives a meaning to are read
    // back as they were written.
    void registeredFolderReadsBack_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/opt/Velmora";
        QTest::newRow("comma, as a list would be split") << "/opt/Velmora, Sets";
        QTest::newRow("semicolon, as a comment begins") << "/opt/Velmora;Sets";
        QTest::newRow("equals sign") << "/opt/a=b";
        QTest::newRow("quotes and backslash") << "/opt/\"Velmora\"\\Sets";
        QTest::newRow("space at the end") << "/opt/Velmora ";
        QTest::newRow("umlauts") << "/home/jürgen/Spiele/Größe";
        QTest::newRow("line break and tab") << "/opt/a\nb\tc";
        QTest::newRow("control sign before hex digits") << QStringLiteral("/opt/a") + QChar(1) + QStringLiteral("beef");
    }
    void registeredFolderReadsBack()
    {
        QFETCH(QString, folder);
        QVERIFY(velmora::registerProgram(folder));
        QCOMPARE(registered(QStringLiteral("PrgPath")), folder + QLatin1Char('/'));
        QCOMPARE(registered(QStringLiteral("Company")), QStringLiteral("Quillfern"));
        QVERIFY(m_session.messages.isEmpty());
    }

    void registrationFailureIsReportedAndStartGoesOn()
    {
        QTemporaryDir dir;
        const QString notAFolder = fileInsteadOfFolder(dir);
        QVERIFY(!notAFolder.isEmpty());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(notAFolder));
        const bool accepted = velmora::checkInstanceAndRegister(dir.path());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_session.config.path()));
        QVERIFY(accepted);
        QCOMPARE(m_session.messages.size(), 1);
        // A warning, captioned as one: the start goes on.
        QCOMPARE(m_session.messages.first().caption, QStringLiteral("Registrierung"));
        QCOMPARE(m_session.messages.first().icon, velmora::UserMessages::Icon::Warning);
        QVERIFY2(m_session.messages.first().text.contains(notAFolder), qPrintable(m_session.messages.first().text));
    }

    // The data steps of a start run on a worker while the window is built;
    // their messages still reach the handler on the window's thread, in the
    // order raised, and the start goes on as before.
    void startMessagesComeOnTheWindowsThread()
    {
        QTemporaryDir dir;
        const QString notAFolder = fileInsteadOfFolder(dir);
        QVERIFY(!notAFolder.isEmpty());
        QList<Message> shown;
        QList<QThread *> threads;
        velmora::UserMessages::ScopedHandler handler([&](const Message &message) {
            shown.append(message);
            threads.append(QThread::currentThread());
        });
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(notAFolder));
        std::optional<int> exitCode;
        {
            velmora::Startup startup(velmora::StartOptions{dir.path(), true, true});
            velmora::TMain window;
            exitCode = window.FormCreate(startup);
            QVERIFY(!window.catalogue().items().isEmpty());
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_session.config.path()));
        QCOMPARE(exitCode, std::nullopt);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().text.contains(notAFolder), qPrintable(shown.first().text));
        QCOMPARE(threads, QList<QThread *>{QCoreApplication::instance()->thread()});

        // A deferral collects only on its own thread and hands over in order.
        shown.clear();
        QList<Message> taken;
        std::thread worker([&] {
            velmora::UserMessages::Deferred deferred;
            velmora::UserMessages::show(velmora::UserMessages::Icon::Error, QStringLiteral("A"),
                                        QStringLiteral("eins"));
            velmora::UserMessages::show(velmora::UserMessages::Icon::Warning, QStringLiteral("B"),
                                        QStringLiteral("zwei"));
            taken = deferred.take();
        });
        worker.join();
        QVERIFY(shown.isEmpty());
        QCOMPARE(taken.size(), 2);
        QCOMPARE(taken.at(0).text, QStringLiteral("eins"));
        QCOMPARE(taken.at(1).text, QStringLiteral("zwei"));
    }

    // Real processes of the built program, each in a folder and a user session of
    // this test; boxes go to a message log instead of the screen.
    void secondProcessIsRefusedWhileTheFirstRuns()
    {
        QTemporaryDir base;
        const QString program = base.filePath(QStringLiteral("program"));
        const QString runtime = base.filePath(QStringLiteral("run"));
        const QString config = base.filePath(QStringLiteral("config"));
        const QString log = base.filePath(QStringLiteral("messages.log"));
        for (const QString &folder : {program, runtime, config, base.filePath(QStringLiteral("home"))})
            QVERIFY(QDir().mkpath(folder));
        // A runtime folder that only its user may enter, as the session would make it.
        QVERIFY(
            QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString executable = program + QStringLiteral("/VelmoraItemSets");
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_EXECUTABLE), executable));
        QVERIFY(QFile::setPermissions(executable, QFile::permissions(executable) | QFileDevice::ExeOwner));
        const QString registration = config + QStringLiteral("/Quillfern/VelmoraItemSets.conf");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("HOME"), base.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VIEWER_MESSAGE_LOG"), log);
        const auto start = [&](QProcess &process) {
            process.setProcessEnvironment(environment);
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(executable, {});
            return process.waitForStarted(StartBound);
        };

        // Registration happens only after the guard let a start through.
        QProcess first;
        QVERIFY(start(first));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(registration) || first.state() == QProcess::NotRunning, StartBound);
        QVERIFY2(first.state() == QProcess::Running, qPrintable(linesOf(log).join(QLatin1Char('\n'))));
        QVERIFY(QFile::exists(runtime + QStringLiteral("/VelmoraIItemSets")));
        QCOMPARE(registeredIn(registration, QStringLiteral("PrgPath")),
                 QDir::toNativeSeparators(program + QLatin1Char('/')));

        QProcess second;
        QVERIFY(start(second));
        QVERIFY(second.waitForFinished(StartBound));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(linesOf(log), QStringList{RefusalLine});
        QCOMPARE(first.state(), QProcess::Running);

        // The program as shipped has no hidden switch that sends its boxes
        // elsewhere: refused, it shows its box and waits for the user.
        const QString shippedLog = base.filePath(QStringLiteral("shipped.log"));
        QProcess shipped;
        QProcessEnvironment shippedEnvironment = environment;
        shippedEnvironment.insert(QStringLiteral("VELMORA_MESSAGE_LOG"), shippedLog);
        shipped.setProcessEnvironment(shippedEnvironment);
        shipped.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString shippedFolder = base.filePath(QStringLiteral("shipped"));
        QVERIFY(QDir().mkpath(shippedFolder));
        const QString shippedProgram = shippedFolder + QStringLiteral("/VelmoraItemSets");
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_PROGRAM), shippedProgram));
        shipped.start(shippedProgram, {});
        QVERIFY(shipped.waitForStarted(StartBound));
        QVERIFY(!shipped.waitForFinished(BoxWait));
        QVERIFY(!QFile::exists(shippedLog));
        shipped.kill();
        QVERIFY(shipped.waitForFinished(StartBound));

        // The system frees the mark however the first ends.
        first.kill();
        QVERIFY(first.waitForFinished(StartBound));
        QVERIFY(QFile::remove(registration));

        QProcess third;
        QVERIFY(start(third));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(registration) || third.state() == QProcess::NotRunning, StartBound);
        QCOMPARE(third.state(), QProcess::Running);
        QCOMPARE(linesOf(log), QStringList{RefusalLine});
        third.kill();
        QVERIFY(third.waitForFinished(StartBound));
    }

private:
    testing::IsolatedSession m_session;
};

QTEST_MAIN(TestInstance)
#include "test_instance.moc"
