#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace velmora {

namespace {

// Makes and removes a file in folder; the trial file's name keeps out of the
// way of the data files.
bool canCreateFileIn(const QString &folder)
{
    QTemporaryFile trial(QDir(folder).filePath(QStringLiteral(".data.zip.XXXXXX")));
    return trial.open();
}

} // namespace

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

bool IsInstalledCopy(const QString &programDir)
{
    const QDir bin(programDir);
    if (bin.dirName() != QLatin1String("bin"))
        return false;
    return QFileInfo::exists(bin.filePath(QStringLiteral("../share/applications/"))
                             + QString::fromUtf16(DesktopEntryName));
}

bool CanUnpackInto(const QString &folder)
{
    const QString xmls = QDir(folder).filePath(QStringLiteral("XMLS"));
    if (!canCreateFileIn(folder))
        return false;
    return QDir().mkpath(xmls) && canCreateFileIn(xmls);
}

QString DataFolder(const QString &programDir, const QString &userFolder)
{
    if (!IsInstalledCopy(programDir) && CanUnpackInto(programDir))
        return programDir;
    const QString folder = QDir::cleanPath(userFolder.isEmpty() ? UserDataFolder() : userFolder);
    // A failure to make it shows when the package is written there.
    QDir().mkpath(folder);
    return folder;
}

} // namespace velmora
