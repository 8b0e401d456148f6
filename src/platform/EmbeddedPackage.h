#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

// The data package the program carries: a ZIP archive with the five data
// files below "XMLS/". Linux builds it in as the Qt resource
// :/package/data.zip; Windows as a resource of the program file, type name
// "RT_RCDATA" (a text, not the numeric standard type), name "ZIP", German.

// The package's bytes where they lie in the program's memory, not copied;
// none when the program carries none.
std::optional<QByteArray> embeddedPackage();

// How a message names the package it could not find.
QString embeddedPackageName();

} // namespace velmora
