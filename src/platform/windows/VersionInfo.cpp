#include "platform/VersionInfo.h"

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace velmora {

namespace {

// The file version of the version block of the program file, none when it
// cannot be read.
std::optional<QString> fileVersion()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0)
        return std::nullopt;
    std::vector<char> block(size);
    if (!::GetFileVersionInfoW(path.c_str(), 0, size, block.data()))
        return std::nullopt;
    VS_FIXEDFILEINFO *info = nullptr;
    UINT infoSize = 0;
    if (!::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&info), &infoSize) || !info
        || infoSize < sizeof(VS_FIXEDFILEINFO) || info->dwSignature != 0xFEEF04BD)
        return std::nullopt;
    return QString::asprintf("%d.%d.%d.%d", int(HIWORD(info->dwFileVersionMS)), int(LOWORD(info->dwFileVersionMS)),
                             int(HIWORD(info->dwFileVersionLS)), int(LOWORD(info->dwFileVersionLS)));
}

} // namespace

// Read once: the program file does not change while it runs.
QString versionText()
{
    static const QString text = fileVersion().value_or(builtVersionText());
    return text;
}

} // namespace velmora
