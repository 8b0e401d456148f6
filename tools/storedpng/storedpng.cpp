// Rewrites PNG pictures so that reading them costs next to nothing: the same
// pixels as 8-bit RGBA rows with no filter, in stored (uncompressed) deflate
// blocks. The window loads its design pictures at every start; such a file
// needs no inflating and no unfiltering, and the program's resource
// compression keeps it small inside the program. Each written file is read
// back and compared with the original; where they would differ (a colour
// profile, a picture Qt reads with a transformation) the original is copied
// unchanged.
//
//   storedpng <output folder> <png>...
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <zlib.h>

#include <cstdio>

namespace {

void put32(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void chunk(QByteArray &out, const char type[4], const QByteArray &data)
{
    put32(out, quint32(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(out.constData() + start), uInt(out.size() - start));
    put32(out, quint32(crc));
}

// The picture as a PNG of 8-bit RGBA rows, filter none, deflate level 0.
QByteArray storedPng(const QImage &picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray raw;
    const qsizetype rowBytes = qsizetype(rgba.width()) * 4;
    raw.reserve((rowBytes + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        raw.append('\0'); // filter type none
        raw.append(reinterpret_cast<const char *>(rgba.constScanLine(y)), rowBytes);
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), Z_NO_COMPRESSION)
        != Z_OK)
        return {};
    packed.truncate(qsizetype(packedSize));

    QByteArray header;
    put32(header, quint32(rgba.width()));
    put32(header, quint32(rgba.height()));
    header.append(char(8)); // bit depth
    header.append(char(6)); // colour type RGBA
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: storedpng <output folder> <png>...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "storedpng: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QFile original(source);
        if (!original.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "storedpng: cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray originalBytes = original.readAll();
        const QImage picture = QImage::fromData(originalBytes, "PNG");
        if (picture.isNull()) {
            std::fprintf(stderr, "storedpng: %s is no PNG\n", argv[i]);
            return 1;
        }
        QByteArray bytes = storedPng(picture);
        const QImage readBack = QImage::fromData(bytes, "PNG");
        const bool same = !readBack.isNull() && readBack.format() == picture.format() && readBack == picture
                          && readBack.colorSpace() == picture.colorSpace();
        if (!same)
            bytes = originalBytes;
        if (!write(out.filePath(QFileInfo(source).fileName()), bytes)) {
            std::fprintf(stderr, "storedpng: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
