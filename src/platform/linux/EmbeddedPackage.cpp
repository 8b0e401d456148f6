#include "platform/EmbeddedPackage.h"

#include <QResource>

namespace velmora {

namespace {

const QString ResourcePath = QStringLiteral(":/package/data.zip");

} // namespace

// Stored uncompressed (rcc is told so), so the resource's data are the
// package's bytes as they lie in the program.
std::optional<QByteArray> embeddedPackage()
{
    const QResource resource(ResourcePath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return std::nullopt;
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

QString embeddedPackageName()
{
    return ResourcePath;
}

} // namespace velmora
