#include "platform/VersionInfo.h"

#include "Version.h"

namespace velmora {

QString builtVersionText()
{
    return QString::asprintf("%d.%d.%d.%d", VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR, VELMORA_VERSION_PATCH,
                             VELMORA_VERSION_TWEAK);
}

} // namespace velmora
