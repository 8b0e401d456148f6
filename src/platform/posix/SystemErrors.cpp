/*
 * Translates an errno number into the program's own SystemError by searching a fixed table.
 */
#include "platform/SystemErrors.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace velmora {

namespace {

struct Row
{
    int number;
    SystemError error;
};
// Several numbers may share one meaning, as EBUSY and ETXTBSY do with InUse. If a number were
// listed twice, its first row would win.
constexpr Row Rows[] = {
    {ENOSPC, SystemError::NoSpace},
    {EDQUOT, SystemError::QuotaExceeded},
    {EFBIG, SystemError::FileTooLarge},
    {EACCES, SystemError::AccessDenied},
    {EPERM, SystemError::NotPermitted},
    {EROFS, SystemError::ReadOnlyMedium},
    {ENOENT, SystemError::NotFound},
    {ENOTDIR, SystemError::NotAFolder},
    {EISDIR, SystemError::IsAFolder},
    {ENOTEMPTY, SystemError::FolderNotEmpty},
    {EEXIST, SystemError::NameTaken},
    {ELOOP, SystemError::TooManyLinks},
    {ENAMETOOLONG, SystemError::NameTooLong},
    {EMFILE, SystemError::TooManyOpenFiles},
    {ENFILE, SystemError::TooManyOpenFilesInSystem},
    {ENOMEM, SystemError::NoMemory},
    {EIO, SystemError::InputOutput},
    {EBUSY, SystemError::InUse},
    {ETXTBSY, SystemError::InUse},
    {EXDEV, SystemError::OtherMedium},
};

} // namespace

SystemError systemErrorOf(int number)
{
    // EDQUOT stops at the second row and gives QuotaExceeded; a number without a row, 0 included,
    // runs to the end and becomes Other.
    const auto *row =
        std::find_if(std::begin(Rows), std::end(Rows), [number](const Row &r) { return r.number == number; });
    return row != std::end(Rows) ? row->error : SystemError::Other;
}

} // namespace velmora
