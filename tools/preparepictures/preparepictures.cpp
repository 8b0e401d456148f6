// Prepares pictures at build time so that the program takes them as they are,
// without a PNG to inflate or a picture to scale. The pixels are premultiplied
// ARGB32 in this machine's byte order: the build runs on the machine that runs
// the program.
//
//   preparepictures <output folder>
//     For every entry of the built-in picture catalogue and every size of
//     PictureCatalogue::PreparedSizes, the entry's picture decoded and scaled
//     to that many pixels as the program makes it: one file "<name>@<pixels>"
//     per picture, the rows of pixels and nothing else.
//
//   preparepictures --window <output folder> <png>...
//     Every window design picture as the file "<name>" for "<name>.png": a
//     WindowPictureHeader (the magic "VWP1", then width and height as 32-bit
//     numbers) followed by the rows of pixels, as windowPicture() reads it
//     (see common/WindowPictures.h).
#include "common/WindowPictures.h"
#include "data/PictureCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

namespace {

// Writes `header` (when not empty) and the rows of a premultiplied ARGB32 picture.
bool writePicture(const QString &path, const QByteArray &header, const QImage &image)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly) && file.write(header) == header.size();
    const qint64 lineBytes = qint64(image.width()) * 4;
    for (int y = 0; written && y < image.height(); ++y)
        written = file.write(reinterpret_cast<const char *>(image.constScanLine(y)), lineBytes) == lineBytes;
    return written && file.commit();
}

int prepareCatalogue(const QDir &out)
{
    // The stored PNGs only: nothing prepared is read back while preparing.
    const velmora::PictureCatalogue catalogue(QStringLiteral(":/catalogue"));
    if (catalogue.count() == 0) {
        std::fprintf(stderr, "preparepictures: the catalogue is empty\n");
        return 1;
    }
    for (int index = 0; index < catalogue.count(); ++index) {
        for (const int side : velmora::PictureCatalogue::PreparedSizes) {
            const QImage image = catalogue.decodedAt(index, QSize(side, side));
            const QString path = out.filePath(catalogue.name(index) + QLatin1Char('@') + QString::number(side));
            if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) {
                std::fprintf(stderr, "preparepictures: no picture for %s\n", qPrintable(path));
                return 1;
            }
            if (!writePicture(path, {}, image)) {
                std::fprintf(stderr, "preparepictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}

int prepareWindowPictures(const QDir &out, const QStringList &sources)
{
    for (const QString &source : sources) {
        const QFileInfo info(source);
        // Only the pixels travel: the window never converted colours.
        const QImage image = QImage(source, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (info.suffix() != QLatin1String("png") || image.isNull()) {
            std::fprintf(stderr, "preparepictures: %s is no PNG\n", qPrintable(source));
            return 1;
        }
        velmora::WindowPictureHeader header;
        std::memcpy(header.magic, velmora::WindowPictureMagic, sizeof header.magic);
        header.width = quint32(image.width());
        header.height = quint32(image.height());
        const QString path = out.filePath(info.completeBaseName());
        if (!writePicture(path, QByteArray(reinterpret_cast<const char *>(&header), sizeof header), image)) {
            std::fprintf(stderr, "preparepictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool window = !arguments.isEmpty() && arguments.first() == QLatin1String("--window");
    if (window)
        arguments.removeFirst();
    if (arguments.isEmpty() || (window ? arguments.size() < 2 : arguments.size() != 1)) {
        std::fprintf(stderr, "usage: preparepictures <output folder>\n"
                             "       preparepictures --window <output folder> <png>...\n");
        return 2;
    }
    const QDir out(arguments.takeFirst());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "preparepictures: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    return window ? prepareWindowPictures(out, arguments) : prepareCatalogue(out);
}
