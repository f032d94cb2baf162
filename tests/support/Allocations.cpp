/*
 * Replaces the global new and delete with counting versions over malloc and free; an Allocations
 * object reports how far its thread's counter has moved since it was created.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long long made = 0;

} // namespace

// NOLINTBEGIN(*-no-malloc): these replace the program's allocator
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++made;
    // malloc may return null for size 0, which would look like a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    // Goes through the nothrow form, so each allocation is counted once.
    if (void* memory = operator new(size, std::nothrow)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
// NOLINTEND(*-no-malloc)

namespace support {

Allocations::Allocations() : before_(made) {}

long long Allocations::count() const {
    return made - before_;
}

} // namespace support
