// Real processes of the built program started as a user starts them: several
// at once into a fresh folder, as a double-click that lands twice does, and
// from a folder whose name the program cannot spell. Message boxes and shown
// windows go to log files instead of the screen.
#include "support/Folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing::AssetsXmls;
using testing::DataFiles;
using testing::readAll;

const QString WindowLine = QStringLiteral("Fenster\tVelmora Culture Item Sets");
const QString RefusalLine = QStringLiteral("Programmstartfehler\tDas Programm <Velmora ItemSets> läuft bereits!");
// Generous bound for starts to settle; a run that needs it has failed anyway.
constexpr int SettleBound = 120000;
constexpr int Rounds = 40;

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One user's world: home, runtime, configuration and data folders, and the
// logs the program writes its boxes and windows to.
struct Session
{
    explicit Session(const QString &base)
        : home(base + QStringLiteral("/home"))
        , messages(base + QStringLiteral("/messages.log"))
        , windows(base + QStringLiteral("/windows.log"))
    {
        for (const char *folder : {"", "/run", "/config", "/data"})
            QDir().mkpath(home + QLatin1String(folder));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VIEWER_MESSAGE_LOG"), messages);
        environment.insert(QStringLiteral("VIEWER_WINDOW_LOG"), windows);
        return environment;
    }

    QString userData() const { return home + QStringLiteral("/data/Quillfern/VelmoraItemSets"); }

    QString home;
    QString messages;
    QString windows;
};

// The program in a folder of its own: a second name of the built file where
// the file system allows one, a copy otherwise.
bool placeProgram(const QByteArray &folder)
{
    const QByteArray program = folder + "/VelmoraItemSets";
    if (::link(VELMORA_EXECUTABLE, program.constData()) == 0)
        return true;
    return QFile::copy(QStringLiteral(VELMORA_EXECUTABLE), QFile::decodeName(program));
}

// The names in a folder as the system spells them, sorted: also those that
// are not valid UTF-8, which QDir leaves out.
QByteArrayList namesIn(const QByteArray &folder)
{
    QByteArrayList names;
    if (DIR *entries = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(entries)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(entries);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Gives a folder a new name when it goes out of scope.
struct RenamedWhenDone
{
    RenamedWhenDone(QByteArray from, QByteArray to)
        : from(std::move(from))
        , to(std::move(to))
    {}
    ~RenamedWhenDone() { ::rename(from.constData(), to.constData()); }
    QByteArray from;
    QByteArray to;
};

void stopAll(std::vector<std::unique_ptr<QProcess>> &processes)
{
    for (const std::unique_ptr<QProcess> &process : processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(SettleBound);
        }
    }
}

} // namespace

