#include "common/WindowPictures.h"

#include "data/RawPixels.h"

#include <QDebug>
#include <QImage>
#include <QLatin1String>
#include <QList>
#include <QPixmapCache>
#include <QResource>

namespace velmora {

namespace {

constexpr QLatin1String FormFolder(":/window/");
constexpr QLatin1String FormExtension(".png");
// No design picture comes near this; it keeps the size arithmetic in range,
// and the length of the pixels decides the rest.
constexpr int LargestSide = 65535;

struct WindowPictures
{
    const uchar *pixels = nullptr;
    QHash<QString, WindowPictureSlot> slots;
};

// Read once: only the index and the pixels' place, not a pixel of them.
const WindowPictures &windowPictures()
{
    static const WindowPictures pictures = [] {
        WindowPictures read;
        const QResource index(QString::fromLatin1(WindowIndex));
        const QResource pixels(QString::fromLatin1(WindowPixels));
        if (!index.isValid() || !pixels.isValid() || index.compressionAlgorithm() != QResource::NoCompression
            || pixels.compressionAlgorithm() != QResource::NoCompression)
            return read;
        read.pixels = pixels.data();
        read.slots = readWindowIndex(QByteArrayView(index.data(), index.size()), pixels.size());
        return read;
    }();
    return pictures;
}

// The prepared picture of a form's path, or null when the build prepared none.
QImage prepared(QLatin1String path)
{
    if (!path.startsWith(FormFolder) || !path.endsWith(FormExtension))
        return {};
    const QString name = path.sliced(FormFolder.size(), path.size() - FormFolder.size() - FormExtension.size());
    const WindowPictures &pictures = windowPictures();
    const auto slot = pictures.slots.constFind(name);
    if (slot == pictures.slots.constEnd())
        return {};
    return imageOverRawPixels(pictures.pixels + slot->offset, slot->width, slot->height);
}

// A side as the index writes it: decimal digits only, within LargestSide.
int sideOf(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 5)
        return 0;
    int side = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9')
            return 0;
        side = side * 10 + (digit - '0');
    }
    return side <= LargestSide ? side : 0;
}

} // namespace

QHash<QString, WindowPictureSlot> readWindowIndex(QByteArrayView index, qsizetype pixelBytes)
{
    QHash<QString, WindowPictureSlot> slots;
    qsizetype offset = 0;
    for (QByteArrayView rest = index; !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0)
            break; // every line ends with a line break, the last one too
        const QList<QByteArray> fields = rest.first(end).toByteArray().split(' ');
        rest = rest.sliced(end + 1);
        if (fields.size() != 3 || fields[0].isEmpty())
            break;
        const int width = sideOf(fields[1]);
        const int height = sideOf(fields[2]);
        const qsizetype bytes = qsizetype(width) * height * 4;
        if (bytes == 0 || bytes > pixelBytes - offset)
            break;
        slots.insert(QString::fromUtf8(fields[0]), {offset, width, height});
        offset += bytes;
    }
    return slots;
}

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
    // Without opaque detection the pixmap takes the picture as it is; with it,
    // it would read pixels now, as the forms are built, of every picture they
    // hold, shown or not (each of them has transparent pixels anyway).
    pixmap = QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace velmora
