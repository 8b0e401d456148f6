#include "common/WindowPictures.h"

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
    // The pixels are stored uncompressed and stay where they are for the
    // life of the program: where they lie aligned for 32-bit access, as the
    // build lays them out, the picture reads them in place; otherwise it
    // takes a copy.
    const uchar *pixels = reinterpret_cast<const uchar *>(bytes.constData()) + sizeof header;
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
        return QImage(pixels, int(header.width), int(header.height), qsizetype(header.width) * 4,
                      QImage::Format_ARGB32_Premultiplied);
    QImage image(int(header.width), int(header.height), QImage::Format_ARGB32_Premultiplied);
    // Rows of 32-bit pixels carry no padding, so the pixels are one block in both.
    if (image.sizeInBytes() != pixelBytes)
        return {};
    std::memcpy(image.bits(), pixels, size_t(pixelBytes));
    return image;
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
