#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

namespace velmora {

// The window's design pictures keep the names the forms give them,
// ":/window/<name>.png", but the program carries no PNG of them: the build
// (tools/preparepictures --window) lays the pixels of all of them, as
// premultiplied ARGB32 rows without padding in this machine's byte order (the
// build runs on the machine that runs the program), one after another into
// the resource WindowPixels, and names them in that order in WindowIndex, one
// line "<name> <width> <height>" each. A picture reads its pixels where they
// lie in the program: no inflating, no PNG decoding, as a rule no copy. The
// build lays them in the order a start draws them, so that the pages a start
// reads lie together.
inline constexpr const char *WindowPixels = ":/window-prepared/window.pixels";
inline constexpr const char *WindowIndex = ":/window-prepared/window.index";

// Where a picture lies among the window's pixels.
struct WindowPictureSlot
{
    qsizetype offset = 0; // in bytes
    int width = 0;
    int height = 0;
};

// The slots an index names, for pixels of pixelBytes bytes. A line that is not
// "<name> <width> <height>", or a picture that would reach past the pixels,
// ends the reading: the pictures before it keep their places, later ones are
// not found.
QHash<QString, WindowPictureSlot> readWindowIndex(QByteArrayView index, qsizetype pixelBytes);

// The design picture a form names by `path` (":/window/board.png"). A path the
// build prepared no picture for gives a null pixmap and a warning that names it.
QPixmap windowPicture(const char *path);

} // namespace velmora
