#pragma once

#include <QString>

namespace velmora {

enum class MarkLock { Taken, HeldElsewhere, Unavailable };

// Locks the mark at path for the rest of this process, in the way this system
// frees when the process ends, however it ends. Asked once per path: asking
// again may find the process's own lock in the way.
// POSIX: an flock on the file at path. Windows: the named mutex called after
// the path's file name (the folder plays no part there), asked for with
// initial ownership; a mutex of that name that exists already is held
// elsewhere.
MarkLock takeMarkLock(const QString &path);

} // namespace velmora
