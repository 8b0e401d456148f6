#pragma once

namespace velmora {

// Installs Qt's German translation from the program's resources, so that the
// toolkit's own texts (context menus, standard buttons) are German like the
// rest of the window. Runs once; later calls do nothing.
void installToolkitTexts();

} // namespace velmora
