#pragma once

#include "data/FileContents.h"

#include <QString>

namespace velmora {

// The data package built into the program: a ZIP archive with the five data
// files below "XMLS/", embedded as a Qt resource.
inline constexpr char16_t PackageResource[] = u":/package/data.zip";

// Unpacks every entry of the package into programDir (creating or refreshing
// XMLS) straight from the program's memory: no copy of the archive is written
// to disk. A file that already holds its packaged bytes is not written again;
// a link, a second name or a directory where a data file or XMLS belongs is
// replaced, never followed. A failure is reported in a "Programmabbruch" box;
// the result is true when there was none. Tests pass an archive file of their
// own as packageSource. When unpacked is given, it receives the bytes of every
// file that now lies on disk as the package holds it.
bool unpackData(const QString &programDir, const QString &packageSource = QString::fromUtf16(PackageResource),
                FileContents *unpacked = nullptr);

} // namespace velmora
