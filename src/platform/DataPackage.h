#pragma once

#include "data/FileContents.h"

#include <QString>

namespace velmora {

// The data package built into the program: a ZIP archive with the five data
// files below "XMLS/". The Windows build carries it as a resource of type name
// "RT_RCDATA" and name "ZIP"; this build embeds it as a Qt resource.
inline constexpr char16_t PackageResource[] = u":/package/data.zip";

// Writes the package into programDir as "data.zip", unpacks every entry into
// programDir (creating or refreshing XMLS) and deletes "data.zip" again. Each
// failed step is reported in a "Programmabbruch" box and the next step still
// runs; the result is true when no step failed. Tests pass an archive file of
// their own as packageSource. When unpacked is given, it receives the bytes
// of every file that now lies on disk as the package holds it.
bool UnpackData(const QString &programDir, const QString &packageSource = QString::fromUtf16(PackageResource),
                FileContents *unpacked = nullptr);

} // namespace velmora
