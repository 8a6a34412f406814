#include "heap_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> heldAtReset{0};

void* counted(void* block) {
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = held.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
    std::size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return block;
}

void uncounted(void* block) noexcept {
    if (block != nullptr) {
        held.fetch_sub(malloc_usable_size(block));
        std::free(block);
    }
}

void* alignedBlock(std::size_t size, std::align_val_t alignment) {
    void* block = nullptr;
    if (::posix_memalign(&block, static_cast<std::size_t>(alignment), size == 0 ? 1 : size) != 0) {
        return nullptr;
    }
    return block;
}

}  // namespace

void* operator new(std::size_t size) {
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size) {
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return counted(alignedBlock(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return counted(alignedBlock(size, alignment));
}
void operator delete(void* block) noexcept {
    uncounted(block);
}
void operator delete[](void* block) noexcept {
    uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept {
    uncounted(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    uncounted(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    uncounted(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    uncounted(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    uncounted(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    uncounted(block);
}

namespace kobalog::bench {

void resetHeapPeak() {
    heldAtReset = held.load();
    peak = held.load();
}

std::size_t heapPeakSinceReset() {
    return peak.load() - heldAtReset.load();
}

}  // namespace kobalog::bench
