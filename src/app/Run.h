#pragma once

#include "platform/UserMessages.h"

namespace velmora {

// The program from its entry to its end: creates the application and the main
// window, runs the event loop and returns the exit code. Messages go to modal
// boxes unless another handler is given.
int run(int argc, char *argv[], UserMessages::Handler messages = {});

} // namespace velmora
