#include "app/Startup.h"

#include "platform/DataFolder.h"
#include "platform/DataPackage.h"
#include "platform/Registration.h"

#include <QCoreApplication>
#include <QDir>

namespace velmora {

namespace {

// Runs on the worker. Messages are collected here and shown by the window on
// its own thread, so a box still comes up in the order the steps raise them.
std::unique_ptr<StartedData> runSteps(const StartOptions &options, const QString &exeDir)
{
    UserMessages::Deferred deferred;
    auto data = std::make_unique<StartedData>();
    // No folder at all stays empty: it must not become the root.
    data->programDir = exeDir.isEmpty() ? QString() : QDir::cleanPath(exeDir) + QLatin1Char('/');
    // A copy the user cannot write, or one installed for everyone, keeps its
    // data in the user's data folder; a start that does not unpack reads what
    // lies beside the program.
    data->dataDir = options.unpackData
                        ? QDir::cleanPath(dataFolder(data->programDir, options.userDataDir)) + QLatin1Char('/')
                        : data->programDir;

    // A failed unpacking is reported there; start-up goes on with what XMLS
    // holds. The files it has just written or checked are loaded from its bytes.
    FileContents unpacked;
    if (options.unpackData)
        unpackData(data->dataDir, {}, &unpacked);
    // A second instance ends after it has unpacked, without loading or showing anything.
    data->secondInstance = options.guardInstance && !checkInstanceAndRegister(data->programDir);
    if (!data->secondInstance) {
        data->loadError = data->catalogue.load(data->dataDir + QStringLiteral("XMLS/"), std::move(unpacked));
        data->pictures.readEntryTable();
    }
    data->messages = deferred.take();
    return data;
}

} // namespace

Startup::Startup(StartOptions options)
{
    // The program's folder is asked for here: the application object keeps it
    // unguarded, and the worker should only read what no one changes.
    const QString exeDir = options.programDir.isEmpty() ? QCoreApplication::applicationDirPath() : options.programDir;
    m_steps =
        std::async(std::launch::async, [options = std::move(options), exeDir] { return runSteps(options, exeDir); });
}

Startup::~Startup()
{
    if (m_steps.valid())
        m_steps.wait();
}

std::unique_ptr<StartedData> Startup::take()
{
    return m_steps.get();
}

} // namespace velmora
