#include "data/PictureCatalogue.h"

#include "data/CaseFolding.h"
#include "data/RawPixels.h"

#include <QDir>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>

#include <zlib.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace velmora {

namespace {

// "<name>@<width>x<height>.png" into name and size; an empty name for any other file.
std::pair<QString, QSize> parseFileName(const QString &file)
{
    const qsizetype at = file.lastIndexOf(QLatin1Char('@'));
    const qsizetype cross = file.indexOf(QLatin1Char('x'), at + 1);
    if (at <= 0 || cross < 0 || !file.endsWith(QLatin1String(".png")))
        return {};
    bool widthOk = false;
    bool heightOk = false;
    const int width = QStringView(file).sliced(at + 1, cross - at - 1).toInt(&widthOk);
    const int height = QStringView(file).sliced(cross + 1, file.size() - 4 - cross - 1).toInt(&heightOk);
    if (!widthOk || !heightOk)
        return {};
    return {file.left(at), QSize(width, height)};
}

int largerSide(QSize size)
{
    return std::max(size.width(), size.height());
}

QPixmap transparentPicture(int width, int height, qreal pixelRatio = 1.0)
{
    QPixmap empty(std::max(qRound(width * pixelRatio), 1), std::max(qRound(height * pixelRatio), 1));
    empty.setDevicePixelRatio(pixelRatio);
    empty.fill(Qt::transparent);
    return empty;
}

// Lists a resource folder from its tree, which is many times cheaper than a
// directory listing with a name filter.
class ResourceFolder : public QResource
{
public:
    using QResource::children;
    using QResource::isDir;
    using QResource::QResource;
};

// The names of the PNG files in a folder, in the order of QDir::Name.
QStringList pngFilesIn(const QString &folder)
{
    if (!folder.startsWith(QLatin1Char(':')))
        return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    const ResourceFolder resources(folder);
    QStringList files;
    if (!resources.isDir())
        return files;
    // The build puts only files into a resource folder of pictures.
    for (const QString &name : resources.children()) {
        if (name.endsWith(QLatin1String(".png")))
            files.append(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class CatalogueIconEngine : public QIconEngine
{
public:
    CatalogueIconEngine(const PictureCatalogue &catalogue, int index, int size)
        : m_catalogue(catalogue)
        , m_index(index)
        , m_size(size)
    {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatioF()));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &, QIcon::Mode, QIcon::State, qreal scale) override
    {
        if (m_index < 0)
            return transparentPicture(m_size, m_size, scale);
        return m_catalogue.pictureAt(m_index, m_size, m_size, scale);
    }
    QSize actualSize(const QSize &, QIcon::Mode, QIcon::State) override { return {m_size, m_size}; }
    QIconEngine *clone() const override { return new CatalogueIconEngine(m_catalogue, m_index, m_size); }

private:
    const PictureCatalogue &m_catalogue;
    int m_index;
    int m_size;
};

} // namespace

PictureCatalogue::PictureCatalogue()
    : PictureCatalogue(QStringLiteral(":/catalogue"), QStringLiteral(":/catalogue-prepared"))
{}

PictureCatalogue::PictureCatalogue(QString folder, QString preparedFolder)
    : m_folder(std::move(folder))
    , m_preparedFolder(std::move(preparedFolder))
{}

PictureCatalogue &PictureCatalogue::operator=(PictureCatalogue &&other) noexcept
{
    m_folder = std::move(other.m_folder);
    m_preparedFolder = std::move(other.m_preparedFolder);
    m_loaded = std::exchange(other.m_loaded, false);
    m_entries = std::move(other.m_entries);
    m_index = std::move(other.m_index);
    m_listPixels = std::exchange(other.m_listPixels, nullptr);
    m_scaled.clear();
    m_decoded.clear();
    return *this;
}

// Builds the entry table from file names only; nothing is decoded here.
void PictureCatalogue::ensureLoaded() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    for (const QString &file : pngFilesIn(m_folder)) {
        const auto [name, size] = parseFileName(file);
        if (name.isEmpty())
            continue;
        const QString key = foldAsciiCase(name);
        auto it = m_index.constFind(key);
        if (it == m_index.constEnd()) {
            it = m_index.insert(key, int(m_entries.size()));
            m_entries.append({name, {}});
        }
        m_entries[*it].pictures.append({m_folder + QLatin1Char('/') + file, size});
    }
    for (Entry &entry : m_entries)
        std::stable_sort(entry.pictures.begin(), entry.pictures.end(),
                         [](const Stored &a, const Stored &b) { return largerSide(a.size) < largerSide(b.size); });
    readListSlots();
}

