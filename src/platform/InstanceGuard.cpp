#include "platform/InstanceGuard.h"

#include "platform/MarkLock.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>

#include <mutex>

namespace velmora {

namespace {

// Marks this process holds, by lock file: the lock is asked once and then
// kept, so asking again answers from here.
struct HeldMarks
{
    std::mutex mutex;
    QSet<QString> files;
};

HeldMarks &heldMarks()
{
    static HeldMarks marks;
    return marks;
}

} // namespace

InstanceGuard::InstanceGuard(QString markName, QString folder)
    : m_lockFile(QDir(folder.isEmpty() ? defaultFolder() : folder).filePath(markName))
{}

QString InstanceGuard::defaultFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

bool InstanceGuard::isFirst() const
{
    HeldMarks &marks = heldMarks();
    const std::lock_guard<std::mutex> lock(marks.mutex);
    if (marks.files.contains(m_lockFile))
        return true;
    const MarkLock taken = takeMarkLock(m_lockFile);
    if (taken == MarkLock::Taken)
        marks.files.insert(m_lockFile);
    return taken != MarkLock::HeldElsewhere;
}

} // namespace velmora
