#pragma once

#include <QString>

namespace velmora {

// Why a data file could not be loaded.
struct LoadError
{
    QString fileName; // the file as asked for, e.g. "german.xml"
    QString description;
    qint64 offset = -1; // byte offset of a parse error, -1 when the file is missing
    int line = 0;
    int column = 0;
};

} // namespace velmora
