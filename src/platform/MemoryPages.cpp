#include "platform/MemoryPages.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>

#include <sys/mman.h>
#include <unistd.h>

// Linux 5.14 and later; older headers do not know the name yet.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace velmora {

bool prefaultForWriting(void *data, std::size_t bytes)
{
    if (!data || bytes == 0)
        return false;
    // The pages the buffer begins and ends in are whole pages of the same
    // mapping, which its first and last bytes bring in anyway.
    const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(pageSize - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes + pageSize - 1) & ~(pageSize - 1);
    return madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
}

void keepMediumBlocksOnHeap()
{
#ifdef __GLIBC__
    // The window's back buffer is larger and keeps a mapping of its own.
    constexpr int MediumBlock = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, MediumBlock);
    // What the allocator would choose for itself with that threshold.
    mallopt(M_TRIM_THRESHOLD, 2 * MediumBlock);
#endif
}

void growHeapAtOnce(std::size_t bytes)
{
    // One block from the heap's end: the heap grows by it, and once it is
    // given back its pages, now present, serve the allocations to come.
    void *volatile block = std::malloc(bytes);
    prefaultForWriting(block, bytes);
    std::free(block);
}

} // namespace velmora
