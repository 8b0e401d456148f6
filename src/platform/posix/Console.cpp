/*
 * Writes text in the local 8-bit encoding to stdout or stderr and flushes at once.
 */
#include "platform/Console.h"

#include <cstdio>

namespace velmora {

void writeToConsole(ConsoleStream stream, const QString &text)
{
    std::FILE *file = stream == ConsoleStream::Output ? stdout : stderr;
    std::fputs(text.toLocal8Bit().constData(), file);
    std::fflush(file);
}

} // namespace velmora
