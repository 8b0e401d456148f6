#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

// What the installer puts beside the program (dist/windows/installer.nsi);
// a portable copy from the zip has none.
const QString Uninstaller = QStringLiteral("Deinstallieren.exe");

} // namespace

bool isInstalledCopy(const QString &programDir)
{
    return QFileInfo(QDir(programDir).filePath(Uninstaller)).isFile();
}

} // namespace velmora
