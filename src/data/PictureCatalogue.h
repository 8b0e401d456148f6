#pragma once

#include <QCache>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace velmora {

// The named pictures built into the program. Each entry holds one or two
// stored PNGs of different sizes; pictures are decoded only when asked for.
//
// The build prepares the sizes the lists and the set board draw most (see
// PreparedSizes) from the stored PNGs: each entry's picture scaled to that
// many pixels, stored as premultiplied ARGB in the folder :/catalogue-prepared
// as "<name>@<pixels>" (the list size all in one file, see ListPixels). Such
// a picture is taken as it is, with no PNG to inflate and nothing to scale; it
// holds the same pixels as the decoded one.
class PictureCatalogue
{
public:
    // Square pixel sizes the build prepares: the lists (48), the set board
    // (64) and the panels (128) at a pixel ratio of 1; the lists (96) and the
    // board (128) at a ratio of 2.
    static constexpr int PreparedSizes[] = {48, 64, 96, 128};
    // The list size is prepared into one file in the order the lists show
    // the pictures, with a second file naming them in that order, one per
    // line; the other sizes as one file per picture.
    static constexpr int ListSize = 48;
    static constexpr const char *ListPixels = "list48.pixels";
    static constexpr const char *ListNames = "list48.names";

    // The built-in catalogue with its prepared pictures.
    PictureCatalogue();
    // Reads the entry names from a resource folder holding "<name>@<w>x<h>.png";
    // prepared pictures are looked up in preparedFolder unless it is empty.
    explicit PictureCatalogue(QString folder, QString preparedFolder = QString());
    PictureCatalogue(const PictureCatalogue &) = delete;
    PictureCatalogue &operator=(const PictureCatalogue &) = delete;
    // Takes the other's folders and entry table; the pictures it has decoded
    // so far are not taken (a start hands the table over before any is).
    PictureCatalogue &operator=(PictureCatalogue &&other) noexcept;

    // Reads the entry table now instead of at the first lookup, so that a
    // start can do it away from the window's thread. Not safe to call while
    // another thread uses the catalogue.
    void readEntryTable() const { ensureLoaded(); }

    // The picture the build prepared for an entry at a square size, or null
    // when it prepared none (another size, another catalogue).
    QImage prepared(int index, QSize pixels) const;

    // Position of the entry whose name equals `name`, folding only A-Z; -1 when none.
    int indexOf(const QString &name) const;
    int count() const;
    QString name(int index) const;
    QList<QSize> storedSizes(int index) const;
    // The stored size that best fits the requested size.
    QSize chosenSize(int index, int width, int height) const;

    // The best-fitting stored picture, unscaled; null for an unknown name.
    QPixmap sourcePictureByName(const QString &name, int width, int height) const;
    // The best-fitting stored picture scaled to exactly width x height; a
    // transparent picture of that size for an unknown name. On a screen with
    // a device pixel ratio above 1 the picture holds that many more pixels and
    // still draws at width x height.
    QPixmap pictureByName(const QString &name, int width, int height, qreal pixelRatio = 1.0) const;
    QPixmap pictureAt(int index, int width, int height, qreal pixelRatio = 1.0) const;

    // The entry's best-fitting stored picture decoded and scaled to exactly
    // `pixels`, in premultiplied ARGB; null for no entry. Prepared pictures are
    // not used: this is what the build prepares them from.
    QImage decodedAt(int index, QSize pixels) const;

private:
    struct Stored
    {
        QString path;
        QSize size;
    };
    struct Entry
    {
        QString name;
        QList<Stored> pictures; // smallest larger side first
        int listSlot = -1;      // place among the prepared list pictures
    };
    const Stored *choose(int index, int width, int height) const;
    QImage decoded(const Stored &stored) const;
    void ensureLoaded() const;
    void readListSlots() const;
    QImage preparedListPicture(int index) const;

    QString m_folder;
    QString m_preparedFolder;
    mutable bool m_loaded = false;
    mutable QList<Entry> m_entries;
    mutable QHash<QString, int> m_index;
    mutable const uchar *m_listPixels = nullptr; // in the program, ListSize pictures one after the other
    mutable QCache<QString, QPixmap> m_scaled{32 * 1024 * 1024};
    mutable QCache<QString, QImage> m_decoded{16 * 1024 * 1024};
};

// A list of catalogue names whose row pictures are produced at 48 x 48 only
// when a list view draws them, with the pixel ratio of the screen drawn on. Row k shows entry k; an unknown name keeps
// its place as an empty entry so later rows stay aligned.
class PictureList
{
public:
    explicit PictureList(const PictureCatalogue &catalogue, int size = 48);
    void clear();
    void add(const QString &name);
    int count() const;
    QIcon icon(int entry) const;

private:
    const PictureCatalogue &m_catalogue;
    int m_size;
    QList<int> m_entries;
};

} // namespace velmora
