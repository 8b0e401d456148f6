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

    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("Segoe UI")))
        QFont::insertSubstitution(QStringLiteral("Segoe UI"), QStringLiteral("Open Sans"));
    if (!families.contains(QStringLiteral("Segoe UI Semibold")))
        QFont::insertSubstitution(QStringLiteral("Segoe UI Semibold"), QStringLiteral("Open Sans Semibold"));
}

} // namespace velmora
