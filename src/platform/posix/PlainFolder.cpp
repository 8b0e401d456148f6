#include "platform/PlainFolder.h"

#include "platform/PlainFolderNames.h"
#include "platform/posix/RenameWithoutReplacing.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A system call interrupted by a signal is simply asked again.
template <typename Call>
auto retried(Call call)
{
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

void closeQuietly(int descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool writeAll(int descriptor, const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t written =
            retried([&] { return ::write(descriptor, bytes.constData() + at, size_t(bytes.size() - at)); });
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        at += written;
    }
    return true;
}

bool isDirectory(int folder, const QByteArray &name)
{
    struct stat info
    {
    };
    return ::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

// Something that may hold what is someone's (a folder with files, a file
// where a folder belongs) is not deleted but moved beside, under a name that
// says so (setAsideName).
bool setAside(int folder, const QByteArray &name)
{
    for (int i = 1; i <= SetAsideTries; ++i) {
        if (renameWithoutReplacing(folder, name, setAsideName(name, i)))
            return true;
        if (errno == ENOENT)
            return true; // gone meanwhile: the place is clear
        if (errno != EEXIST && errno != ENOTEMPTY)
            return false;
    }
    return false;
}

} // namespace

PlainFolder::~PlainFolder()
{
    closeQuietly(int(m_handle));
}

std::optional<PlainFolder> PlainFolder::open(const QString &path, Error &error)
{
    if (!QDir::isAbsolutePath(path)) {
        error = {Error::Step::OpenFolder, ENOENT};
        return std::nullopt;
    }
    if (!QDir().mkpath(path)) {
        error = {Error::Step::MakeFolder, errno ? errno : EACCES};
        return std::nullopt;
    }
    const int descriptor =
        retried([&] { return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (descriptor < 0) {
        error = {Error::Step::OpenFolder, errno};
        return std::nullopt;
    }
    return PlainFolder(descriptor, path);
}

std::optional<PlainFolder::Error> PlainFolder::clearPlace(const QString &folderName) const
{
    const QByteArray name = QFile::encodeName(folderName);
    struct stat info
    {
    };
    if (::fstatat(int(m_handle), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<Error>(Error{Error::Step::ClearPlace, errno});
    // A link holds nothing: the place it takes is simply cleared. An empty
    // directory is removed the same way.
    if (S_ISLNK(info.st_mode)) {
        if (::unlinkat(int(m_handle), name.constData(), 0) == 0 || errno == ENOENT)
            return std::nullopt;
        return Error{Error::Step::ClearPlace, errno};
    }
    if (S_ISDIR(info.st_mode) && ::unlinkat(int(m_handle), name.constData(), AT_REMOVEDIR) == 0)
        return std::nullopt;
    if (setAside(int(m_handle), name))
        return std::nullopt;
    return Error{Error::Step::ClearPlace, errno};
}

std::optional<PlainFolder> PlainFolder::subfolder(const QString &name, Error &error) const
{
    const QByteArray encoded = QFile::encodeName(name);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor = retried([&] { return ::openat(int(m_handle), encoded.constData(), FolderFlags); });
        if (descriptor >= 0)
            return PlainFolder(descriptor, m_path + QLatin1Char('/') + name);
        if (errno == ELOOP || errno == ENOTDIR) {
            if (const std::optional<Error> cleared = clearPlace(name)) {
                error = *cleared;
                return std::nullopt;
            }
        } else if (errno != ENOENT) {
            error = {Error::Step::OpenFolder, errno};
            return std::nullopt;
        }
        // Another start may make it at the same moment: then it is there.
        if (::mkdirat(int(m_handle), encoded.constData(), 0755) != 0 && errno != EEXIST) {
            error = {Error::Step::MakeFolder, errno};
            return std::nullopt;
        }
    }
    error = {Error::Step::OpenFolder, errno};
    return std::nullopt;
}

bool PlainFolder::holdsExactly(const QString &name, const QByteArray &bytes) const
{
    // Without blocking: a named pipe put in the file's place would wait for a writer.
    const int descriptor = retried([&] {
        return ::openat(int(m_handle), QFile::encodeName(name).constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    });
    if (descriptor < 0)
        return false;
    struct stat info
    {
    };
    bool same =
        ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_size == bytes.size();
    // Compared a piece at a time: a copy of all of it would only be thrown away again.
    std::array<char, 16 * 1024> piece;
    for (qsizetype at = 0; same && at < bytes.size();) {
        const ssize_t read = retried([&] {
            return ::read(descriptor, piece.data(), std::min<size_t>(piece.size(), size_t(bytes.size() - at)));
        });
        same = read > 0 && std::memcmp(piece.data(), bytes.constData() + at, size_t(read)) == 0;
        at += read;
    }
    closeQuietly(descriptor);
    return same;
}

std::optional<PlainFolder::Error> PlainFolder::replaceFile(const QString &name, const QByteArray &bytes) const
{
    const QByteArray encoded = QFile::encodeName(name);
    if (isDirectory(int(m_handle), encoded)) {
        if (const std::optional<Error> cleared = clearPlace(name))
            return cleared;
    }
    QByteArray temporary;
    int descriptor = -1;
    while (descriptor < 0) {
        temporary = freshName(encoded);
        descriptor = retried([&] {
            return ::openat(int(m_handle), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0644);
        });
        if (descriptor < 0 && errno != EEXIST)
            return Error{Error::Step::CreateFile, errno};
    }
    // On disk before the rename, so that a crash leaves the old file or the whole new one.
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        const int number = written ? errno : writeError;
        ::unlinkat(int(m_handle), temporary.constData(), 0);
        return Error{Error::Step::WriteFile, number};
    }
    if (::renameat(int(m_handle), temporary.constData(), int(m_handle), encoded.constData()) != 0) {
        const int number = errno;
        ::unlinkat(int(m_handle), temporary.constData(), 0);
        return Error{Error::Step::ReplaceFile, number};
    }
    return std::nullopt;
}

void PlainFolder::removeCaseTwins(const QString &name) const
{
    const int listing = ::dup(int(m_handle));
    DIR *entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!entries) {
        closeQuietly(listing);
        return;
    }
    ::rewinddir(entries);
    const QByteArray encoded = QFile::encodeName(name);
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray other(entry->d_name);
        if (other != encoded && QFile::decodeName(other).compare(name, Qt::CaseInsensitive) == 0
            && !isDirectory(int(m_handle), other))
            ::unlinkat(int(m_handle), other.constData(), 0);
    }
    ::closedir(entries);
}

} // namespace velmora
