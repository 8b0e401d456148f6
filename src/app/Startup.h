#pragma once

#include "data/Catalogue.h"
#include "data/PictureCatalogue.h"
#include "platform/UserMessages.h"

#include <QList>
#include <QString>

#include <future>
#include <memory>
#include <optional>

namespace velmora {

// How a start prepares its data; tests point it at a folder of their own.
struct StartOptions
{
    QString programDir;     // empty: the folder of the executable
    bool unpackData = true; // write and unpack the data package first
    bool guardInstance = true;
    QString userDataDir = {}; // empty: the user's data folder (used when programDir cannot be written)
};

// What the data steps of a start found: the folders, the messages they raised
// (in order), how the start must go on, and the loaded catalogues.
struct StartedData
{
    QString programDir;
    QString dataDir;
    QList<UserMessages::Message> messages;
    bool secondInstance = false;
    std::optional<LoadError> loadError;
    Catalogue catalogue;
    PictureCatalogue pictures;
};

// The data steps of a start (data folder, unpacking, instance guard,
// registration, the documents, the picture entry table) run on a worker of
// their own from the moment this object is made, beside the building of the
// window; they touch no widget. The window takes their outcome with take().
class Startup
{
public:
    explicit Startup(StartOptions options = {});
    // Waits for the worker when its outcome was never taken.
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    // Waits for the steps and hands over what they found; once only.
    std::unique_ptr<StartedData> take();

private:
    std::future<std::unique_ptr<StartedData>> m_steps;
};

} // namespace velmora
