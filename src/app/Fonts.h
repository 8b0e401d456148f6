#pragma once

namespace velmora {

// Has the system's font configuration read on a worker. It is the largest
// part of the first use of fonts and needs nothing from Qt, so a start calls
// this as soon as the application object exists (which has then set the
// process's locale, as fontconfig's reading needs) and registerFonts() waits
// for it.
void startReadingFontConfiguration();

// Registers the bundled Open Sans cuts, the window's fonts ("Open Sans",
// "Open Sans Semibold"), so that the fixed layout of the window meets the same
// text metrics on every machine.
void registerFonts();

} // namespace velmora
