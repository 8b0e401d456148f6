#include "common/WindowPictures.h"

#include "data/RawPixels.h"

#include <QDebug>
#include <QImage>
#include <QLatin1String>
#include <QPixmapCache>
#include <QResource>

#include <cstring>

namespace velmora {

namespace {

constexpr QLatin1String FormFolder(":/window/");
constexpr QLatin1String FormExtension(".png");
constexpr QLatin1String PreparedFolder(":/window-prepared/");
// No design picture comes near this; it keeps the size arithmetic in range,
// and the length of the data decides the rest.
constexpr quint32 LargestSide = 65535;

// The prepared picture of a form's path, or null when the build prepared none
// or the resource is not one.
QImage prepared(QLatin1String path)
{
    if (!path.startsWith(FormFolder) || !path.endsWith(FormExtension)
        || path.size() == FormFolder.size() + FormExtension.size())
        return {};
    QString name = PreparedFolder;
    name += path.sliced(FormFolder.size(), path.size() - FormFolder.size() - FormExtension.size());
    const QResource resource(name);
    if (!resource.isValid())
        return {};
    // Stored uncompressed, this wraps the program's own memory without a copy.
    const QByteArray bytes = resource.uncompressedData();
    WindowPictureHeader header;
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    if (std::memcmp(header.magic, WindowPictureMagic, sizeof header.magic) != 0 || header.width == 0
        || header.height == 0 || header.width > LargestSide || header.height > LargestSide)
        return {};
    const qsizetype pixelBytes = qsizetype(header.width) * qsizetype(header.height) * 4;
    if (bytes.size() - qsizetype(sizeof header) != pixelBytes)
        return {};
    return imageOverRawPixels(reinterpret_cast<const uchar *>(bytes.constData()) + sizeof header, int(header.width),
                              int(header.height));
}

} // namespace

QPixmap windowPicture(const char *path)
{
    const QLatin1String formPath(path);
    // Several forms show the same picture (the delimiter seven times): one copy serves them all.
    QString key = QStringLiteral("velmora-window:");
    key += formPath;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image = prepared(formPath);
    if (image.isNull()) {
        qWarning().noquote() << "Fensterbild fehlt oder ist unlesbar:" << formPath;
        return {};
    }
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace velmora
