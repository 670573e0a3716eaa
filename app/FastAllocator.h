#pragma once

// The executables that link mimalloc in place of the C library's allocator (app/CMakeLists.txt) are
// built with HW_FAST_ALLOCATOR and tune it first thing in main.
#ifdef HW_FAST_ALLOCATOR
#include <mimalloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace hw::app {

// The game touches some twenty megabytes of fresh memory on its way to the HUD, and the kernel backs
// every 4 KiB of it with a fault of its own: about a tenth of the start. The allocator is asked to take
// its memory in 2 MiB pages where the system offers them (transparent huge pages), which halves those
// faults. The option holds for the regions it maps from now on; the region it mapped before main (its
// regions are 32 MiB, aligned to their size) gets the same advice by hand. Only advice: where the system
// has no huge pages, nothing changes.
inline void TuneAllocator() {
#ifdef HW_FAST_ALLOCATOR
    mi_option_set_enabled(mi_option_large_os_pages, true);
    constexpr std::uintptr_t kRegion = std::uintptr_t{32} << 20;
    void* probe = std::malloc(64);
    if (!probe) return;
    const std::uintptr_t region = reinterpret_cast<std::uintptr_t>(probe) & ~(kRegion - 1);
    std::free(probe);
    madvise(reinterpret_cast<void*>(region), kRegion, MADV_HUGEPAGE);
#endif
}

}  // namespace hw::app
