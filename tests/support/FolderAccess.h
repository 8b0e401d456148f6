#pragma once

#include <QFile>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace testing {

#ifdef Q_OS_LINUX
// Root passes folder permissions by its capability to override file access
// checks; with it dropped from the effective set of this thread, root is held
// to a read-only folder like any user. Restored when the test case ends.
class AccessChecksForRoot
{
public:
    AccessChecksForRoot()
    {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        m_active = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~AccessChecksForRoot()
    {
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};
#endif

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
