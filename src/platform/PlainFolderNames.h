#pragma once

#include <QByteArray>

// The names PlainFolder gives the files it writes and the things it moves out
// of the way, alike on every system.
namespace velmora {

// How many names a thing that is set aside may try before giving up.
constexpr int SetAsideTries = 100;

// A name of its own beside the file it will replace, hidden and never one of
// the data files: another start making its own at the same moment gets another.
QByteArray freshName(const QByteArray &name);

// The attempt-th name (from 1) for a thing set aside from name:
// "<name>.verschoben", "<name>.verschoben-2", …
QByteArray setAsideName(const QByteArray &name, int attempt);

} // namespace velmora
