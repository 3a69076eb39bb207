/*
 * Replaces the global new and delete so that a test can read how many bytes its program holds.
 * Each allocation adds the block's usable size to one atomic counter and each release subtracts
 * it, so a block takes out exactly what it put in. A test takes the difference of two readings.
 */
#include "tests/support/heap_counter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Initialized at compile time, so it is ready for allocations made before main.
std::atomic<std::size_t> bytesInUse{0};

void* allocate(std::size_t size) {
    // malloc may return null for 0 bytes, which would pass for a failure; new must return a real
    // pointer.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    bytesInUse.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void* allocateOrNull(std::size_t size) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void release(void* block) noexcept {
    if (!block)
        return;
    // Has to come before free, since a freed block can no longer be asked its size.
    bytesInUse.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

} // namespace

namespace testing {

std::size_t heapBytesInUse() {
    return bytesInUse.load(std::memory_order_relaxed);
}

} // namespace testing

// Every plain form is replaced, so that none of them pairs with the library's own. The
// aligned forms are left to the library, which pairs them with each other.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocateOrNull(size);
}
void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    release(block);
}
