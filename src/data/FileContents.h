#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace velmora {

// The bytes of files that are known to lie on disk just so, by their cleaned
// path: what the unpacking has just written or found unchanged. A reader
// takes them from here instead of reading the file again.
using FileContents = QHash<QString, QByteArray>;

} // namespace velmora
