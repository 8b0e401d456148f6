#include "platform/MarkLock.h"

#include <QFileInfo>

#include <windows.h>

namespace velmora {

// The handle of a taken mutex stays open until the process ends, which keeps
// the name alive (ownership passes when the owning thread ends, but a second
// start asks whether the name exists, not who owns it). The system closes it
// with the process, however the process ends.
MarkLock takeMarkLock(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    HANDLE mutex = ::CreateMutexW(nullptr, TRUE, reinterpret_cast<const wchar_t *>(name.utf16()));
    // A mutex of that name that this account may not open exists all the same.
    if (!mutex)
        return ::GetLastError() == ERROR_ACCESS_DENIED ? MarkLock::HeldElsewhere : MarkLock::Unavailable;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return MarkLock::HeldElsewhere;
    }
    return MarkLock::Taken;
}

} // namespace velmora
