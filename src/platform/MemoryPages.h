#pragma once

#include <cstddef>

namespace velmora {

// Makes the pages of a buffer that is about to be written in full present in
// one request to the system. Left to themselves they arrive one page fault
// at a time, and on a virtual machine each fault costs many microseconds.
// Returns false where the system cannot do it; the buffer works either way.
bool prefaultForWriting(void *data, std::size_t bytes);

// Keeps blocks of up to a few megabytes on the heap, as the allocator does by
// itself once the first such block has been given back, instead of mapping
// fresh pages for each and handing them back at its end: every one of those
// pages would be a page fault again. Called once, before the process has
// other threads.
void keepMediumBlocksOnHeap();

// Readies the calling thread's heap for `bytes` of small allocations to come:
// the heap grows by that much at once and its pages are made present in one
// request, where left to itself it grows a few pages at a time and takes each
// page in with a fault. A thread calls this where it knows it will allocate
// at least that much, so that no page is made present in vain. Needs
// keepMediumBlocksOnHeap() first, or the block would be a mapping of its own.
void growHeapAtOnce(std::size_t bytes);

} // namespace velmora
