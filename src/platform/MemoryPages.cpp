#include "platform/MemoryPages.h"

#include <cstdint>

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

} // namespace velmora
