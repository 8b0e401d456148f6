#include "app/Fonts.h"

#include "platform/MemoryPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QResource>

#include <fontconfig/fontconfig.h>

#include <future>
#include <locale.h>

namespace velmora {

namespace {

std::future<void> &fontConfigurationRead()
{
    static std::future<void> reading;
    return reading;
}

// The window system's part of the application object takes a launcher's
// startup token out of the environment. Fontconfig reads variables all
// through its reading, and a read while an entry is being taken out can miss
// the one after it (HOME, say, and with it the user's configuration).
bool applicationObjectChangesEnvironment()
{
    return qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID") || qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
}

// What reading the configuration allocates with no more than a few dozen
// fonts installed; with more, it allocates more.
constexpr std::size_t ConfigurationHeapBytes = 384 * 1024;

// The application object sets the process's locale while the reading may be
// going on, so the reading keeps a locale of its own. Fontconfig reads
// numbers in any locale alike, so the outcome does not depend on it.
void readFontConfiguration()
{
    growHeapAtOnce(ConfigurationHeapBytes);
    const locale_t own = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (own)
        uselocale(own);
    FcInit();
    if (own) {
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(own);
    }
}

} // namespace

void startReadingFontConfiguration()
{
    if (fontConfigurationRead().valid())
        return;
    if (!QCoreApplication::instance() && applicationObjectChangesEnvironment())
        return;
    fontConfigurationRead() = std::async(std::launch::async, readFontConfiguration);
}

void finishReadingFontConfiguration()
{
    if (fontConfigurationRead().valid())
        fontConfigurationRead().wait();
}

void registerFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Qt reads the configuration at its first font request unless it is there.
    finishReadingFontConfiguration();
    // The fonts are stored uncompressed, so their data are where they lie in
    // the program: the database reads them there instead of from a copy.
    // (Every file there is a font; a name filter would compile a regular
    // expression for nothing.)
    for (const QString &file : QDir(QStringLiteral(":/fonts")).entryList(QDir::Files))
        QFontDatabase::addApplicationFontFromData(QResource(QStringLiteral(":/fonts/") + file).uncompressedData());
}

} // namespace velmora
