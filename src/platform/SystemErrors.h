#pragma once

namespace velmora {

// The reasons for a failed file operation that the messages name, alike on
// every system; each system says which of its error numbers means which.
enum class SystemError {
    NoSpace,
    QuotaExceeded,
    FileTooLarge,
    AccessDenied,
    NotPermitted,
    ReadOnlyMedium,
    NotFound,
    NotAFolder,
    IsAFolder,
    FolderNotEmpty,
    NameTaken,
    TooManyLinks,
    NameTooLong,
    TooManyOpenFiles,
    TooManyOpenFilesInSystem,
    NoMemory,
    InputOutput,
    InUse,
    OtherMedium,
    Other,
};

// The reason for number, an errno value on POSIX systems and a system error
// code (GetLastError) on Windows.
SystemError systemErrorOf(int number);

} // namespace velmora