// Where each entry's list picture lies in the one file of them. The files are
// taken only when they agree (a picture for every name, nothing more) and lie
// uncompressed, so that a picture is read where it lies.
void PictureCatalogue::readListSlots() const
{
    if (m_preparedFolder.isEmpty())
        return;
    const QResource names(m_preparedFolder + QLatin1Char('/') + QLatin1String(ListNames));
    const QResource pixels(m_preparedFolder + QLatin1Char('/') + QLatin1String(ListPixels));
    if (!names.isValid() || !pixels.isValid() || names.compressionAlgorithm() != QResource::NoCompression
        || pixels.compressionAlgorithm() != QResource::NoCompression)
        return;
    const QList<QByteArray> lines =
        QByteArray::fromRawData(reinterpret_cast<const char *>(names.data()), names.size()).split('\n');
    const qsizetype count = lines.size() - 1; // the last name ends with a line break too
    if (count <= 0 || !lines.last().isEmpty() || pixels.size() != count * ListSize * ListSize * 4)
        return;
    for (qsizetype slot = 0; slot < count; ++slot) {
        const int index = m_index.value(foldAsciiCase(QString::fromUtf8(lines[slot])), -1);
        if (index >= 0)
            m_entries[index].listSlot = int(slot);
    }
    m_listPixels = pixels.data();
}

int PictureCatalogue::indexOf(const QString &name) const
{
    ensureLoaded();
    return m_index.value(foldAsciiCase(name), -1);
}

int PictureCatalogue::count() const
{
    ensureLoaded();
    return int(m_entries.size());
}

QString PictureCatalogue::name(int index) const
{
    ensureLoaded();
    return m_entries.value(index).name;
}

QList<QSize> PictureCatalogue::storedSizes(int index) const
{
    ensureLoaded();
    QList<QSize> sizes;
    for (const Stored &stored : m_entries.value(index).pictures)
        sizes.append(stored.size);
    return sizes;
}

// A single stored picture always serves; otherwise the smallest whose larger
// side reaches the larger requested side, or the largest of all.
const PictureCatalogue::Stored *PictureCatalogue::choose(int index, int width, int height) const
{
    ensureLoaded();
    if (index < 0 || index >= m_entries.size() || m_entries[index].pictures.isEmpty())
        return nullptr;
    const QList<Stored> &pictures = m_entries[index].pictures;
    const int wanted = std::max(width, height);
    for (const Stored &stored : pictures) {
        if (largerSide(stored.size) >= wanted)
            return &stored;
    }
    return &pictures.last();
}

QSize PictureCatalogue::chosenSize(int index, int width, int height) const
{
    const Stored *stored = choose(index, width, height);
    return stored ? stored->size : QSize();
}

QPixmap PictureCatalogue::sourcePictureByName(const QString &name, int width, int height) const
{
    const int index = indexOf(name);
    const Stored *stored = choose(index, width, height);
    if (!stored)
        return {};
    if (const QImage *cached = m_decoded.object(stored->path))
        return QPixmap::fromImage(*cached);
    // A prepared picture of the stored size is the stored picture itself.
    const QImage image = prepared(index, stored->size);
    if (image.isNull())
        return QPixmap::fromImage(decoded(*stored));
    m_decoded.insert(stored->path, new QImage(image), int(image.sizeInBytes()));
    return QPixmap::fromImage(image);
}

// A stored picture is asked for at several sizes (a set's icon at 48, 64 and
// 128); it is decoded once and scaled from there.
QImage PictureCatalogue::decoded(const Stored &stored) const
{
    if (const QImage *cached = m_decoded.object(stored.path))
        return *cached;
    QImage image(stored.path);
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_decoded.insert(stored.path, new QImage(image), int(image.sizeInBytes()));
    return image;
}

