#pragma once

#include <QString>

namespace velmora {

// The name of the desktop entry, which the Linux install puts into
// <prefix>/share/applications beside <prefix>/bin.
inline constexpr char16_t DesktopEntryName[] = u"io.github.velmora.ItemSets.desktop";

// Where the data package is unpacked and the documents are read from.
//
// A portable copy unpacks beside itself, as it always has: the program's own
// folder, when a file and the XMLS folder can be made there. Otherwise the data
// go to userFolder, the user's own data folder, without a word to the user:
// when the program's folder cannot be written (a copy installed for everyone)
// or cannot be named (empty, the root, or a name that is not valid UTF-8),
// and always for an installed copy (see isInstalledCopy), so that even root
// or an administrator writes nothing beside the installed program.
// userFolder empty: userDataFolder().
QString dataFolder(const QString &programDir, const QString &userFolder = {});

// The user's data folder for the program: <data home>/Quillfern/VelmoraItemSets.
QString userDataFolder();

// True when the program in programDir is an installed copy: on Linux one
// installed under a prefix (its desktop entry lies in ../share/applications),
// on Windows one the installer put down (its uninstaller lies beside it).
bool isInstalledCopy(const QString &programDir);

// True when folder can be named and files can be made in it and in its XMLS
// folder where that is a real folder, tried by making them; the trial files
// are removed again.
bool canUnpackInto(const QString &folder);

} // namespace velmora
