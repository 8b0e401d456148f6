#pragma once

#include <QByteArray>

namespace velmora {

// Renames from to to inside the open folder unless to exists; false with
// errno set (EEXIST when to is there) otherwise. How the system keeps the gap
// between the look and the rename small differs from system to system.
bool renameWithoutReplacing(int folder, const QByteArray &from, const QByteArray &to);

} // namespace velmora
