#include "app/Fonts.h"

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

} // namespace

void startReadingFontConfiguration()
{
    if (fontConfigurationRead().valid())
        return;
    fontConfigurationRead() = std::async(std::launch::async, [] { FcInit(); });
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
