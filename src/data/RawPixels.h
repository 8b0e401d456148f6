#pragma once

#include <QImage>

#include <cstring>

namespace velmora {

// A picture over premultiplied ARGB32 rows that the build laid into the
// program, without padding, and that stay there for the life of the program.
// Where they lie aligned for 32-bit access (the build lays them out so) the
// picture reads them in place; otherwise it takes a copy.
inline QImage imageOverRawPixels(const uchar *pixels, int width, int height)
{
    const qsizetype lineBytes = qsizetype(width) * 4;
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
        return QImage(pixels, width, height, lineBytes, QImage::Format_ARGB32_Premultiplied);
    QImage copy(width, height, QImage::Format_ARGB32_Premultiplied);
    // Rows of 32-bit pixels carry no padding, so the pixels are one block in both.
    if (copy.bytesPerLine() != lineBytes)
        return {};
    std::memcpy(copy.bits(), pixels, std::size_t(lineBytes * height));
    return copy;
}

} // namespace velmora
