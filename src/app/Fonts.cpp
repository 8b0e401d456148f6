#include "app/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QResource>

#include <fontconfig/fontconfig.h>

#include <future>

namespace velmora {

namespace {

std::future<void> &fontConfigurationRead()
{
    static std::future<void> reading;
    return reading;
}

void launchReading()
{
    if (!fontConfigurationRead().valid())
        fontConfigurationRead() = std::async(std::launch::async, [] { FcInit(); });
}

} // namespace

void startReadingFontConfiguration()
{
    // The application object sets the process's locale as it starts, which
    // the C library does not allow beside another thread that uses it (as
    // fontconfig does while it reads). Qt runs its start-up routines once the
    // locale is set, before it makes the window system's connection; the
    // worker starts from there, or at once where the application exists.
    qAddPreRoutine(launchReading);
}

void registerFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Qt reads the configuration at its first font request unless it is there.
    if (fontConfigurationRead().valid())
        fontConfigurationRead().wait();
    // The fonts are stored uncompressed, so their data are where they lie in
    // the program: the database reads them there instead of from a copy.
    // (Every file there is a font; a name filter would compile a regular
    // expression for nothing.)
    for (const QString &file : QDir(QStringLiteral(":/fonts")).entryList(QDir::Files))
        QFontDatabase::addApplicationFontFromData(QResource(QStringLiteral(":/fonts/") + file).uncompressedData());
}

} // namespace velmora
