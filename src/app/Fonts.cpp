#include "app/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace velmora {

void registerFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList files = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")});
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);

    // A substitute is only taken when the system has no font of the asked
    // family, so a machine with Segoe UI keeps it.
    QFont::insertSubstitution(QStringLiteral("Segoe UI"), QStringLiteral("Open Sans"));
    QFont::insertSubstitution(QStringLiteral("Segoe UI Semibold"), QStringLiteral("Open Sans Semibold"));
}

} // namespace velmora
