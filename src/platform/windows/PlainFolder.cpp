#include "platform/PlainFolder.h"

#include "platform/PlainFolderNames.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include <windows.h>
// The header's A/W macros would rename PlainFolder's steps of the same names.
#undef CreateFile
#undef ReplaceFile

namespace velmora {

// Windows names no file below an open folder handle, so a PlainFolder holds
// its folder open while it lives, shared for reading and writing but not for
// deletion: no one can rename, remove or replace the folder meanwhile, and the
// path it was opened by names that very folder until the handle is closed.
// Below it, nothing is followed: a reparse point (a symbolic link, a junction)
// or anything else in the place of a file or folder of the program is opened
// as itself and taken away.
namespace {

constexpr DWORD FolderAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
constexpr DWORD FolderShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

// A rename onto a file that a reader (another start, a virus scanner) holds
// open fails for a moment; it is asked again a few times before it counts.
constexpr int BusyTries = 50;
constexpr DWORD BusyPause = 10; // milliseconds

HANDLE handleOf(std::intptr_t value)
{
    return reinterpret_cast<HANDLE>(value);
}

std::intptr_t valueOf(HANDLE handle)
{
    return reinterpret_cast<std::intptr_t>(handle);
}

std::wstring wide(const QString &path)
{
    return path.toStdWString();
}

QString childPath(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('\\') + name;
}

QString nameFrom(const QByteArray &encoded)
{
    return QString::fromUtf8(encoded);
}

bool isBusy(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Renames, asking again while the target is busy.
bool move(const QString &from, const QString &to, DWORD flags)
{
    const std::wstring source = wide(from), target = wide(to);
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(source.c_str(), target.c_str(), flags | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        if (!isBusy(error) || attempt == BusyTries || !(flags & MOVEFILE_REPLACE_EXISTING))
            return false;
        ::Sleep(BusyPause);
        ::SetLastError(error);
    }
}

// Something that may hold what is someone's (a folder with files, a file
// where a folder belongs) is not deleted but moved beside, under a name that
// says so (setAsideName), never onto something that is there.
bool setAside(const QString &folder, const QString &name)
{
    const QByteArray encoded = name.toUtf8();
    for (int i = 1; i <= SetAsideTries; ++i) {
        if (move(childPath(folder, name), childPath(folder, nameFrom(setAsideName(encoded, i))), 0))
            return true;
        const DWORD error = ::GetLastError();
        if (isMissing(error))
            return true; // gone meanwhile: the place is clear
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

bool writeAll(HANDLE file, const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        DWORD written = 0;
        const DWORD piece = DWORD(std::min<qsizetype>(bytes.size() - at, 1 << 20));
        if (!::WriteFile(file, bytes.constData() + at, piece, &written, nullptr))
            return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        at += written;
    }
    return true;
}

} // namespace

PlainFolder::~PlainFolder()
{
    if (m_handle != -1)
        ::CloseHandle(handleOf(m_handle));
}

std::optional<PlainFolder> PlainFolder::open(const QString &path, Error &error)
{
    if (!QDir::isAbsolutePath(path)) {
        error = {Error::Step::OpenFolder, int(ERROR_PATH_NOT_FOUND)};
        return std::nullopt;
    }
    ::SetLastError(ERROR_SUCCESS);
    if (!QDir().mkpath(path)) {
        const DWORD number = ::GetLastError();
        error = {Error::Step::MakeFolder, int(number ? number : ERROR_ACCESS_DENIED)};
        return std::nullopt;
    }
    QString native = QDir::toNativeSeparators(QDir::cleanPath(path));
    while (native.endsWith(QLatin1Char('\\')))
        native.chop(1);
    // The folder chosen for the data may itself be reached through links.
    HANDLE folder = ::CreateFileW(wide(native).c_str(), FolderAccess, FolderShare, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        error = {Error::Step::OpenFolder, int(::GetLastError())};
        return std::nullopt;
    }
    return PlainFolder(valueOf(folder), native);
}

std::optional<PlainFolder::Error> PlainFolder::clearPlace(const QString &name) const
{
    const QString path = childPath(m_path, name);
    const std::wstring widePath = wide(path);
    // The attributes of the name itself, not of what a link points to.
    const DWORD attributes = ::GetFileAttributesW(widePath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return isMissing(error) ? std::nullopt : std::optional<Error>(Error{Error::Step::ClearPlace, int(error)});
    }
    // A link holds nothing: the place it takes is simply cleared (a link to a
    // folder is removed as a folder, which leaves the folder it points to). An
    // empty directory is removed the same way.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        const bool removed = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ::RemoveDirectoryW(widePath.c_str())
                                                                     : ::DeleteFileW(widePath.c_str());
        if (removed || isMissing(::GetLastError()))
            return std::nullopt;
        return Error{Error::Step::ClearPlace, int(::GetLastError())};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && ::RemoveDirectoryW(widePath.c_str()))
        return std::nullopt;
    if (setAside(m_path, name))
        return std::nullopt;
    return Error{Error::Step::ClearPlace, int(::GetLastError())};
}

std::optional<PlainFolder> PlainFolder::subfolder(const QString &name, Error &error) const
{
    const QString path = childPath(m_path, name);
    const std::wstring widePath = wide(path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Opened as itself: a link is not followed but found to be one.
        HANDLE folder = ::CreateFileW(widePath.c_str(), FolderAccess, FolderShare, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (folder != INVALID_HANDLE_VALUE) {
            BY_HANDLE_FILE_INFORMATION info{};
            const bool plainFolder = ::GetFileInformationByHandle(folder, &info)
                                     && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                                     && !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
            if (plainFolder)
                return PlainFolder(valueOf(folder), path);
            ::CloseHandle(folder);
            if (const std::optional<Error> cleared = clearPlace(name)) {
                error = *cleared;
                return std::nullopt;
            }
        } else if (const DWORD number = ::GetLastError(); !isMissing(number)) {
            error = {Error::Step::OpenFolder, int(number)};
            return std::nullopt;
        }
        // Another start may make it at the same moment: then it is there.
        if (!::CreateDirectoryW(widePath.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
            error = {Error::Step::MakeFolder, int(::GetLastError())};
            return std::nullopt;
        }
    }
    error = {Error::Step::OpenFolder, int(::GetLastError())};
    return std::nullopt;
}

bool PlainFolder::holdsExactly(const QString &name, const QByteArray &bytes) const
{
    // Shared for deletion: a start that replaces the file meanwhile is not held up.
    HANDLE file =
        ::CreateFileW(wide(childPath(m_path, name)).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    bool same = ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info)
                && !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
                && info.nNumberOfLinks == 1
                && ((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow) == quint64(bytes.size());
    // Compared a piece at a time: a copy of all of it would only be thrown away again.
    std::array<char, 16 * 1024> piece;
    for (qsizetype at = 0; same && at < bytes.size();) {
        DWORD read = 0;
        const DWORD wanted = DWORD(std::min<qsizetype>(qsizetype(piece.size()), bytes.size() - at));
        same = ::ReadFile(file, piece.data(), wanted, &read, nullptr) && read > 0
               && std::memcmp(piece.data(), bytes.constData() + at, read) == 0;
        at += read;
    }
    ::CloseHandle(file);
    return same;
}

std::optional<PlainFolder::Error> PlainFolder::replaceFile(const QString &name, const QByteArray &bytes) const
{
    const QString target = childPath(m_path, name);
    DWORD attributes = ::GetFileAttributesW(wide(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        if (const std::optional<Error> cleared = clearPlace(name))
            return cleared;
        attributes = INVALID_FILE_ATTRIBUTES;
    }
    const QByteArray encoded = name.toUtf8();
    QString temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    while (file == INVALID_HANDLE_VALUE) {
        temporary = childPath(m_path, nameFrom(freshName(encoded)));
        file = ::CreateFileW(wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
        const DWORD error = ::GetLastError();
        if (file == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return Error{Error::Step::CreateFile, int(error)};
    }
    // On disk before the rename, so that a crash leaves the old file or the whole new one.
    const bool written = writeAll(file, bytes) && ::FlushFileBuffers(file);
    const DWORD writeError = ::GetLastError();
    const bool closed = ::CloseHandle(file);
    if (!written || !closed) {
        const DWORD number = written ? ::GetLastError() : writeError;
        ::DeleteFileW(wide(temporary).c_str());
        return Error{Error::Step::WriteFile, int(number)};
    }
    // A read-only file of the program's is replaced as on any other system,
    // where the rename does not ask the file.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)
        && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        ::SetFileAttributesW(wide(target).c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
    // The rename replaces the name: a link or a second name standing there is
    // taken away, and what it pointed to is left as it was.
    if (!move(temporary, target, MOVEFILE_REPLACE_EXISTING)) {
        const DWORD number = ::GetLastError();
        ::DeleteFileW(wide(temporary).c_str());
        return Error{Error::Step::ReplaceFile, int(number)};
    }
    return std::nullopt;
}

// Names that differ only in case are one name on Windows, so there are
// seldom any; a folder that tells case apart (as Wine's, or one set so) may
// hold them. They are removed only when the name itself is there too: where
// the rename took the place of a twin, the twin's name is the file's own.
void PlainFolder::removeCaseTwins(const QString &name) const
{
    WIN32_FIND_DATAW found{};
    HANDLE listing = ::FindFirstFileExW(wide(childPath(m_path, QStringLiteral("*"))).c_str(), FindExInfoBasic, &found,
                                        FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE)
        return;
    QStringList twins;
    bool nameFound = false;
    do {
        const QString other = QString::fromWCharArray(found.cFileName);
        if (other == name)
            nameFound = true;
        else if (other.compare(name, Qt::CaseInsensitive) == 0 && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            twins.append(other);
    } while (::FindNextFileW(listing, &found));
    ::FindClose(listing);
    if (!nameFound)
        return;
    for (const QString &twin : std::as_const(twins))
        ::DeleteFileW(wide(childPath(m_path, twin)).c_str());
}

} // namespace velmora
