#pragma once

// Replaces the global allocation functions with ones that count, so that a test can show that something allocates nothing.
// Include it in one file of a test program only.

#include <cstdlib>
#include <new>

namespace rw::test {

// How many allocations the calling thread has made while this lives.
class CountedAllocations {
public:
    CountedAllocations() : outer_(std::exchange(current, this)) {}
    CountedAllocations(const CountedAllocations&) = delete;
    ~CountedAllocations() { current = outer_; }
    int count() const { return count_; }

    static void Note() {
        if (current) ++current->count_;
    }

private:
    static inline thread_local CountedAllocations* current = nullptr;
    CountedAllocations* outer_;
    int count_ = 0;
};

inline void* Allocate(std::size_t size) noexcept {
    CountedAllocations::Note();
    return std::malloc(size ? size : 1);
}

inline void* AllocateOrThrow(std::size_t size) {
    if (void* const memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

// Out of line, so that the compiler does not see a delete expression end in free.
[[gnu::noinline]] inline void Release(void* memory) noexcept {
    std::free(memory);
}

}  // namespace rw::test

void* operator new(std::size_t size) {
    return rw::test::AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return rw::test::AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return rw::test::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return rw::test::Allocate(size);
}
void operator delete(void* memory) noexcept {
    rw::test::Release(memory);
}
void operator delete[](void* memory) noexcept {
    rw::test::Release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    rw::test::Release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    rw::test::Release(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    rw::test::Release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    rw::test::Release(memory);
}
