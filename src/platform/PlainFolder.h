#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// A folder the program writes its own files into, reached through an open
// handle and never through a link: whatever stands below it where a file or a
// folder of the program belongs is replaced, not followed. So no link, hard
// link or directory put there by someone else makes a write land elsewhere,
// and a file already there is never written in place.
class PlainFolder
{
public:
    // What failed, with the system's error number.
    struct Error
    {
        enum class Step { OpenFolder, MakeFolder, ClearPlace, CreateFile, WriteFile, ReplaceFile };
        Step step;
        int number;
    };

    // The folder itself may be reached through links: it is the one chosen
    // for the data. It is made when missing.
    static std::optional<PlainFolder> open(const QString &path, Error &error);

    PlainFolder(PlainFolder &&other) noexcept;
    PlainFolder &operator=(PlainFolder &&other) noexcept;
    PlainFolder(const PlainFolder &) = delete;
    PlainFolder &operator=(const PlainFolder &) = delete;
    ~PlainFolder();

    // The real folder name inside this one, made when missing; a link, a file
    // or anything else in its place is taken away first.
    std::optional<PlainFolder> subfolder(const QString &name, Error &error) const;

    // True when name is a regular file of its own (no link, one name only)
    // that holds exactly these bytes.
    bool holdsExactly(const QString &name, const QByteArray &bytes) const;

    // Writes bytes under a fresh name and renames the file into place, so that
    // a reader sees the previous file or the new one, never a part. A link
    // standing at name is replaced, not followed; a directory is taken away.
    std::optional<Error> replaceFile(const QString &name, const QByteArray &bytes) const;

    // Removes the files whose names differ from name only in case.
    void removeCaseTwins(const QString &name) const;

private:
    PlainFolder(std::intptr_t handle, QString path);
    std::optional<Error> clearPlace(const QString &name) const;

    // The system's handle of the open folder (a descriptor on POSIX systems,
    // a HANDLE on Windows), or -1, and the path it was opened by.
    std::intptr_t m_handle = -1;
    QString m_path;
};

// The reason for a system error number (errno on POSIX systems, a system
// error code on Windows), in German.
QString systemErrorText(int number);

} // namespace velmora
