#pragma once

// Counts the heap allocations of a program while armed, to show that a steady frame allocates nothing.
// It replaces the global operator new and delete: include it in one source file of a program only.

#include <cstdlib>
#include <new>

namespace hw::testing {

struct AllocationCounter {
    static inline bool armed = false;
    static inline long count = 0;

    // Counts from zero until the counter goes out of scope.
    struct Scope {
        Scope() {
            count = 0;
            armed = true;
        }
        ~Scope() { armed = false; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};

}  // namespace hw::testing

// The replacements pair malloc with free; the compiler cannot see that they belong together.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (hw::testing::AllocationCounter::armed) ++hw::testing::AllocationCounter::count;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (hw::testing::AllocationCounter::armed) ++hw::testing::AllocationCounter::count;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
