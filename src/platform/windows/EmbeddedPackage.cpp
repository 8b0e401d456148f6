#include "platform/EmbeddedPackage.h"

#include <windows.h>

namespace velmora {

// Found by its type's name "RT_RCDATA" and its name "ZIP" (Part 1.2), in the
// program file itself. A loaded resource lies in the mapped program file for
// the life of the process, so its bytes are read where they are.
std::optional<QByteArray> embeddedPackage()
{
    HRSRC found = ::FindResourceW(nullptr, L"ZIP", L"RT_RCDATA");
    if (!found)
        return std::nullopt;
    const DWORD size = ::SizeofResource(nullptr, found);
    HGLOBAL loaded = ::LoadResource(nullptr, found);
    const void *bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes || size == 0)
        return std::nullopt;
    return QByteArray::fromRawData(static_cast<const char *>(bytes), qsizetype(size));
}

QString embeddedPackageName()
{
    return QStringLiteral("ZIP (RT_RCDATA)");
}

} // namespace velmora
