#pragma once

#include <QString>

namespace velmora {

enum class MarkLock { Taken, HeldElsewhere, Unavailable };

// Locks the mark file at path for the rest of this process, in the way this
// system frees when the process ends, however it ends. Asked once per path:
// asking again may find the process's own lock in the way.
MarkLock takeMarkLock(const QString &path);

} // namespace velmora
