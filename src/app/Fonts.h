#pragma once

namespace velmora {

// Registers the bundled Open Sans cuts and maps the window's design fonts
// ("Segoe UI", "Segoe UI Semibold") onto them where the system lacks them, so
// that text metrics are the same on every machine.
void registerFonts();

} // namespace velmora
