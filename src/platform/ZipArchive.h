#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// One entry of an archive's central directory.
struct ZipEntry
{
    QByteArray name; // stored path, "/" separated; a folder ends in "/"
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc32 = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 localHeaderOffset = 0;

    bool isFolder() const { return name.endsWith('/'); }
};

// Reads a ZIP archive held in memory: end record, central directory, local
// headers, stored and deflated entries. No offset or size from a header is used
// before it is checked against the buffer, so a damaged archive is an error and
// never a read out of bounds. Error texts are German; they reach the user.
class ZipArchive
{
public:
    // Reads the central directory; on failure gives nothing and sets error.
    static std::optional<ZipArchive> open(QByteArray archive, QString &error);

    // The entries in archive order.
    const QList<ZipEntry> &entries() const { return m_entries; }

    // The content of an entry, inflated and checked against its size and CRC-32.
    std::optional<QByteArray> read(const ZipEntry &entry, QString &error) const;

private:
    ZipArchive(QByteArray archive, qsizetype directoryOffset, QList<ZipEntry> entries);

    std::optional<qsizetype> dataOffset(const ZipEntry &entry, QString &error) const;

    QByteArray m_archive;
    qsizetype m_directoryOffset = 0; // entry data must end before the directory
    QList<ZipEntry> m_entries;
};

} // namespace velmora
