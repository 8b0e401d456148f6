#pragma once

#include <cstddef>

namespace velmora {

// Makes the pages of a buffer that is about to be written in full present in
// one request to the system. Left to themselves they arrive one page fault
// at a time, and on a virtual machine each fault costs many microseconds.
// Returns false where the system cannot do it; the buffer works either way.
bool prefaultForWriting(void *data, std::size_t bytes);

} // namespace velmora
