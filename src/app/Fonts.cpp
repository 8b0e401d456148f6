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
    if (!fontConfigurationRead().valid())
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
    const QStringList files = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")});
    // The fonts are stored uncompressed, so their data are where they lie in
    // the program: the database reads them there instead of from a copy.
    for (const QString &file : files)
        QFontDatabase::addApplicationFontFromData(QResource(QStringLiteral(":/fonts/") + file).uncompressedData());
}

} // namespace velmora
