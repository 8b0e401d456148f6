#pragma once

#include "data/FileContents.h"

#include <QString>

namespace velmora {

// Unpacks every entry of the package into programDir (creating or refreshing
// XMLS) straight from the program's memory: no copy of the archive is written
// to disk. A file that already holds its packaged bytes is not written again;
// a link, a second name or a directory where a data file or XMLS belongs is
// replaced, never followed. A failure is reported in a "Programmabbruch" box;
// the result is true when there was none. packageSource empty: the package
// the program carries (see EmbeddedPackage.h); tests pass an archive file of
// their own. When unpacked is given, it receives the bytes of every
// file that now lies on disk as the package holds it.
bool unpackData(const QString &programDir, const QString &packageSource = {}, FileContents *unpacked = nullptr);

} // namespace velmora
