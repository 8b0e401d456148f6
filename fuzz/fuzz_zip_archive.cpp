// Arbitrary bytes as a ZIP archive: open it and read every entry. Besides the
// sanitizers' findings, a run fails when the reader breaks its own promises:
// every failure comes with an error text, and every entry it hands out has the
// size and CRC-32 the central directory gives.
#include "platform/ZipArchive.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>

using velmora::ZipArchive;
using velmora::ZipEntry;

namespace {

void promise(bool kept)
{
    if (!kept)
        __builtin_trap();
}

quint32 crcOf(const QByteArray &content)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString error;
    const std::optional<ZipArchive> archive =
        ZipArchive::open(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), error);
    if (!archive) {
        promise(!error.isEmpty());
        return 0;
    }
    for (const ZipEntry &entry : archive->entries()) {
        QString readError;
        const std::optional<QByteArray> content = archive->read(entry, readError);
        if (content)
            promise(content->size() == qsizetype(entry.size) && crcOf(*content) == entry.crc32);
        else
            promise(!readError.isEmpty());
    }
    return 0;
}
