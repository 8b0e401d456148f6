#include "platform/VersionInfo.h"

namespace velmora {

// An ELF program carries no version block: the built version is the file's.
QString versionText()
{
    return builtVersionText();
}

} // namespace velmora
