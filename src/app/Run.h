#pragma once

#include "platform/MessageBox.h"

namespace velmora {

// The program from its entry to its end: creates the application and the main
// window, runs the event loop and returns the exit code. Messages go to modal
// boxes unless another handler is given.
int run(int argc, char *argv[], MessageBox::Handler messages = {});

// What a start does before it makes the application object: readies the
// heap, sets the licence texts aside and has the font configuration read on a
// worker meanwhile.
void prepareStart();

// What a start does as soon as the application object exists, before its
// other workers: waits for the font configuration and lets Qt set up its
// accessibility bridge.
void settleApplicationObject();

} // namespace velmora
