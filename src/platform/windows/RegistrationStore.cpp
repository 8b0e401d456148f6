#include "platform/RegistrationStore.h"

#include <windows.h>

namespace velmora {

namespace {

// Part 1.3's key below the current user's root.
constexpr wchar_t Key[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\VelmoraItemSets";

} // namespace

QString registrationPlace()
{
    return QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromWCharArray(Key);
}

// The key is made when missing and opened for setting values only, in the
// 64-bit view (a 32-bit reader of the values would be redirected elsewhere
// otherwise): the program asks for no more access than it uses.
bool storeRegistration(const QList<RegistrationValue> &values)
{
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, Key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE | KEY_WOW64_64KEY,
                          nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    bool stored = true;
    for (const RegistrationValue &value : values) {
        const std::wstring name = QString::fromLatin1(value.name).toStdWString();
        const std::wstring text = value.text.toStdWString();
        // The size counts the closing zero, as REG_SZ wants it.
        const DWORD bytes = DWORD((text.size() + 1) * sizeof(wchar_t));
        stored = ::RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()), bytes)
                     == ERROR_SUCCESS
                 && stored;
    }
    ::RegCloseKey(key);
    return stored;
}

} // namespace velmora
