#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A small ZIP writer on zlib's deflate: local headers, file data, central
// directory and end record, nothing more (no encryption, no ZIP64, no comment).
// The build packs the data files with it; tests craft archives with it.
namespace zipwriter {

struct Entry
{
    std::string name;    // stored path with "/" separators; a folder ends in "/"
    std::string data;    // uncompressed content; empty for a folder
    bool deflate = true; // folders are always stored
    std::uint16_t dosTime = 0;
    std::uint16_t dosDate = (1 << 5) | 1; // 1980-01-01, the earliest date a ZIP can hold
};

// Where each part landed in the archive, so that a test can change single fields.
struct Layout
{
    std::vector<std::size_t> localHeaders;
    std::vector<std::size_t> dataOffsets;
    std::vector<std::size_t> centralHeaders;
    std::size_t endRecord = 0;
};

// Field offsets inside the headers, as the ZIP format defines them.
namespace field {
inline constexpr std::size_t LocalFlags = 6, LocalMethod = 8, LocalCrc = 14, LocalCompressedSize = 18, LocalSize = 22,
                             LocalNameLength = 26, LocalHeaderSize = 30;
inline constexpr std::size_t CentralFlags = 8, CentralMethod = 10, CentralCrc = 16, CentralCompressedSize = 20,
                             CentralSize = 24, CentralLocalOffset = 42, CentralHeaderSize = 46;
inline constexpr std::size_t EndEntriesOnDisk = 8, EndEntries = 10, EndDirectorySize = 12, EndDirectoryOffset = 16,
                             EndRecordSize = 22;
} // namespace field

// The archive with the entries in the given order. Throws std::runtime_error
// when zlib fails or a name or size does not fit the format.
std::string write(const std::vector<Entry> &entries, Layout *layout = nullptr);

// Stores a little-endian value at a position of an archive (tests patch fields with it).
void put16(std::string &archive, std::size_t at, std::uint16_t value);
void put32(std::string &archive, std::size_t at, std::uint32_t value);
std::uint16_t get16(const std::string &archive, std::size_t at);
std::uint32_t get32(const std::string &archive, std::size_t at);

} // namespace zipwriter
