/*
 * Translates Windows error numbers into the program's own SystemError values by a linear search
 * through a constant table, so callers need not know the Windows codes.
 */
#include "platform/SystemErrors.h"

#include <algorithm>
#include <iterator>

#include <windows.h>

namespace velmora {

namespace {

struct Row
{
    DWORD number;
    SystemError error;
};
// Several numbers may share one error, as both out-of-memory codes give NoMemory. Each number
// stands here once, so the order of the rows does not affect the result; with a duplicate, the
// earlier row would win.
constexpr Row Rows[] = {
    {ERROR_DISK_FULL, SystemError::NoSpace},
    {ERROR_HANDLE_DISK_FULL, SystemError::NoSpace},
    {1295, SystemError::QuotaExceeded}, // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack
    {ERROR_FILE_TOO_LARGE, SystemError::FileTooLarge},
    {ERROR_ACCESS_DENIED, SystemError::AccessDenied},
    {ERROR_PRIVILEGE_NOT_HELD, SystemError::NotPermitted},
    {ERROR_NOT_SUPPORTED, SystemError::NotPermitted},
    {ERROR_WRITE_PROTECT, SystemError::ReadOnlyMedium},
    {ERROR_FILE_NOT_FOUND, SystemError::NotFound},
    {ERROR_PATH_NOT_FOUND, SystemError::NotFound},
    {ERROR_DIRECTORY, SystemError::NotAFolder},
    {ERROR_DIR_NOT_EMPTY, SystemError::FolderNotEmpty},
    {ERROR_ALREADY_EXISTS, SystemError::NameTaken},
    {ERROR_FILE_EXISTS, SystemError::NameTaken},
    {ERROR_CANT_RESOLVE_FILENAME, SystemError::TooManyLinks},
    {ERROR_FILENAME_EXCED_RANGE, SystemError::NameTooLong},
    {ERROR_TOO_MANY_OPEN_FILES, SystemError::TooManyOpenFiles},
    {ERROR_NOT_ENOUGH_MEMORY, SystemError::NoMemory},
    {ERROR_OUTOFMEMORY, SystemError::NoMemory},
    {ERROR_IO_DEVICE, SystemError::InputOutput},
    {ERROR_CRC, SystemError::InputOutput},
    {ERROR_SHARING_VIOLATION, SystemError::InUse},
    {ERROR_LOCK_VIOLATION, SystemError::InUse},
    {ERROR_USER_MAPPED_FILE, SystemError::InUse},
    {ERROR_NOT_SAME_DEVICE, SystemError::OtherMedium},
};

} // namespace

// A number without a row gives Other, and so does 0 (ERROR_SUCCESS): the result alone does not
// tell success from an unlisted failure.
SystemError systemErrorOf(int number)
{
    // The cast matches the unsigned column; a negative number turns into a huge one that no row
    // holds.
    const auto *row =
        std::find_if(std::begin(Rows), std::end(Rows), [number](const Row &r) { return r.number == DWORD(number); });
    return row != std::end(Rows) ? row->error : SystemError::Other;
}

} // namespace velmora
