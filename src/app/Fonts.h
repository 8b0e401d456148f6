#pragma once

namespace velmora {

// Has the system's font configuration read on a worker as soon as the
// application object has set the locale. It is the largest part of the first
// use of fonts and needs nothing from Qt, so a start calls this before it makes
// the application object, and registerFonts() waits for it.
void startReadingFontConfiguration();

// Registers the bundled Open Sans cuts, the window's fonts ("Open Sans",
// "Open Sans Semibold"), so that the fixed layout of the window meets the same
// text metrics on every machine.
void registerFonts();

} // namespace velmora
