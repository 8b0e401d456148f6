#pragma once

#include <QString>

namespace velmora {

// The program's file version as "major.minor.release.build", e.g. "7.0.0.0":
// on Windows read from the version resource of the running program (Part
// 1.3's GetVersionText), elsewhere the version the program was built as.
QString versionText();

// The version the program was built as, in the same form; what versionText()
// gives where the program file carries no version block it can read.
QString builtVersionText();

} // namespace velmora
