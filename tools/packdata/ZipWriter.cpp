#include "ZipWriter.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

namespace zipwriter {

namespace {

constexpr std::uint32_t LocalSignature = 0x04034b50;
constexpr std::uint32_t CentralSignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::uint16_t StoredMethod = 0;
constexpr std::uint16_t DeflateMethod = 8;
constexpr std::uint16_t VersionNeeded = 20; // 2.0: deflate and folders
constexpr std::uint32_t DosFolderAttribute = 0x10;

void append16(std::string &out, std::uint16_t value)
{
    out += char(value & 0xff);
    out += char(value >> 8);
}

void append32(std::string &out, std::uint32_t value)
{
    append16(out, std::uint16_t(value & 0xffff));
    append16(out, std::uint16_t(value >> 16));
}

std::uint32_t checked32(std::size_t value, const char *what)
{
    if (value > std::numeric_limits<std::uint32_t>::max())
        throw std::runtime_error(std::string(what) + " does not fit a ZIP archive without ZIP64");
    return std::uint32_t(value);
}

std::uint16_t checked16(std::size_t value, const char *what)
{
    if (value > std::numeric_limits<std::uint16_t>::max())
        throw std::runtime_error(std::string(what) + " is too long for a ZIP header");
    return std::uint16_t(value);
}

// Raw deflate (no zlib header), as ZIP stores it.
std::string deflateRaw(const std::string &data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string out(deflateBound(&stream, uLong(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = checked32(data.size(), "entry");
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    return out;
}

bool isFolder(const Entry &entry)
{
    return !entry.name.empty() && entry.name.back() == '/';
}

struct Prepared
{
    std::uint16_t method;
    std::uint32_t crc;
    std::string stored;
};

Prepared prepare(const Entry &entry)
{
    const std::uint32_t crc = std::uint32_t(
        crc32(0, reinterpret_cast<const Bytef *>(entry.data.data()), checked32(entry.data.size(), "entry")));
    if (isFolder(entry) || !entry.deflate)
        return {StoredMethod, crc, entry.data};
    return {DeflateMethod, crc, deflateRaw(entry.data)};
}

// The fields local and central header share, from "version needed" to the name length.
void appendCommonFields(std::string &out, const Entry &entry, const Prepared &prepared)
{
    append16(out, VersionNeeded);
    append16(out, 0); // flags: ASCII names, sizes known in advance, no encryption
    append16(out, prepared.method);
    append16(out, entry.dosTime);
    append16(out, entry.dosDate);
    append32(out, prepared.crc);
    append32(out, checked32(prepared.stored.size(), "stored entry"));
    append32(out, checked32(entry.data.size(), "entry"));
    append16(out, checked16(entry.name.size(), "entry name"));
    append16(out, 0); // extra field length
}

} // namespace

std::string write(const std::vector<Entry> &entries, Layout *layout)
{
    Layout positions;
    std::string archive;
    std::string directory;
    for (const Entry &entry : entries) {
        const Prepared prepared = prepare(entry);
        const std::size_t localOffset = archive.size();
        positions.localHeaders.push_back(localOffset);
        append32(archive, LocalSignature);
        appendCommonFields(archive, entry, prepared);
        archive += entry.name;
        positions.dataOffsets.push_back(archive.size());
        archive += prepared.stored;

        positions.centralHeaders.push_back(directory.size()); // made absolute below
        append32(directory, CentralSignature);
        append16(directory, VersionNeeded); // made by: MS-DOS attributes, version 2.0
        appendCommonFields(directory, entry, prepared);
        append16(directory, 0); // comment length
        append16(directory, 0); // disk number
        append16(directory, 0); // internal attributes
        append32(directory, isFolder(entry) ? DosFolderAttribute : 0);
        append32(directory, checked32(localOffset, "archive"));
        directory += entry.name;
    }
    const std::size_t directoryOffset = archive.size();
    for (std::size_t &offset : positions.centralHeaders)
        offset += directoryOffset;
    archive += directory;

    positions.endRecord = archive.size();
    const std::uint16_t count = checked16(entries.size(), "entry count");
    append32(archive, EndSignature);
    append16(archive, 0); // this disk
    append16(archive, 0); // disk of the directory
    append16(archive, count);
    append16(archive, count);
    append32(archive, checked32(directory.size(), "central directory"));
    append32(archive, checked32(directoryOffset, "archive"));
    append16(archive, 0); // no archive comment

    if (layout)
        *layout = std::move(positions);
    return archive;
}

void put16(std::string &archive, std::size_t at, std::uint16_t value)
{
    archive.at(at) = char(value & 0xff);
    archive.at(at + 1) = char(value >> 8);
}

void put32(std::string &archive, std::size_t at, std::uint32_t value)
{
    put16(archive, at, std::uint16_t(value & 0xffff));
    put16(archive, at + 2, std::uint16_t(value >> 16));
}

std::uint16_t get16(const std::string &archive, std::size_t at)
{
    return std::uint16_t(std::uint8_t(archive.at(at)) | std::uint8_t(archive.at(at + 1)) << 8);
}

std::uint32_t get32(const std::string &archive, std::size_t at)
{
    return std::uint32_t(get16(archive, at)) | std::uint32_t(get16(archive, at + 2)) << 16;
}

} // namespace zipwriter