class TestRacingStarts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two to five starts at once into a fresh folder, forty times: each time
    // one window comes up, every other start says the program runs already
    // and ends with exit code 0, and no start reports a failure.
    void startsTogetherGiveOneWindow()
    {
        QStringList dataFiles = DataFiles;
        dataFiles.sort();
        for (int round = 0; round < Rounds; ++round) {
            const int starts = 2 + round % 4;
            QTemporaryDir base;
            const QString program = base.filePath(QStringLiteral("program"));
            QVERIFY(QDir().mkpath(program) && placeProgram(QFile::encodeName(program)));
            const Session session(base.path());

            std::vector<std::unique_ptr<QProcess>> processes;
            for (int i = 0; i < starts; ++i) {
                processes.push_back(std::make_unique<QProcess>());
                processes.back()->setProcessEnvironment(session.environment());
                processes.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            }
            for (const std::unique_ptr<QProcess> &process : processes)
                process->start(program + QStringLiteral("/VelmoraItemSets"), {});

            const auto ended = [&processes] {
                return int(std::count_if(processes.begin(), processes.end(), [](const std::unique_ptr<QProcess> &p) {
                    return p->state() == QProcess::NotRunning;
                }));
            };
            QElapsedTimer waited;
            waited.start();
            while ((ended() < starts - 1 || linesOf(session.windows).isEmpty()) && ended() < starts
                   && waited.elapsed() < SettleBound)
                QTest::qWait(20);
            // A moment more for a second window or a late box to show up.
            QTest::qWait(200);
            const QStringList windows = linesOf(session.windows);
            const QStringList messages = linesOf(session.messages);
            const int endedStarts = ended();
            QStringList exits;
            for (const std::unique_ptr<QProcess> &process : processes) {
                if (process->state() == QProcess::NotRunning)
                    exits.append(
                        QString::number(process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1));
            }
            stopAll(processes);

            const QString round_ = QStringLiteral("round %1 with %2 starts: ").arg(round + 1).arg(starts);
            QVERIFY2(windows == QStringList{WindowLine}, qPrintable(round_ + windows.join(QLatin1Char('|'))));
            QVERIFY2(messages == QStringList(starts - 1, RefusalLine),
                     qPrintable(round_ + messages.join(QLatin1Char('|'))));
            QVERIFY2(endedStarts == starts - 1,
                     qPrintable(round_ + QString::number(endedStarts) + QStringLiteral(" ended")));
            QVERIFY2(exits == QStringList(starts - 1, QStringLiteral("0")),
                     qPrintable(round_ + QStringLiteral("exit codes ") + exits.join(QLatin1Char(' '))));
            for (const QString &file : DataFiles) {
                QVERIFY2(readAll(program + QStringLiteral("/XMLS/") + file)
                             == readAll(AssetsXmls + QLatin1Char('/') + file),
                         qPrintable(round_ + file));
            }
            // No file of a start's own making is left behind.
            QStringList unpacked = QDir(program + QStringLiteral("/XMLS"))
                                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            unpacked.sort();
            QVERIFY2(unpacked == dataFiles, qPrintable(round_ + unpacked.join(QLatin1Char(' '))));
        }
    }

    // A program folder whose name is not valid UTF-8: the window comes up on
    // data in the user's data folder, nothing is written beside the program
    // or at the root, and the registration does not name the root.
    void unnamableFolderStartsOnTheUserData()
    {
        QTemporaryDir base;
        const QByteArray folder = QFile::encodeName(base.path()) + "/Velmora-\xff\xfe";
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        // Named again afterwards, so that the temporary folder can remove it.
        const RenamedWhenDone renamed(folder, QFile::encodeName(base.path()) + "/renamed");
        QVERIFY(placeProgram(folder));
        // Started through a link with a name of its own: the program still
        // finds itself in the folder it lies in.
        const QString link = base.filePath(QStringLiteral("start"));
        QCOMPARE(::symlink((folder + "/VelmoraItemSets").constData(), QFile::encodeName(link).constData()), 0);
        const Session session(base.path());
        const bool rootHadXmls = QFileInfo::exists(QStringLiteral("/XMLS"));

        QProcess process;
        process.setProcessEnvironment(session.environment());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(link, {});
        QVERIFY(process.waitForStarted(SettleBound));
        QTRY_VERIFY_WITH_TIMEOUT(!linesOf(session.windows).isEmpty() || process.state() == QProcess::NotRunning,
                                 SettleBound);
        const QStringList windows = linesOf(session.windows);
        const QStringList messages = linesOf(session.messages);
        process.kill();
        process.waitForFinished(SettleBound);

        QCOMPARE(windows, QStringList{WindowLine});
        QCOMPARE(messages, QStringList());
        for (const QString &file : DataFiles)
            QVERIFY2(readAll(session.userData() + QStringLiteral("/XMLS/") + file)
                         == readAll(AssetsXmls + QLatin1Char('/') + file),
                     qPrintable(file));
        // Beside the program only the program; beside its folder only the session.
        QCOMPARE(namesIn(QFile::encodeName(base.path())),
                 (QByteArrayList{"Velmora-\xff\xfe", "home", "start", "windows.log"}));
        QCOMPARE(namesIn(folder), QByteArrayList{"VelmoraItemSets"});
        if (!rootHadXmls)
            QVERIFY(!QFileInfo::exists(QStringLiteral("/XMLS")));
        QSettings registration(session.home + QStringLiteral("/config/Quillfern/VelmoraItemSets.conf"),
                               QSettings::IniFormat);
        const QString registered = registration.value(QStringLiteral("VelmoraItemSets/PrgPath")).toString();
        QVERIFY2(registered != QLatin1String("/"), qPrintable(registered));
    }
};

QTEST_MAIN(TestRacingStarts)
#include "test_racing_starts.moc"