QPixmap PictureCatalogue::pictureByName(const QString &name, int width, int height, qreal pixelRatio) const
{
    return pictureAt(indexOf(name), width, height, pixelRatio);
}

QImage PictureCatalogue::decodedAt(int index, QSize pixels) const
{
    const Stored *stored = choose(index, pixels.width(), pixels.height());
    if (!stored)
        return {};
    QImage image = decoded(*stored);
    if (!image.isNull() && image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The prepared picture of an entry at a square size, or null when the build
// prepared none (another size, another catalogue, a file of the wrong length).
QImage PictureCatalogue::prepared(int index, QSize pixels) const
{
    const int side = pixels.width();
    if (m_preparedFolder.isEmpty() || side != pixels.height()
        || std::find(std::begin(PreparedSizes), std::end(PreparedSizes), side) == std::end(PreparedSizes))
        return {};
    if (side == ListSize)
        return preparedListPicture(index);
    const QResource resource(m_preparedFolder + QLatin1Char('/') + m_entries[index].name + QLatin1Char('@')
                             + QString::number(side));
    if (!resource.isValid())
        return {};
    const qsizetype lineBytes = qsizetype(side) * 4;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (image.bytesPerLine() != lineBytes || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    // The build packs each as one zlib stream (the library the data package
    // needs anyway); it is unpacked straight into the picture, without a
    // buffer of its own in between. A stream that does not fill the picture
    // exactly, or needs more room, is refused.
    uLongf unpacked = uLongf(image.sizeInBytes());
    if (uncompress(image.bits(), &unpacked, resource.data(), uLong(resource.size())) != Z_OK
        || qsizetype(unpacked) != image.sizeInBytes())
        return {};
    pixelsFromStoredOrder(image);
    return image;
}

QImage PictureCatalogue::preparedListPicture(int index) const
{
    ensureLoaded();
    if (!m_listPixels || index < 0 || index >= m_entries.size() || m_entries[index].listSlot < 0)
        return {};
    const qsizetype pictureBytes = qsizetype(ListSize) * ListSize * 4;
    return imageOverRawPixels(m_listPixels + m_entries[index].listSlot * pictureBytes, ListSize, ListSize);
}

QPixmap PictureCatalogue::pictureAt(int index, int width, int height, qreal pixelRatio) const
{
    const QSize pixels(qRound(width * pixelRatio), qRound(height * pixelRatio));
    const Stored *stored = choose(index, pixels.width(), pixels.height());
    if (!stored)
        return transparentPicture(width, height, pixelRatio);
    const QString key = stored->path + QLatin1Char('#') + QString::number(pixels.width()) + QLatin1Char('x')
                        + QString::number(pixels.height()) + QLatin1Char('@') + QString::number(pixelRatio);
    if (const QPixmap *cached = m_scaled.object(key))
        return *cached;
    QImage image = prepared(index, pixels);
    if (image.isNull())
        image = decodedAt(index, pixels);
    if (image.isNull())
        return transparentPicture(width, height, pixelRatio);
    auto *pixmap = new QPixmap(QPixmap::fromImage(std::move(image)));
    pixmap->setDevicePixelRatio(pixelRatio);
    const QPixmap result = *pixmap;
    m_scaled.insert(key, pixmap, int(pixels.width() * pixels.height() * 4));
    return result;
}

PictureList::PictureList(const PictureCatalogue &catalogue, int size)
    : m_catalogue(catalogue)
    , m_size(size)
{}

void PictureList::clear()
{
    m_entries.clear();
}

void PictureList::add(const QString &name)
{
    m_entries.append(m_catalogue.indexOf(name));
}

int PictureList::count() const
{
    return int(m_entries.size());
}

QIcon PictureList::icon(int entry) const
{
    if (entry < 0 || entry >= m_entries.size())
        return {};
    return QIcon(new CatalogueIconEngine(m_catalogue, m_entries[entry], m_size));
}

} // namespace velmora
