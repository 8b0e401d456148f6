#include "platform/MarkLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora {

// An flock belongs to an open file, so the descriptor of a taken lock stays
// open until the process ends; a second lock on a fresh descriptor would
// refuse the process itself.
MarkLock takeMarkLock(const QString &path)
{
    // Not inherited by child processes, which would otherwise keep the mark alive.
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A directory in the mark's place is locked as the file would be: every
    // start still finds the same mark.
    if (fd < 0 && errno == EISDIR)
        fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return MarkLock::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return MarkLock::Taken;
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return heldElsewhere ? MarkLock::HeldElsewhere : MarkLock::Unavailable;
}

} // namespace velmora
