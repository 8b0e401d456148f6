#pragma once

namespace velmora {

// The program from its entry to its end: creates the application and the main
// window, runs the event loop and returns the exit code.
int run(int argc, char *argv[]);

} // namespace velmora
