#pragma once

#include <QPixmap>
#include <QtGlobal>

namespace velmora {

// The window's design pictures keep the names the forms give them,
// ":/window/<name>.png", but the program carries no PNG of them: the build
// (tools/preparepictures --window) turns each committed PNG into the
// resource ":/window-prepared/<name>", stored uncompressed, which holds a
// WindowPictureHeader followed by `height` rows of `width` premultiplied ARGB32
// pixels, without padding, in this machine's byte order (the build runs on
// the machine that runs the program). A picture reads its pixels where they
// lie in the program: no inflating, no PNG decoding, as a rule no copy.
struct WindowPictureHeader
{
    char magic[4]; // WindowPictureMagic
    quint32 width;
    quint32 height;
};
static_assert(sizeof(WindowPictureHeader) == 12, "the header has no padding");
inline constexpr char WindowPictureMagic[4] = {'V', 'W', 'P', '1'};

// The design picture a form names by `path` (":/window/board.png"). A path the
// build prepared no picture for gives a null pixmap and a warning that names it.
QPixmap windowPicture(const char *path);

} // namespace velmora
