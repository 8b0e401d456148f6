/*
 * Tells an installed copy by two signs: a folder named "bin" and the desktop entry in the
 * neighbouring share/applications.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

bool isInstalledCopy(const QString &programDir)
{
    const QDir bin(programDir);
    if (bin.dirName() != QLatin1String("bin"))
        return false;
    return QFileInfo::exists(bin.filePath(QStringLiteral("../share/applications/"))
                             + QString::fromUtf16(DesktopEntryName));
}

} // namespace velmora
