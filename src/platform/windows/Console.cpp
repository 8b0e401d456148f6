#include "platform/Console.h"

#include <algorithm>

#include <windows.h>

namespace velmora {

namespace {

HANDLE standardHandle(ConsoleStream stream)
{
    return ::GetStdHandle(stream == ConsoleStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

bool writeConsole(HANDLE handle, const QString &text)
{
    for (qsizetype at = 0; at < text.size();) {
        DWORD written = 0;
        const DWORD piece = DWORD(std::min<qsizetype>(text.size() - at, 8192));
        if (!::WriteConsoleW(handle, text.utf16() + at, piece, &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

bool writeFile(HANDLE handle, const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        DWORD written = 0;
        const DWORD piece = DWORD(std::min<qsizetype>(bytes.size() - at, 64 * 1024));
        if (!::WriteFile(handle, bytes.constData() + at, piece, &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

} // namespace

// A handle the starter passed on (a pipe, a file, a console) is used as it
// is; without one, the console of the process that started the program, if
// it has one, is attached. Once: the next call finds it as a standard handle.
void writeToConsole(ConsoleStream stream, const QString &text)
{
    HANDLE handle = standardHandle(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        if (!::AttachConsole(ATTACH_PARENT_PROCESS))
            return; // started without a console: there is no one to read it
        handle = standardHandle(stream);
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
            handle = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return;
    }
    if (isConsole(handle)) {
        // The console expects CR LF.
        QString lines = text;
        lines.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        writeConsole(handle, lines);
    } else {
        writeFile(handle, text.toUtf8());
        ::FlushFileBuffers(handle);
    }
}

} // namespace velmora
