/*
 * Makes the obstacles POSIX can put where a data file or XMLS belongs, and tells a plain file from
 * a link or a second name. The third field of a row is the key makeThingInTheWay compares with, so
 * a new kind needs a row here and a branch there.
 */
#include "support/ThingsInTheWay.h"

#include "platform/DataPackage.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace testing {

QList<ThingInTheWay> systemThingsInTheWay()
{
    return {
        {"data file linked to a file of the user's", false, "link to file"},
        {"data file as a second name of a file of the user's", false, "hard link"},
        {"data file linked to a folder outside", false, "link to folder"},
        {"data file linked to nowhere", false, "dangling link"},
        {"data file as a named pipe", false, "pipe"},
        {"XMLS linked to a folder outside", true, "link to folder"},
        {"XMLS linked to a folder outside with the packaged files", true, "link to data"},
        {"XMLS linked to a file of the user's", true, "link to file"},
    };
}

bool systemHasLinks()
{
    return true;
}

bool makeThingInTheWay(const QString &thing, const QString &target, const QString &users, const QString &outside)
{
    // link and mkfifo take bytes, so the path is encoded as QFile would encode it.
    const QByteArray at = QFile::encodeName(target);
    if (thing == QLatin1String("link to file"))
        return QFile::link(users, target);
    if (thing == QLatin1String("hard link"))
        return ::link(QFile::encodeName(users).constData(), at.constData()) == 0;
    if (thing == QLatin1String("link to folder"))
        return QFile::link(outside, target);
    if (thing == QLatin1String("link to data"))
        return velmora::unpackData(outside) && QFile::link(outside + QStringLiteral("/XMLS"), target);
    // A symbolic link may name a path that does not exist, so this succeeds without creating the
    // file.
    if (thing == QLatin1String("dangling link"))
        return QFile::link(outside + QStringLiteral("/made-by-a-follower.xml"), target);
    if (thing == QLatin1String("pipe"))
        return ::mkfifo(at.constData(), 0600) == 0;
    // An unknown kind creates nothing and counts as failure.
    return false;
}

bool isFileOfItsOwn(const QString &path)
{
    const QFileInfo info(path);
    struct stat status
    {
    };
    // QFileInfo::isFile follows links, hence the separate link test; lstat describes the entry
    // itself, and a link count of 1 rules out a second name.
    return info.isFile() && !info.isSymLink() && ::lstat(QFile::encodeName(path).constData(), &status) == 0
           && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

} // namespace testing
