// Writes, for every entry of the built-in picture catalogue and every size of
// PictureCatalogue::PreparedSizes, the entry's picture decoded and scaled to
// that many pixels as the program makes it, in premultiplied ARGB, one file
// "<name>@<pixels>" per picture. The program reads them back without a PNG to
// inflate or a picture to scale.
//
//   preparepictures <output folder>
#include "data/PictureCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: preparepictures <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "preparepictures: cannot create %s\n", argv[1]);
        return 1;
    }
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
            QSaveFile file(path);
            bool written = file.open(QIODevice::WriteOnly);
            for (int y = 0; written && y < image.height(); ++y) {
                const qint64 lineBytes = qint64(image.width()) * 4;
                written = file.write(reinterpret_cast<const char *>(image.constScanLine(y)), lineBytes) == lineBytes;
            }
            if (!written || !file.commit()) {
                std::fprintf(stderr, "preparepictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
