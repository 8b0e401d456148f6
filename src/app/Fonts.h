#pragma once

namespace velmora {

// Has the system's font configuration read on a worker. It is the largest
// part of the first use of fonts and needs nothing from Qt, so a start calls
// this before it makes the application object, and the reading goes on while
// the object is made. Where making it changes the environment (below), the
// reading waits for the object: a start then calls this once more after it.
void startReadingFontConfiguration();

// Waits until the configuration has been read. A start calls this before it
// lets Qt start a helper program, which must not inherit a lock the reading
// holds; registerFonts() waits as well.
void finishReadingFontConfiguration();

// Registers the bundled Open Sans cuts, the window's fonts ("Open Sans",
// "Open Sans Semibold"), so that the fixed layout of the window meets the same
// text metrics on every machine.
void registerFonts();

} // namespace velmora
