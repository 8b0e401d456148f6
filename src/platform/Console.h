#pragma once

#include <QString>

namespace velmora {

enum class ConsoleStream { Output, Error };

// Writes text to the program's standard output or error, where the one who
// started it reads it. On Windows the program has no console of its own (it
// is a window program): a console it was started from is attached and written
// to in UTF-16, so umlauts and quotes survive any code page; a pipe or file
// gets UTF-8.
void writeToConsole(ConsoleStream stream, const QString &text);

} // namespace velmora
