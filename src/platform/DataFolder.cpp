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

// A folder the data may go to: one that exists under the name it was given
// (a name whose bytes are not valid UTF-8 comes back altered and names no
// folder) and is not the file system's root.
bool isNamedFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return QDir::isAbsolutePath(folder) && !info.isRoot() && info.isDir();
}

} // namespace

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

bool canUnpackInto(const QString &folder)
{
    if (!isNamedFolder(folder) || !canCreateFileIn(folder))
        return false;
    // XMLS is tried only when it is a folder of its own: the unpacking makes
    // a missing one and replaces a link or a file in its place, and a trial
    // through a link would write where the link points.
    const QFileInfo xmls(QDir(folder).filePath(QStringLiteral("XMLS")));
    return xmls.isSymLink() || !xmls.isDir() || canCreateFileIn(xmls.filePath());
}

QString dataFolder(const QString &programDir, const QString &userFolder)
{
    if (!isInstalledCopy(programDir) && canUnpackInto(programDir))
        return programDir;
    const QString folder = QDir::cleanPath(userFolder.isEmpty() ? userDataFolder() : userFolder);
    // A failure to make it shows when the package is unpacked there.
    QDir().mkpath(folder);
    return folder;
}

} // namespace velmora
