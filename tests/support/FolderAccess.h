#pragma once

#include <QFile>
#include <QStringList>

#ifdef Q_OS_LINUX
#include "linux/AccessChecksForRoot.h"
#endif

namespace testing {

// Folder permissions for the time of a test case; given back before the
// temporary folders are removed.
class ReadOnlyFolders
{
public:
    explicit ReadOnlyFolders(QStringList folders)
        : m_folders(std::move(folders))
    {
        for (const QString &folder : std::as_const(m_folders))
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    ~ReadOnlyFolders()
    {
        for (const QString &folder : std::as_const(m_folders))
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    QStringList m_folders;
};

// Folders that may not be written for the time of a test case, by root as
// well (where the system lets a process give up its override).
class LockedFolders
{
public:
    explicit LockedFolders(const QStringList &folders)
        : m_readOnly(folders)
        , m_probe(folders.value(0) + QStringLiteral("/probe"))
    {}
    // False where this account writes into read-only folders all the same.
    bool hold() const
    {
        QFile probe(m_probe);
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    ReadOnlyFolders m_readOnly;
#ifdef Q_OS_LINUX
    AccessChecksForRoot m_noOverride;
#endif
    QString m_probe;
};

} // namespace testing
