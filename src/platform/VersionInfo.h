#pragma once

#include <QString>

namespace velmora {

// The program's file version as "major.minor.release.build", e.g. "7.0.0.0".
QString versionText();

} // namespace velmora
