#pragma once

namespace velmora {

// Starts reading the system's font configuration on a worker. It is the
// largest part of the first use of fonts and needs nothing from Qt, so a start
// calls this first, before the application object exists, and registerFonts()
// waits for it.
void startReadingFontConfiguration();

// Registers the bundled Open Sans cuts and maps the window's design fonts
// ("Segoe UI", "Segoe UI Semibold") onto them where the system lacks them, so
// that text metrics are the same on every machine.
void registerFonts();

} // namespace velmora
